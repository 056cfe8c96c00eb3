// B_NoteBlock: springs players away on every side and wobbles 12 pixels
// away from the hit and back.

#include "engine/global.h"
#include "engine/gfx_sprite.h"
#include "objects/blocks/mapblocks.h"
#include "objects/objecteffects.h"
#include "player/player_effects.h"
#include "player/player.h"

namespace {
constexpr int16_t RESTING = 0;
constexpr int16_t SIDEWAYS_OUT = 1;
constexpr int16_t SIDEWAYS_BACK = 2;
constexpr int16_t VERTICAL_OUT = 3;
constexpr int16_t VERTICAL_BACK = 4;

// Players leave every side at this fixed speed, whatever speed they hit with.
constexpr float SPRING_SPEED = 5.0f;
// Leaves 0.2 pixels between the player and the block's home box, so the player ends just outside
// it.
constexpr float GAP = 0.2f;
constexpr int16_t SPRING_JUMP_FRAMES = 4;
}  // namespace

B_NoteBlock::B_NoteBlock(gfxSprite *sprite, int16_t x, int16_t y, int16_t frameCount,
                         int16_t animationSpeed)
    : IO_AnimatedBlock(sprite, x, y, frameCount, animationSpeed)
{
}

BlockType B_NoteBlock::getBlockType()
{
    return block_note;
}

bool B_NoteBlock::hitleft(CPlayer *player, bool useBehavior)
{
    if (!useBehavior)
        return false;
    // Measured from homeX, not posX, so the push-out lands at the same place while the block is
    // wobbling.
    player->exactX = (homeX - PLAYER_BOX_WIDTH) - GAP;
    player->posX = static_cast<int16_t>(player->exactX);
    // prevX moves with exactX, so the previous-frame position is also outside the block.
    player->prevX = player->exactX;
    player->velX = -SPRING_SPEED;
    if (state == RESTING) {
        state = SIDEWAYS_OUT;
        // Hit on its left side, the block wobbles right (dx 1) with no bumper. A hit during a
        // wobble still springs the player but does not restart the wobble.
        StartBump(nullptr, 1, 0);
    }
    ifSoundOnPlay(sfx_bump);
    return false;
}

bool B_NoteBlock::hitright(CPlayer *player, bool useBehavior)
{
    if (!useBehavior)
        return false;
    player->exactX = homeX + frameWidth + GAP;
    player->posX = static_cast<int16_t>(player->exactX);
    player->prevX = player->exactX;
    player->velX = SPRING_SPEED;
    if (state == RESTING) {
        state = SIDEWAYS_OUT;
        StartBump(nullptr, -1, 0);
    }
    ifSoundOnPlay(sfx_bump);
    return false;
}

bool B_NoteBlock::hitbottom(CPlayer *player, bool useBehavior)
{
    if (!useBehavior)
        return false;
    // Hit from below, the player is put under the block with downward speed, and the block moves
    // up (dy -1) with that player as bumper.
    player->exactY = homeY + frameHeight + GAP;
    player->posY = static_cast<int16_t>(player->exactY);
    player->velY = SPRING_SPEED;
    if (state == RESTING) {
        state = VERTICAL_OUT;
        StartBump(player, 0, -1);
    }
    ifSoundOnPlay(sfx_bump);
    return false;
}

bool B_NoteBlock::hittop(CPlayer *player, bool useBehavior)
{
    if (!useBehavior)
        return false;
    player->exactY = (homeY - PLAYER_BOX_HEIGHT) - GAP;
    player->posY = static_cast<int16_t>(player->exactY);
    // A Jump within the next frames is a spring jump.
    player->superJumpTimer = SPRING_JUMP_FRAMES;
    // These resets match a landing, while velY then sends the player up 5 pixels per frame.
    player->killsInRowInAir = 0;
    player->featherJumpCount = 0;
    player->velY = -SPRING_SPEED;
    player->inAir = false;
    player->dropThrough = false;
    if (state == RESTING) {
        state = VERTICAL_OUT;  // pushed down, no bumper
        StartBump(nullptr, 0, 1);
    }
    ifSoundOnPlay(sfx_bump);
    return false;
}

bool B_NoteBlock::isBumping()
{
    // True in VERTICAL_OUT whether the block was pushed up or down; sideways wobbles and the
    // return phase never bump.
    return state == VERTICAL_OUT;
}

void B_NoteBlock::update()
{
    if (state != RESTING) {
        // The wobble keeps its bumper until it is home again.
        const bool home = UpdateBump(false);
        // The block has turned once its velocity points back toward home: exactX 3 right of home
        // with velX -1 gives -3 < 0.
        const bool turned = velX * (exactX - homeExactX) < 0.0f || velY * (exactY - homeExactY) < 0.0f;
        // Being home is checked first, so the frame it arrives ends the wobble even if it also
        // counts as turned.
        if (home)
            state = RESTING;
        else if (turned && state == SIDEWAYS_OUT)
            state = SIDEWAYS_BACK;
        else if (turned && state == VERTICAL_OUT)
            state = VERTICAL_BACK;
    }

    // The strip animates in every state, resting included.
    stepAnimation();
}

void B_NoteBlock::draw()
{
    // Drawn at posX/posY, which follow the wobble, while the hit handlers use the home position.
    sprite->draw(posX, posY, frameSourceX, 0, frameWidth, frameHeight);
}
