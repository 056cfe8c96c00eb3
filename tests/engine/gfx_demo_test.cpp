// The video demo program: it must draw a frame and save both surfaces, the
// video surface being the drawing surface halved.

#include <string>

#include <gtest/gtest.h>

#include "gfx_test_util.h"
#include "support/process_runner.h"

namespace {

TEST(GfxDemo, SavesTheDrawingSurfaceAndItsHalvedCopy)
{
    gfxtest::TempFolder folder;
    // An empty name gives the folder path, which is joined directly to file names below, so it
    // must end with a separator.
    const std::string out = folder.File("");
    testsupport::ProcessOptions options;
    options.workingDir = out;
    // SDL's dummy drivers let the demo run with no display or sound device.
    options.env = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
    const std::string demo = std::string(BRAWLBIT_BUILD_DIR) + "/tools/gfxdemo/gfxdemo";
    // The folder is passed both as the demo's argument and as its working directory.
    testsupport::ProcessResult r = testsupport::RunProcess({demo, out}, options);
    ASSERT_FALSE(r.timedOut);
    ASSERT_EQ(r.exitStatus, 0) << r.out << r.err;

    SDL_Surface *frame = SDL_LoadBMP((out + "screen.bmp").c_str());
    SDL_Surface *halved = SDL_LoadBMP((out + "real_screen.bmp").c_str());
    ASSERT_NE(frame, nullptr) << SDL_GetError();
    ASSERT_NE(halved, nullptr) << SDL_GetError();
    EXPECT_EQ(frame->w, ARENA_WIDTH);
    EXPECT_EQ(frame->h, ARENA_HEIGHT);
    ASSERT_EQ(halved->w, VIDEO_WIDTH);
    ASSERT_EQ(halved->h, VIDEO_HEIGHT);

    int distinct = 0;
    const gfxtest::RGB first = gfxtest::GetRGB(frame, 0, 0);
    for (int y = 0; y < VIDEO_HEIGHT; y++)
        for (int x = 0; x < VIDEO_WIDTH; x++) {
            // Each halved pixel must equal the top-left pixel of its 2x2 block, e.g. halved (3,4)
            // against frame (6,8).
            const gfxtest::RGB big = gfxtest::GetRGB(frame, 2 * x, 2 * y);
            ASSERT_EQ(gfxtest::GetRGB(halved, x, y), big) << "at " << x << "," << y;
            if (big != first)
                distinct++;
        }
    // More than a quarter of the sampled pixels must differ from pixel (0,0), so a blank or
    // one-colour frame fails even though it halves correctly.
    EXPECT_GT(distinct, VIDEO_WIDTH * VIDEO_HEIGHT / 4) << "the frame looks empty";
    SDL_FreeSurface(frame);
    SDL_FreeSurface(halved);
}

} // namespace
