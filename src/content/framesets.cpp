/*
 * Allocates and frees the per-slot frame sets of the player, kwekbird and fusekin looks; each set
 * is a heap array of PGFX_LAST sprites with wrapping on, owned through the global spr_ arrays.
 */
#include "content/loaders.h"
#include "engine/gfx.h"
#include "engine/global.h"
#include "player/playerpose.h"

gfxSprite **NewFrameSet()
{
    gfxSprite **frames = new gfxSprite *[PGFX_LAST];
    for (int i = 0; i < PGFX_LAST; i++) {
        frames[i] = new gfxSprite();
        frames[i]->SetWrap(true);
    }
    return frames;
}

void FreeFrameSet(gfxSprite **&frames)
{
    if (!frames)
        return;
    for (int i = 0; i < PGFX_LAST; i++)
        delete frames[i];
    delete[] frames;
    // Nulled so that a later FreeFrameSet returns at once and CreatePlayerFrameSets allocates the
    // set afresh.
    frames = nullptr;
}

void CreatePlayerFrameSets()
{
    for (int c = 0; c < NUM_PLAYER_SLOTS; c++) {
        if (!spr_player[c])
            spr_player[c] = NewFrameSet();
        if (!spr_kwekbird[c])
            spr_kwekbird[c] = NewFrameSet();
        if (!spr_fusekin[c])
            spr_fusekin[c] = NewFrameSet();
    }
}

void FreePlayerFrameSets()
{
    for (int c = 0; c < NUM_PLAYER_SLOTS; c++) {
        FreeFrameSet(spr_player[c]);
        FreeFrameSet(spr_kwekbird[c]);
        FreeFrameSet(spr_fusekin[c]);
    }
}
