// The menu's actions in the real program: each scenario starts the whole
// game in a private data copy and walks the menu with keys (and, where a
// control's own keys are not the point, with the code the control reports).

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/contentlists.h"
#include "content/loading_testkit.h"
#include "engine/options.h"
#include "engine/path.h"
#include "match/gamemode.h"
#include "menu/menu_rig.h"
#include "support/stored_options.h"
#include "ui/mi_button.h"
#include "ui/mi_image.h"
#include "ui/mi_imageselectfield.h"
#include "ui/mi_mapfield.h"
#include "ui/mi_mapfilterscroll.h"
#include "ui/mi_selectfield.h"
#include "ui/mi_text.h"

namespace {

using loadingtest::DataCopy;
using loadingtest::InnerTestPassed;
using namespace menurig;

// The shortValue of the "Unlimited" goal item in a select field, and the value a stored goal holds
// for it.
constexpr int16_t UNLIMITED = -1;

// Steps shared by the inner tests. Each outer run starts one process with only one inner test
// selected, so the steps added here belong to that scenario alone.
Script script;

Menu &M()
{
    return g_Menu;
}

// The control that has the menu's focus.
UI_Control *Current(UI_Menu &menu)
{
    return menu.currentControl;
}

// "Start" on the main menu, both players ready, "Continue": the match setup.
void WalkToMatchSetup()
{
    script.steps.push_back(Key(SDLK_RETURN));
    script.steps.push_back(Do([] {
        PushKeyEvent(SDLK_RETURN);
        PushKeyEvent(SDLK_e);
    }));
    // "Continue" goes to the match setup. The check that follows is its own step, so a caller that
    // expects some other screen can pop it off.
    script.steps.push_back(Key(SDLK_RETURN));
    script.steps.push_back(Do([] { ASSERT_EQ(M().currentMenu, &M().matchSetupMenu); }));
}

// Adds a step that runs the action once. Most actions end by pushing the keys that the following
// step handles.
void Then(std::function<void()> action)
{
    script.steps.push_back(Do(std::move(action)));
}

// Reports the hidden flag of the first item whose value is UNLIMITED. A field with no such item
// counts as not hidden.
bool UnlimitedHidden(MI_SelectField *field)
{
    for (SF_ListItem *item : field->items)
        if (item->shortValue == UNLIMITED)
            return item->isHidden;
    return false;
}

// ---- Inner tests: run in the copy ----

TEST(MenuActionsInCopy, CancelOnSingleGameSetupOpensTeamSelection)
{
    SKIP_UNLESS_IN_DATA_COPY();
    WalkToMatchSetup();
    script.steps.push_back(Key(SDLK_ESCAPE));
    Then([] { EXPECT_EQ(M().currentMenu, &M().teamSelectMenu); });
    // A return value of 0 together with script.next reaching the step count means that every step
    // ran.
    EXPECT_EQ(RunGameWith(script), 0);
    EXPECT_EQ(script.next, script.steps.size());
}

TEST(MenuActionsInCopy, TournamentExitDialog)
{
    SKIP_UNLESS_IN_DATA_COPY();
    // Main menu: Down twice to "Match", Select, Right to "Tournament 2".
    script.steps.push_back(Key(SDLK_DOWN));
    script.steps.push_back(Key(SDLK_DOWN));
    script.steps.push_back(Key(SDLK_RETURN));
    script.steps.push_back(Key(SDLK_RIGHT));
    script.steps.push_back(Key(SDLK_RETURN));
    // Choosing tournament match type 2 retitles the setup and hides "Unlimited" in every goal
    // field.
    Then([] {
        EXPECT_TRUE(game_values.tournament);
        EXPECT_EQ(game_values.matchType, 2);
        EXPECT_EQ(M().setupTitle->text, "Tournament Game Menu");
        for (MI_SelectField *field : M().setupGoalFields)
            EXPECT_TRUE(UnlimitedHidden(field));
        PushKeyEvent(SDLK_UP); // back to "Start"
    });
    // With the Up pushed at the end of the previous step, two Ups take the focus from "Match" back
    // to "Start".
    script.steps.push_back(Key(SDLK_UP));
    WalkToMatchSetup();
    script.steps.push_back(Key(SDLK_DOWN)); // "Mode"
    // In a tournament, Escape on the setup opens the exit dialog instead of leaving, and the
    // dialog first focuses "No".
    script.steps.push_back(Key(SDLK_ESCAPE));
    Then([] {
        EXPECT_TRUE(M().exitTournamentDialog.frame->isVisible);
        EXPECT_EQ(Current(M().matchSetupMenu), M().exitTournamentDialog.noButton);
        PushKeyEvent(SDLK_ESCAPE); // does nothing while the dialog is open
    });
    Then([] {
        EXPECT_EQ(M().currentMenu, &M().matchSetupMenu);
        EXPECT_EQ(Current(M().matchSetupMenu), M().exitTournamentDialog.noButton);
        PushKeyEvent(SDLK_RETURN); // "No"
    });
    // Closing with "No" hides the dialog, returns the focus to "Mode" and restores the setup's
    // cancel code. The Escape pushed at the end of this step opens the dialog again for the "Yes"
    // path.
    Then([] {
        EXPECT_FALSE(M().exitTournamentDialog.frame->isVisible);
        EXPECT_FALSE(M().exitTournamentDialog.yesButton->isVisible);
        EXPECT_EQ(Current(M().matchSetupMenu), M().setupModeField);
        EXPECT_EQ(M().matchSetupMenu.cancelCode, menucode_leave_match_setup);
        PushKeyEvent(SDLK_ESCAPE);
    });
    // Left moves the dialog's focus from "No" to "Yes".
    script.steps.push_back(Key(SDLK_LEFT));
    Then([] {
        EXPECT_EQ(Current(M().matchSetupMenu), M().exitTournamentDialog.yesButton);
        PushKeyEvent(SDLK_RETURN); // "Yes"
    });
    // "Yes" leaves the tournament for the main menu, with "Start" focused.
    Then([] {
        EXPECT_EQ(M().currentMenu, &M().mainMenu);
        EXPECT_EQ(Current(M().mainMenu), M().mainStartButton);
        // Back to "Single Game": "Unlimited" can be chosen again.
        PushKeyEvent(SDLK_DOWN);
    });
    // Together with the Down pushed before, two Downs go from "Start" to "Match". Return opens the
    // field and Left goes back to the single game.
    script.steps.push_back(Key(SDLK_DOWN));
    script.steps.push_back(Key(SDLK_RETURN));
    script.steps.push_back(Key(SDLK_LEFT));
    Then([] {
        EXPECT_FALSE(game_values.tournament);
        EXPECT_EQ(M().setupTitle->text, "Single Game Menu");
        for (MI_SelectField *field : M().setupGoalFields)
            EXPECT_FALSE(UnlimitedHidden(field));
    });
    EXPECT_EQ(RunGameWith(script), 0);
    EXPECT_EQ(script.next, script.steps.size());
}

TEST(MenuActionsInCopy, ModeChoiceShowsItsGoalFieldAndSettings)
{
    SKIP_UNLESS_IN_DATA_COPY();
    WalkToMatchSetup();
    script.steps.push_back(Key(SDLK_DOWN));   // "Mode"
    script.steps.push_back(Key(SDLK_RETURN)); // changing it
    struct Case {
        int mode;
        bool settings;
    };
    // Modes 6 and 14 have no settings button, while modes 3 and 5 do. The last case, mode 5, is
    // also where the focus checks below take place.
    static const std::vector<Case> cases = {{6, false}, {14, false}, {3, true}, {5, true}};
    for (const Case &c : cases) {
        Then([c] {
            // Puts the field one item before the target so that Right steps onto it through the
            // field's own key handling. For example, mode 6 sets key 5, and Right then gives 6.
            M().setupModeField->SetKey(static_cast<int16_t>(c.mode == 0 ? 1 : c.mode - 1));
            PushKeyEvent(SDLK_RIGHT);
        });
        Then([c] {
            EXPECT_EQ(M().setupModeField->GetShortValue(), c.mode);
            EXPECT_EQ(M().setupSettingsButton->isVisible, c.settings) << "mode " << c.mode;
            EXPECT_EQ(game_values.gameMode, gamemodes[c.mode]);
            // Exactly one goal field is visible: the one for the chosen mode.
            for (int k = 0; k < NUM_GAME_MODES; k++)
                EXPECT_EQ(M().setupGoalFields[k]->isVisible, k == c.mode);
        });
    }
    // Mode 5: Down from "Mode" and Left from "Settings" reach goal field 5.
    script.steps.push_back(Key(SDLK_RETURN));
    // Return ends the change, so the field stays on mode 5 and Down moves into its goal field.
    script.steps.push_back(Key(SDLK_DOWN));
    Then([] {
        EXPECT_EQ(Current(M().matchSetupMenu), M().setupGoalFields[5]);
        PushKeyEvent(SDLK_RIGHT);
    });
    Then([] {
        // Right from goal field 5 reaches "Settings"; the Left that follows is expected to come
        // back to the same field.
        EXPECT_EQ(Current(M().matchSetupMenu), M().setupSettingsButton);
        PushKeyEvent(SDLK_LEFT);
    });
    Then([] { EXPECT_EQ(Current(M().matchSetupMenu), M().setupGoalFields[5]); });
    EXPECT_EQ(RunGameWith(script), 0);
    EXPECT_EQ(script.next, script.steps.size());
}

TEST(MenuActionsInCopy, TourFilesGiveMatchChoicesAndAnUnreadableTourBanner)
{
    SKIP_UNLESS_IN_DATA_COPY();
    Then([] {
        // The outer test writes three tour files for this case. The match field then holds 13
        // items, and its last item carries value 13 and the third tour's name followed by " Tour".
        ASSERT_EQ(tourlist.items.size(), 3u);
        ASSERT_EQ(M().mainMatchField->GetItemCount(), 13u);
        SF_ListItem *last = M().mainMatchField->items.back();
        EXPECT_EQ(last->shortValue, 13);
        EXPECT_EQ(last->label, GetNameFromFileName(tourlist.items[2]) + " Tour");
        PushKeyEvent(SDLK_DOWN);
    });
    script.steps.push_back(Key(SDLK_DOWN));
    script.steps.push_back(Key(SDLK_RETURN));
    script.steps.push_back(Key(SDLK_LEFT)); // wraps to the last tour
    // Return confirms the last tour, match type 13.
    script.steps.push_back(Key(SDLK_RETURN));
    Then([] {
        EXPECT_EQ(game_values.matchType, 13);
        PushKeyEvent(SDLK_UP);
    });
    script.steps.push_back(Key(SDLK_UP)); // back on "Start"
    WalkToMatchSetup(); // its last step fails: a tour does not reach the setup
    // Drops the setup check, because each tour file holds no stop and so the team screen stays
    // open.
    script.steps.pop_back();
    Then([] {
        EXPECT_EQ(M().currentMenu, &M().teamSelectMenu);
        EXPECT_EQ(M().bannerMessage, banner_tour_error);
        // One below BANNER_FRAMES: the banner has been counted down once since it was set.
        EXPECT_EQ(M().bannerFrames, BANNER_FRAMES - 1);
        EXPECT_FALSE(game_values.tour);
    });
    EXPECT_EQ(RunGameWith(script), 0);
    EXPECT_EQ(script.next, script.steps.size());
}

// The automatic filters plus one per filter file. This sizes the flag arrays and bounds the loops
// over mapFilterEnabled.
int FilterCount()
{
    return NUM_AUTO_FILTERS + static_cast<int>(filterslist.items.size());
}

// How many maps pass the given filters; the catalogue is left as it was.
int MapsPassing(const std::vector<int> &filters)
{
    // The current position is saved here and put back at the end, so probing the filters leaves
    // the menu's chosen map where it was.
    const MapList::Position saved = maplist.current;
    // The trailing () value-initialises the array, so every flag starts false.
    std::unique_ptr<bool[]> flags(new bool[FilterCount()]());
    for (int f : filters)
        flags[f] = true;
    maplist.ApplyFilters(flags.get());
    const int passing = maplist.filteredCount;
    // Applying an all-false set brings back the unfiltered catalogue before the position is
    // restored.
    std::unique_ptr<bool[]> none(new bool[FilterCount()]());
    maplist.ApplyFilters(none.get());
    maplist.current = saved;
    return passing;
}

// Clears every enabled flag and then sets only the listed ones. The menu reads these flags when it
// acts on menucode_filters_done.
void EnableOnly(const std::vector<int> &filters)
{
    for (int i = 0; i < FilterCount(); i++)
        game_values.mapFilterEnabled[i] = false;
    for (int f : filters)
        game_values.mapFilterEnabled[f] = true;
}

TEST(MenuActionsInCopy, FiltersThatDropOrKeepTheCurrentMap)
{
    SKIP_UNLESS_IN_DATA_COPY();
    // These are static so that capture-less steps can share them; the first step fills them.
    static std::vector<int> dropping, keeping;
    WalkToMatchSetup();
    script.steps.push_back(Key(SDLK_UP)); // "Thumbs"
    script.steps.push_back(Key(SDLK_UP)); // "Filters"
    script.steps.push_back(Key(SDLK_RETURN));
    Then([] {
        EXPECT_TRUE(M().setupFilterList->isVisible);
        EXPECT_EQ(Current(M().matchSetupMenu), M().setupFilterList);
        // While the list is open, the cancel code is menucode_none, so Escape does not leave the
        // setup.
        EXPECT_EQ(M().matchSetupMenu.cancelCode, menucode_none);
        // Every filter at once leaves no map; some single one leaves a few.
        for (int f = 0; f < FilterCount(); f++)
            dropping.push_back(f);
        // An ASSERT inside a step ends only that step's lambda, not the test function.
        ASSERT_EQ(MapsPassing(dropping), 0);
        // Stops at the first single filter that lets at least one map through.
        for (int f = 0; f < FilterCount() && keeping.empty(); f++)
            if (MapsPassing({f}) > 0)
                keeping.push_back(f);
        ASSERT_FALSE(keeping.empty());
        EnableOnly(dropping);
        // Sends the code directly instead of going through the list's own keys.
        M().ActOnCode(menucode_filters_done);
    });
    Then([] {
        // When no map passes, the banner appears and the list stays open with its focus.
        EXPECT_EQ(M().bannerMessage, banner_no_filtered_maps);
        EXPECT_TRUE(M().setupFilterList->isVisible);
        EXPECT_EQ(Current(M().matchSetupMenu), M().setupFilterList);
        EnableOnly(keeping);
        M().ActOnCode(menucode_filters_done);
    });
    Then([] {
        // When a passing set is accepted, the banner clears and the list closes. The focus goes
        // back to "Filters", the cancel code returns, and the filter icon shows.
        EXPECT_EQ(M().bannerMessage, banner_none);
        EXPECT_FALSE(M().setupFilterList->isVisible);
        EXPECT_EQ(Current(M().matchSetupMenu), M().setupFiltersButton);
        EXPECT_EQ(M().matchSetupMenu.cancelCode, menucode_leave_match_setup);
        EXPECT_EQ(M().setupFilterIcon->isVisible, game_values.mapFilterActive);
        EXPECT_TRUE(M().setupFilterIcon->isVisible);
    });
    EXPECT_EQ(RunGameWith(script), 0);
    EXPECT_EQ(script.next, script.steps.size());
}

TEST(MenuActionsInCopy, ThumbnailPickAndTeamsReadyRestoreTheChoice)
{
    SKIP_UNLESS_IN_DATA_COPY();
    static std::string before;
    WalkToMatchSetup();
    script.steps.push_back(Key(SDLK_UP)); // "Thumbs"
    script.steps.push_back(Do([] {
        // Records the map chosen before the browser opens, so the pick can be shown to change it.
        before = M().chosenMapName;
        PushKeyEvent(SDLK_RETURN);
    }));
    Then([] {
        EXPECT_EQ(M().currentMenu, &M().mapBrowserMenu);
        // Right moves to the next thumbnail, and the Return step picks it.
        PushKeyEvent(SDLK_RIGHT);
    });
    script.steps.push_back(Key(SDLK_RETURN));
    Then([] {
        EXPECT_EQ(M().currentMenu, &M().matchSetupMenu);
        EXPECT_NE(before, M().chosenMapName);
        // The picked map must be the catalogue's current entry and must also show in the map
        // field.
        EXPECT_EQ(std::string(M().chosenMapName), maplist.current->first);
        EXPECT_EQ(std::string(M().setupMapField->mapName), maplist.current->first);
        // Mode 3 and a goal, then away to the team screen.
        M().setupModeField->SetKey(3);
        M().setupModeField->SetValues();
        M().ActOnCode(menucode_mode_changed);
        M().setupGoalFields[3]->SetIndex(2);
        before = M().chosenMapName;
        PushKeyEvent(SDLK_ESCAPE);
    });
    Then([] {
        EXPECT_EQ(M().currentMenu, &M().teamSelectMenu);
        // Something else moves the catalogue and the modes meanwhile.
        maplist.next(false);
        game_values.gameMode = gamemodes[0];
        gamemodes[3]->goal = 999;
        PushKeyEvent(SDLK_RETURN);
        PushKeyEvent(SDLK_e);
    });
    script.steps.push_back(Key(SDLK_RETURN));
    Then([] {
        EXPECT_EQ(M().currentMenu, &M().matchSetupMenu);
        EXPECT_EQ(maplist.current->first, before);
        EXPECT_EQ(std::string(M().setupMapField->mapName), before);
        EXPECT_EQ(game_values.gameMode, gamemodes[3]);
        // The goal is restored from goal item 2's value, which replaces the 999 set above.
        EXPECT_EQ(gamemodes[3]->goal, M().setupGoalFields[3]->items[2]->shortValue);
        EXPECT_TRUE(M().setupGoalFields[3]->isVisible);
    });
    EXPECT_EQ(RunGameWith(script), 0);
    EXPECT_EQ(script.next, script.steps.size());
}

// ---- Goals stored as "Unlimited" ----

constexpr int UNLIMITED_MODES[] = {0, 5, 11, 16};

// The goals a settings file holds, decoded as start-up reads them.
std::vector<int16_t> GoalsIn(const std::vector<uint8_t> &bytes)
{
    // Decodes as start-up does: a default state and NUM_OPTION_GOALS fresh modes, freed through
    // owned and FreeGameStateFilterArrays. The goals are returned in mode order.
    std::unique_ptr<SharedGameState> state(new SharedGameState());
    SetGameStateDefaults(*state, 0, nullptr);
    std::vector<std::unique_ptr<CGameMode>> owned;
    CGameMode *modes[NUM_OPTION_GOALS];
    for (CGameMode *&mode : modes) {
        owned.emplace_back(new CGameMode());
        mode = owned.back().get();
    }
    OptionsListIndices lists{};
    // A file that does not decode as ok fails the test here, while its goals are still returned.
    EXPECT_EQ(DecodeOptions(bytes.data(), bytes.size(), *state, modes, 0, lists), OptionsReadResult::ok);
    FreeGameStateFilterArrays(*state);
    std::vector<int16_t> goals;
    for (CGameMode *mode : modes)
        goals.push_back(mode->goal);
    return goals;
}

// Written by the outer test: defaults, a window, and "Unlimited" for the
// goals of UNLIMITED_MODES (the others 3).
bool StoreUnlimitedGoals(const std::string &home)
{
    // Writes home/options.bin through StoreOptions. Every goal is set to 3 first, then modes 0, 5,
    // 11 and 16 are set to UNLIMITED.
    return testsupport::StoreOptions(home + "/options.bin", [](OptionsMenuValues &menu, OptionsListIndices &) {
        for (int16_t &goal : menu.goals)
            goal = 3;
        for (int k : UNLIMITED_MODES)
            menu.goals[k] = UNLIMITED;
    });
}

// The menus open on the stored goals. A single game keeps them, and closing
// the window saves them unchanged. A tournament set before the menus are
// built hides "Unlimited" as choosing it does: each field left on it steps
// on to the mode's first goal, which becomes the goal and is saved.
void StoredUnlimitedGoalsAtStart(bool tournament)
{
    // Indexed by mode, with only the UNLIMITED_MODES entries filled in. The step may capture it by
    // reference because RunGameWith runs all steps before it returns.
    std::vector<int16_t> shown(NUM_GAME_MODES);
    Then([tournament, &shown] {
        EXPECT_EQ(game_values.tournament, tournament);
        EXPECT_EQ(M().setupTitle->text, tournament ? "Tournament Game Menu" : "Single Game Menu");
        for (MI_SelectField *field : M().setupGoalFields)
            EXPECT_EQ(UnlimitedHidden(field), tournament) << field->title;
        for (int k : UNLIMITED_MODES) {
            MI_SelectField *field = M().setupGoalFields[k];
            ASSERT_NE(field->GetCurrentItem(), nullptr);
            // In a tournament the field has stepped past the hidden "Unlimited" onto its first
            // item. In a single game it stays on UNLIMITED.
            const int16_t expected = tournament ? field->items[0]->shortValue : UNLIMITED;
            EXPECT_EQ(field->GetCurrentItem()->shortValue, expected) << "mode " << k;
            EXPECT_EQ(gamemodes[k]->goal, expected) << "mode " << k;
            shown[k] = expected;
        }
    });
    // For the tournament run, the hook sets match type 3 and tournament mode before the menus are
    // built.
    const int status = tournament ? RunGameWith(script,
                                                [] {
                                                    game_values.matchType = 3;
                                                    game_values.tournament = true;
                                                })
                                  : RunGameWith(script);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(script.next, script.steps.size());
    std::vector<uint8_t> saved;
    // The file saved on closing the window must hold the goals the menu showed, which are
    // UNLIMITED only in the single game.
    ASSERT_TRUE(ReadOptionsFileBytes(OptionsFilePath(), saved));
    const std::vector<int16_t> goals = GoalsIn(saved);
    for (int k : UNLIMITED_MODES) {
        EXPECT_EQ(goals[k], shown[k]) << "mode " << k;
        EXPECT_EQ(goals[k] == UNLIMITED, !tournament) << "mode " << k;
    }
}

TEST(MenuActionsInCopy, StoredUnlimitedGoalsStayInASingleGame)
{
    SKIP_UNLESS_IN_DATA_COPY();
    StoredUnlimitedGoalsAtStart(false);
}

TEST(MenuActionsInCopy, StoredUnlimitedGoalsGiveWayInATournament)
{
    SKIP_UNLESS_IN_DATA_COPY();
    StoredUnlimitedGoalsAtStart(true);
}

// ---- Outer tests: one fresh process in a data copy each ----

struct Scenario {
    const char *name;
    // The number of tour files to write; 0 keeps the copy's own tours directory.
    int tours;
    bool unlimitedGoals = false; // an options.bin with goals stored as "Unlimited"
};

class MenuActions : public testing::TestWithParam<Scenario>
{
};

TEST_P(MenuActions, InTheRealProgram)
{
    DataCopy copy;
    ASSERT_TRUE(copy.ok);
    if (GetParam().tours > 0) {
        // Replaces the tours directory with an empty one, then writes Tour0 to TourN-1. Each holds
        // only a comment and a version line.
        testsupport::RemoveTree(copy.Data("tours")); // only this test's tours
        ASSERT_TRUE(copy.MakeDir("tours"));
        for (int i = 0; i < GetParam().tours; i++)
            ASSERT_TRUE(testsupport::WriteFile(copy.Data("tours/Tour" + std::to_string(i) + ".txt"),
                                               "# a tour without a single stop\n1.7.0.2\n"));
    }
    if (GetParam().unlimitedGoals)
        ASSERT_TRUE(StoreUnlimitedGoals(copy.home));
    // Runs only the named inner test, in a fresh process inside the copy, and shows its output
    // when it fails.
    testsupport::ProcessResult r = copy.Run(std::string("MenuActionsInCopy.") + GetParam().name);
    EXPECT_TRUE(InnerTestPassed(r)) << r.out << r.err;
}

// Each scenario's name becomes its test name's suffix.
INSTANTIATE_TEST_SUITE_P(Scenarios, MenuActions,
                         testing::Values(Scenario{"CancelOnSingleGameSetupOpensTeamSelection", 0},
                                         Scenario{"TournamentExitDialog", 0},
                                         Scenario{"ModeChoiceShowsItsGoalFieldAndSettings", 0},
                                         Scenario{"TourFilesGiveMatchChoicesAndAnUnreadableTourBanner", 3},
                                         Scenario{"FiltersThatDropOrKeepTheCurrentMap", 0},
                                         Scenario{"ThumbnailPickAndTeamsReadyRestoreTheChoice", 0},
                                         Scenario{"StoredUnlimitedGoalsStayInASingleGame", 0, true},
                                         Scenario{"StoredUnlimitedGoalsGiveWayInATournament", 0, true}),
                         [](const testing::TestParamInfo<Scenario> &info) { return std::string(info.param.name); });

} // namespace
