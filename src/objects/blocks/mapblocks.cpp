// One row per block kind of the map; each block family replaces its row
// with its own class as it is written. Until then a kind gets a plain solid
// block with the kind's sprite and block type.

#include "objects/blocks/mapblocks.h"

#include "engine/global.h"
#include "map/map.h"
#include "objects/object.h"

namespace {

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
    case mapblock_breakable: return new B_StandInBlock(&spr_breakableblock, x, y, block_breakable);
    case mapblock_powerup: return new B_StandInBlock(&spr_powerupblock, x, y, block_powerup);
    case mapblock_donut: return new B_StandInBlock(&spr_donutblock, x, y, block_donut);
    case mapblock_flip: return new B_StandInBlock(&spr_flipblock, x, y, block_flip);
    case mapblock_bounce: return new B_StandInBlock(&spr_bounceblock, x, y, block_bounce);
    case mapblock_note: return new B_StandInBlock(&spr_noteblock, x, y, block_note);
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
