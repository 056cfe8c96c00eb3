// Pictures of the menu's main road for a person to look at: the 640 x 480
// drawing surface saved after each frame of interest, in the real program
// (headless), under <build>/screenshots/menu_*.bmp.

#include <string>

#include <gtest/gtest.h>

#include "content/loading_testkit.h"
#include "engine/gfx.h"
#include "menu/menu_rig.h"
#include "support/xserver.h"
#include "ui/mi_mapfilterscroll.h"

namespace {

using loadingtest::DataCopy;
using loadingtest::InnerTestPassed;
using namespace menurig;

// Builds one script that walks the menu from the main screen through the players field, team
// selection, match setup, the filter list, a forced banner and the frame-rate display into a
// match's fade, saving the screen as a bitmap at each stop. The inner test runs that script in the
// real program; the outer one runs the inner test in a data copy and checks that every bitmap file
// is there and not empty.
Script script;

// Saves what the previous frame drew.
void Shot(const char *name)
{
    // A step runs at the start of its frame, before that frame draws, so the screen still holds
    // what the previous frame drew after the key pushed by the step before.
    script.steps.push_back(Do([name] {
        const std::string path = testsupport::ScreenshotDir() + "/menu_" + name + ".bmp";
        EXPECT_EQ(SDL_SaveBMP(screen, path.c_str()), 0) << path;
    }));
}

TEST(MenuShotsInCopy, MainRoad)
{
    SKIP_UNLESS_IN_DATA_COPY();
    // Gives the menu one frame to draw before the first shot.
    script.steps.push_back(Idle());
    Shot("main");
    script.steps.push_back(Key(SDLK_DOWN));
    script.steps.push_back(Key(SDLK_RETURN)); // the players field, changing
    Shot("players_modify");
    script.steps.push_back(Key(SDLK_RETURN));
    script.steps.push_back(Key(SDLK_UP));
    script.steps.push_back(Key(SDLK_RETURN)); // "Start"
    Shot("team_select");
    script.steps.push_back(Do([] {
        PushKeyEvent(SDLK_RETURN);
        PushKeyEvent(SDLK_e);
    }));
    script.steps.push_back(Key(SDLK_RETURN));
    Shot("match_setup");
    script.steps.push_back(Key(SDLK_UP));
    script.steps.push_back(Key(SDLK_UP));
    script.steps.push_back(Key(SDLK_RETURN)); // "Filters"
    Shot("filter_list");
    script.steps.push_back(Do([] {
        g_Menu.bannerMessage = banner_no_filtered_maps;
        g_Menu.bannerFrames = BANNER_FRAMES;
    }));
    Shot("banner");
    script.steps.push_back(Do([] { g_Menu.ActOnCode(menucode_filters_done); }));
    script.steps.push_back(Key(SDLK_DOWN));
    script.steps.push_back(Key(SDLK_DOWN)); // "Start"
    script.steps.push_back(Key(SDLK_F1));
    Shot("frame_rate");
    script.steps.push_back(Key(SDLK_RETURN)); // the match starts fading in
    // Returns false, and so runs again each frame, until fadeAlpha reaches 128.
    script.steps.push_back([] { return game_values.fadeAlpha >= 128; });
    Shot("fade_half");
    EXPECT_EQ(RunGameWith(script), 0);
    EXPECT_EQ(script.next, script.steps.size());
}

TEST(MenuShots, MainRoad)
{
    DataCopy copy;
    ASSERT_TRUE(copy.ok);
    testsupport::ProcessResult r = copy.Run("MenuShotsInCopy.MainRoad");
    EXPECT_TRUE(InnerTestPassed(r)) << r.out << r.err;
    for (const char *name : {"main", "players_modify", "team_select", "match_setup", "filter_list", "banner",
                             "frame_rate", "fade_half"})
        EXPECT_FALSE(testsupport::ReadFile(testsupport::ScreenshotDir() + "/menu_" + name + ".bmp").empty()) << name;
}

} // namespace
