// B_PowerupBlock: the bump, the sprout when the block is home again, the
// used look until the item spawn time has passed, and the weighted draw.

#include "engine/gamerandom.h"
#include "engine/global.h"
#include "engine/gfx_sprite.h"
#include "objects/blocks/itemblocks.h"
#include "objects/objecteffects.h"
#include "player/player_effects.h"
#include "player/player.h"

namespace {
// lookRowY picks row 0 for a ready block and the row one frame height down for every other state.
constexpr int16_t SHEET_ROWS = 2;  // ready, used
}  // namespace

// A plain total of all NUM_POWERUPS weights; SelectPowerup uses it as the modulus of the draw.
int16_t SumPowerupWeights(const int16_t weights[NUM_POWERUPS])
{
    int16_t sum = 0;
    for (int i = 0; i < NUM_POWERUPS; i++)
        sum = static_cast<int16_t>(sum + weights[i]);
    return sum;
}

// With weights {0, 3, 1, 0, ...}, draws 0..2 return 1 and draw 3 returns 2. A kind of weight 0
// never lifts the total past the draw, so it is never returned.
int16_t PowerupForDraw(const int16_t weights[NUM_POWERUPS], int32_t draw)
{
    int32_t total = 0;
    for (int16_t i = 0; i < NUM_POWERUPS; i++) {
        total += weights[i];
        if (draw < total)
            return i;
    }
    return SELECT_NO_ITEM;
}

B_PowerupBlock::B_PowerupBlock(gfxSprite *sprite, int16_t x, int16_t y, int16_t frameCount,
                               int16_t animationSpeed)
    : IO_AnimatedBlock(sprite, x, y, frameCount, animationSpeed, SHEET_ROWS), resetTimer(0), itemMovesRight(true)
{
    boxWidth = frameWidth;
}

BlockType B_PowerupBlock::getBlockType()
{
    return block_powerup;
}

int16_t B_PowerupBlock::SelectPowerup()
{
    // Each pending statue suit is given before any random draw, one per call, and takes no random
    // number.
    if (g_rakkunFlag != 0) {
        g_rakkunFlag--;
        return SELECT_STATUE_SUIT;
    }

    const int16_t sum = SumPowerupWeights(game_values.powerupWeights);
    // A zero sum still makes its draw, so the random sequence stays the same.
    const int32_t draw = GameRandom() % (sum > 0 ? sum : 1);
    // With sum 0 the draw is 0 and no weight lifts the total above 0, so the result is
    // SELECT_NO_ITEM.
    return PowerupForDraw(game_values.powerupWeights, draw);
}

void B_PowerupBlock::startBump(bool movesRight, CPlayer *bumper)
{
    // The block always rises (dy -1), even for a side hit; only itemMovesRight records the side.
    state = RISING;
    itemMovesRight = movesRight;
    StartBump(bumper, 0, -1);
}

bool B_PowerupBlock::isBumping()
{
    return state == RISING;
}

void B_PowerupBlock::triggerBehavior()
{
    // Only a ready block reacts. A triggered item moves right and has no bumper.
    if (state != READY)
        return;
    ifSoundOnPlay(sfx_bump);
    startBump(true, nullptr);
}

void B_PowerupBlock::update()
{
    if (state == RISING || state == FALLING) {
        // The RISING to FALLING change comes before the home check, and the sprout happens only on
        // the frame the block comes home, so each bump sprouts once.
        const bool home = UpdateBump();
        if (state == RISING && velY > 0.0f)
            state = FALLING;
        if (home) {
            state = USED;
            // A full container refuses the item; the block is used all the same.
            SproutPowerup(SelectPowerup(), posX + 1, posY - 1, itemMovesRight);
        }
    } else if (state == USED && ++resetTimer >= game_values.itemSpawnTime) {
        resetTimer = 0;
        state = READY;
    }

    stepAnimation();
}

int16_t B_PowerupBlock::lookRowY() const
{
    // Row 0 when ready; rising, falling and used all show the used row.
    return state == READY ? 0 : frameHeight;
}

void B_PowerupBlock::draw()
{
    sprite->draw(posX, posY, frameSourceX, lookRowY(), frameWidth, frameHeight);
}

bool B_PowerupBlock::hitbottom(CPlayer *player, bool useBehavior)
{
    if (!useBehavior)
        return false;

    // The base handling runs first; the bump sound then plays for every hit, even on a block that
    // is not ready.
    IO_Block::hitbottom(player, true);
    ifSoundOnPlay(sfx_bump);
    if (state == READY) {
        // The item goes away from the side the bumper's middle is on.
        startBump(player->posX + PLAYER_BOX_WIDTH / 2 < posX + frameWidth / 2, player);
    }
    return false;
}

bool B_PowerupBlock::sideHit(IO_MovingObject *object, bool movesRight)
{
    const int32_t kind = object->movingObjectType;
    // A shell counts only in state 1 (sliding). Other objects return false and get only the base
    // side handling.
    const bool slidingShell = kind == movingobject_shell && object->state == 1;
    if (!slidingShell && kind != movingobject_throwblock && kind != movingobject_egg)
        return false;

    ifSoundOnPlay(sfx_bump);
    if (state == READY)
        startBump(movesRight, nullptr);
    return true;
}

bool B_PowerupBlock::hitleft(IO_MovingObject *object)
{
    IO_Block::hitleft(object);
    // Hit on its left side, the item moves right, away from the hitter; hitright below does the
    // reverse.
    return sideHit(object, true);
}

bool B_PowerupBlock::hitright(IO_MovingObject *object)
{
    IO_Block::hitright(object);
    return sideHit(object, false);
}
