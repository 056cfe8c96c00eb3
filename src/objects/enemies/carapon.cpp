// MO_Carapon: the turtle, green or red; stomped, it leaves its shell.

#include "engine/global.h"
#include "objects/enemies/carriedcontacts.h"
#include "objects/enemies/enemyrules.h"
#include "objects/enemies/walkingenemies.h"
#include "player/player_effects.h"

namespace {
// Rows are 54 pixels tall. update picks the left row when velX is negative, before the base update
// runs.
constexpr int16_t CARAPON_ROW_HEIGHT = 54;  // row 0 faces right, row 1 left
constexpr int16_t GREEN_RING_ICON_X = 112;
constexpr int16_t RED_RING_ICON_X = 144;
// The stomper is set 39 pixels above the turtle's top.
constexpr int16_t STOMP_LANDING_ABOVE = 39;
constexpr int16_t SHELL_OFFSET_X = -1;
// The shell is left 1 pixel left of and 8 below the turtle's position.
constexpr int16_t SHELL_OFFSET_Y = 8;
constexpr int16_t DEAD_CELL = 32;
} // namespace

MO_Carapon::MO_Carapon(gfxSprite *sprite, int16_t frames, int16_t animationSpeed, bool movingRight,
                       int16_t boxWidth, int16_t boxHeight, int16_t boxOffsetX, int16_t boxOffsetY, bool red)
    : MO_Plodkin(sprite, frames, animationSpeed, movingRight, boxWidth, boxHeight, boxOffsetX, boxOffsetY),
      red(red)
{
    frameHeight = CARAPON_ROW_HEIGHT;
    movingObjectType = movingobject_carapon;
    spawnIconX = red ? RED_RING_ICON_X : GREEN_RING_ICON_X;
    killStyle = kill_carapon;
}

void MO_Carapon::update()
{
    animationOffsetY = velX < 0.0f ? CARAPON_ROW_HEIGHT : 0;
    MO_Plodkin::update();
}

void MO_Carapon::hittop(CPlayer *player)
{
    // A stomp gives the kill to the stomper and leaves a resting shell of the same colour, unless
    // the container is full.
    BounceStomper(*player, int16_t(posY - STOMP_LANDING_ABOVE));
    dead = true;
    CreditEnemyKill(*player, killStyle);
    ifSoundOnPlay(sfx_mip);
    LeaveRestingShell(red ? RED_CARAPON_SHELL : GREEN_CARAPON_SHELL, int16_t(posX + SHELL_OFFSET_X),
                      int16_t(posY + SHELL_OFFSET_Y));
}

void MO_Carapon::Die()
{
    dead = true;
    // A turtle killed any other way falls as its 32-pixel dead image, with red at x 32, and leaves
    // no shell.
    AddFallingImage(spr_shelldead, posX, posY, red ? DEAD_CELL : 0, 0, DEAD_CELL, DEAD_CELL);
}
