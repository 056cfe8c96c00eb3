// The map browser: paging and moving through the filtered set, picking and
// cancelling, opening on a map outside the set or on an empty set, filter
// editing with its animated mark, and the thumbnail cache it fills (written
// once, named after the map files, never for a map that cannot be read,
// into a cache folder made when missing).

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/path.h"
#include "map/map.h"
#include "mapcontrols_testkit.h"
#include "ui/mi_mapbrowser.h"

using namespace mapcontrolstest;

namespace {

// Tests of MI_MapBrowser that need a writable data tree. Each outer test makes a
// loadingtest::DataCopy, adds filter or map files and hands a gtest filter of the matching InCopy
// tests to ExpectInnerPass; those inner tests skip themselves outside a copy. Inside,
// BringUpMenuWorld and ApplyOnlyFilter set up the shared maplist. OpenOn points maplist.current at
// a filtered index and calls Reset, and Keys frames go to SendInput. Drawing is probed through
// colour-coded sheets, and the cache folder's .bmp files are listed with their modification times
// to tell a write from a read.
constexpr RGB MARK_AT_0 = {8, 0, 248}, MARK_AT_24 = {16, 252, 8}, MARK_AT_72 = {248, 128, 8};
// The path is relative to the working directory, so it resolves inside whichever data tree the
// inner run uses.
const char *const CACHE = "data/maps/cache";

// A menu_map_filter whose mark frames have colours of their own.
void UseColourCodedMarks()
{
    // Mark frames are 24 pixels wide in the row starting at y 24. Only x 0, 24 and 72 are painted,
    // so each drawn mark reveals which frame was used.
    SDL_Surface *sheet = gfxtest::MakeSurface(96, 48, 16);
    gfxtest::Fill(sheet, gfxtest::BLACK);
    auto paint = [&](int x, RGB c) {
        SDL_Rect r = {int16_t(x), 24, 24, 24};
        SDL_FillRect(sheet, &r, SDL_MapRGB(sheet->format, c.r, c.g, c.b));
    };
    paint(0, MARK_AT_0);
    paint(24, MARK_AT_24);
    paint(72, MARK_AT_72);
    menu_map_filter.setSurface(sheet);
}

void OpenOn(MI_MapBrowser &browser, int16_t mode, int filteredIndex)
{
    // The true argument makes filteredIndex a place within the filtered set; Reset then opens the
    // browser on that map.
    maplist.current = maplist.GetIteratorAt(static_cast<uint16_t>(filteredIndex), true);
    browser.Reset(mode);
}

// Where cell k's picture starts.
int CellX(int k) { return 40 + 200 * (k % 3); }
// k / 3 picks the row and k % 3 the column, so cell 4 starts at (240, 180) and cell 8 at (440,
// 330).
int CellY(int k) { return 30 + 150 * (k / 3); }

std::map<std::string, timespec> CacheFiles()
{
    // Names must be longer than four characters and end in .bmp. Times are kept to the nanosecond
    // so SameTimes can tell a rewrite from a read. A missing folder yields an empty map.
    std::map<std::string, timespec> files;
    if (DIR *d = opendir(CACHE)) {
        while (struct dirent *e = readdir(d)) {
            std::string name = e->d_name;
            struct stat st;
            if (name.size() > 4 && name.substr(name.size() - 4) == ".bmp" &&
                stat((std::string(CACHE) + "/" + name).c_str(), &st) == 0)
                files[name] = st.st_mtim;
        }
        closedir(d);
    }
    return files;
}

bool SameTimes(const std::map<std::string, timespec> &a, const std::map<std::string, timespec> &b)
{
    // Equal only when both hold the same names with identical seconds and nanoseconds.
    if (a.size() != b.size())
        return false;
    for (const auto &entry : a) {
        auto other = b.find(entry.first);
        if (other == b.end() || other->second.tv_sec != entry.second.tv_sec ||
            other->second.tv_nsec != entry.second.tv_nsec)
            return false;
    }
    return true;
}

void RemoveCacheFolder()
{
    for (const auto &entry : CacheFiles())
        unlink((std::string(CACHE) + "/" + entry.first).c_str());
    // mapsummary.txt is removed too so rmdir finds the folder empty; anything else left makes the
    // assertion fail.
    unlink((std::string(CACHE) + "/mapsummary.txt").c_str());
    ASSERT_EQ(rmdir(CACHE), 0);
}

bool HasInk(int x, int y, int w, int h)
{
    // Stops at the first pixel of the box that is not black.
    for (int j = y; j < y + h; j++)
        for (int i = x; i < x + w; i++)
            if (At(i, j) != gfxtest::BLACK)
                return true;
    return false;
}

} // namespace

TEST(MapBrowser, InADataCopy)
{
    loadingtest::DataCopy copy;
    ASSERT_TRUE(copy.ok);
    // Empty.txt is a filter that lists no maps, for AnEmptySetShowsNothingAndPicksNothing.
    ASSERT_TRUE(AddFilterFile(copy, "Empty.txt", ""));
    ExpectInnerPass(copy, "MapBrowserInCopy.*");
}

TEST(MapBrowser, ThumbnailsInADataCopy)
{
    loadingtest::DataCopy copy;
    ASSERT_TRUE(copy.ok);
    ExpectInnerPass(copy, "MapBrowserThumbnailsInCopy.WrittenOnceIntoTheCacheFolder");
}

TEST(MapBrowser, BrokenMapInADataCopy)
{
    loadingtest::DataCopy copy;
    ASSERT_TRUE(copy.ok);
    // zz_Broken.map is made from kit_Skyway.map; AMapThatCannotBeReadGetsNone expects it to get no
    // thumbnail.
    ASSERT_TRUE(AddTruncatedMap(copy, "kit_Skyway.map", "zz_Broken.map"));
    ExpectInnerPass(copy, "MapBrowserThumbnailsInCopy.AMapThatCannotBeReadGetsNone");
}

TEST(MapBrowserInCopy, PickModePaging)
{
    SKIP_UNLESS_IN_DATA_COPY();
    BringUpMenuWorld();
    ApplyOnlyFilter(-1);
    // 14 maps at 9 per page: page 0 holds maps 0..8 and page 1 holds maps 9..13.
    ASSERT_EQ(maplist.filteredCount, 14);

    struct Case {
        int from;
        int player;
        MenuKey key;
        bool fast;
        // to, page, row and column are where the selection must land. fast holds Fast Map by the
        // same player, and a key of menukey_fastmap sends nothing, only checking where OpenOn
        // lands. Fast Map moves by a page of 9: from 0 Down reaches 9, and from 11 Up reaches 2,
        // at row 0 column 2.
        int to, page, row, column;
    } cases[] = {
        {9, 0, menukey_fastmap, false, 9, 1, 0, 0},  // opening on the 10th map
        {9, 0, menukey_down, false, 12, 1, 1, 0},
        {12, 1, menukey_down, false, 13, 1, 1, 1},   // stops on the last map
        {13, 0, menukey_down, true, 13, 1, 1, 1},
        {0, 2, menukey_down, true, 9, 1, 0, 0},      // Fast Map: one page
        {3, 0, menukey_down, true, 12, 1, 1, 0},
        {9, 0, menukey_left, false, 8, 0, 2, 2},     // back to the last cell of page 0
        {8, 3, menukey_right, false, 9, 1, 0, 0},
        {2, 0, menukey_up, false, 0, 0, 0, 0},       // row 0, column 2: map 0
        {10, 0, menukey_up, false, 7, 0, 2, 1},
        {11, 0, menukey_up, true, 2, 0, 0, 2},
        {13, 0, menukey_right, false, 13, 1, 1, 1},  // nothing after the last map
        {0, 0, menukey_left, false, 0, 0, 0, 0},
    };
    MI_MapBrowser browser;
    for (const Case &c : cases) {
        OpenOn(browser, mapbrowser_pick_map, c.from);
        Keys keys;
        if (c.key != menukey_fastmap) {
            keys.Press(c.player, c.key);
            if (c.fast)
                keys.Hold(c.player, menukey_fastmap);
            // Moving never ends browsing, so every step answers menucode_none.
            EXPECT_EQ(browser.SendInput(keys.get()), menucode_none);
        }
        const std::string what = "from " + std::to_string(c.from) + " key " + std::to_string(c.key);
        EXPECT_EQ(browser.selectedIndex, c.to) << what;
        EXPECT_EQ(browser.page, c.page) << what;
        EXPECT_EQ(browser.row, c.row) << what;
        EXPECT_EQ(browser.column, c.column) << what;
        // Cells count row * 3 + column, and the name in the new cell must be the key of the
        // filtered map at the new index.
        const int cell = browser.row * 3 + browser.column;
        ASSERT_NE(browser.mapNames[cell], nullptr) << what;
        EXPECT_EQ(std::string(browser.mapNames[cell]), maplist.GetIteratorAt(uint16_t(c.to), true)->first) << what;
    }

    // Fast Map held by another player than the one who moves counts not.
    OpenOn(browser, mapbrowser_pick_map, 0);
    Keys keys;
    // Fast Map is held by player 0 but player 1 moves, so Down steps one row of 3, from 0 to 3.
    keys.Hold(0, menukey_fastmap).Press(1, menukey_down);
    browser.SendInput(keys.get());
    EXPECT_EQ(browser.selectedIndex, 3);
}

TEST(MapBrowserInCopy, SelectPicksTheMapAndCancelKeepsTheCurrentOne)
{
    SKIP_UNLESS_IN_DATA_COPY();
    BringUpMenuWorld();
    ApplyOnlyFilter(-1);
    MI_MapBrowser browser;
    browser.modifyWhileCurrent = true;
    EXPECT_EQ(browser.Modify(true), menucode_modify_accepted);

    OpenOn(browser, mapbrowser_pick_map, 5);
    Keys keys;
    keys.Press(0, menukey_right);
    browser.SendInput(keys.get());
    keys.Clear();
    // Select and Cancel in one frame: Select prevails and map 6, reached with Right, becomes
    // current.
    keys.Press(0, menukey_select).Press(0, menukey_cancel);
    EXPECT_EQ(browser.SendInput(keys.get()), menucode_map_browser_done);
    EXPECT_EQ(maplist.current, maplist.GetIteratorAt(6, true));

    OpenOn(browser, mapbrowser_pick_map, 5);
    keys.Clear();
    keys.Press(0, menukey_right);
    browser.SendInput(keys.get());
    keys.Clear();
    // Cancel, here from player 1, ends browsing yet keeps map 5, undoing the Right step.
    keys.Press(1, menukey_cancel);
    EXPECT_EQ(browser.SendInput(keys.get()), menucode_map_browser_done);
    EXPECT_EQ(maplist.current, maplist.GetIteratorAt(5, true));
}

TEST(MapBrowserInCopy, PickModeOutsideTheFilteredSetOpensOnItsFirstMap)
{
    SKIP_UNLESS_IN_DATA_COPY();
    BringUpMenuWorld();
    ApplyOnlyFilter(-1);
    // A negative index would mean Small.txt was not found.
    const int small = FilterIndex("Small.txt");
    ASSERT_GE(small, 0);
    ApplyOnlyFilter(small);
    ASSERT_EQ(maplist.filteredCount, 4);

    // Set the way a tour stop does, without regard to the filters: its
    // stale position names no map of the set.
    MakeCurrent("Switchyard");
    // Must be false, or the fallback below would not be exercised.
    ASSERT_FALSE(maplist.MapInFilteredSet());
    MI_MapBrowser browser;
    browser.Reset(mapbrowser_pick_map);
    // Reset falls back to filtered index 0 on page 0, over the 4 maps of Small.txt.
    EXPECT_EQ(browser.selectedIndex, 0);
    EXPECT_EQ(browser.page, 0);
    EXPECT_EQ(browser.mapCount, 4);
    // Drawing in this state is only exercised; nothing on screen is checked.
    browser.Draw();

    Keys keys;
    keys.Press(0, menukey_select);
    EXPECT_EQ(browser.SendInput(keys.get()), menucode_map_browser_done);
    // Select takes Caverns, the set's first map, not the stale Switchyard.
    EXPECT_EQ(CurrentKey(), "Caverns");
    // maplist is shared by later tests, so the filter is cleared again.
    ApplyOnlyFilter(-1);
}

TEST(MapBrowserInCopy, AnEmptySetShowsNothingAndPicksNothing)
{
    SKIP_UNLESS_IN_DATA_COPY();
    BringUpMenuWorld();
    UseColourCodedDialog();
    ApplyOnlyFilter(-1);
    MakeCurrent("Haunt");
    const int empty = FilterIndex("Empty.txt");
    ASSERT_GE(empty, 0);
    ApplyOnlyFilter(empty);
    ASSERT_EQ(maplist.filteredCount, 0);
    // Kept to show that neither Select nor Cancel changes the current map when there is nothing to
    // pick.
    const MapList::Position before = maplist.current;

    MI_MapBrowser browser;
    browser.Reset(mapbrowser_pick_map);
    EXPECT_EQ(browser.mapCount, 0);
    FillScreen(gfxtest::BLACK);
    browser.Draw();
    // The dialog is colour-coded, so a highlight frame would leave ink; a black screen proves no
    // cell and no frame were drawn.
    EXPECT_FALSE(loadingtest::TopLeftHasInk(screen, 640, 480)) << "no cell, no highlight frame";

    for (MenuKey key : {menukey_down, menukey_up, menukey_left, menukey_right}) {
        Keys keys;
        // Every direction, even with Fast Map held, answers menucode_none and leaves selectedIndex
        // at 0.
        keys.Press(0, key).Hold(0, menukey_fastmap);
        EXPECT_EQ(browser.SendInput(keys.get()), menucode_none);
        EXPECT_EQ(browser.selectedIndex, 0);
    }
    for (MenuKey key : {menukey_select, menukey_cancel}) {
        Keys keys;
        keys.Press(0, key);
        EXPECT_EQ(browser.SendInput(keys.get()), menucode_map_browser_done);
        EXPECT_EQ(maplist.current, before);
    }
    ApplyOnlyFilter(-1);
}

TEST(MapBrowserInCopy, EditModeTogglesMembershipAndAnimatesTheMark)
{
    SKIP_UNLESS_IN_DATA_COPY();
    BringUpMenuWorld();
    UseColourCodedMarks();
    ApplyOnlyFilter(-1);
    const int small = FilterIndex("Small.txt");
    ASSERT_GE(small, 0);
    // browsedMapFilter names the filter edit mode toggles. mapFiltersChanged is cleared so the
    // later checks show it was the toggle that set it.
    game_values.browsedMapFilter = static_cast<int16_t>(small);
    game_values.mapFiltersChanged = false;

    // Meadow (all maps index 8: page 0, row 2, column 2) is in the filter;
    // Crossroads (index 1) is not.
    MakeCurrent("Meadow");
    MI_MapBrowser browser;
    browser.Reset(mapbrowser_edit_filter);
    EXPECT_EQ(browser.mapCount, 14);
    EXPECT_EQ(browser.selectedIndex, 8);
    MapListNode *meadow = maplist.current->second;
    // A flag of 1 marks Meadow as a member of Small.txt.
    ASSERT_EQ(meadow->filterFlags[small], 1);

    // The probes are 12 pixels into the picture of cell 8 (Meadow) and of cell 1 (Crossroads).
    const int markX = CellX(8) + 12, markY = CellY(8) + 12;
    const int otherX = CellX(1) + 12, otherY = CellY(1) + 12;
    for (int update = 0; update <= 40; update++) {
        if (update > 0)
            browser.Update();
        // The mark shows frame 72 for the first 9 updates, then alternates every 9 updates:
        // updates 9..17 show 0, 18..26 show 24, 27..35 show 0 and 36..40 show 24.
        const uint16_t expected = update < 9 ? 72 : ((update / 9) % 2 == 1 ? 0 : 24);
        ASSERT_EQ(browser.frameSourceX, expected) << "after " << update << " updates";
        browser.Draw();
        const RGB mark = expected == 72 ? MARK_AT_72 : expected == 0 ? MARK_AT_0 : MARK_AT_24;
        ASSERT_EQ(At(markX, markY), mark) << "after " << update << " updates";
        for (RGB any : {MARK_AT_0, MARK_AT_24, MARK_AT_72})
            ASSERT_NE(At(otherX, otherY), any) << "a map outside the filter is marked";
    }

    Keys keys;
    keys.Press(0, menukey_select);
    // In edit mode Select flips the highlighted map's flag and answers menucode_none, so the
    // browser stays open; a second Select flips it back.
    EXPECT_EQ(browser.SendInput(keys.get()), menucode_none);
    EXPECT_EQ(meadow->filterFlags[small], 0);
    EXPECT_TRUE(game_values.mapFiltersChanged);
    EXPECT_EQ(browser.SendInput(keys.get()), menucode_none);
    EXPECT_EQ(meadow->filterFlags[small], 1);
    EXPECT_TRUE(game_values.mapFiltersChanged);
    EXPECT_EQ(CurrentKey(), "Meadow") << "editing never picks a map";

    // Pick mode draws no mark.
    browser.Reset(mapbrowser_pick_map);
    FillScreen(gfxtest::BLACK);
    browser.Draw();
    for (RGB any : {MARK_AT_0, MARK_AT_24, MARK_AT_72})
        EXPECT_NE(At(markX, markY), any);
}

TEST(MapBrowserInCopy, TheHighlightFrameSurroundsTheCurrentCell)
{
    SKIP_UNLESS_IN_DATA_COPY();
    BringUpMenuWorld();
    UseColourCodedDialog();
    ApplyOnlyFilter(-1);
    MI_MapBrowser browser;
    // Filtered index 13 is the fifth map of page 1, so it sits in cell 4.
    OpenOn(browser, mapbrowser_pick_map, 13);  // page 1, row 1, column 1
    FillScreen(gfxtest::BLACK);
    browser.Draw();
    const int x = CellX(4), y = CellY(4);
    // The frame spans from 16 pixels above and left of the picture to x + 175, y + 147, and the
    // column right after it is black.
    EXPECT_EQ(At(x - 16, y - 16), BODY);
    EXPECT_EQ(At(x + 160, y - 16), RIGHT_EDGE);
    EXPECT_EQ(At(x - 16, y + 132), BOTTOM_EDGE);
    EXPECT_EQ(At(x + 175, y + 147), CORNER);
    EXPECT_EQ(At(x + 176, y + 147), gfxtest::BLACK);
    EXPECT_NE(At(x + 80, y + 60), BODY) << "the picture lies on the frame";
    // Page 1 holds maps 9..13: cells 5..8 stay empty.
    EXPECT_TRUE(HasInk(CellX(3), CellY(3), 160, 120));
    // Cells 5 and 6 hold no map. Cell 6's box is 20 pixels taller, to cover the space below the
    // picture too.
    EXPECT_FALSE(HasInk(CellX(5), CellY(5), 160, 120));
    EXPECT_FALSE(HasInk(CellX(6), CellY(6), 160, 140));
}

TEST(MapBrowserThumbnailsInCopy, WrittenOnceIntoTheCacheFolder)
{
    SKIP_UNLESS_IN_DATA_COPY();
    BringUpMenuWorld();
    ApplyOnlyFilter(-1);
    // The copy starts with no cached pictures, so any file that appears was written by the
    // browser.
    ASSERT_TRUE(CacheFiles().empty());

    MI_MapBrowser browser;
    OpenOn(browser, mapbrowser_pick_map, 0);
    // Reset on page 0 writes one .bmp for each of the 9 visible maps, named by GetNameFromFileName
    // of the map's path.
    std::map<std::string, timespec> written = CacheFiles();
    std::set<std::string> expected;
    for (uint16_t i = 0; i < 9; i++)
        expected.insert(GetNameFromFileName(maplist.GetIteratorAt(i, true)->second->path) + ".bmp");
    std::set<std::string> names;
    for (const auto &entry : written)
        names.insert(entry.first);
    EXPECT_EQ(names, expected);
    EXPECT_EQ(expected.count("bo_Caverns.bmp"), 1u) << "creator prefix and case kept";
    for (const std::string &name : names) {
        SDL_Surface *picture = SDL_LoadBMP((std::string(CACHE) + "/" + name).c_str());
        ASSERT_NE(picture, nullptr) << name;
        // Stored at 160 by 120, the size of a cell's picture.
        EXPECT_EQ(picture->w, 160);
        EXPECT_EQ(picture->h, 120);
        SDL_FreeSurface(picture);
    }
    for (int cell = 0; cell < 9; cell++)
        EXPECT_NE(browser.thumbnails[cell], nullptr) << cell;

    // A second opening only reads them.
    MI_MapBrowser again;
    OpenOn(again, mapbrowser_pick_map, 0);
    // Unchanged times show the second browser read the files instead of writing them again.
    EXPECT_TRUE(SameTimes(written, CacheFiles()));

    // A data tree without the cache folder gets it back.
    RemoveCacheFolder();
    OpenOn(again, mapbrowser_pick_map, 0);
    // Reset makes the folder again and writes all 9 pictures.
    EXPECT_EQ(CacheFiles().size(), 9u);
    for (int cell = 0; cell < 9; cell++)
        EXPECT_NE(again.thumbnails[cell], nullptr) << cell;

    // A cached picture that cannot be read: no picture, the name still shows.
    const std::string first = GetNameFromFileName(maplist.GetIteratorAt(0, true)->second->path) + ".bmp";
    // The text cannot load as a picture, so cell 0 gets no thumbnail while cell 1 still loads.
    ASSERT_TRUE(testsupport::WriteFile(std::string(CACHE) + "/" + first, "not a picture"));
    OpenOn(again, mapbrowser_pick_map, 0);
    EXPECT_EQ(again.thumbnails[0], nullptr);
    EXPECT_NE(again.thumbnails[1], nullptr);
    ASSERT_NE(again.mapNames[0], nullptr);

    // A cache that cannot be written (a file stands where the folder
    // should): cells without pictures, nothing else.
    RemoveCacheFolder();
    // A plain file at the cache path keeps the folder from being made; stdout is captured so the
    // resulting messages stay out of the log.
    ASSERT_TRUE(testsupport::WriteFile(CACHE, "in the way"));
    testing::internal::CaptureStdout();
    OpenOn(again, mapbrowser_pick_map, 0);
    testing::internal::GetCapturedStdout();
    for (int cell = 0; cell < 9; cell++) {
        EXPECT_EQ(again.thumbnails[cell], nullptr) << cell;
        EXPECT_NE(again.mapNames[cell], nullptr) << cell;
    }
    FillScreen(gfxtest::BLACK);
    again.Draw();
    EXPECT_FALSE(HasInk(CellX(1), CellY(1), 160, 120));
    // The name is drawn in the 165 by 24 strip below the picture, so it shows without a thumbnail.
    EXPECT_TRUE(HasInk(CellX(1), CellY(1) + 120, 165, 24));
    // CACHE is a file now, so unlink removes it rather than rmdir.
    unlink(CACHE);
}

TEST(MapBrowserThumbnailsInCopy, AMapThatCannotBeReadGetsNone)
{
    SKIP_UNLESS_IN_DATA_COPY();
    BringUpMenuWorld();
    ApplyOnlyFilter(-1);
    testing::internal::CaptureStdout();
    // kit_Skyway is read first so g_map holds a good map when Broken fails; that map's picture
    // must not be saved under Broken's name.
    ASSERT_TRUE(g_map.loadMap("data/maps/kit_Skyway.map", read_preview));
    MakeCurrent("Broken");
    // Broken must be filtered index 0 so it lands in cell 0 of page 0.
    ASSERT_EQ(maplist.current->second->filteredIndex, 0);
    MI_MapBrowser browser;
    browser.Reset(mapbrowser_pick_map);
    testing::internal::GetCapturedStdout();

    std::map<std::string, timespec> written = CacheFiles();
    EXPECT_EQ(written.count("zz_Broken.bmp"), 0u) << "the map read before must not be saved under its name";
    // Only the 8 other cells of page 0 get files.
    EXPECT_EQ(written.size(), 8u);
    EXPECT_EQ(browser.thumbnails[0], nullptr);
    ASSERT_NE(browser.mapNames[0], nullptr);
    EXPECT_EQ(std::string(browser.mapNames[0]), "Broken");

    // Away from the highlight: no picture, but the name.
    Keys keys;
    // Moving off cell 0 keeps the highlight frame out of the probed box.
    keys.Press(0, menukey_right);
    browser.SendInput(keys.get());
    FillScreen(gfxtest::BLACK);
    browser.Draw();
    EXPECT_FALSE(HasInk(CellX(0), CellY(0), 160, 120));
    EXPECT_TRUE(HasInk(CellX(0), CellY(0) + 120, 165, 24));

    // It can still be picked.
    keys.Clear();
    keys.Press(0, menukey_left);
    browser.SendInput(keys.get());
    keys.Clear();
    keys.Press(0, menukey_select);
    EXPECT_EQ(browser.SendInput(keys.get()), menucode_map_browser_done);
    EXPECT_EQ(CurrentKey(), "Broken");
}
