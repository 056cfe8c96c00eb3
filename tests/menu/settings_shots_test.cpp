// The settings screens for a person to look at: every screen and both
// dialogs reached with keys from the main menu, in the real program, once
// headless and once in a real window under Xvfb. Each 640 x 480 frame is
// saved (<build>/screenshots/settings_<name>_640.bmp, and the window as
// settings_<name>_window.png), and the frames are gathered into one contact
// sheet, settings_contact_sheet.bmp, to review the two-column layouts and
// the room the labels have.

#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/gfx.h"
#include "menu/menu_rig.h"
#include "support/process_runner.h"
#include "ui/menu_shots.h"

namespace {

using namespace menurig;

Script script;

void Keys(SDLKey key, int times = 1)
{
    for (int i = 0; i < times; i++)
        script.steps.push_back(Key(key));
}

void Shot(const std::string &name)
{
    script.steps.push_back(Do([name] { menushots::Shoot("settings_" + name); }));
}

// The window stays a window: the X server has no other mode to offer.
SDL_Surface *Windowed(int w, int h, int bpp, Uint32 flags)
{
    return SDL_SetVideoMode(w, h, bpp, flags & ~static_cast<Uint32>(SDL_FULLSCREEN));
}

const char *const OPTION_SCREENS[] = {"gameplay",       "team",    "item_selection", "item_settings",
                                      "weapons",        "graphics", "sound"};
struct ModeScreen {
    int mode;
    const char *name;
};
const ModeScreen MODE_SCREENS[] = {{3, "mode_jail"},     {4, "mode_coins"},     {5, "mode_stomp"},
                                   {7, "mode_ctf"},      {8, "mode_chicken"},   {9, "mode_tag"},
                                   {10, "mode_star"},    {11, "mode_domination"}, {12, "mode_koth"},
                                   {13, "mode_race"},    {15, "mode_frenzy"},   {16, "mode_survival"}};

std::vector<std::string> ShotNames()
{
    std::vector<std::string> names = {"options"};
    for (const char *name : OPTION_SCREENS)
        names.push_back(name);
    names.push_back("refresh_dialog");
    names.push_back("restore_dialog");
    for (const ModeScreen &m : MODE_SCREENS)
        names.push_back(m.name);
    return names;
}

TEST(SettingsShotsInCopy, EveryScreenByKeys)
{
    SKIP_UNLESS_IN_DATA_COPY();
    menushots::UseWindowIfAsked();
    gfx_setvideomodesetter(Windowed);

    script.steps.push_back(Idle());
    Keys(SDLK_DOWN, 3); // main menu "Options"
    Keys(SDLK_RETURN);
    Shot("options");
    for (int i = 0; i < 7; i++) {
        Keys(SDLK_DOWN, i);
        Keys(SDLK_RETURN);
        Shot(OPTION_SCREENS[i]);
        Keys(SDLK_ESCAPE); // back on the button that opened it
        Keys(SDLK_UP, i);
    }
    Keys(SDLK_UP);
    Keys(SDLK_LEFT); // "Refresh Maps"
    Keys(SDLK_RETURN);
    Shot("refresh_dialog");
    Keys(SDLK_ESCAPE);
    Keys(SDLK_DOWN, 1); // "Back"
    Keys(SDLK_DOWN, 3); // "Item Selection"
    Keys(SDLK_RETURN);
    Keys(SDLK_UP);
    Keys(SDLK_LEFT); // "Restore Defaults"
    Keys(SDLK_RETURN);
    Shot("restore_dialog");
    Keys(SDLK_ESCAPE);
    Keys(SDLK_ESCAPE); // the options
    Keys(SDLK_ESCAPE); // the main menu, on "Options"
    Keys(SDLK_UP, 3);
    Keys(SDLK_RETURN); // team selection
    script.steps.push_back(Do([] {
        PushKeyEvent(SDLK_RETURN);
        PushKeyEvent(SDLK_e);
    }));
    Keys(SDLK_RETURN); // the match setup
    Keys(SDLK_DOWN);   // "Mode"
    int mode = 0;
    for (const ModeScreen &m : MODE_SCREENS) {
        Keys(SDLK_RETURN);
        Keys(SDLK_RIGHT, m.mode - mode);
        mode = m.mode;
        Keys(SDLK_RETURN);
        Keys(SDLK_DOWN);
        Keys(SDLK_RIGHT); // "Settings"
        Keys(SDLK_RETURN);
        const int expected = m.mode;
        script.steps.push_back(Do([expected] { ASSERT_EQ(g_Menu.currentMenu, &g_Menu.modeSettingsMenus[expected]); }));
        Shot(m.name);
        Keys(SDLK_ESCAPE);
        Keys(SDLK_LEFT);
        Keys(SDLK_UP); // "Mode"
    }
    EXPECT_EQ(RunGameWith(script), 0);
    EXPECT_EQ(script.next, script.steps.size());
}

TEST(SettingsShots, HeadlessRoad)
{
    menushots::RunHeadless("SettingsShotsInCopy.EveryScreenByKeys");
}

constexpr int SHEET_COLUMNS = 5;
constexpr int TILE_WIDTH = 320, TILE_HEIGHT = 240, TILE_GAP = 4;

// Every frame at half size in a grid, in the order the road reached them.
void MakeContactSheet(const std::vector<std::string> &names)
{
    const std::string dir = testsupport::ScreenshotDir();
    const int rows = static_cast<int>((names.size() + SHEET_COLUMNS - 1) / SHEET_COLUMNS);
    SDL_Surface *sheet = nullptr;
    for (size_t i = 0; i < names.size(); i++) {
        SDL_Surface *frame = SDL_LoadBMP((dir + "/settings_" + names[i] + "_640.bmp").c_str());
        ASSERT_NE(frame, nullptr) << names[i];
        if (!sheet)
            sheet = SDL_CreateRGBSurface(SDL_SWSURFACE, SHEET_COLUMNS * (TILE_WIDTH + TILE_GAP),
                                         rows * (TILE_HEIGHT + TILE_GAP), frame->format->BitsPerPixel,
                                         frame->format->Rmask, frame->format->Gmask, frame->format->Bmask, 0);
        ASSERT_NE(sheet, nullptr);
        SDL_Rect tile = {static_cast<Sint16>((i % SHEET_COLUMNS) * (TILE_WIDTH + TILE_GAP)),
                         static_cast<Sint16>((i / SHEET_COLUMNS) * (TILE_HEIGHT + TILE_GAP)), TILE_WIDTH,
                         TILE_HEIGHT};
        SDL_Surface *half = SDL_CreateRGBSurface(SDL_SWSURFACE, TILE_WIDTH, TILE_HEIGHT, frame->format->BitsPerPixel,
                                                 frame->format->Rmask, frame->format->Gmask, frame->format->Bmask, 0);
        ASSERT_NE(half, nullptr);
        EXPECT_EQ(SDL_SoftStretch(frame, nullptr, half, nullptr), 0) << SDL_GetError();
        SDL_BlitSurface(half, nullptr, sheet, &tile);
        SDL_FreeSurface(half);
        SDL_FreeSurface(frame);
    }
    const std::string path = dir + "/settings_contact_sheet.bmp";
    EXPECT_EQ(SDL_SaveBMP(sheet, path.c_str()), 0) << path;
    SDL_FreeSurface(sheet);
}

TEST(SettingsShots, InARealWindowWithAContactSheet)
{
    const std::vector<std::string> names = ShotNames();
    std::vector<std::string> files;
    for (const std::string &name : names)
        files.push_back("settings_" + name);
    menushots::RunInWindow("SettingsShotsInCopy.EveryScreenByKeys", files);
    if (HasFatalFailure() || IsSkipped())
        return;
    MakeContactSheet(names);
}

} // namespace
