// The map filter list: the cursor walk and scrolling of a list longer than
// its window, no wrap, arming the edit icon of filter file lines, switching
// filters in the list and in game_values together, and what a line draws.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "mapcontrols_testkit.h"
#include "ui/mi_mapfilterscroll.h"

using namespace mapcontrolstest;

namespace {

// Nine lines are shown, so with twelve filters firstShown can reach at most 12 - 9 = 3.
constexpr int16_t LIST_X = 120, LIST_Y = 72, LIST_WIDTH = 400, LINES_SHOWN = 9;
constexpr int FILTER_COUNT = 12;
// Each sheet cell gets its own colour, so a probed pixel tells which cell, and so which state of a
// line, was drawn there.
constexpr RGB NORMAL = {96, 96, 96}, HIGHLIGHTED = {200, 200, 8}, ON_MARK = {8, 200, 200};
constexpr RGB EDIT_ICON = {160, 8, 160}, EDIT_ARMED = {248, 128, 128};

class MapFilterList : public testing::Test
{
  protected:
    // Saves the global flag pointer, points it at this fixture's array and clears every entry, so
    // each test starts with all filters off and can read enabled[i] to see what the list switched.
    void SetUp() override
    {
        enabledBefore = game_values.mapFilterEnabled;
        game_values.mapFilterEnabled = enabled;
        for (bool &e : enabled)
            e = false;
    }
    // Restores the saved pointer so nothing keeps pointing into a destroyed fixture.
    void TearDown() override { game_values.mapFilterEnabled = enabledBefore; }

    // Item i is labelled "Filter i" with value i; the window stays LINES_SHOWN high whatever the
    // count, so Build(8) gives a list shorter than its window.
    std::unique_ptr<MI_MapFilterScroll> Build(int lines)
    {
        std::unique_ptr<MI_MapFilterScroll> list(
            new MI_MapFilterScroll(&menu_plain_field, LIST_X, LIST_Y, LIST_WIDTH, LINES_SHOWN));
        for (int i = 0; i < lines; i++)
            list->Add("Filter " + std::to_string(i), static_cast<int16_t>(i));
        return list;
    }

    // Only that player's key is down in the frame; the list's answer code is returned.
    static MenuCodeEnum Press(MI_MapFilterScroll &list, MenuKey key, int player = 0)
    {
        Keys keys;
        keys.Press(player, key);
        return list.SendInput(keys.get());
    }

    // The invariants every move must keep: current index equals first shown plus cursor line, and
    // currentItem points at that item.
    static void ExpectConsistent(const MI_MapFilterScroll &list)
    {
        EXPECT_EQ(list.currentIndex, list.firstShown + list.cursorLine);
        EXPECT_EQ(*list.currentItem, list.items[list.currentIndex]);
    }

    bool enabled[FILTER_COUNT];
    bool *enabledBefore = nullptr;
};

// A line strip sheet and a filter sheet whose cells have colours of their own.
void UseColourCodedSheets()
{
    // Top 32 rows hold one colour, bottom 32 another; the draw tests expect the top colour on
    // ordinary lines and the bottom one on the highlighted cursor line.
    SDL_Surface *strip = gfxtest::MakeSurface(512, 64, 16);
    SDL_Rect top = {0, 0, 512, 32}, bottom = {0, 32, 512, 32};
    SDL_FillRect(strip, &top, SDL_MapRGB(strip->format, NORMAL.r, NORMAL.g, NORMAL.b));
    SDL_FillRect(strip, &bottom, SDL_MapRGB(strip->format, HIGHLIGHTED.r, HIGHLIGHTED.g, HIGHLIGHTED.b));
    menu_plain_field.setSurface(strip);

    SDL_Surface *filter = gfxtest::MakeSurface(96, 64, 16);
    gfxtest::Fill(filter, gfxtest::BLACK);
    auto paint = [&](int x, int y, int w, RGB c) {
        SDL_Rect r = {int16_t(x), int16_t(y), uint16_t(w), uint16_t(w)};
        SDL_FillRect(filter, &r, SDL_MapRGB(filter->format, c.r, c.g, c.b));
    };
    paint(24, 0, 24, ON_MARK);
    paint(48, 0, 32, EDIT_ICON);
    paint(48, 32, 32, EDIT_ARMED);
    menu_map_filter.setSurface(filter);
    spr_map_filter_icons.freeSurface();
}

int LineY(int line)
{
    return LIST_Y + 32 + 32 * line + 16;
}

} // namespace

TEST_F(MapFilterList, TheCursorWalksToTheMiddleThenTheListScrolls)
{
    std::unique_ptr<MI_MapFilterScroll> list = Build(12);
    EXPECT_EQ(list->middleLine, 4);
    // (cursor line, first shown) after each Down from the top.
    const std::vector<std::pair<int, int>> walk = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {4, 1},
                                                   {4, 2}, {4, 3}, {5, 3}, {6, 3}, {7, 3}, {8, 3}};
    for (size_t i = 1; i < walk.size(); i++) {
        EXPECT_EQ(Press(*list, menukey_down), menucode_none);
        EXPECT_EQ(list->cursorLine, walk[i].first) << "line " << i;
        EXPECT_EQ(list->firstShown, walk[i].second) << "line " << i;
        ExpectConsistent(*list);
    }
    EXPECT_FALSE(list->MoveNext()) << "no wrap at the end";
    EXPECT_EQ(list->currentIndex, 11);
    // The decrement sits in the condition, so i runs 10 down to 0 and each Up is checked against
    // the state one Down earlier.
    for (size_t i = walk.size() - 1; i-- > 0;) {
        EXPECT_EQ(Press(*list, menukey_up, 3), menucode_none);
        EXPECT_EQ(list->cursorLine, walk[i].first) << "line " << i;
        EXPECT_EQ(list->firstShown, walk[i].second) << "line " << i;
        ExpectConsistent(*list);
    }
    EXPECT_FALSE(list->MovePrev()) << "no wrap at the top";
    EXPECT_EQ(list->currentIndex, 0);
}

TEST_F(MapFilterList, OnlyTheAutomaticFiltersNeverScroll)
{
    gfxtest::EnsureVideo();
    std::unique_ptr<MI_MapFilterScroll> list = Build(8);
    for (int i = 0; i < 10; i++) {
        Press(*list, menukey_down);
        EXPECT_EQ(list->firstShown, 0);
        ExpectConsistent(*list);
    }
    EXPECT_EQ(list->cursorLine, 7);
    for (int i = 0; i < 10; i++) {
        Press(*list, menukey_up);
        EXPECT_EQ(list->firstShown, 0);
    }
    EXPECT_EQ(list->cursorLine, 0);

    UseColourCodedSheets();
    UseColourCodedDialog();
    FillScreen(gfxtest::BLACK);
    list->Draw();
    EXPECT_EQ(At(LIST_X + 18, LineY(7)), NORMAL);
    EXPECT_EQ(At(LIST_X + 18, LineY(8)), BODY) << "the ninth line stays empty";
}

// Right arms only from index 8 on; indices 0 to 7 leave editArmed at 0. Moving between such lines
// keeps it armed, Left clears it, and Up onto index 7 clears it too.
TEST_F(MapFilterList, OnlyFilterFileLinesArmTheEditIcon)
{
    std::unique_ptr<MI_MapFilterScroll> list = Build(12);
    for (int line = 0; line < 8; line++) {
        EXPECT_EQ(Press(*list, menukey_right), menucode_none);
        EXPECT_EQ(list->editArmed, 0) << "line " << line;
        Press(*list, menukey_down);
    }
    ASSERT_EQ(list->currentIndex, 8);
    Press(*list, menukey_right);
    EXPECT_EQ(list->editArmed, 1);
    Press(*list, menukey_down);
    EXPECT_EQ(list->editArmed, 1) << "Down keeps it armed";
    Press(*list, menukey_up);
    EXPECT_EQ(list->editArmed, 1) << "Up onto another filter file line keeps it";
    Press(*list, menukey_left);
    EXPECT_EQ(list->editArmed, 0);
    Press(*list, menukey_right);
    Press(*list, menukey_up);
    EXPECT_EQ(list->currentIndex, 7);
    EXPECT_EQ(list->editArmed, 0) << "Up onto an automatic filter disarms";
}

// Select toggles item 9 and enabled[9] together, from any player; once armed, Select returns
// menucode_edit_filter_maps, stores the index in game_values.browsedMapFilter and switches
// nothing.
TEST_F(MapFilterList, SelectSwitchesTheFilterOrAsksForTheBrowser)
{
    std::unique_ptr<MI_MapFilterScroll> list = Build(12);
    for (int i = 0; i < 9; i++)
        Press(*list, menukey_down);
    ASSERT_EQ(list->currentIndex, 9);

    EXPECT_EQ(Press(*list, menukey_select), menucode_none);
    EXPECT_TRUE(list->items[9]->enabled);
    EXPECT_TRUE(enabled[9]);
    EXPECT_EQ(Press(*list, menukey_select, 2), menucode_none);
    EXPECT_FALSE(list->items[9]->enabled);
    EXPECT_FALSE(enabled[9]);
    EXPECT_EQ(Press(*list, menukey_select), menucode_none);

    // Armed: the browser is asked for, nothing is switched.
    game_values.browsedMapFilter = -1;
    Press(*list, menukey_right);
    EXPECT_EQ(Press(*list, menukey_select), menucode_edit_filter_maps);
    EXPECT_EQ(game_values.browsedMapFilter, 9);
    EXPECT_TRUE(list->items[9]->enabled);
    EXPECT_TRUE(enabled[9]);
    EXPECT_EQ(list->editArmed, 1) << "the list keeps its state for the way back";
    for (int i = 0; i < FILTER_COUNT; i++)
        EXPECT_EQ(list->items[i]->enabled, i == 9);

    // Cancel ends with menucode_filters_done; Left, which disarms, returns no code.
    EXPECT_EQ(Press(*list, menukey_cancel), menucode_filters_done);
    EXPECT_EQ(Press(*list, menukey_left), menucode_none);
}

// From index 1, players 1 to 3 press Down, Up and Cancel together and only player 1's Down counts,
// giving index 2; then player 0's Select wins over its own Cancel and switches filter 2 on.
TEST_F(MapFilterList, TheLowerNumberedPlayerDecides)
{
    std::unique_ptr<MI_MapFilterScroll> list = Build(12);
    Press(*list, menukey_down);
    Keys keys;
    keys.Press(1, menukey_down).Press(2, menukey_up).Press(3, menukey_cancel);
    EXPECT_EQ(list->SendInput(keys.get()), menucode_none);
    EXPECT_EQ(list->currentIndex, 2);
    keys.Clear();
    keys.Press(0, menukey_cancel).Press(0, menukey_select);
    EXPECT_EQ(list->SendInput(keys.get()), menucode_none) << "Select comes before Cancel";
    EXPECT_TRUE(enabled[2]);
}

TEST_F(MapFilterList, LinesDrawTheirStripMarksAndEditIcons)
{
    gfxtest::EnsureVideo();
    UseColourCodedSheets();
    UseColourCodedDialog();
    std::unique_ptr<MI_MapFilterScroll> list = Build(12);
    for (int i = 0; i < 10; i++)
        Press(*list, menukey_down);  // line 10 on visible line 7, first shown 3
    Press(*list, menukey_select);
    ASSERT_EQ(list->cursorLine, 7);

    FillScreen(gfxtest::BLACK);
    list->Draw();
    EXPECT_EQ(At(LIST_X, LIST_Y), BODY);
    EXPECT_EQ(At(LIST_X + 18, LineY(7)), HIGHLIGHTED);
    EXPECT_EQ(At(LIST_X + 18, LineY(6)), NORMAL);
    EXPECT_EQ(At(LIST_X + 36, LineY(7)), ON_MARK);
    // Automatic line 3 on visible line 0: its strip reaches x + w - 16.
    EXPECT_EQ(At(LIST_X + LIST_WIDTH - 20, LineY(0)), NORMAL);
    // Filter file lines end 32 pixels earlier, then the edit icon.
    EXPECT_EQ(At(LIST_X + LIST_WIDTH - 52, LineY(6)), NORMAL);
    EXPECT_EQ(At(LIST_X + LIST_WIDTH - 40, LineY(6)), EDIT_ICON);
    EXPECT_EQ(At(LIST_X + LIST_WIDTH - 40, LineY(7)), EDIT_ICON);

    Press(*list, menukey_right);
    FillScreen(gfxtest::BLACK);
    list->Draw();
    EXPECT_EQ(At(LIST_X + 18, LineY(7)), NORMAL) << "an armed line is not highlighted";
    EXPECT_EQ(At(LIST_X + LIST_WIDTH - 40, LineY(7)), EDIT_ARMED);
    EXPECT_EQ(At(LIST_X + LIST_WIDTH - 40, LineY(6)), EDIT_ICON);
    // Frame bottom below the ninth line: y 72 + 32 + 9 x 32 = 392.
    EXPECT_EQ(At(LIST_X, 392), BOTTOM_EDGE);
    // The bottom edge runs 16 rows, 392 to 407, with its corner in the last column; row 408 stays
    // untouched.
    EXPECT_EQ(At(LIST_X + LIST_WIDTH - 1, 407), CORNER);
    EXPECT_EQ(At(LIST_X, 408), gfxtest::BLACK);
}
