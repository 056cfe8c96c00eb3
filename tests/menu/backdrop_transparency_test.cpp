// A menu pack whose backdrop and shade files carry their own transparency
// (one palette entry made transparent, as a player's paint program may
// save them): every menu frame is the frame of the same pack saved without
// it. Nothing of the screen drawn before (the credits under the first main
// menu frame, the main menu under the options, the options back on the
// main menu) shows through, and the shade darkens all it covers.
//
// The program runs twice in copies of the data tree, once with each pair of
// files, and the frames of interest are compared pixel for pixel.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "content/loading_testkit.h"
#include "engine/gfx.h"
#include "menu/menu_rig.h"
#include "support/png_files.h"

namespace {

using loadingtest::DataCopy;
using loadingtest::InnerTestPassed;
using namespace menurig;
using testsupport::PngPicture;

const char *const MENU_FILES[] = {"gfx/packs/Classic/menu/menu_background.png",
                                  "gfx/packs/Classic/menu/menu_shade.png"};
const char *const SHOTS[] = {"main_after_credits", "options", "main_after_options"};

// The pack's own picture as a palette PNG with its most used entry black,
// made transparent or not. Paint programs store a transparent pixel as
// black, and black stays black under the shade that darkens the backdrop
// once it is loaded: a key there would stay a hole.
bool Resave(const std::string &path, bool transparent)
{
    SDL_Surface *image = IMG_Load(path.c_str());
    if (!image || !image->format->palette || image->format->BitsPerPixel != 8) {
        ADD_FAILURE() << path << " is not an 8-bit palette picture";
        SDL_FreeSurface(image);
        return false;
    }
    PngPicture p;
    p.kind = PngPicture::Palette;
    p.width = image->w;
    p.height = image->h;
    std::vector<int> uses(image->format->palette->ncolors);
    for (int y = 0; y < image->h; y++)
        for (int x = 0; x < image->w; x++) {
            const Uint8 index = static_cast<const Uint8 *>(image->pixels)[y * image->pitch + x];
            p.pixels.push_back(index);
            uses[index]++;
        }
    for (int i = 0; i < image->format->palette->ncolors; i++) {
        const SDL_Color &c = image->format->palette->colors[i];
        p.palette.push_back({c.r, c.g, c.b});
    }
    SDL_FreeSurface(image);
    const int most = int(std::max_element(uses.begin(), uses.end()) - uses.begin());
    p.palette[most] = {0, 0, 0};
    if (transparent) {
        p.paletteAlpha.assign(most + 1, SDL_ALPHA_OPAQUE);
        p.paletteAlpha[most] = SDL_ALPHA_TRANSPARENT;
    }
    return testsupport::WritePngFile(path, p);
}

// The frames of one run, by name, with one of the files (none when null)
// saved with its transparent entry.
std::map<std::string, std::string> FramesOfARun(const char *transparentFile)
{
    DataCopy copy;
    EXPECT_TRUE(copy.ok);
    for (const char *file : MENU_FILES)
        EXPECT_TRUE(Resave(copy.Data(file), file == transparentFile)) << file;
    const testsupport::ProcessResult r = copy.Run("BackdropTransparencyInCopy.*");
    EXPECT_TRUE(InnerTestPassed(r)) << r.out << r.err;
    std::map<std::string, std::string> frames;
    for (const char *shot : SHOTS)
        frames[shot] = testsupport::ReadFile(copy.root + "/" + shot + ".bmp");
    return frames;
}

Script script;

// Saves what the previous frame drew, in the copy's root.
void Shot(const char *name)
{
    script.steps.push_back(Do([name] {
        const std::string path = std::string(name) + ".bmp";
        EXPECT_EQ(SDL_SaveBMP(screen, path.c_str()), 0) << path;
    }));
}

} // namespace

TEST(BackdropTransparencyInCopy, MainOptionsMain)
{
    SKIP_UNLESS_IN_DATA_COPY();
    // Each shot keeps the frame drawn right before it: the first frame of
    // the screen just entered.
    script.steps.push_back(Idle());
    Shot(SHOTS[0]);
    // Main menu: "Start", "Players", "Match", "Options".
    for (int i = 0; i < 3; i++)
        script.steps.push_back(Key(SDLK_DOWN));
    script.steps.push_back(Key(SDLK_RETURN));
    Shot(SHOTS[1]);
    script.steps.push_back(Key(SDLK_ESCAPE));
    Shot(SHOTS[2]);
    EXPECT_EQ(RunGameWith(script), 0);
    EXPECT_EQ(script.next, script.steps.size());
}

TEST(BackdropTransparency, MenuFramesShowNothingOfTheScreenBefore)
{
    const auto flat = FramesOfARun(nullptr);
    for (const char *file : MENU_FILES) {
        const auto own = FramesOfARun(file);
        for (const char *shot : SHOTS) {
            SCOPED_TRACE(testing::Message() << file << " with its own transparency, " << shot);
            ASSERT_FALSE(flat.at(shot).empty());
            ASSERT_EQ(own.at(shot).size(), flat.at(shot).size());
            size_t differing = 0;
            for (size_t i = 0; i < flat.at(shot).size(); i++)
                differing += own.at(shot)[i] != flat.at(shot)[i];
            EXPECT_EQ(differing, 0u) << "bytes of the frame differ from the pack saved without transparency";
        }
    }
}
