// The animated tiles of a match and the map's two containers of them.

#include "map/tileanimations.h"

#include "engine/eyecandy_effects.h"
#include "engine/global.h"
#include "map/map.h"

namespace {

constexpr int16_t ANIMATION_FRAME_SIZE = 32;
constexpr int16_t ANIMATION_FRAME_DELAY = 8;
constexpr int16_t LOOP_FOREVER = 0;

struct TileAnimation {
    int16_t tile;
    gfxSprite *sheet;
    int16_t frames;
    int16_t sourceY;
    // Neighbouring water and lava tiles start apart so that a row ripples;
    // their first frame is tile - firstFrameBase. -1: always frame 0.
    int16_t firstFrameBase;
};

// Looked up by tile number in draw; any tile missing from this table is drawn as a still picture.
// Frame rows start at sourceY in the sheet.
const TileAnimation TILE_ANIMATIONS[] = {
    {495, &spr_mapwaterfall, 4, 0, -1},
    {559, &spr_mapwaterfall, 4, 0, -1},
    {780, &spr_mapwaterfall, 4, 0, -1},
    {527, &spr_mapwaterfall, 4, 32, -1},
    {591, &spr_mapwaterfall, 4, 32, -1},
    {812, &spr_mapwaterfall, 4, 32, -1},
    {652, &spr_mapwater, 4, 0, 652},
    {653, &spr_mapwater, 4, 0, 652},
    {654, &spr_mapwater, 4, 0, 652},
    {655, &spr_mapwater, 4, 0, 652},
    {817, &spr_maplamp, 4, 0, -1},
    {940, &spr_maplava, 3, 32, 940},
    {941, &spr_maplava, 3, 32, 940},
    {942, &spr_maplava, 3, 32, 940},
};

} // namespace

// Returns a new looping effect for an animated tile at pixel (x, y), or nullptr. draw adds the
// effect to the front or back container instead of blitting the tile.
CEyecandy *CreateTileAnimation(int16_t tile, int16_t x, int16_t y)
{
    for (const TileAnimation &a : TILE_ANIMATIONS) {
        if (a.tile != tile)
            continue;
        // Water tile 654 starts at frame 654 - 652 = 2, and lava 941 at frame 1, so a row of
        // 652..655 shows four different frames at once.
        int16_t startFrame = a.firstFrameBase < 0 ? 0 : int16_t(tile - a.firstFrameBase);
        return new EC_LoopingAnimation(a.sheet, x, y, a.frames, ANIMATION_FRAME_DELAY, LOOP_FOREVER, 0,
                                       a.sourceY, startFrame, ANIMATION_FRAME_SIZE, ANIMATION_FRAME_SIZE);
    }
    return nullptr;
}

void CMap::drawbackanimations()
{
    for (int16_t i = 0; i < backAnimations.effectCount; i++)
        backAnimations.effects[i]->draw();
}

void CMap::drawfrontanimations()
{
    for (int16_t i = 0; i < frontAnimations.effectCount; i++)
        frontAnimations.effects[i]->draw();
}

// draw adds one effect per animated cell on every call and never removes any, so both containers
// grow with each pre-draw until this runs.
void CMap::clearAnimations()
{
    backAnimations.clean();
    frontAnimations.clean();
}
