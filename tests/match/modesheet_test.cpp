// One picture of every mode to look at: each of the seventeen menu modes
// and the three boss encounters played by four bots, a frame of each taken
// well into the match, halved and laid out with its name on one contact
// sheet in the build folder (game/contact/modes.bmp). The full frames stay
// beside it (game/contact/modes/sheet_*.bmp).

#include <sys/stat.h>

#include <cstdio>
#include <string>

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include "engine/gfx.h"
#include "engine/gfx_font.h"
#include "engine/global.h"
#include "match/gamemode.h"
#include "match/headlessmatch.h"

namespace {

const char *const MAP = "data/maps/kit_Greenway.map";
constexpr uint32_t SEED = 7;
// Late enough that each mode's objects are out and the bots have met.
constexpr uint32_t PICTURE_FRAME = 900;
// The boss fight starts after the fade into it.
constexpr uint32_t BOSS_PICTURE_FRAME = 700;
constexpr int16_t BOSS_TYPES = 3;
const char *const BOSS_NAMES[BOSS_TYPES] = {"Boss: Hammer", "Boss: Bomb", "Boss: Flame"};

constexpr int CELL_W = 320, CELL_H = 240, COLUMNS = 4;
constexpr int CELLS = NUM_GAME_MODES + BOSS_TYPES;
constexpr int ROWS = (CELLS + COLUMNS - 1) / COLUMNS;

const std::string CONTACT_DIR = std::string(BRAWLBIT_GAME_DIR) + "/contact";

SDL_Surface *g_frame = nullptr;  // the taken frame, 640 x 480
uint32_t g_pictureFrame = 0;
bool g_taken = false;

// The hook runs before the frame draws: the screen holds the last frame.
void TakeFrame(uint32_t frame)
{
    if (frame != g_pictureFrame || g_taken)
        return;
    SDL_BlitSurface(screen, nullptr, g_frame, nullptr);
    g_taken = true;
}

class ModeSheet : public ::testing::Test
{
  protected:
    static void SetUpTestSuite() { ASSERT_TRUE(InitHeadlessGame()); }
};

TEST_F(ModeSheet, EveryModeAndBossFightOnOneSheet)
{
    mkdir(CONTACT_DIR.c_str(), 0755);
    mkdir((CONTACT_DIR + "/modes").c_str(), 0755);
    g_frame = SDL_CreateRGBSurface(SDL_SWSURFACE, 640, 480, 16, screen->format->Rmask, screen->format->Gmask,
                                   screen->format->Bmask, 0);
    SDL_Surface *half = SDL_CreateRGBSurface(SDL_SWSURFACE, CELL_W, CELL_H, 16, screen->format->Rmask,
                                             screen->format->Gmask, screen->format->Bmask, 0);
    SDL_Surface *sheet = SDL_CreateRGBSurface(SDL_SWSURFACE, CELL_W * COLUMNS, CELL_H * ROWS, 16,
                                              screen->format->Rmask, screen->format->Gmask, screen->format->Bmask, 0);
    ASSERT_NE(g_frame, nullptr);
    ASSERT_NE(half, nullptr);
    ASSERT_NE(sheet, nullptr);

    for (int cell = 0; cell < CELLS; cell++) {
        const bool boss = cell >= NUM_GAME_MODES;
        HeadlessMatchOptions options;
        options.mapPath = MAP;
        options.seed = SEED;
        options.mode = static_cast<int16_t>(boss ? 0 : cell);
        options.bossType = static_cast<int16_t>(boss ? cell - NUM_GAME_MODES : -1);
        options.goal = -1;  // unlimited: the match is still on at the picture
        g_pictureFrame = boss ? BOSS_PICTURE_FRAME : PICTURE_FRAME;
        options.frameCap = g_pictureFrame + 1;
        options.sampler = TakeFrame;
        g_taken = false;
        RunHeadlessMatch(options);

        const std::string name = boss ? BOSS_NAMES[cell - NUM_GAME_MODES] : gamemodes[cell]->modeName;
        EXPECT_TRUE(g_taken) << name << ": the match ended before its picture";
        if (!g_taken)
            continue;
        const std::string file = CONTACT_DIR + "/modes/sheet_" + std::to_string(cell) + ".bmp";
        EXPECT_EQ(SDL_SaveBMP(g_frame, file.c_str()), 0) << SDL_GetError();

        // The name goes on the copy, in the top-left corner, before halving.
        SDL_Surface *oldDest = blitdest;
        blitdest = g_frame;
        menu_font_large.draw(8, 440, name);
        blitdest = oldDest;
        downscale(half, g_frame);
        SDL_Rect to = {static_cast<Sint16>(cell % COLUMNS * CELL_W), static_cast<Sint16>(cell / COLUMNS * CELL_H),
                       CELL_W, CELL_H};
        SDL_BlitSurface(half, nullptr, sheet, &to);
    }
    const std::string path = CONTACT_DIR + "/modes.bmp";
    EXPECT_EQ(SDL_SaveBMP(sheet, path.c_str()), 0) << SDL_GetError();
    std::printf("mode contact sheet: %s\n", path.c_str());

    SDL_FreeSurface(sheet);
    SDL_FreeSurface(half);
    SDL_FreeSurface(g_frame);
    g_frame = nullptr;
}

} // namespace
