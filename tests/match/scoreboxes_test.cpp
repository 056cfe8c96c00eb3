// Score boxes: layout, results slide, leader, egg frames, digits, fade.

#include <gtest/gtest.h>

#include "engine/gfx.h"
#include "engine/global.h"
#include "match/gamemode.h"
#include "match/matchdisplay.h"
#include "match/score.h"
#include "match/scoreboxes.h"

namespace {

// Points score[] and the game mode at fixture-owned objects for each test and restores the
// previous pointers afterwards.
class ScoreBoxes : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        for (int16_t t = 0; t < NUM_TEAMS; t++) {
            saved[t] = score[t];
            score[t] = &scores[t];
        }
        savedMode = game_values.gameMode;
        game_values.gameMode = &mode;
    }
    void TearDown() override
    {
        for (int t = 0; t < NUM_TEAMS; t++)
            score[t] = saved[t];
        game_values.gameMode = savedMode;
    }
    // Sets score_cnt and the leading team sizes from the list, in order.
    void Teams(std::initializer_list<int16_t> sizes)
    {
        score_cnt = 0;
        for (int16_t s : sizes)
            game_values.teamSizes[score_cnt++] = s;
    }

    CScore scores[NUM_TEAMS];
    CScore *saved[NUM_TEAMS] = {};
    CGameMode mode;
    CGameMode *savedMode = nullptr;
};

TEST_F(ScoreBoxes, LayoutRowsAndCorners)
{
    Teams({1, 2});
    game_values.scoreBoxPosition = scorebox_top;
    LayoutScoreBoxes();
    // On a top row the one-member box is at x 203 and the two-member box at 313.
    EXPECT_EQ(score[0]->x, 203);
    EXPECT_EQ(score[1]->x, 313);
    EXPECT_EQ(score[0]->y, 5);
    EXPECT_EQ(score[1]->y, 5);

    game_values.scoreBoxPosition = scorebox_bottom;
    LayoutScoreBoxes();
    EXPECT_EQ(score[1]->y, 434);

    Teams({1, 3, 2, 1});
    game_values.scoreBoxPosition = scorebox_corners;
    LayoutScoreBoxes();
    // The corners go top left, top right, bottom left, bottom right; on the right the three-member
    // box starts 68 pixels left of the one-member box.
    const int16_t want[4][2] = {{5, 5}, {477, 5}, {5, 434}, {545, 434}};
    for (int t = 0; t < 4; t++) {
        EXPECT_EQ(score[t]->x, want[t][0]) << t;
        EXPECT_EQ(score[t]->y, want[t][1]) << t;
        EXPECT_EQ(score[t]->place, t);
        EXPECT_EQ(score[t]->knockoutOrder, -1);
        // Layout also resets place, knock-out order and the slide's starting point.
        EXPECT_EQ(score[t]->fromX, score[t]->x);
    }
}

TEST_F(ScoreBoxes, TheSlideReachesTheResultPlaceOnItsHundredAndFirstStep)
{
    Teams({1, 1});
    game_values.scoreBoxPosition = scorebox_top;
    LayoutScoreBoxes();
    score[0]->destX = 207;
    score[0]->destY = 150;
    score[1]->destX = 275;
    score[1]->destY = 195;
    game_values.scoreboardProgress = 0.0f;
    // After 100 steps the boxes are still short of their targets; the 101st step brings progress
    // to exactly 1 and each box onto its destination.
    for (int i = 0; i < 100; i++)
        SlideScoreBoxes();
    EXPECT_LT(game_values.scoreboardProgress, 1.0f);
    SlideScoreBoxes();
    EXPECT_EQ(game_values.scoreboardProgress, 1.0f);
    EXPECT_EQ(score[0]->x, 207);
    EXPECT_EQ(score[0]->y, 150);
    EXPECT_EQ(score[1]->x, 275);
    EXPECT_EQ(score[1]->y, 195);
}

TEST_F(ScoreBoxes, NobodyLeadsWhileTheBestScoreIsShared)
{
    // When scores count up, the lowest score leads; otherwise the highest leads. A shared best
    // gives -1.
    struct Case {
        bool countsUp;
        std::initializer_list<int16_t> points;
        int16_t leader;
    } cases[] = {
        {false, {5, 5, 3}, -1}, {false, {0, 0}, -1},      {false, {3, 5, 4}, 1},
        {true, {4, 2, 2}, -1},  {true, {4, 1, 2}, 1},     {true, {32000, 32000}, -1},
        {false, {5, 3, 5}, -1}, {false, {0, 1, 0, 0}, 1},
    };
    for (const Case &c : cases) {
        mode.scoresCountUp = c.countsUp;
        score_cnt = 0;
        // score_cnt is rebuilt for each case, so a shorter case does not count teams from a longer
        // one.
        for (int16_t p : c.points)
            score[score_cnt++]->points = p;
        EXPECT_EQ(UpdateLeader(), c.leader);
        // UpdateLeader also stores its result in g_iWinningPlayer.
        EXPECT_EQ(g_iWinningPlayer, c.leader);
    }
}

// The leaders' crown sits on their icons, never on the egg of a member
// waiting to respawn; after game over every member shows his skin and wears
// it.
TEST_F(ScoreBoxes, TheCrownIsNotDrawnOverAnEgg)
{
    // Fills a 16-bit 5-6-5 surface with a single red level. Only the crown is red, so any red
    // pixel must come from it.
    auto blank = [](gfxSprite &sprite, int w, int h, Uint8 r) {
        SDL_Surface *surface = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, 0xF800, 0x07E0, 0x001F, 0);
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, r, 0, 0));
        sprite.setSurface(surface);
    };
    blank(spr_crown, 8, 8, 255);
    blank(spr_shade[1], 124, 45, 0);
    blank(spr_spawneggs, 128, 128, 0);
    blank(spr_scoretext, 160, 32, 0);
    SDL_Surface *target = SDL_CreateRGBSurface(SDL_SWSURFACE, 640, 480, 16, 0xF800, 0x07E0, 0x001F, 0);
    SDL_Surface *savedDest = blitdest;
    blitdest = target;
    const Uint32 crown = SDL_MapRGB(target->format, 255, 0, 0);
    // Samples one pixel 4 above the box, inside member k's icon. The index divides pitch by 2
    // because pixels are 16-bit.
    auto crownOver = [&](int k) {
        const int x = score[0]->x + scoreoffsets[k] + 12, y = score[0]->y - 4;
        return static_cast<Uint16 *>(target->pixels)[y * target->pitch / 2 + x] == crown;
    };

    Teams({2});
    game_values.teamMembers[0][0] = 0;
    game_values.teamMembers[0][1] = 1;
    game_values.storedPowerup[0] = game_values.storedPowerup[1] = -1;
    score[0]->x = 100;
    score[0]->y = 100;
    score[0]->points = 3;
    // During play the member on the egg gets no crown; after game over both members wear it.
    for (bool gameOver : {false, true}) {
        SDL_FillRect(target, nullptr, 0);
        mode.gameOver = gameOver;
        respawn[0] = 3;  // waiting: the egg
        respawn[1] = 0;
        ASSERT_EQ(UpdateLeader(), 0);
        DrawScoreBoxes();
        EXPECT_EQ(crownOver(0), gameOver) << "member 0, game over " << gameOver;
        EXPECT_TRUE(crownOver(1)) << "member 1, game over " << gameOver;
    }
    // Reset the shared mode and respawn counter before freeing the sprites.
    mode.gameOver = false;
    respawn[0] = 0;

    blitdest = savedDest;
    SDL_FreeSurface(target);
    for (gfxSprite *sprite : {&spr_crown, &spr_shade[1], &spr_spawneggs, &spr_scoretext})
        sprite->freeSurface();
}

TEST(ScoreBoxIcons, EggHatchesAsTheCounterRunsDown)
{
    // Each step down of the counter moves the frame 32 pixels left, and counters 2 and 1 both show
    // frame 0.
    EXPECT_EQ(SpawnEggFrameX(5), 64);
    EXPECT_EQ(SpawnEggFrameX(2), 0);
    EXPECT_EQ(SpawnEggFrameX(1), 0);
    EXPECT_EQ(SpawnEggFrameX(3), 32);
}

TEST(ScoreBoxIcons, LeadingZerosAreDim)
{
    struct Case {
        int16_t points;
        int16_t rows[3];
    } cases[] = {{7, {16, 16, 0}}, {105, {0, 0, 0}}, {0, {16, 16, 0}}, {40, {16, 0, 0}}};
    for (const Case &c : cases) {
        // Digits as source x in the strip (digit x 16).
        const int16_t hundreds = static_cast<int16_t>(c.points / 100 * 16);
        const int16_t tens = static_cast<int16_t>(c.points % 100 / 10 * 16);
        int16_t rows[3];
        ScoreDigitRows(hundreds, tens, rows);
        for (int d = 0; d < 3; d++)
            EXPECT_EQ(rows[d], c.rows[d]) << c.points << " digit " << d;
    }
}

TEST(Fade, TheMatchStartFadeClearsOnItsThirtySecondFrame)
{
    // DrawFade needs a shade surface to blit.
    menu_shade.setSurface(SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 4, 16, 0xF800, 0x07E0, 0x001F, 0));
    SDL_Surface *target = SDL_CreateRGBSurface(SDL_SWSURFACE, 8, 8, 16, 0xF800, 0x07E0, 0x001F, 0);
    SDL_Surface *savedDest = blitdest;
    blitdest = target;
    game_values.fadeAlpha = 255;
    game_values.fadeStep = -8;
    DrawFade();
    EXPECT_EQ(game_values.fadeAlpha, 247);
    int frames = 1;
    while (game_values.fadeAlpha > 0 && frames < 100) {
        DrawFade();
        frames++;
    }
    // Starting at 255 and stepping -8, alpha is 7 after 31 frames. The 32nd frame clamps it to 0
    // and sets the step to 0.
    EXPECT_EQ(frames, 32);
    EXPECT_EQ(game_values.fadeStep, 0);

    // The boss fade: from 2 by 2, full on its 127th frame.
    game_values.fadeAlpha = 2;
    game_values.fadeStep = 2;
    frames = 0;
    while (game_values.fadeStep != 0 && frames < 200) {
        DrawFade();
        frames++;
    }
    // Alpha is 2 + 2 × 126 = 254 after 126 frames. The 127th frame clamps it to 255 and stops the
    // fade.
    EXPECT_EQ(frames, 127);
    EXPECT_EQ(game_values.fadeAlpha, 255);
    blitdest = savedDest;
    SDL_FreeSurface(target);
    menu_shade.freeSurface();
}

} // namespace
