// Award timelines: how the icons fly, when they burst and where the burst
// goes, and how the souls of a lost streak rise.

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/gamerandom.h"
#include "engine/eyecandy_awards.h"
#include "engine/eyecandy_effects.h"
#include "engine/global.h"
#include "eyecandy_testkit.h"

using eyecandy_testkit::CodedSheet;
using eyecandy_testkit::Target;

namespace {

// Each test starts and ends with an empty global eyecandyfront, because awards add their bursts
// and souls there and the tests count its entries.
class AwardTest : public ::testing::Test
{
  protected:
    void SetUp() override { eyecandyfront.clean(); }
    void TearDown() override { eyecandyfront.clean(); }

    // The explosion an award left behind, or null.
    static EC_SingleAnimation *Explosion()
    {
        // Only a lone entry counts as the burst; the dynamic_cast gives null when that entry is
        // not an EC_SingleAnimation.
        if (eyecandyfront.effectCount != 1)
            return nullptr;
        return dynamic_cast<EC_SingleAnimation *>(eyecandyfront.effects[0]);
    }
};

TEST_F(AwardTest, FlyingAwardsMoveForTheirLifetimeAndBurstOnTheUpdateAfter)
{
    auto icons16 = CodedSheet(160, 16);
    auto icons10 = CodedSheet(200, 20);
    // The burst is expected at the truncated position plus half the frame width, minus 16. For
    // example, the exploding award ends at 100 + 41 * 1.0 = 141, so its burst is at 141 + 8 - 16 =
    // 133.
    struct Case {
        const char *name;
        CEyecandy *award;
        float x41, y41;  // drawn position after the 41st update
        int16_t burstX, burstY;
    };
    // Each flies 40 updates; the 41st moves once more, then bursts.
    std::vector<Case> cases = {
        {"exploding", new EC_ExplodingAward(icons16.get(), 100, 50, 1.0f, -0.5f, 40, 2),
         141.0f, 29.5f, 141 + 8 - 16, 29 + 8 - 16},
        {"rocket", new EC_RocketAward(icons10.get(), 100, 300, 2.0f, -5.0f, 40, 1, 10),
         182.0f, 300 - 5 * 41 + 0.2f * 41 * 42 / 2, 182 + 10 - 16, 0},
        {"floating", new EC_FloatingObject(icons16.get(), 10, 10, 0.5f, 0.25f, 40, 32, 0, 24, 12),
         30.5f, 20.25f, 30 + 12 - 16, 20 + 6 - 16},
        {"swirling", new EC_SwirlingAward(icons10.get(), 300, 200, 0.0f, 0.0f, 0.0f, 40, 3),
         300 + 123.0f, 200.0f, 300 + 123 + 10 - 16, 200 + 10 - 16},
    };
    // The rocket adds gravity 0.2 before each move, so after 41 updates y = 300 - 5 * 41 + 0.2 *
    // (41 * 42 / 2) = 267.2. Truncated to 267, this gives 267 + 10 - 16 = 261.
    cases[1].burstY = static_cast<int16_t>(static_cast<int>(cases[1].y41) + 10 - 16);

    for (Case &tc : cases) {
        // The previous case's burst is still in the global list, and Explosion() needs exactly one
        // entry.
        eyecandyfront.clean();
        std::unique_ptr<CEyecandy> award(tc.award);
        for (int n = 1; n <= 40; n++) {
            award->update();
            ASSERT_FALSE(award->dead) << tc.name << " update " << n;
            ASSERT_EQ(eyecandyfront.effectCount, 0) << tc.name;
        }
        // The 41st update both moves the award and bursts it, which is why the expected positions
        // use 41 steps.
        award->update();
        EXPECT_TRUE(award->dead) << tc.name;
        EC_SingleAnimation *burst = Explosion();
        ASSERT_NE(burst, nullptr) << tc.name;
        EXPECT_FLOAT_EQ(burst->exactX, tc.burstX) << tc.name;
        EXPECT_FLOAT_EQ(burst->exactY, tc.burstY) << tc.name;
        EXPECT_EQ(burst->sprite, &spr_fireballexplosion);
        EXPECT_EQ(burst->frameCount, 3);
        // The burst's frame delay is stored as 8 - 1, one less than the delay given.
        EXPECT_EQ(burst->frameDelay, 8 - 1);
    }
}

TEST_F(AwardTest, BurstIsCentredOnTheTruncatedPosition)
{
    auto icons = CodedSheet(160, 16);
    // With a lifetime of 0, the first update moves the award to (100.7, 50.2) and bursts at once.
    // Truncating gives 100 + 8 - 16 = 92 and 50 + 8 - 16 = 42.
    EC_ExplodingAward award(icons.get(), 100, 50, 0.7f, 0.2f, 0, 0);
    award.update();  // (100.7, 50.2)
    ASSERT_TRUE(award.dead);
    ASSERT_NE(Explosion(), nullptr);
    EXPECT_FLOAT_EQ(Explosion()->exactX, 92.0f);
    EXPECT_FLOAT_EQ(Explosion()->exactY, 42.0f);
}

TEST_F(AwardTest, BurstIntoAFullContainerIsDroppedWithTheMessage)
{
    auto icons = CodedSheet(160, 16);
    // Filling all MAX_EYECANDY slots makes the container refuse the burst. The award still dies,
    // and the count stays at the maximum.
    for (int i = 0; i < MAX_EYECANDY; i++)
        eyecandyfront.add(new EC_Cloud(icons.get(), 0.0f, 0.0f, 0.0f));

    EC_ExplodingAward award(icons.get(), 100, 50, 0.0f, 0.0f, 0, 0);
    testing::internal::CaptureStdout();
    award.update();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "eyecandy list full!\n");
    EXPECT_TRUE(award.dead);
    EXPECT_EQ(eyecandyfront.effectCount, MAX_EYECANDY);
}

TEST_F(AwardTest, RocketAddsGravityBeforeItMoves)
{
    auto icons = CodedSheet(120, 16);
    // Velocity goes from -5 to -5 + 0.2 = -4.8 first, and then y becomes 200 - 4.8 = 195.2. The
    // frame width of 10 matches a 120-wide sheet split into 12 frames.
    EC_RocketAward rocket(icons.get(), 50, 200, 0.0f, -5.0f, 40, 0, 12);
    rocket.update();
    EXPECT_FLOAT_EQ(rocket.exactY, 195.2f);
    EXPECT_FLOAT_EQ(rocket.velY, -4.8f);
    EXPECT_EQ(rocket.frameWidth, 10);
}

TEST_F(AwardTest, SwirlStartsOnItsCentreAndMovesOutThreePixelsAnUpdate)
{
    auto icons = CodedSheet(200, 20);
    // Frame 4 on a 200-wide sheet with 20-pixel frames starts at x = 80. At angle 0 and radius 0,
    // the icon sits on the centre.
    EC_SwirlingAward swirl(icons.get(), 300, 200, 0.0f, 0.0f, 0.0f, 40, 4);
    EXPECT_EQ(swirl.iconX(), 300);
    EXPECT_EQ(swirl.iconY(), 200);
    EXPECT_EQ(swirl.frameX, 80);
    for (int n = 1; n <= 5; n++) {
        swirl.update();
        EXPECT_EQ(swirl.iconX(), 300 + 3 * n);
        EXPECT_EQ(swirl.iconY(), 200);
    }

    // A quarter turn puts the icon straight below the centre, truncated.
    EC_SwirlingAward turned(icons.get(), 300, 200, 1.5707964f, 10.5f, 0.0f, 40, 0);
    EXPECT_EQ(turned.iconX(), 300);
    EXPECT_EQ(turned.iconY(), 210);

    Target target;
    swirl.draw();
    // After five steps the icon is at 300 + 15. The frame's top-left pixel (80, 0) is drawn there.
    EXPECT_EQ(target.sourceAt(315, 200), std::make_pair(80, 0));
}

TEST_F(AwardTest, FrameWidthsNeverDivideByZero)
{
    // The sprite has no image, so every frame width must come out as 0 instead of dividing by a
    // zero frame count.
    gfxSprite missing;
    EC_RocketAward noFrames(&missing, 0, 0, 0.0f, 0.0f, 2, 3, 0);
    EC_SwirlingAward noImage(&missing, 0, 0, 0.0f, 0.0f, 0.0f, 2, 3);
    EC_SoulsAward noSpawn(&missing, &missing, 0, 0, 60, 9.0f, 0, nullptr);
    EXPECT_EQ(noFrames.frameWidth, 0);
    EXPECT_EQ(noImage.frameWidth, 0);
    EXPECT_EQ(noSpawn.frameWidth, 0);
    Target target;
    for (int n = 0; n < 3; n++) {
        noFrames.update();
        noFrames.draw();
    }
    // With a lifetime of 2, the rocket is dead after its third update.
    EXPECT_TRUE(noFrames.dead);
}

// Updates a souls award until it dies; records when souls were launched.
std::vector<int> RunSouls(EC_SoulsAward &souls, std::vector<int16_t> *animFrames = nullptr)
{
    std::vector<int> launches;
    int16_t before = eyecandyfront.effectCount;
    // The 500-update cap ends the loop even if the award never dies.
    for (int n = 1; n <= 500 && !souls.dead; n++) {
        souls.update();
        // A launch shows up only as a change in the global effect count. This relies on nothing
        // else adding effects while the loop runs.
        if (eyecandyfront.effectCount != before) {
            launches.push_back(n);
            before = eyecandyfront.effectCount;
        }
        if (animFrames)
            animFrames->push_back(souls.animFrame);
    }
    return launches;
}

TEST_F(AwardTest, SoulsRiseOnePerIntervalThenTheSpotClosesAndEnds)
{
    auto soulSheet = CodedSheet(192, 16);
    auto spawnSheet = CodedSheet(224, 32);
    const int16_t icons[] = {4, 7, 11};
    EC_SoulsAward souls(soulSheet.get(), spawnSheet.get(), 320, 240, 60, 9.0f, 3, icons);
    // The 224-wide spawn sheet splits into 7 frames of 32 pixels.
    EXPECT_EQ(souls.frameWidth, 32);

    std::vector<int16_t> frames;
    std::vector<int> launches = RunSouls(souls, &frames);
    // One soul leaves every 10 updates, at updates 10, 20 and 30.
    EXPECT_EQ(launches, (std::vector<int>{10, 20, 30}));
    ASSERT_TRUE(souls.dead);
    int lastUpdate = static_cast<int>(frames.size());
    // Closing plays frames 4, 5 and 6 at 7 updates each, so at most 21 updates follow the last
    // launch.
    EXPECT_LE(lastUpdate - 30, 21);

    // Frames 0..3 loop while launching, 4..6 once afterwards.
    for (int n = 0; n < 29; n++)
        EXPECT_LT(frames[n], 4) << "update " << n + 1;
    EXPECT_EQ(frames[29], 4);
    EXPECT_EQ(frames[lastUpdate - 2], 6);

    for (int i = 0; i < 3; i++) {
        auto *soul = dynamic_cast<EC_RocketAward *>(eyecandyfront.effects[i]);
        ASSERT_NE(soul, nullptr);
        EXPECT_EQ(soul->sprite, soulSheet.get());
        EXPECT_EQ(soul->frameWidth, 16);
        EXPECT_EQ(soul->frameX, icons[i] * 16);
        EXPECT_EQ(soul->lifetime, 60);
        // The 16-pixel soul icon is centred on the spot: 320 - 8 = 312 and 240 - 8 = 232.
        EXPECT_FLOAT_EQ(soul->exactX, 312.0f);
        EXPECT_FLOAT_EQ(soul->exactY, 232.0f);
    }
}

TEST_F(AwardTest, SoulsFlyWithinAnEighthTurnOfStraightUpAtTheIntervalSpeed)
{
    auto soulSheet = CodedSheet(192, 16);
    auto spawnSheet = CodedSheet(224, 32);
    const int16_t icons[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

    for (unsigned seed : {1u, 7u, 12345u}) {
        eyecandyfront.clean();
        // The same seed is set again before building the award, so soul i uses the i-th draw of
        // GameRandom() % 21 recorded above.
        SeedGameRandom(seed);
        std::vector<int> r;
        for (int i = 0; i < 10; i++)
            r.push_back(GameRandom() % 21);

        SeedGameRandom(seed);
        EC_SoulsAward souls(soulSheet.get(), spawnSheet.get(), 320, 240, 60, 9.0f, 10, icons);
        RunSouls(souls);
        ASSERT_EQ(eyecandyfront.effectCount, 10);
        for (int i = 0; i < 10; i++) {
            auto *soul = static_cast<EC_RocketAward *>(eyecandyfront.effects[i]);
            // A draw r in 0..20 turns by (r - 10) * 0.0392699 radians from straight up (-pi/2).
            // That is at most about 0.3927 radians, or 22.5 degrees, either way.
            double a = (r[i] - 10) * 0.0392699 - 1.5707963;
            EXPECT_FLOAT_EQ(soul->velX, static_cast<float>(9.0 * std::cos(a)));
            EXPECT_FLOAT_EQ(soul->velY, static_cast<float>(9.0 * std::sin(a)));
            EXPECT_NEAR(std::hypot(soul->velX, soul->velY), 9.0, 1e-4);
            // The angle is measured from straight up, which is the negative y direction on screen.
            double fromUp = std::atan2(soul->velX, -soul->velY) * 180.0 / M_PI;
            EXPECT_LE(std::fabs(fromUp), 22.5 + 1e-3);
        }
    }
}

TEST_F(AwardTest, SoulCountIsCappedAtTenAndAMissingStreakOnlyCloses)
{
    auto soulSheet = CodedSheet(192, 16);
    auto spawnSheet = CodedSheet(224, 32);
    const int16_t twelve[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

    EC_SoulsAward many(soulSheet.get(), spawnSheet.get(), 100, 100, 60, 9.0f, 12, twelve);
    // Twelve icons are given, but only 10 souls are kept.
    EXPECT_EQ(many.soulCount, 10);
    EXPECT_EQ(RunSouls(many).size(), 10u);

    // No souls to read: the closing frames 4, 5, 6 play and the spot ends.
    struct Case { int16_t count; const int16_t *icons; };
    // A count of zero, a negative count and a null icon list all give no souls. The spot then
    // starts closing at frame 4 on the very first update.
    const Case empty[] = {{0, twelve}, {-3, twelve}, {5, nullptr}};
    for (const Case &tc : empty) {
        eyecandyfront.clean();
        EC_SoulsAward none(soulSheet.get(), spawnSheet.get(), 100, 100, 60, 9.0f, tc.count, tc.icons);
        EXPECT_EQ(none.soulCount, 0);
        EXPECT_EQ(none.animFrame, 4);
        std::vector<int16_t> frames;
        EXPECT_TRUE(RunSouls(none, &frames).empty());
        EXPECT_TRUE(none.dead);
        EXPECT_EQ(frames.size(), 21u) << "count " << tc.count;
        // Each closing frame lasts 7 updates, so frame 5 shows at update 7 (index 6) and frame 6
        // at update 14 (index 13).
        EXPECT_EQ(frames[6], 5);
        EXPECT_EQ(frames[13], 6);
        EXPECT_EQ(eyecandyfront.effectCount, 0);
    }
}

TEST_F(AwardTest, SpawnSpotDrawsItsFrameAroundThePoint)
{
    auto soulSheet = CodedSheet(192, 16);
    auto spawnSheet = CodedSheet(224, 32);
    EC_SoulsAward souls(soulSheet.get(), spawnSheet.get(), 320, 240, 60, 9.0f, 0, nullptr);
    Target target;
    souls.draw();
    // With no souls the spot shows frame 4, and its 32-pixel frame spans 304..335 around the point
    // (320, 240).
    EXPECT_EQ(target.sourceAt(304, 224), std::make_pair(4 * 32, 0));
    EXPECT_EQ(target.sourceAt(335, 255), std::make_pair(4 * 32 + 31, 31));
}

TEST(StreakAwards, NamesAndFontsByStreak)
{
    struct Case { int index; const char *name; gfxFont *font; };
    const Case cases[] = {
        {0, "Double Kill", &game_font_small},
        {4, "Killing Spree x 3", &game_font_small},
        {5, "Dominating", &game_font_large},
        {8, "Unstoppable!", &game_font_large},
    };
    // awards is indexed by streak: index 0 is "Double Kill", and from index 5 on the names use the
    // large font.
    for (const Case &tc : cases) {
        EXPECT_STREQ(awards[tc.index].name, tc.name);
        EXPECT_EQ(awards[tc.index].font, tc.font);
    }
}

}  // namespace
