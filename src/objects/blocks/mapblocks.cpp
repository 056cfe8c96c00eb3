// One row per block kind of the map.

#include "objects/blocks/mapblocks.h"

#include "engine/global.h"
#include "map/map.h"
#include "objects/blocks/itemblocks.h"
#include "objects/blocks/liftswitchblocks.h"
#include "objects/object.h"

namespace {

// The strip animations of the item, breakable, note and throw blocks.
constexpr int16_t STRIP_FRAMES = 4;
// Shared by all four strip-animated kinds (item, breakable, note, throw), so changing either value
// changes all four at once; the donut, flip, bounce and switch constructors take no frame
// arguments.
constexpr int16_t STRIP_SPEED = 10;

} // namespace

// Each block comes from new, so whoever receives it owns it. switchState is read only by the
// on/off switch and switch block kinds; every other kind ignores it.
IO_Block *CreateMapBlock(int16_t kind, int16_t x, int16_t y, int16_t switchState)
{
    switch (kind) {
    case mapblock_breakable: return new B_BreakableBlock(&spr_breakableblock, x, y, STRIP_FRAMES, STRIP_SPEED);
    case mapblock_powerup: return new B_PowerupBlock(&spr_powerupblock, x, y, STRIP_FRAMES, STRIP_SPEED);
    case mapblock_donut: return new B_DonutBlock(&spr_donutblock, x, y);
    case mapblock_flip: return new B_FlipBlock(&spr_flipblock, x, y);
    case mapblock_bounce: return new B_BounceBlock(&spr_bounceblock, x, y);
    case mapblock_note: return new B_NoteBlock(&spr_noteblock, x, y, STRIP_FRAMES, STRIP_SPEED);
    case mapblock_throw: return new B_ThrowBlock(&spr_throwblock, x, y, STRIP_FRAMES, STRIP_SPEED);
    case mapblock_onoffswitch0:
    case mapblock_onoffswitch1:
    case mapblock_onoffswitch2:
    case mapblock_onoffswitch3:
        // The colour is the offset from the first kind of its group, so the four kinds must stay
        // consecutive: mapblock_onoffswitch2 gives colour 2, which the switch turns into source x
        // 2 * 32 = 64.
        return new B_OnOffSwitchBlock(&spr_switchblocks, x, y, static_cast<int16_t>(kind - mapblock_onoffswitch0),
                                      switchState);
    case mapblock_switch0:
    case mapblock_switch1:
    case mapblock_switch2:
    case mapblock_switch3:
        return new B_SwitchBlock(&spr_switchblocks, x, y, static_cast<int16_t>(kind - mapblock_switch0),
                                 switchState);
    // A null return means no block for this cell, so the caller must check it before use.
    default: return nullptr;
    }
}
