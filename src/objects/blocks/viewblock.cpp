// B_ViewBlock: an item block that shows the item it will give, changing it
// over time in proportion to the weights; and the secret input that turns
// every item block into one.

#include "engine/gamerandom.h"
#include "engine/global.h"
#include "engine/gfx_sprite.h"
#include "map/map.h"
#include "objects/blocks/itemblocks.h"
#include "objects/objectcontainer.h"

namespace {
constexpr int16_t VIEW_FRAME = 32;
constexpr int16_t STILL = 32000;
constexpr int16_t SHOW_FRAMES_PER_WEIGHT = 10;
constexpr int16_t ICON_SIZE = 32;
}  // namespace

B_ViewBlock::B_ViewBlock(gfxSprite *sprite, int16_t x, int16_t y)
    : B_PowerupBlock(sprite, x, y, 1, STILL),
      itemShowTimer(0),
      shownItem(static_cast<int16_t>(GameRandom() % NUM_POWERUPS)),
      noItemAvailable(false),
      weightSum(SumPowerupWeights(game_values.powerupWeights))
{
    frameWidth = frameHeight = VIEW_FRAME;
    noItemAvailable = weightSum == 0;
    if (!noItemAvailable)
        GetNextPowerup();
}

BlockType B_ViewBlock::getBlockType()
{
    return block_view;
}

void B_ViewBlock::GetNextPowerup()
{
    if (weightSum <= 0)
        return;
    const int16_t item = PowerupForDraw(game_values.powerupWeights, GameRandom() % weightSum);
    // Weights changed since the block was made may leave the draw past
    // their total: the shown item stays.
    if (item != SELECT_NO_ITEM)
        shownItem = item;
}

int16_t B_ViewBlock::SelectPowerup()
{
    // With every weight 0 the block shows nothing and gives nothing.
    return noItemAvailable ? SELECT_NO_ITEM : shownItem;
}

void B_ViewBlock::update()
{
    B_PowerupBlock::update();
    if (state != READY || noItemAvailable)
        return;

    // An item of weight w shows for 10 w + 1 frames at a time.
    if (++itemShowTimer > SHOW_FRAMES_PER_WEIGHT * game_values.powerupWeights[shownItem]) {
        itemShowTimer = 0;
        GetNextPowerup();
    }
}

void B_ViewBlock::draw()
{
    if (state == READY && !noItemAvailable)
        spr_storedpoweruplarge.draw(posX, posY, shownItem * ICON_SIZE, 0, ICON_SIZE, ICON_SIZE);
    sprite->draw(posX, posY, 0, lookRowY(), frameWidth, frameHeight);
}

int16_t TurnItemBlocksIntoViewBlocks()
{
    int16_t replaced = 0;
    for (int16_t i = 0; i < objectblocks.objectCount; i++) {
        IO_Block *old = static_cast<IO_Block *>(objectblocks.objects[i]);
        if (old->dead || old->getBlockType() != block_powerup)
            continue;

        B_PowerupBlock *itemBlock = static_cast<B_PowerupBlock *>(old);
        B_ViewBlock *view = new B_ViewBlock(&spr_viewblock, old->tileColumn * TILESIZE,
                                            old->tileRow * TILESIZE);
        if (itemBlock->state != 0) {
            view->state = 3;
            view->resetTimer = itemBlock->resetTimer;
        }

        // The new block takes the old one's slot, so a full container can
        // never leave a cell without its block or pointing at a deleted one.
        // Nothing holds a block across the secret input's step of move.
        if (g_map.blockGrid[old->tileColumn][old->tileRow] == old)
            g_map.blockGrid[old->tileColumn][old->tileRow] = view;
        objectblocks.objects[i] = view;
        delete old;
        replaced++;
    }
    return replaced;
}
