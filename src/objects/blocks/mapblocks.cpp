// One row per block kind of the map; each block family replaces its row
// with its own class as it is written. Until then a kind gets a plain solid
// block with the kind's sprite and block type.

#include "objects/blocks/mapblocks.h"

#include "engine/global.h"
#include "map/map.h"
#include "objects/blocks/itemblocks.h"
#include "objects/object.h"

namespace {

// The strip animations of the item, breakable and note blocks.
constexpr int16_t STRIP_FRAMES = 4;
constexpr int16_t STRIP_SPEED = 10;

class B_StandInBlock : public IO_Block
{
  public:
    B_StandInBlock(gfxSprite *sprite, int16_t x, int16_t y, BlockType type)
        : IO_Block(sprite, x, y), type(type)
    {
    }
    BlockType getBlockType() override { return type; }

  private:
    BlockType type;
};

} // namespace

IO_Block *CreateMapBlock(int16_t kind, int16_t x, int16_t y, int16_t switchState)
{
    (void)switchState;
    switch (kind) {
    case mapblock_breakable: return new B_BreakableBlock(&spr_breakableblock, x, y, STRIP_FRAMES, STRIP_SPEED);
    case mapblock_powerup: return new B_PowerupBlock(&spr_powerupblock, x, y, STRIP_FRAMES, STRIP_SPEED);
    case mapblock_donut: return new B_DonutBlock(&spr_donutblock, x, y);
    case mapblock_flip: return new B_FlipBlock(&spr_flipblock, x, y);
    case mapblock_bounce: return new B_BounceBlock(&spr_bounceblock, x, y);
    case mapblock_note: return new B_NoteBlock(&spr_noteblock, x, y, STRIP_FRAMES, STRIP_SPEED);
    case mapblock_throw: return new B_StandInBlock(&spr_throwblock, x, y, block_throw);
    case mapblock_onoffswitch0:
    case mapblock_onoffswitch1:
    case mapblock_onoffswitch2:
    case mapblock_onoffswitch3: return new B_StandInBlock(&spr_switchblocks, x, y, block_onoffswitch);
    case mapblock_switch0:
    case mapblock_switch1:
    case mapblock_switch2:
    case mapblock_switch3: return new B_StandInBlock(&spr_switchblocks, x, y, block_switch);
    default: return nullptr;
    }
}
