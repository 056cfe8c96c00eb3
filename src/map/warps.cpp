// Choosing where a warping player comes out.

#include "engine/gamerandom.h"
#include "map/map.h"

// Picks uniformly among the other exits on the same connection. When there are none it returns the
// exit matching exitId, and it returns null when no exit has that connection.
WarpExit *CMap::getRandomWarpExit(int connection, int exitId)
{
    WarpExit *candidates[MAX_WARP_EXITS];
    int count = 0;
    WarpExit *own = nullptr;

    // At most MAX_WARP_EXITS exits are examined, which is the size of the candidates array.
    for (int16_t i = 0; i < warpExitCount && i < MAX_WARP_EXITS; i++) {
        WarpExit &e = warpExits[i];
        if (e.connection != connection)
            continue;
        if (e.exitId == exitId)
            own = &e;
        else
            candidates[count++] = &e;
    }

    if (count > 0)
        return candidates[GameRandom() % count];
    return own;
}

void CMap::clearWarpLocks()
{
    for (int k = 0; k < NUM_WARP_CONNECTIONS; k++) {
        warpLockTimer[k] = 0;
        warpLocked[k] = false;
    }
}
