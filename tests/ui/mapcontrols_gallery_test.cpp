// The map choice controls as a person sees them, with the real menu art:
// the map field in modify mode on a map with moving platforms (two frames a
// few updates apart), a browser page in pick mode, an edit-mode page with
// membership marks, and the filter dialog scrolled with one line armed and
// one filter on. Headless every scene must leave ink where its controls
// stand; under Xvfb each is saved as a screenshot of the 320 x 240 window
// and as the 640 x 480 drawing surface in <build>/screenshots.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/path.h"
#include "mapcontrols_testkit.h"
#include "support/xserver.h"
#include "ui/menu_testkit.h"
#include "ui/mi_mapbrowser.h"
#include "ui/mi_mapfield.h"
#include "ui/mi_mapfilterscroll.h"
#include "ui/uimenu.h"

using namespace mapcontrolstest;

namespace {

// When set, the inner test draws into a real window and saves screenshots; when unset, Shoot
// returns at once and only the ink checks run.
constexpr const char *WINDOW_ENV = "BRAWLBIT_MAPGALLERY_WINDOW";
// Folder the inner process saves screenshots to; the current folder when unset.
constexpr const char *SHOTS_ENV = "BRAWLBIT_MAPGALLERY_SHOTS";
// Scene names in the order AllScenes shoots them; RealWindowScreenshots expects a _window.png and
// a _640.bmp for each one.
const char *const SCENES[] = {"mapfield_1", "mapfield_2", "mapbrowser_pick", "mapbrowser_edit", "mapfilters"};

class Shooter
{
  public:
    Shooter() : window(getenv(WINDOW_ENV) != nullptr), shots(getenv(SHOTS_ENV) ? getenv(SHOTS_ENV) : ".") {}

    void Draw(UI_Menu &menu)
    {
        menutest::ClearScreen();
        menu_backdrop.draw(0, 0);
        menu.Draw();
    }

    void Shoot(const std::string &name)
    {
        if (!window)
            return;
        // The 640 x 480 surface is saved first, then downscaled into the window and flipped twice,
        // 200 ms apart, before import crops the top-left 320 x 240 of the root window.
        ASSERT_EQ(SDL_SaveBMP(screen, (shots + "/" + name + "_640.bmp").c_str()), 0) << SDL_GetError();
        downscale(real_screen, screen);
        SDL_Flip(real_screen);
        SDL_Delay(200);
        SDL_Flip(real_screen);
        testsupport::ProcessOptions options;
        // Reached only in window mode, where the outer test passes DISPLAY in the environment.
        options.env = {std::string("DISPLAY=") + getenv("DISPLAY")};
        options.timeoutMs = 20000;
        testsupport::ProcessResult shot = testsupport::RunProcess(
            {"/usr/bin/import", "-window", "root", "-crop", "320x240+0+0", shots + "/" + name + "_window.png"},
            options);
        EXPECT_EQ(shot.exitStatus, 0) << shot.out << shot.err;
    }

    bool window;
    std::string shots;
};

// Samples every second pixel in each direction, e.g. a 320 x 240 region gives 160 x 120 = 19200
// values to compare between frames.
std::vector<RGB> Region(int x, int y, int w, int h)
{
    std::vector<RGB> pixels;
    for (int j = y; j < y + h; j += 2)
        for (int i = x; i < x + w; i += 2)
            pixels.push_back(At(i, j));
    return pixels;
}

void RunFrames(UI_Menu &menu, int frames)
{
    for (int i = 0; i < frames; i++)
        menutest::RunFrame(menu);
}

// Runs AllScenes in a separate process inside the copy with the extra environment entries, and
// requires it to pass.
void ExpectInnerPassIn(const loadingtest::DataCopy &copy, const std::vector<std::string> &env)
{
    const testsupport::ProcessResult r = copy.Run("MapControlsGalleryInCopy.AllScenes", env);
    EXPECT_TRUE(loadingtest::InnerTestPassed(r)) << r.out << r.err;
}

// Adds two filter files to the copy, each listing three maps; false if the copy failed or either
// file could not be written.
bool MakeCopy(loadingtest::DataCopy &copy)
{
    return copy.ok && AddFilterFile(copy, "Castles.txt", "Fortress\nLavaworks\nHaunt\n") &&
           AddFilterFile(copy, "Skies.txt", "Skyway\nStarlight\nReef\n");
}

} // namespace

TEST(MapControlsGalleryInCopy, AllScenes)
{
    SKIP_UNLESS_IN_DATA_COPY();
    Shooter shooter;
    // The x11 driver is used only in window mode; position 0,0 matches import's crop at +0+0.
    if (shooter.window)
        setenv("SDL_VIDEODRIVER", "x11", 1);  // the test main asked for the dummy driver
    setenv("SDL_VIDEO_WINDOW_POS", "0,0", 1);
    BringUpMenuWorld();
    menutest::SetMenuPlayers();
    ApplyOnlyFilter(-1);

    {
        // The match setup's map field, changed to a map with platforms.
        UI_Menu menu;
        MakeCurrent("Greenway");
        MI_MapField *field = new MI_MapField(&spr_selectfield, 70, 165, "Map", 500, 120, true);
        menu.AddControl(field, nullptr, nullptr, nullptr, nullptr);
        menu.SetHeadControl(field);
        // Select enters modify mode with no menu code, and Right then changes the map to "Haunt".
        EXPECT_EQ(menutest::Press(menu, 0, menukey_select), menucode_none);
        ASSERT_TRUE(field->isModifying);
        EXPECT_EQ(menutest::Press(menu, 0, menukey_right), menucode_map_changed);
        EXPECT_EQ(CurrentKey(), "Haunt");
        // The s key is read on the next frame, and the test expects it to change the map to
        // "Skyway".
        menutest::PushKeyboardKey(SDLK_s);
        EXPECT_EQ(menutest::RunFrame(menu), menucode_map_changed);
        ASSERT_EQ(CurrentKey(), "Skyway");
        RunFrames(menu, 3);
        shooter.Draw(menu);
        EXPECT_TRUE(menutest::InkIn(70, 165, 500, 32));
        // Sample of the map preview, compared after 12 more frames; the test expects a difference
        // because the platforms move.
        const std::vector<RGB> first = Region(86, 209, 320, 240);
        shooter.Shoot(SCENES[0]);
        RunFrames(menu, 12);
        shooter.Draw(menu);
        EXPECT_NE(Region(86, 209, 320, 240), first) << "the platforms moved";
        shooter.Shoot(SCENES[1]);
    }
    {
        // The browser in pick mode, a few maps in.
        UI_Menu menu;
        MI_MapBrowser *browser = new MI_MapBrowser();
        browser->modifyWhileCurrent = true;
        menu.AddControl(browser, nullptr, nullptr, nullptr, nullptr);
        menu.cancelCode = menucode_map_browser_done;
        // The current map is the list entry at index 3 before Reset, and one Right press is
        // expected to select index 4.
        maplist.current = maplist.GetIteratorAt(3, true);
        browser->Reset(mapbrowser_pick_map);
        menu.SetHeadControl(browser);
        EXPECT_EQ(menutest::Press(menu, 0, menukey_right), menucode_none);
        EXPECT_EQ(browser->selectedIndex, 4);
        shooter.Draw(menu);
        // Cells form three columns 200 px apart and rows 150 px apart, each checked for ink in a
        // 160 x 120 box, e.g. cell 4 at 240, 180.
        for (int cell = 0; cell < MAP_BROWSER_CELLS; cell++)
            EXPECT_TRUE(menutest::InkIn(40 + 200 * (cell % 3), 30 + 150 * (cell / 3), 160, 120)) << cell;
        shooter.Shoot(SCENES[2]);

        // Editing the maps of the "Small" filter.
        const int small = FilterIndex("Small.txt");
        ASSERT_GE(small, 0);
        // The filter edit mode shows the maps of this filter.
        game_values.browsedMapFilter = static_cast<int16_t>(small);
        MakeCurrent("Meadow");
        browser->Reset(mapbrowser_edit_filter);
        RunFrames(menu, 10);
        shooter.Draw(menu);
        shooter.Shoot(SCENES[3]);
    }
    {
        // The filter dialog: "Platforms" on, scrolled down to a filter file whose
        // edit icon is armed.
        UI_Menu menu;
        MI_MapFilterScroll *filters = new MI_MapFilterScroll(&menu_plain_field, 120, 72, 400, 9);
        for (int f = 0; f < NUM_AUTO_FILTERS; f++)
            filters->Add(g_szAutoFilterNames[f], g_iAutoFilterIcons[f]);
        for (size_t i = 0; i < filterslist.items.size(); i++)
            filters->Add(GetNameFromFileName(filterslist.items[i]),
                         game_values.mapFilterIcons[NUM_AUTO_FILTERS + i]);
        ASSERT_EQ(filters->items.size(), 12u);
        filters->modifyWhileCurrent = true;
        menu.AddControl(filters, nullptr, nullptr, nullptr, nullptr);
        menu.cancelCode = menucode_filters_done;
        menu.SetHeadControl(filters);
        // Seven Downs reach index 7, which Select turns on; three more reach index 10 with
        // firstShown 3 in the 9-line view, and Right arms the edit icon.
        for (int i = 0; i < 7; i++)
            menutest::Press(menu, 0, menukey_down);
        menutest::Press(menu, 0, menukey_select);
        for (int i = 0; i < 3; i++)
            menutest::Press(menu, 0, menukey_down);
        menutest::Press(menu, 0, menukey_right);
        EXPECT_EQ(filters->currentIndex, 10);
        EXPECT_EQ(filters->firstShown, 3);
        EXPECT_EQ(filters->editArmed, 1);
        EXPECT_TRUE(game_values.mapFilterEnabled[autofilter_platforms]);
        shooter.Draw(menu);
        EXPECT_TRUE(menutest::InkIn(120, 72, 400, 352));
        shooter.Shoot(SCENES[4]);
        // The filter is turned off again so the setting does not carry into later code in this
        // process.
        game_values.mapFilterEnabled[autofilter_platforms] = false;
    }
}

// Runs the inner test in a fresh data copy without a window; inside a copy this test skips itself.
TEST(MapControlsGallery, DrawsEverySceneHeadless)
{
    if (loadingtest::InDataCopy())
        GTEST_SKIP();
    loadingtest::DataCopy copy;
    ASSERT_TRUE(MakeCopy(copy));
    ExpectInnerPassIn(copy, {});
}

TEST(MapControlsGallery, RealWindowScreenshots)
{
    if (loadingtest::InDataCopy())
        GTEST_SKIP();
    const std::string missing = testsupport::MissingXTool();
    if (!missing.empty())
        GTEST_SKIP() << missing << " is missing (scripts/setup installs it)";
    testsupport::XServer x;
    ASSERT_TRUE(x.ready) << "Xvfb did not start";

    const std::string shots = testsupport::ScreenshotDir();
    for (const char *scene : SCENES) {
        // Old screenshots are deleted first, so the checks below pass only on files this run
        // wrote.
        unlink((shots + "/" + scene + "_window.png").c_str());
        unlink((shots + "/" + scene + "_640.bmp").c_str());
    }
    loadingtest::DataCopy copy;
    ASSERT_TRUE(MakeCopy(copy));
    ExpectInnerPassIn(copy, {"DISPLAY=" + x.display, std::string(WINDOW_ENV) + "=1",
                             std::string(SHOTS_ENV) + "=" + shots});

    for (const char *scene : SCENES) {
        struct stat st;
        ASSERT_EQ(stat((shots + "/" + scene + "_window.png").c_str(), &st), 0) << scene;
        EXPECT_GT(st.st_size, 1000);
        ASSERT_EQ(stat((shots + "/" + scene + "_640.bmp").c_str(), &st), 0) << scene;
        // At least 640 * 480 * 2 = 614400 bytes, two bytes a pixel for the whole surface.
        EXPECT_GE(st.st_size, 640 * 480 * 2);
    }
}
