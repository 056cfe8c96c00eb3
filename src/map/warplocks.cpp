// The per-frame map update and the warp-lock icons.

#include "engine/gfx.h"
#include "engine/global.h"
#include "map/map.h"

void CMap::updateWarpLocks()
{
    // Clamps the last connection to the bound of the arrays.
    int16_t last = maxWarpConnection < NUM_WARP_CONNECTIONS ? maxWarpConnection : int16_t(NUM_WARP_CONNECTIONS - 1);
    for (int16_t k = 0; k <= last; k++) {
        if (!warpLocked[k])
            continue;
        warpLockTimer[k] = int16_t(warpLockTimer[k] + 1);
        // With warpLockTime 3 the timer reads 1, 2 and 3 on successive updates, and the lock opens
        // on the fourth update.
        if (warpLockTimer[k] > game_values.warpLockTime) {
            warpLocked[k] = false;
            warpLockTimer[k] = 0;
        }
    }
}

// Warp locks tick first, then the front animations, then the back animations.
void CMap::update()
{
    updateWarpLocks();
    for (int16_t i = 0; i < frontAnimations.effectCount; i++)
        frontAnimations.effects[i]->update();
    for (int16_t i = 0; i < backAnimations.effectCount; i++)
        backAnimations.effects[i]->update();
}

void CMap::drawWarpLocks()
{
    for (int16_t i = 0; i < warpExitCount; i++) {
        const WarpExit &e = warpExits[i];
        // An exit whose connection is out of range never shows a lock.
        if (e.connection >= 0 && e.connection < NUM_WARP_CONNECTIONS && warpLocked[e.connection])
            spr_warplock.draw(e.lockX, e.lockY);
    }
}
