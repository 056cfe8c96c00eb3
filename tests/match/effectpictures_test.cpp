// Pictures of the match-wide effects to be looked at, saved beside the data
// folder (game/contact/effects-*.bmp): the clock at x 5 and at 291, a map
// with clouds and one with ghosts, a shake frame, and a Walk swap half-way
// with the stored items' icons on their way between the score boxes.

#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/gfx.h"
#include "engine/global.h"
#include "match/headlessmatch.h"
#include "match/playerswap.h"
#include "player/player.h"

namespace {

constexpr int16_t MODE_TIMELIMIT = 2;
constexpr uint32_t LOOK_FRAME = 80;  // well after the fade-in
constexpr uint32_t SHAKE_FRAME = 90;
constexpr uint32_t SWAP_FRAME = 110;
constexpr uint32_t SWAP_HALF_WAY = 25;

std::string g_prefix;
bool g_saved[3];

void Save(const std::string &name)
{
    // The hook runs before a frame is drawn: the screen holds the last one.
    const std::string path = std::string(BRAWLBIT_GAME_DIR) + "/contact/effects-" + name + ".bmp";
    EXPECT_EQ(SDL_SaveBMP(screen, path.c_str()), 0) << SDL_GetError();
}

void Look(uint32_t frame)
{
    SharedGameState &g = game_values;
    if (frame == LOOK_FRAME) {
        Save(g_prefix);
        g_saved[0] = true;
    } else if (frame == SHAKE_FRAME) {
        g.shakeFrames = 20;
        g.shakePlayer = 0;
        g.shakeTeam = 0;
        g.shakeHitsAirborne = true;  // a MOd: nobody on the ground dies
    } else if (frame == SHAKE_FRAME + 1) {
        Save(g_prefix + "-shake");
        g_saved[1] = true;
    } else if (frame == SWAP_FRAME) {
        g.swapStyle = swapstyle_walk;
        for (int16_t p = 0; p < NUM_PLAYER_SLOTS; p++)
            g.storedPowerup[p] = static_cast<int16_t>(powerup_pow + p);
        SwapPlayers(0);
    } else if (frame == SWAP_FRAME + SWAP_HALF_WAY + 1 && g.swapActive) {
        Save(g_prefix + "-walkswap");
        g_saved[2] = true;
    }
}

void Picture(const char *map, int16_t scoreBoxPosition, const std::string &prefix)
{
    g_prefix = prefix;
    for (bool &saved : g_saved)
        saved = false;
    game_values.scoreBoxPosition = scoreBoxPosition;
    HeadlessMatchOptions options;
    options.mapPath = map;
    options.seed = 5;
    options.mode = MODE_TIMELIMIT;
    options.goal = 120;
    options.bots = 4;
    options.frameCap = SWAP_FRAME + 60;
    options.sampler = Look;
    RunHeadlessMatch(options);
    for (bool saved : g_saved)
        EXPECT_TRUE(saved) << prefix;
    game_values.scoreBoxPosition = 0;
}

TEST(EffectPictures, ClockCloudsGhostsShakeAndSwap)
{
    ASSERT_TRUE(InitHeadlessGame());
    Picture("data/maps/kit_Haunt.map", 0, "ghosts-clock-x5");
    Picture("data/maps/kit_Greenway.map", 1, "clouds-clock-x291");
}

} // namespace
