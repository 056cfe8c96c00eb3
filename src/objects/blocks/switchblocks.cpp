// B_OnOffSwitchBlock and B_SwitchBlock: a press flips every switch and
// switch block of its colour.

#include <cmath>

#include "engine/global.h"
#include "engine/gfx_sprite.h"
#include "map/map.h"
#include "objects/blocks/liftswitchblocks.h"
#include "player/player.h"
#include "player/player_effects.h"

namespace {
// The constructors divide the sprite size by these to get one frame, so a 128 by 128 sheet gives
// 32 by 32 frames and boxes.
constexpr int16_t SHEET_COLUMNS = 4;
constexpr int16_t SHEET_ROWS = 4;
// Each colour has its own 32-pixel column, so colour 2 starts at source x 64.
constexpr int16_t COLOR_WIDTH = 32;

// Switch states.
constexpr int16_t OFF = 0, OFF_RISING = 1, OFF_FALLING = 2;
constexpr int16_t ON = 3, ON_RISING = 4, ON_FALLING = 5;
// Adding HALF maps each off state to the on state of the same phase (OFF_RISING 1 becomes
// ON_RISING 4), and subtracting it maps back.
constexpr int16_t HALF = 3;  // from an off state to its on state
// Negative, so a pressed switch first moves up.
constexpr float PRESS_SPEED = -3.0f;
// The switch turns back once it is more than 10 pixels from home, and it stops once it is less
// than 3 pixels away.
constexpr float TURN_DISTANCE = 10.0f;
constexpr float HOME_DISTANCE = 3.0f;
// The switch uses row 0 off and row 32 on; the switch blocks use rows 64 (solid) and 96 (open).
constexpr int16_t SWITCH_ON_ROW_Y = 32;

// Switch-block states and rows.
constexpr int16_t SOLID = 0, OPEN = 1;
constexpr int16_t SOLID_ROW_Y = 64;
constexpr int16_t OPEN_ROW_Y = 96;

// The map lists: 0..3 the switches, 4..7 the switch blocks of each colour.
constexpr int SWITCH_BLOCK_LIST_OFFSET = 4;

// The shell state that counts as sliding for a side hit.
constexpr int16_t SHELL_SLIDING = 1;
}  // namespace

// ---- the switch ----

B_OnOffSwitchBlock::B_OnOffSwitchBlock(gfxSprite *sprite, int16_t x, int16_t y, int16_t color, int16_t on)
    : IO_Block(sprite, x, y), switchColor(color), frameSourceX(static_cast<int16_t>(color * COLOR_WIDTH))
{
    // A null sprite leaves the frame and box 0 by 0.
    frameWidth = boxWidth = static_cast<int16_t>((sprite ? sprite->getWidth() : 0) / SHEET_COLUMNS);
    frameHeight = boxHeight = static_cast<int16_t>((sprite ? sprite->getHeight() : 0) / SHEET_ROWS);
    // Any nonzero on starts the switch in ON.
    state = on != 0 ? ON : OFF;
}

BlockType B_OnOffSwitchBlock::getBlockType()
{
    return block_onoffswitch;
}

bool B_OnOffSwitchBlock::isIdle() const
{
    // Idle only at rest. A hit while the switch is moving plays only the bump sound.
    return state == OFF || state == ON;
}

bool B_OnOffSwitchBlock::isBumping()
{
    // Only the rising phases bump; falling back does not.
    return state == OFF_RISING || state == ON_RISING;
}

void B_OnOffSwitchBlock::triggerBehavior()
{
    if (!isIdle())
        return;
    ifSoundOnPlay(sfx_switchpress);
    velY = PRESS_SPEED;
    // Turns OFF into OFF_RISING or ON into ON_RISING before the lists are walked.
    state++;

    // An out-of-range colour still animates the switch but flips nothing.
    if (switchColor < 0 || switchColor >= NUM_SWITCH_COLORS)
        return;
    // Every listed switch moves three states, keeping its phase: OFF 0 becomes ON 3. If this
    // switch is listed, it goes from OFF to OFF_RISING 1 and then to ON_RISING 4, so it rises
    // already showing its new side.
    for (IO_Block *block : g_map.switchBlockLists[switchColor])
        block->state = static_cast<int16_t>(block->state < HALF ? block->state + HALF : block->state - HALF);
    // OPEN - state swaps 0 and 1.
    for (IO_Block *block : g_map.switchBlockLists[SWITCH_BLOCK_LIST_OFFSET + switchColor])
        block->state = static_cast<int16_t>(OPEN - block->state);
}

bool B_OnOffSwitchBlock::hitbottom(CPlayer *player, bool useBehavior)
{
    if (!useBehavior)
        return false;
    IO_Block::hitbottom(player, true);
    // bumpedBy is set before the trigger, so the rise can hit what stands on top on this player's
    // behalf. update clears it when the switch turns back.
    if (isIdle()) {
        bumpedBy = player;
        triggerBehavior();
    } else {
        ifSoundOnPlay(sfx_bump);
    }
    return false;
}

bool B_OnOffSwitchBlock::hittop(CPlayer *player, bool useBehavior)
{
    // The base landing, with the bump kill while rising.
    return IO_Block::hittop(player, useBehavior);
}

bool B_OnOffSwitchBlock::sideHit(IO_MovingObject *object)
{
    const int32_t kind = object->movingObjectType;
    // Only a sliding shell, a thrown block or an egg counts. Anything else returns false after the
    // base side handling.
    if ((kind == movingobject_shell && object->state == SHELL_SLIDING) || kind == movingobject_throwblock ||
        kind == movingobject_egg) {
        if (isIdle()) {
            // An object hit has no bumping player.
            bumpedBy = nullptr;
            triggerBehavior();
        } else {
            ifSoundOnPlay(sfx_bump);
        }
        return true;
    }
    return false;
}

bool B_OnOffSwitchBlock::hitleft(IO_MovingObject *object)
{
    IO_Block::hitleft(object);
    // The base side handling runs before the press, for both sides alike.
    return sideHit(object);
}

bool B_OnOffSwitchBlock::hitright(IO_MovingObject *object)
{
    IO_Block::hitright(object);
    return sideHit(object);
}

void B_OnOffSwitchBlock::update()
{
    if (isIdle())
        return;
    // Moves on every frame it is not idle, rising and falling alike.
    exactY += velY;
    posY = ObjectPixelY(exactY);
    if (state == OFF_RISING || state == ON_RISING) {
        // At speed 3 the switch is 12 pixels out after 4 frames, more than 10, so it turns there.
        // Coming back it passes 9, 6 and 3 (not under 3) and is home on the fourth frame, at 0.
        if (std::fabs(homeExactY - exactY) > TURN_DISTANCE) {
            state++;
            velY = -velY;
            // The bumper is dropped at the turn, so only the rise can bump for it.
            bumpedBy = nullptr;
        }
    } else if (std::fabs(homeExactY - exactY) < HOME_DISTANCE) {
        // state - 2 takes a falling state to its rest state: OFF_FALLING 2 to OFF 0, ON_FALLING 5
        // to ON 3.
        state = static_cast<int16_t>(state - 2);
        velY = 0.0f;
        // Snaps to the exact home position, since the last step may stop up to 3 pixels short.
        exactY = homeExactY;
        posY = ObjectPixelY(exactY);
    }
}

void B_OnOffSwitchBlock::draw()
{
    // Every state but OFF uses the on row, including OFF_RISING and OFF_FALLING.
    sprite->draw(posX, posY, frameSourceX, state != OFF ? SWITCH_ON_ROW_Y : 0, frameWidth, frameHeight);
}

// ---- the switch block ----

B_SwitchBlock::B_SwitchBlock(gfxSprite *sprite, int16_t x, int16_t y, int16_t color, int16_t state)
    : IO_Block(sprite, x, y), frameSourceX(static_cast<int16_t>(color * COLOR_WIDTH))
{
    frameWidth = boxWidth = static_cast<int16_t>((sprite ? sprite->getWidth() : 0) / SHEET_COLUMNS);
    frameHeight = boxHeight = static_cast<int16_t>((sprite ? sprite->getHeight() : 0) / SHEET_ROWS);
    // The parameter hides the member, so this-> is needed here.
    this->state = state;
}

BlockType B_SwitchBlock::getBlockType()
{
    return block_switch;
}

bool B_SwitchBlock::isTransparent()
{
    // An open block lets everything through, which is why the moving-object handlers skip the base
    // call when it is open.
    return state == OPEN;
}

bool B_SwitchBlock::collide(CPlayer *player, int16_t direction, bool useBehavior)
{
    // An open block, or a test without behaviour, returns true like the fall-through case at the
    // end.
    if (state == OPEN || !useBehavior)
        return true;
    // Only a player wholly outside at the start of the frame touches it, so
    // one standing in the cell when it closes stays where he is.
    if (direction == collision_down && player->prevY + PLAYER_BOX_HEIGHT <= homeY)
        return hittop(player, true);
    if (direction == collision_up && player->prevY >= homeY + frameHeight)
        return hitbottom(player, true);
    if (direction == collision_right && player->prevX + PLAYER_BOX_WIDTH <= homeX)
        return hitleft(player, true);
    if (direction == collision_left && player->prevX >= homeX + frameWidth)
        return hitright(player, true);
    return true;
}

bool B_SwitchBlock::hittop(CPlayer *player, bool useBehavior)
{
    // Only hittop honours useBehavior. The other three push out regardless, though collide only
    // calls them with true.
    if (useBehavior)
        IO_Block::hittop(player, true);
    return false;
}

bool B_SwitchBlock::hitbottom(CPlayer *player, bool)
{
    IO_Block::hitbottom(player, true);
    return false;
}

bool B_SwitchBlock::hitleft(CPlayer *player, bool)
{
    IO_Block::hitleft(player, true);
    return false;
}

bool B_SwitchBlock::hitright(CPlayer *player, bool)
{
    IO_Block::hitright(player, true);
    return false;
}

bool B_SwitchBlock::hittop(IO_MovingObject *object)
{
    // Every moving-object handler returns true, open or solid; only the base push-out depends on
    // the state.
    if (state != OPEN)
        IO_Block::hittop(object);
    return true;
}

bool B_SwitchBlock::hitbottom(IO_MovingObject *object)
{
    if (state != OPEN)
        IO_Block::hitbottom(object);
    return true;
}

bool B_SwitchBlock::hitleft(IO_MovingObject *object)
{
    if (state != OPEN)
        IO_Block::hitleft(object);
    return true;
}

bool B_SwitchBlock::hitright(IO_MovingObject *object)
{
    if (state != OPEN)
        IO_Block::hitright(object);
    return true;
}

// A switch block changes only when a switch writes its state, so it has nothing to do per frame
// and ignores triggers.
void B_SwitchBlock::update() {}

void B_SwitchBlock::triggerBehavior() {}

void B_SwitchBlock::draw()
{
    // Drawn from row 96 when open and row 64 when solid, in its colour's column.
    sprite->draw(posX, posY, frameSourceX, state == OPEN ? OPEN_ROW_Y : SOLID_ROW_Y, frameWidth, frameHeight);
}
