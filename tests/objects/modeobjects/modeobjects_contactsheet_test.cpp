// A contact sheet of the mode objects, drawn by the objects themselves from
// the generated sprites and saved beside the data folder
// (game/contact/modeobjects.bmp) to be looked at: areas in their five
// looks, hill zones of sizes 2..5, race goals with the tags of 2, 3 and 4
// teams, coins and every frenzy card row; flag bases with their flags in
// every colour and flags facing right, both stars, the egg and the
// dinosaur.

#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/gfx.h"
#include "match/score.h"
#include "objects/modeobjects/collectables.h"
#include "objects/modeobjects/eggs.h"
#include "objects/modeobjects/flags.h"
#include "objects/modeobjects/modeobjects_testkit.h"
#include "objects/modeobjects/star.h"
#include "objects/modeobjects/zones.h"
#include "objects/sheet_testkit.h"

namespace {

class ModeContactSheetTest : public objtest::SheetTest
{
  protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        for (int c = 0; c < MAPWIDTH; c++)
            g_map.tileTypeGrid[c][MAPHEIGHT - 1] = tile_solid;
    }
    objtest::ModeScope modeScope;
};

TEST_F(ModeContactSheetTest, ZonesGoalsCoinsAndCards)
{
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 40, 40, 64));
    std::vector<std::unique_ptr<CObject>> keep;
    auto show = [&](CObject *o, int16_t x, int16_t y) {
        keep.emplace_back(o);
        o->posX = x;
        o->posY = y;
        o->draw();
    };

    // Row 1: an area neutral and in the four colours.
    for (int16_t look = 0; look < 5; look++) {
        OMO_Area *area = new OMO_Area(&spr_areas, 5);
        area->frameX = static_cast<int16_t>(area->frameWidth * look);
        EXPECT_EQ(area->frameWidth * 5, spr_areas.getWidth());
        show(area, static_cast<int16_t>(8 + look * (area->frameWidth + 8)), 8);
    }

    // Row 2: hill zones of sizes 2..5, each in another colour.
    int16_t x = 8;
    for (int16_t size = HILL_MIN_SIZE; size <= HILL_MAX_SIZE; size++) {
        game_values.modeOptions.kingOfTheHill.areaSize = size;
        auto *zone = new OMO_KingOfTheHillZone(&spr_kingofthehillarea);
        zone->frameX = static_cast<int16_t>(96 * (size - 1));
        show(zone, x, 80);
        x = static_cast<int16_t>(x + size * 32 + 8);
    }

    // Row 3: race goals tagged by every team, for 2, 3 and 4 teams, and
    // the last goal of a lap.
    game_values.modeOptions.race = RaceModeOptions{5, 4, racepenalty_none};
    modetest::TeamScores scores(4);
    x = 8;
    for (int16_t teams = 2; teams <= 4; teams++) {
        score_cnt = teams;
        auto *goal = new OMO_RaceGoal(&spr_racegoal, static_cast<int16_t>(teams - 2));
        for (int16_t t = 0; t < teams; t++)
            goal->tagColor[t] = t;
        show(goal, static_cast<int16_t>(x + RACEGOAL_BOX_OFFSET_X), 264);
        x = static_cast<int16_t>(x + goal->frameWidth + 8);
    }
    show(new OMO_RaceGoal(&spr_racegoal, 4), static_cast<int16_t>(x + RACEGOAL_BOX_OFFSET_X), 264);

    // Row 4: coins through their animation; then every card kind.
    SpawnArea &a = g_map.spawnAreas[spawnarea_object][0];
    a = SpawnArea{0, 0, MAPWIDTH - 1, MAPHEIGHT - 1, MAPWIDTH * MAPHEIGHT};
    g_map.spawnAreaCount[spawnarea_object] = 1;
    g_map.spawnAreaTotalSize[spawnarea_object] = a.tileCount;
    for (int16_t i = 0; i < 4; i++) {
        auto *coin = new MO_Coin(&spr_coin, 4, 8);
        for (int16_t f = 0; f < i * 8; f++)
            coin->update();
        show(coin, static_cast<int16_t>(8 + i * 40), 340);
    }
    for (int16_t kind = 0; kind < NUM_FRENZY_CARD_KINDS; kind++)
        show(new MO_FrenzyCard(&spr_frenzycards, 12, 8, kind), static_cast<int16_t>(8 + kind * 40), 400);

    // Beside the areas: a base of each colour with its flag at home, then
    // the flags facing right (as carried by a player facing right).
    for (int16_t colour = 0; colour < 4; colour++) {
        auto *base = new OMO_FlagBase(&spr_flagbases, colour, colour);
        show(base, static_cast<int16_t>(240 + colour * 60), 16);
        auto *flag = new CO_Flag(&spr_flags, nullptr, colour, colour);
        show(flag, static_cast<int16_t>(240 + colour * 60 + 1), 17);
        auto *right = new CO_Flag(&spr_flags, nullptr, colour, colour);
        right->facingRight = true;
        show(right, static_cast<int16_t>(480 + colour * 38 + 1), 17);
    }

    // Beside the hill: "Ztar" and "Shine", still and sliding; the egg's two
    // still frames and its look in the hands.
    for (int16_t shine = 0; shine < 2; shine++) {
        game_values.modeOptions.star.shine = shine != 0;
        for (int16_t look = 0; look < 3; look++) {
            auto *star = new CO_Star(&spr_star);
            star->velX = 0.0f;
            star->frameSourceX = static_cast<int16_t>(look * 32);
            if (look == 2)
                star->velX = 1.0f;  // sliding
            show(star, static_cast<int16_t>(501 + look * 40), static_cast<int16_t>(89 + shine * 40));
        }
    }
    game_values.modeOptions.star.shine = false;
    for (int16_t look = 0; look < 3; look++) {
        auto *egg = new CO_Egg(&spr_egg);
        egg->frameSourceX = static_cast<int16_t>(look * 32);
        if (look == 2)
            egg->velX = 1.0f;  // sliding: the look in the hands
        show(egg, static_cast<int16_t>(501 + look * 40), 185);
    }

    // Beside the race goals: the dinosaur's two frames.
    for (int16_t look = 0; look < 2; look++) {
        auto *raptle = new OMO_Raptle(&spr_raptle);
        raptle->frameSourceX = static_cast<int16_t>(look * raptle->frameWidth);
        show(raptle, static_cast<int16_t>(340 + look * 80), 240);
    }
    g_map.spawnAreaCount[spawnarea_object] = 0;
    g_map.spawnAreaTotalSize[spawnarea_object] = 0;

    const std::string path = ContactPath("modeobjects.bmp");
    EXPECT_EQ(SDL_SaveBMP(screen, path.c_str()), 0) << SDL_GetError();
}

}  // namespace
