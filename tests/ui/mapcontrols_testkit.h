#pragma once
// Shared set-up of the map choice control tests. They run inside a private
// copy of the generated data tree (the browser writes thumbnails, and the
// fixtures add filter files, packs and broken maps): the outer test makes
// the copy and runs the named inner test of the same binary in it. The
// inner side brings up the drawing surface, the menu and game graphics and
// the map filters once, and drives controls with key states set directly.

#include <sys/stat.h>

#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "../content/loading_testkit.h"
#include "../engine/gfx_test_util.h"
#include "content/contentlists.h"
#include "content/loaders.h"
#include "engine/gamestate.h"
#include "engine/gfx.h"
#include "engine/global.h"
#include "engine/input.h"
#include "ui/menu_testkit.h"

namespace mapcontrolstest {

using gfxtest::RGB;

// ---- The data copy ----

// Runs every inner test that the pattern selects, in one process in the
// copy; each inner test sets up the catalogue state it needs.
inline void ExpectInnerPass(const loadingtest::DataCopy &copy, const std::string &pattern)
{
    testsupport::ProcessResult r = copy.Run(pattern);
    const bool passed = !r.timedOut && r.exitStatus == 0 && r.out.find("[  PASSED  ] 0 ") == std::string::npos &&
                        r.out.find("[  PASSED  ]") != std::string::npos &&
                        r.out.find("[  SKIPPED ]") == std::string::npos &&
                        r.out.find("[  FAILED  ]") == std::string::npos;
    EXPECT_TRUE(passed) << pattern << "\n" << r.out << r.err;
}

// Writes a filter file into the copy: icon 5 and the given map keys.
inline bool AddFilterFile(const loadingtest::DataCopy &copy, const std::string &name, const std::string &keys)
{
    return testsupport::WriteFile(copy.Data("filters/" + name), "#Version\n1.7.1.0\n\n#Icon\n5\n\n#Maps\n" + keys);
}

// A map file cut after its first bytes: it cannot be read.
inline bool AddTruncatedMap(const loadingtest::DataCopy &copy, const std::string &from, const std::string &name)
{
    const std::string bytes = testsupport::ReadFile(copy.Data("maps/" + from));
    return bytes.size() > 40 && testsupport::WriteFile(copy.Data("maps/" + name), bytes.substr(0, 40));
}

// ---- The inner side ----

// Screen, graphics, default settings and the map filters as start-up leaves them.
inline void BringUpMenuWorld()
{
    static bool up = false;
    menutest::LoadMenuArt();
    if (!up) {
        testing::internal::CaptureStdout();
        SetGameStateDefaults(game_values, static_cast<int>(filterslist.items.size()), nullptr);
        maplist.ReadFilters();
        maplist.ApplyFilters(game_values.mapFilterEnabled);
        testing::internal::GetCapturedStdout();
        up = true;
    }
    blitdest = screen;
    x_shake = 0;
    y_shake = 0;
    SDL_FillRect(screen, nullptr, 0);
}

// Index of the filter file with that name among all filters (8 automatic
// first); -1 when the copy has none.
inline int FilterIndex(const std::string &fileName)
{
    for (size_t i = 0; i < filterslist.items.size(); i++) {
        const std::string &path = filterslist.items[i];
        if (path.size() >= fileName.size() && path.compare(path.size() - fileName.size(), fileName.size(), fileName) == 0)
            return NUM_AUTO_FILTERS + static_cast<int>(i);
    }
    return -1;
}

// Switches exactly the given filter on (-1: all off) and applies it.
inline void ApplyOnlyFilter(int filter)
{
    const int count = NUM_AUTO_FILTERS + static_cast<int>(filterslist.items.size());
    for (int f = 0; f < count; f++)
        game_values.mapFilterEnabled[f] = f == filter;
    maplist.ApplyFilters(game_values.mapFilterEnabled);
}

inline void MakeCurrent(const char *key)
{
    ASSERT_TRUE(maplist.findexact(key)) << key;
}

inline std::string CurrentKey()
{
    return maplist.current->first;
}

// ---- Keys ----

// One frame of menu input built by hand: what each player pressed this
// frame, what they hold, and the last key typed.
class Keys
{
  public:
    Keys() { Clear(); }
    void Clear()
    {
        for (COutputControl &c : input.outputControls)
            for (KeyState &k : c.keys)
                k = KeyState{false, false};
        input.lastKey = 0;
    }
    Keys &Press(int player, MenuKey key)
    {
        input.outputControls[player].keys[key] = KeyState{true, true};
        return *this;
    }
    Keys &Hold(int player, MenuKey key)
    {
        input.outputControls[player].keys[key].down = true;
        return *this;
    }
    Keys &Type(SDLKey key)
    {
        input.lastKey = static_cast<int16_t>(key);
        return *this;
    }
    CPlayerInput *get() { return &input; }
    CPlayerInput input;
};

// ---- Pixels ----

// Colours that read back unchanged from a 5-6-5 surface.
constexpr RGB BODY = {248, 0, 0}, RIGHT_EDGE = {0, 252, 0}, BOTTOM_EDGE = {0, 0, 248}, CORNER = {248, 252, 0};

// A 512 x 480 menu_dialog whose four frame pieces have colours of their own.
inline void UseColourCodedDialog()
{
    SDL_Surface *sheet = gfxtest::MakeSurface(512, 480, 16);
    auto paint = [&](int x, int y, int w, int h, RGB c) {
        SDL_Rect r = {int16_t(x), int16_t(y), uint16_t(w), uint16_t(h)};
        SDL_FillRect(sheet, &r, SDL_MapRGB(sheet->format, c.r, c.g, c.b));
    };
    paint(0, 0, 496, 464, BODY);
    paint(496, 0, 16, 464, RIGHT_EDGE);
    paint(0, 464, 496, 16, BOTTOM_EDGE);
    paint(496, 464, 16, 16, CORNER);
    menu_dialog.setSurface(sheet);
}

inline RGB At(int x, int y)
{
    return gfxtest::GetRGB(screen, x, y);
}

inline void FillScreen(RGB c)
{
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, c.r, c.g, c.b));
}

} // namespace mapcontrolstest
