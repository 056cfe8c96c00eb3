// Animated images (frames, pulse, swirl) and the score digits.

#include <cmath>

#include <gtest/gtest.h>

#include "ui/menu_testkit.h"
#include "ui/mi_image.h"
#include "ui/mi_scoretext.h"

namespace {

using menutest::Probe;

class ImageTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        menutest::EnsureMenuVideo();
        menutest::ClearScreen();
        sheet.setSurface(menutest::MakeCodedSurface(256, 64));
    }
    gfxSprite sheet;
};

// Each Update advances a frame timer; judging by the steps below, the frame changes on every 8th
// update, moves 20 across within a row, drops 16 to the next row after two frames, and returns to
// the first frame after all four.
TEST_F(ImageTest, FramesRunRowByRowAndStartAgain)
{
    // Two rows of two frames, 8 updates each.
    MI_Image image(&sheet, 10, 10, 16, 0, 20, 16, 2, 2, 8);
    // The update counts add up, so the checks fall after 7, 8, 16, 24 and 32 updates in total;
    // after 7 the first frame still shows, and the 8th update moves to it neighbour at x 36.
    const struct { int updates, srcX, srcY; } steps[] = {
        {7, 16, 0}, {1, 36, 0}, {8, 16, 16}, {8, 36, 16}, {8, 16, 0},
    };
    for (const auto &s : steps) {
        for (int i = 0; i < s.updates; i++)
            image.Update();
        EXPECT_EQ(image.srcX, s.srcX);
        EXPECT_EQ(image.srcY, s.srcY);
    }

    // Four frames across, frame time 8: back to the first after 32.
    MI_Image arrow(&sheet, 10, 10, 32, 0, 26, 24, 4, 1, 8);
    for (int i = 1; i <= 32; i++) {
        arrow.Update();
        // Worked case: update 8 gives 32 + 26 = 58, update 31 gives 32 + 26 * 3 = 110, and update
        // 32 wraps back to 32 instead of a fifth frame at 136.
        EXPECT_EQ(arrow.srcX, i == 32 ? 32 : 32 + 26 * (i / 8)) << "update " << i;
    }

    // A hidden image keeps its frame.
    arrow.isVisible = false;
    // After the 32 updates above the timer sits at 0 on the first frame; 20 updates while hidden
    // must leave both as they are.
    for (int i = 0; i < 20; i++)
        arrow.Update();
    EXPECT_EQ(arrow.srcX, 32);
    EXPECT_EQ(arrow.animationTimer, 0);
}

TEST_F(ImageTest, APulseGrowsToTenAndBackInSixtyUpdates)
{
    MI_Image image(&sheet, 100, 100, 0, 0, 32, 32, 1, 1, 0);
    image.isPulsing = true;
    int biggest = 0;
    // Checked at update 30: the size has reached IMAGE_PULSE_MAX and the image has turned to
    // shrinking; by update 60 it is back to 0 and growing again.
    for (int i = 1; i <= 60; i++) {
        image.Update();
        biggest = std::max<int>(biggest, image.pulseSize);
        if (i == 30) {
            EXPECT_EQ(image.pulseSize, IMAGE_PULSE_MAX);
            EXPECT_FALSE(image.pulseGrowing);
        }
    }
    EXPECT_EQ(biggest, IMAGE_PULSE_MAX);
    EXPECT_EQ(image.pulseSize, 0);
    EXPECT_TRUE(image.pulseGrowing);

    // Drawn stretched by the pulse on every side.
    for (int i = 0; i < 15; i++)
        image.Update();
    ASSERT_EQ(image.pulseSize, 5);
    // A 32-pixel image at 100 with pulse 5 is stretched to cover 95 through 100 + 32 + 5 - 1 = 136
    // on both axes, so 94 and 137 hold no ink.
    image.Draw();
    EXPECT_TRUE(Probe(95, 95).ink);
    EXPECT_FALSE(Probe(94, 100).ink);
    EXPECT_TRUE(Probe(136, 136).ink);
    EXPECT_FALSE(Probe(137, 120).ink);
}

TEST_F(ImageTest, ASwirlShrinksToItsOwnPlaceAndEnds)
{
    MI_Image image(&sheet, 300, 200, 40, 16, 16, 16, 1, 1, 0);
    image.isSwirling = true;
    image.swirlRadius = 250.0f;
    image.swirlRadiusStep = 3.0f;
    image.swirlAngleStep = 0.1f;

    for (int i = 0; i < 10; i++)
        image.Update();
    image.Draw();
    // The expected offset is computed from the image's own float radius and angle, and the int
    // casts truncate toward zero.
    const int dx = static_cast<int>(double(image.swirlRadius) * std::cos(double(image.swirlAngle)));
    const int dy = static_cast<int>(double(image.swirlRadius) * std::sin(double(image.swirlAngle)));
    EXPECT_EQ(Probe(300 + dx, 200 + dy).srcX, 40);
    // The swirl is still 220 pixels out, so the image's resting place holds no ink.
    EXPECT_FALSE(Probe(300, 200).ink);

    // A radius of 250 shrinking by 3 per update takes 84 updates to pass zero (83 * 3 = 249),
    // which is where the swirl is expected to end.
    for (int i = 10; i < 83; i++)
        image.Update();
    EXPECT_TRUE(image.isSwirling);
    image.Update();
    EXPECT_FALSE(image.isSwirling) << "ends after 84 updates";

    menutest::ClearScreen();
    image.Draw();
    EXPECT_EQ(Probe(300, 200).srcX, 40);
    // Source y 16 lies in coded row 16 / 16 = 1.
    EXPECT_EQ(Probe(300, 200).srcRow, 1);
}

// Which digit (source x / 16) is drawn at each 16-pixel column from c - 40.
std::string DigitsAround(int c, int y)
{
    std::string out;
    // Ten samples 8 pixels apart, from c - 40 up to c + 32; a 16-pixel digit spans two samples.
    for (int x = c - 40; x < c + 40; x += 8) {
        const menutest::ProbeResult p = Probe(x + 1, y + 1);
        // Sampling one pixel in reads source x 16d + 1 or 16d + 9 inside digit d, and subtracting
        // 1 before dividing by 16 yields d for both.
        out += p.ink ? static_cast<char>('0' + (p.srcX - 1) / 16) : '.';
    }
    return out;
}

TEST_F(ImageTest, ScoreDigitsAreCentredAndWrapAtAThousand)
{
    // A 160-pixel sheet holds ten 16-pixel digits, 0 through 9.
    menutest::CodedSheet digits(spr_scoretext, 160, 16);
    const int c = 320, y = 50;
    // One character per 8 pixels from c - 40: a digit covers two.
    const struct { int16_t score; const char *shown; } cases[] = {
        {7, "....77....."},
        {40, "...4400...."},
        {99, "...9999...."},
        {105, "..110055..."},
        {1000, "....00....."},
        {1234, "..223344..."},
        {-5, ".........."},
        {-123, ".........."},
    };
    for (const auto &t : cases) {
        SCOPED_TRACE(t.score);
        menutest::ClearScreen();
        MI_ScoreText score(c, y);
        score.SetScore(t.score);
        score.Draw();
        // The expected strings carry an eleventh character that substr drops, as only ten samples
        // are taken; e.g. 7 fills samples 4 and 5 (c - 8 to c + 7), 1000 shows a single 0 and 1234
        // shows 234.
        EXPECT_EQ(DigitsAround(c, y), std::string(t.shown).substr(0, 10));
    }
}

} // namespace
