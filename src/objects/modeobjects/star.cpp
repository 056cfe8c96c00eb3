// Star mode's star: touching it makes a player the holder.

#include "engine/eyecandy.h"
#include "engine/eyecandy_effects.h"
#include "engine/global.h"
#include "engine/gfx_sprite.h"
#include "match/gamemode.h"
#include "objects/modeobjects/modeobjects_common.h"
#include "objects/modeobjects/star.h"
#include "objects/objecteffects.h"
#include "player/player.h"
#include "player/player_effects.h"

namespace {
constexpr int16_t STAR_FRAMES = 8;
constexpr int16_t STAR_ANIMATION_SPEED = 8;
constexpr int16_t STAR_SIZE = 32;
// The collision box is 30 pixels square, inset 1 pixel inside the 32-pixel frame.
constexpr int16_t STAR_BOX = 30;
constexpr int16_t STAR_BOX_OFFSET = 1;
// The sheet row used for the star when the shine option is on; the glitter then uses row 0.
constexpr int16_t SHINE_ROW_Y = 32;
constexpr float HOLDER_OFFSET = 5.0f;
constexpr float STAR_TEXT_SPEED = -13.5f;
constexpr int16_t STAR_TEXT_X = 11;
constexpr int16_t STAR_TEXT_Y = 25;

CGameMode *Mode()
{
    return game_values.gameMode;
}

// With no game mode there is no holder.
CPlayer *Holder()
{
    return Mode() ? Mode()->starHolder : nullptr;
}
}  // namespace

CO_Star::CO_Star(gfxSprite *sprite)
    : MO_CarriedObject(sprite, 0, 0, STAR_FRAMES, STAR_ANIMATION_SPEED, STAR_BOX, STAR_BOX, STAR_BOX_OFFSET,
                       STAR_BOX_OFFSET, 0, 0, STAR_SIZE, STAR_SIZE)
{
    objectType = object_star;
    movingObjectType = movingobject_star;
    state = 1;
    // Chooses the picture row once, from the shine option at construction.
    typeRowY = game_values.modeOptions.star.shine ? SHINE_ROW_Y : 0;
    // It starts where it would jump to: at the holder, when there is one.
    placeStar();
}

void CO_Star::update()
{
    // A carried star follows its owner and never counts toward relocation. A loose star counts
    // frames and, after STAR_RELOCATE_FRAMES (301), jumps back to the holder.
    if (owner) {
        MoveToOwner();
        relocateTimer = 0;
    } else if (++relocateTimer >= STAR_RELOCATE_FRAMES) {
        placeStar();
    } else {
        moveLoose();
        animate();
    }
    // The glitter animates in every state.
    StepSparkle(sparkleTimer, sparkleFrameX);
}

void CO_Star::draw()
{
    // The star animates only while it lies loose and still; carried or sliding, it shows frame 0.
    const int16_t sourceX = owner || velX != 0.0f ? 0 : frameSourceX;
    drawCarried(sourceX, typeRowY);
    // The glitter over it: the "Shine" glitter is the sheet's first row.
    drawHiddenInWarp(spr_shinesparkle, sparkleFrameX, typeRowY ? 0 : SHINE_ROW_Y);
}

bool CO_Star::collide(CPlayer *player)
{
    // Any touch, even one that changes nothing, restarts the loose star's countdown.
    relocateTimer = 0;
    // A loose star is picked up unless this player is still in the pickup delay from losing it.
    if (!owner && player->starPickupDelay == 0 && player->AcceptItem(this))
        owner = player;

    CPlayer *holder = Holder();
    // Shielded or invincible players, the current holder, and touches after the mode ends leave
    // the holder unchanged.
    if (player->shield || player->invincible || player == holder || ModeIsOver())
        return false;

    // The old holder gets STAR_LOSS_SHIELD frames of shield. If he was carrying the star, he also
    // cannot pick it up for STAR_PICKUP_DELAY frames, and the star is kicked loose.
    if (holder) {
        holder->shield = true;
        holder->shieldTimer = STAR_LOSS_SHIELD;
        AddPuff(holder->posX - PLAYER_FRAME_OFFSET_X, holder->posY - PLAYER_FRAME_OFFSET_Y, PICKUP_PUFF_DELAY);
        if (owner == holder) {
            holder->starPickupDelay = STAR_PICKUP_DELAY;
            Kick(false);
        }
    }

    Mode()->starHolder = player;
    eyecandyfront.add(new EC_GravText(&game_font_large, player->posX + STAR_TEXT_X, player->posY + STAR_TEXT_Y,
                                      game_values.modeOptions.star.shine ? "Shine Get!" : "Ztarred!",
                                      STAR_TEXT_SPEED));
    AddPuff(player->posX - PLAYER_FRAME_OFFSET_X, player->posY - PLAYER_FRAME_OFFSET_Y, PICKUP_PUFF_DELAY);
    ifSoundOnPlay(sfx_transform);
    return false;
}

void CO_Star::placeStar()
{
    relocateTimer = 0;
    if (CPlayer *holder = Holder()) {
        // A holder at exactX 200 puts the star at 195.
        exactX = holder->exactX - HOLDER_OFFSET;
        exactY = holder->exactY - HOLDER_OFFSET;
        posX = static_cast<int16_t>(exactX);
        // ObjectPixelY keeps a star just above the screen from rounding to row 0.
        posY = ObjectPixelY(exactY);
        velX = holder->velX;
        velY = holder->velY;
    }
    Drop();
}
