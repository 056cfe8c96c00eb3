// Every menu screen a player can reach, for a person to look at: one road
// through the real program by keys, from the main menu through the player
// controls and the key screen, the options and their dialogs, the team
// screen, the match setup with its filter list, map browser and every mode's
// settings screen, a tournament match with its scoreboard and "Exit
// Tournament" dialog, and three stops of the "Grand" tour with its stop
// panel, "Exit Tour" dialog, scoreboard and bonus wheel. It runs once
// headless and once in a real window under Xvfb, where each screen is saved
// as the 320 x 240 window (<build>/screenshots/screen_<name>_window.png) and
// as the 640 x 480 frame (screen_<name>_640.bmp), and the window pictures
// are gathered in road order into screen_contact_sheet.png.
// (The empty settings screens of the modes without settings are never shown.)

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "content/contentlists.h"
#include "engine/gfx.h"
#include "engine/path.h"
#include "match/gamemode.h"
#include "match/score.h"
#include "menu/menu_rig.h"
#include "support/process_runner.h"
#include "ui/menu_shots.h"
#include "ui/mi_bonuswheel.h"
#include "ui/mi_button.h"
#include "ui/mi_imageselectfield.h"
#include "ui/mi_selectfield.h"

namespace {

using namespace menurig;

Script script;
std::vector<std::string> shotNames;

constexpr int SWIRL_FRAMES = 90;

void Keys(SDLKey key, int times = 1)
{
    for (int i = 0; i < times; i++)
        script.steps.push_back(Key(key));
}

void Then(std::function<void()> action)
{
    script.steps.push_back(Do(std::move(action)));
}

void Shot(const std::string &name)
{
    shotNames.push_back(name);
    Then([name] { menushots::Shoot("screen_" + name); });
}

// Which screen is shown, for the failure messages.
std::string ShownScreen()
{
    Menu &m = g_Menu;
    const std::pair<UI_Menu *, const char *> screens[] = {
        {&m.mainMenu, "main"}, {&m.playerControlsMenu, "player controls"}, {&m.inputControlsMenu, "keys"},
        {&m.optionsMenu, "options"}, {&m.matchSetupMenu, "match setup"}, {&m.mapBrowserMenu, "map browser"},
        {&m.tourStopMenu, "tour stop"}, {&m.teamSelectMenu, "team select"},
        {&m.tournamentScoreboardMenu, "scoreboard"}, {&m.bonusWheelMenu, "bonus wheel"}};
    for (const auto &s : screens)
        if (m.currentMenu == s.first)
            return s.second;
    return "another screen";
}

// Presses the key, a frame at a time, until the condition holds.
void PressUntil(SDLKey key, std::function<bool()> done, const char *what)
{
    constexpr int MAX_PRESSES = 40;
    auto presses = std::make_shared<int>(0);
    script.steps.push_back([key, done, what, presses] {
        if (done())
            return true;
        if (++*presses > MAX_PRESSES) {
            ADD_FAILURE() << "never reached " << what << " on " << ShownScreen();
            return true;
        }
        PushKeyEvent(key);
        return false;
    });
}

void WaitFor(std::function<bool()> done, const char *what)
{
    constexpr int MAX_FRAMES = 600;
    auto frames = std::make_shared<int>(0);
    script.steps.push_back([done, what, frames] {
        if (done())
            return true;
        if (++*frames > MAX_FRAMES) {
            ADD_FAILURE() << "waited in vain for " << what << " on " << ShownScreen();
            return true;
        }
        return false;
    });
}

void ExpectScreen(UI_Menu &screen, const char *name)
{
    UI_Menu *wanted = &screen;
    Then([wanted, name] { ASSERT_EQ(g_Menu.currentMenu, wanted) << "not on " << name << " but on " << ShownScreen(); });
}

bool On(UI_Control *control)
{
    return g_Menu.currentMenu->currentControl == control;
}

// The window stays a window: the X server has no other mode to offer.
SDL_Surface *Windowed(int w, int h, int bpp, Uint32 flags)
{
    return SDL_SetVideoMode(w, h, bpp, flags & ~static_cast<Uint32>(SDL_FULLSCREEN));
}

// Each match of the road ends after its fade, won by team 0 (first place).
void WonByTeamZero(uint32_t frame)
{
    if (frame == MATCH_FADE_FRAMES + 3 && game_values.gameMode) { // once the match is over
        score[0]->place = 0;
        score[1]->place = 1;
        int16_t best = 0; // a tournament game goes by points
        for (int t = 1; t < NUM_TEAMS; t++)
            best = std::max(best, score[t]->points);
        score[0]->points = static_cast<int16_t>(best + 1);
        game_values.gameMode->winningTeam = 0;
    }
    MatchHook(frame);
}

int16_t GrandTour()
{
    for (size_t i = 0; i < tourlist.items.size(); i++)
        if (GetNameFromFileName(tourlist.items[i]) == "Grand")
            return static_cast<int16_t>(11 + i);
    return -1;
}

// On the main menu's "Match" field: steps it to the match type, then
// "Start", the team screen with everyone ready, and on.
void ChooseMatchAndTeams(std::function<int16_t()> matchType, const char *what)
{
    PressUntil(SDLK_DOWN, [] { return On(g_Menu.mainMatchField); }, "the Match field");
    Keys(SDLK_RETURN);
    PressUntil(SDLK_RIGHT, [matchType] { return game_values.matchType == matchType(); }, what);
    Keys(SDLK_RETURN);
    PressUntil(SDLK_UP, [] { return On(g_Menu.mainStartButton); }, "Start");
    Keys(SDLK_RETURN);
    Then([] {
        PushKeyEvent(SDLK_RETURN);
        PushKeyEvent(SDLK_e);
    });
    Keys(SDLK_RETURN);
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

void MainAndControls()
{
    script.steps.push_back(Idle());
    Shot("main");
    Keys(SDLK_DOWN); // "Players", changing: the third slot becomes a bot
    Keys(SDLK_RETURN);
    Keys(SDLK_RIGHT, 2);
    Keys(SDLK_UP);
    Shot("main_players");
    Keys(SDLK_RETURN);
    Keys(SDLK_DOWN, 3); // "Controls"
    Keys(SDLK_RETURN);
    ExpectScreen(g_Menu.playerControlsMenu, "the player controls");
    Shot("player_controls");
    Keys(SDLK_RETURN); // "Player 1"
    ExpectScreen(g_Menu.inputControlsMenu, "the key screen");
    Shot("keys");
    Keys(SDLK_ESCAPE);
    Keys(SDLK_ESCAPE);
    PressUntil(SDLK_UP, [] { return On(g_Menu.mainStartButton); }, "Start");
}

void OptionScreens()
{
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
}

void SingleGameSetup()
{
    PressUntil(SDLK_UP, [] { return On(g_Menu.mainStartButton); }, "Start");
    Keys(SDLK_RETURN);
    ExpectScreen(g_Menu.teamSelectMenu, "the team screen");
    Shot("team_select");
    Then([] {
        PushKeyEvent(SDLK_RETURN);
        PushKeyEvent(SDLK_e);
    });
    Shot("team_select_ready");
    Keys(SDLK_RETURN);
    ExpectScreen(g_Menu.matchSetupMenu, "the match setup");
    Shot("match_setup");
    Keys(SDLK_UP, 2); // "Filters"
    Keys(SDLK_RETURN);
    Shot("filter_list");
    Keys(SDLK_ESCAPE);
    Keys(SDLK_DOWN); // "Thumbs"
    Keys(SDLK_RETURN);
    ExpectScreen(g_Menu.mapBrowserMenu, "the map browser");
    Shot("map_browser");
    Keys(SDLK_ESCAPE);
    PressUntil(SDLK_DOWN, [] { return On(g_Menu.setupModeField); }, "Mode");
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
        Then([expected] { ASSERT_EQ(g_Menu.currentMenu, &g_Menu.modeSettingsMenus[expected]); });
        Shot(m.name);
        Keys(SDLK_ESCAPE);
        Keys(SDLK_LEFT);
        Keys(SDLK_UP); // "Mode"
    }
    // Back through the team screen, where the players are still ready: the
    // first Cancel there takes the first player's ready mark back.
    PressUntil(SDLK_ESCAPE, [] { return g_Menu.currentMenu == &g_Menu.mainMenu; }, "the main menu");
}

void TournamentGame()
{
    Then([] { g_matchFrameHook = WonByTeamZero; });
    ChooseMatchAndTeams([] { return int16_t(2); }, "Tournament 2");
    ExpectScreen(g_Menu.matchSetupMenu, "the tournament's match setup");
    PressUntil(SDLK_UP, [] { return On(g_Menu.setupStartButton); }, "Start");
    Keys(SDLK_RETURN); // one match, won by team 0
    WaitFor([] { return script.matchEntries == 1 && g_Menu.currentMenu == &g_Menu.tournamentScoreboardMenu; },
            "the standings after the match");
    Add(script, SWIRL_FRAMES, Idle()); // the won game's marker swirls into its place
    Shot("scoreboard");
    Keys(SDLK_RETURN); // "Next": the second game's setup
    ExpectScreen(g_Menu.matchSetupMenu, "the tournament's match setup");
    Keys(SDLK_ESCAPE);
    Shot("exit_tournament_dialog");
    Keys(SDLK_LEFT);
    Keys(SDLK_RETURN); // "Yes"
    ExpectScreen(g_Menu.mainMenu, "the main menu");
}

void GrandTourStops()
{
    ChooseMatchAndTeams(GrandTour, "the Grand tour");
    ExpectScreen(g_Menu.tourStopMenu, "the tour stop");
    Shot("tour_stop");
    Keys(SDLK_ESCAPE);
    Shot("exit_tour_dialog");
    Keys(SDLK_RETURN); // "No"
    // Stops 1 and 2 end on the scoreboard, stop 3 with the wheel.
    for (int stop = 1; stop <= 3; stop++) {
        ExpectScreen(g_Menu.tourStopMenu, "the tour stop");
        Keys(SDLK_RETURN);
        WaitFor([stop] {
            return script.matchEntries == 1 + stop &&
                   (g_Menu.currentMenu == &g_Menu.tournamentScoreboardMenu ||
                    g_Menu.currentMenu == &g_Menu.bonusWheelMenu);
        }, "the standings or the wheel after the stop");
        if (stop == 1)
            Shot("scoreboard_tour");
        if (stop < 3) {
            Keys(SDLK_RETURN); // "Next"
            continue;
        }
        ExpectScreen(g_Menu.bonusWheelMenu, "the bonus wheel");
        WaitFor([] { return g_Menu.bonusWheel->hasStopped; }, "the wheel to stop");
        Shot("bonus_wheel");
        Keys(SDLK_RETURN); // "Continue": the standings
        Keys(SDLK_RETURN); // "Next": stop 4
    }
    ExpectScreen(g_Menu.tourStopMenu, "the tour stop");
    Keys(SDLK_ESCAPE);
    Keys(SDLK_LEFT);
    Keys(SDLK_RETURN); // "Yes"
    ExpectScreen(g_Menu.mainMenu, "the main menu");
}

void BuildRoad()
{
    script = Script();
    shotNames.clear();
    MainAndControls();
    OptionScreens();
    SingleGameSetup();
    TournamentGame();
    GrandTourStops();
}

TEST(ScreenShotsInCopy, EveryScreenByKeys)
{
    SKIP_UNLESS_IN_DATA_COPY();
    menushots::UseWindowIfAsked();
    gfx_setvideomodesetter(Windowed);
    BuildRoad();
    EXPECT_EQ(RunGameWith(script), 0);
    EXPECT_EQ(script.next, script.steps.size());
}

TEST(ScreenShots, HeadlessRoad)
{
    menushots::RunHeadless("ScreenShotsInCopy.EveryScreenByKeys");
}

// The window pictures side by side, in road order, as the player saw them.
void MakeContactSheet(const std::vector<std::string> &files)
{
    const std::string dir = testsupport::ScreenshotDir();
    std::vector<std::string> argv = {"/usr/bin/montage"};
    for (const std::string &file : files)
        argv.push_back(dir + "/" + file + "_window.png");
    const std::string sheet = dir + "/screen_contact_sheet.png";
    for (const char *arg : {"-tile", "6x", "-geometry", "+4+4", "-background", "#202020"})
        argv.push_back(arg);
    argv.push_back(sheet);
    testsupport::ProcessOptions options;
    options.timeoutMs = 60000;
    const testsupport::ProcessResult r = testsupport::RunProcess(argv, options);
    EXPECT_EQ(r.exitStatus, 0) << r.out << r.err;
    EXPECT_FALSE(testsupport::ReadFile(sheet).empty()) << sheet;
}

TEST(ScreenShots, InARealWindowWithAContactSheet)
{
    BuildRoad();
    std::vector<std::string> files;
    for (const std::string &name : shotNames)
        files.push_back("screen_" + name);
    menushots::RunInWindow("ScreenShotsInCopy.EveryScreenByKeys", files);
    if (HasFatalFailure() || IsSkipped())
        return;
    MakeContactSheet(files);
}

} // namespace
