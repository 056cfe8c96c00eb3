#pragma once
// A map picture test bed: tile sets at 16 and 8 pixels per tile with a few
// painted tiles and block icons, and warp marker sheets whose every cell
// has a colour of its own, all made in memory.

#include <gtest/gtest.h>

#include "../engine/gfx_test_util.h"
#include "engine/global.h"
#include "map/map.h"
#include "platform_testkit.h"

namespace previewtest {

using gfxtest::RGB;

// Colours that survive a 5-6-5 pixel unchanged.
constexpr RGB RED = {248, 0, 0}, GREEN = {0, 252, 0}, BLUE = {0, 0, 248}, WHITE = {248, 252, 248};
constexpr RGB GREY = {128, 128, 128};
constexpr RGB KEY = {248, 0, 248};  // magenta as it reads back
constexpr RGB ICON = {248, 252, 0};          // block icon, row 30
constexpr RGB SWITCHED_ICON = {0, 252, 248};  // switched icon, row 31

constexpr int16_t RED_TILE = 10, GREEN_TILE = 11, BLUE_TILE = 12, WHITE_TILE = 13;
constexpr int ICON_ROW_TILE = 30 * 32, SWITCHED_ROW_TILE = 31 * 32;

// The colour of warp marker cell (connection, direction).
inline RGB WarpColour(int connection, int direction)
{
    return RGB{uint8_t(connection * 24), uint8_t(direction * 60), 248};
}

inline void Paint(SDL_Surface *s, int x, int y, int size, RGB c)
{
    SDL_Rect r = {int16_t(x), int16_t(y), uint16_t(size), uint16_t(size)};
    SDL_FillRect(s, &r, SDL_MapRGB(s->format, c.r, c.g, c.b));
}

class PreviewFixture : public testing::Test
{
  protected:
    void SetUp() override
    {
        gfxtest::EnsureVideo();
        g_map.clearMap();
        g_map.clearAnimations();
        g_map.clearPlatforms();
        for (int16_t &s : g_map.switchStates)
            s = 0;
        for (int scale = 1; scale <= 2; scale++) {
            int size = scale == 1 ? 16 : 8;
            SDL_Surface *t = platformtest::MakeTileset(size);
            platformtest::PaintTile(t, size, RED_TILE, RED.r, RED.g, RED.b);
            platformtest::PaintTile(t, size, GREEN_TILE, GREEN.r, GREEN.g, GREEN.b);
            platformtest::PaintTile(t, size, BLUE_TILE, BLUE.r, BLUE.g, BLUE.b);
            platformtest::PaintTile(t, size, WHITE_TILE, WHITE.r, WHITE.g, WHITE.b);
            platformtest::PaintTile(t, size, 940, RED.r, RED.g, RED.b);
            for (int k = 0; k < 15; k++)
                platformtest::PaintTile(t, size, ICON_ROW_TILE + k, ICON.r, ICON.g, ICON.b);
            for (int k = 7; k < 15; k++)
                platformtest::PaintTile(t, size, SWITCHED_ROW_TILE + k, SWITCHED_ICON.r, SWITCHED_ICON.g,
                                        SWITCHED_ICON.b);
            g_map.tilesetSurfaces[scale] = t;

            SDL_Surface *warps = gfxtest::MakeSurface(10 * size, 4 * size, 16);
            for (int c = 0; c < 10; c++)
                for (int d = 0; d < 4; d++)
                    Paint(warps, c * size, d * size, size, WarpColour(c, d));
            spr_thumbnail_warps[scale - 1].setSurface(warps);
        }
    }

    void TearDown() override
    {
        g_map.clearPlatforms();
        g_map.clearMap();
        for (int scale = 1; scale <= 2; scale++) {
            SDL_FreeSurface(g_map.tilesetSurfaces[scale]);
            g_map.tilesetSurfaces[scale] = nullptr;
            spr_thumbnail_warps[scale - 1].freeSurface();
        }
        for (int16_t &s : g_map.switchStates)
            s = 0;
        game_values.frontLayerOverPlayers = true;
        blitdest = screen;
    }

    // The colour inside cell (c, r) at the given cell size.
    static RGB At(SDL_Surface *s, int c, int r, int size) { return gfxtest::GetRGB(s, c * size + size / 2, r * size + 1); }
};

} // namespace previewtest
