// The spawn table of the item blocks: which item class, sprite, animation
// and collision box each drawn value makes, and the container it goes to.

#include "engine/global.h"
#include "objects/blocks/itemblocks.h"
#include "objects/carried/shell.h"
#include "objects/items/powerups.h"
#include "objects/objectcontainer.h"
#include "objects/objecteffects.h"
#include "player/player_effects.h"

namespace {
constexpr int16_t STILL = 32000;  // an animation speed that never steps

// Holds the constructor arguments that every item class shares, one row per PowerupItem.
struct SproutRow {
    gfxSprite *sprite;
    int16_t frames, animationSpeed;
    int16_t boxWidth, boxHeight, boxOffsetX, boxOffsetY;
};

// Indexed by PowerupItem 0..19. The shells (12..15) have no row here: they
// are carried objects and rise out of the block into objectsplayer.
const SproutRow SPROUT_TABLE[NUM_POWERUPS] = {
    {&spr_poisonpowerup, 1, STILL, 30, 30, 1, 1},
    {&spr_1uppowerup, 1, STILL, 30, 30, 1, 1},
    {&spr_2uppowerup, 1, STILL, 30, 30, 1, 1},
    {&spr_3uppowerup, 1, STILL, 30, 30, 1, 1},
    {&spr_5uppowerup, 1, STILL, 30, 30, 1, 1},
    {&spr_firepowerup, 1, STILL, 30, 30, 1, 1},
    {&spr_starpowerup, 4, 2, 30, 30, 1, 1},
    {&spr_clockpowerup, 1, STILL, 30, 30, 1, 1},
    {&spr_fusekinpowerup, 1, STILL, 30, 30, 1, 1},
    {&spr_powpowerup, 8, 8, 30, 30, 1, 1},
    {&spr_blastboltpowerup, 1, STILL, 30, 30, 1, 1},
    {&spr_hammerpowerup, 1, STILL, 30, 30, 1, 1},
    {nullptr, 0, 0, 0, 0, 0, 0},
    {nullptr, 0, 0, 0, 0, 0, 0},
    {nullptr, 0, 0, 0, 0, 0, 0},
    {nullptr, 0, 0, 0, 0, 0, 0},
    {&spr_modpowerup, 8, 8, 30, 30, 1, 1},
    {&spr_featherpowerup, 1, STILL, 30, 30, 1, 1},
    {&spr_mysterymushroompowerup, 1, STILL, 30, 30, 1, 1},
    {&spr_boomerangpowerup, 1, STILL, 30, 26, 1, 5},
};

// Assumes the four extra-life kinds are consecutive from powerup_extralife1: powerup_extralife3 is
// index 2 and gives 3 lives.
int16_t ExtraLives(int16_t item)
{
    static const int16_t LIVES[] = {1, 2, 3, 5};
    return LIVES[item - powerup_extralife1];
}

CObject *MakeItem(int16_t item, int16_t x, int16_t y, bool right)
{
    // The row is read before the switch, so item must lie in 0..NUM_POWERUPS-1. SproutPowerup
    // checks this and turns shells away first, so their empty rows are never used to build an
    // item.
    const SproutRow &r = SPROUT_TABLE[item];
// ROW expands to the ten shared constructor arguments in order. It is undefined after the switch
// so it does not reach later code.
#define ROW r.sprite, x, y, r.frames, right, r.animationSpeed, r.boxWidth, r.boxHeight, r.boxOffsetX, r.boxOffsetY
    switch (item) {
    case powerup_poison: return new PU_PoisonPowerup(ROW);
    case powerup_extralife1:
    case powerup_extralife2:
    case powerup_extralife3:
    case powerup_extralife5: return new PU_ExtraGuyPowerup(ROW, ExtraLives(item));
    case powerup_fire: return new PU_FirePowerup(ROW);
    case powerup_star: return new PU_StarPowerup(ROW);
    case powerup_clock: return new PU_ClockPowerup(ROW);
    case powerup_fusekin: return new PU_FusekinPowerup(ROW);
    case powerup_pow: return new PU_PowPowerup(ROW);
    case powerup_blastbolt: return new PU_BlastboltPowerup(ROW);
    case powerup_hammer: return new PU_HammerPowerup(ROW);
    case powerup_mod: return new PU_ModPowerup(ROW);
    case powerup_feather: return new PU_FeatherPowerup(ROW);
    case powerup_mysterymushroom: return new PU_MysteryMushroomPowerup(ROW);
    case powerup_boomerang: return new PU_BoomerangPowerup(ROW);
    default: return nullptr;
    }
#undef ROW
}
}  // namespace

bool SproutPowerup(int16_t value, int16_t x, int16_t y, bool moveRight)
{
    // No item: no sound, and false.
    if (value == SELECT_NO_ITEM)
        return false;

    // From here on the sprout sound plays even when the value is out of range or the container
    // refuses the item.
    ifSoundOnPlay(sfx_sprout);
    if (value == SELECT_STATUE_SUIT)
        return objectcollisionitems.add(new PU_Rakkun(x, y + 2));
    if (value < 0 || value >= NUM_POWERUPS)
        return false;
    // Shells go to objectsplayer, not objectcollisionitems. Their kind is 0..3 counted from
    // powerup_shell0, and moveRight is not passed.
    if (value >= powerup_shell0 && value <= powerup_shell3)
        return objectsplayer.add(CO_Shell::OfKind(static_cast<int16_t>(value - powerup_shell0), x, y));
    return objectcollisionitems.add(MakeItem(value, x, y, moveRight));
}
