// The menu loop in the real program: leaving it, its own keys, the banner,
// what a match start loads once, and what a save writes.

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "content/contentlists.h"
#include "content/loading_testkit.h"
#include "engine/gfx.h"
#include "engine/options.h"
#include "engine/sfx.h"
#include "menu/menu_rig.h"
#include "support/process_runner.h"

namespace {

using loadingtest::DataCopy;
using loadingtest::InnerTestPassed;
using namespace menurig;

// Steps of the single inner test that this process runs.
Script script;

Menu &M()
{
    return g_Menu;
}

void Then(std::function<void()> action)
{
    script.steps.push_back(Do(std::move(action)));
}

// Stops after "Continue" without checking the screen; each caller checks where the walk ended.
void WalkToMatchSetup()
{
    script.steps.push_back(Key(SDLK_RETURN));
    Then([] {
        PushKeyEvent(SDLK_RETURN);
        PushKeyEvent(SDLK_e);
    });
    script.steps.push_back(Key(SDLK_RETURN));
}

bool Exists(const std::string &path)
{
    // True when stat succeeds, so a directory at the path counts as existing.
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

std::string Home()
{
    // The home is taken from PWD, and options.bin is expected there.
    return getenv("PWD");
}

// ---- Leaving: closing the window or Alt+F4 saves and ends with state 3 ----

enum class Screen { main, matchSetup, controls };

// Walks to the screen, then leaves it by Alt+F4 or a quit event. The run must end in
// gamestate_quit, having written an options.bin of exactly OPTIONS_FILE_SIZE bytes.
void LeaveFrom(Screen screen, bool altF4)
{
    UI_Menu *expected = &M().mainMenu;
    if (screen == Screen::matchSetup) {
        WalkToMatchSetup();
        expected = &M().matchSetupMenu;
    } else if (screen == Screen::controls) {
        // From "Start", Up wraps to "Exit", which is last, and a second Up reaches "Controls".
        script.steps.push_back(Key(SDLK_UP)); // "Exit"
        script.steps.push_back(Key(SDLK_UP)); // "Controls"
        script.steps.push_back(Key(SDLK_RETURN));
        expected = &M().playerControlsMenu;
    }
    // Static, so the step below reads it without capturing it.
    static UI_Menu *where;
    where = expected;
    Then([altF4] {
        EXPECT_EQ(M().currentMenu, where);
        // Before leaving there is no options.bin, so the size check after the run shows that
        // leaving wrote it.
        EXPECT_FALSE(Exists(Home() + "/options.bin"));
        if (altF4)
            PushKeyEvent(SDLK_F4, KMOD_LALT);
        else
            loadingtest::PushQuit();
    });
    // The end of the run is left to the quit that the last step pushes.
    script.closeWhenDone = false;
    EXPECT_EQ(RunGameWith(script), 0);
    EXPECT_EQ(script.next, script.steps.size());
    EXPECT_EQ(game_values.gameState, gamestate_quit);
    EXPECT_EQ(testsupport::ReadFile(Home() + "/options.bin").size(), OPTIONS_FILE_SIZE);
}

TEST(MenuLoopInCopy, CloseOnMainMenu) { SKIP_UNLESS_IN_DATA_COPY(); LeaveFrom(Screen::main, false); }
TEST(MenuLoopInCopy, CloseOnMatchSetup) { SKIP_UNLESS_IN_DATA_COPY(); LeaveFrom(Screen::matchSetup, false); }
TEST(MenuLoopInCopy, CloseOnControls) { SKIP_UNLESS_IN_DATA_COPY(); LeaveFrom(Screen::controls, false); }
TEST(MenuLoopInCopy, AltF4OnMainMenu) { SKIP_UNLESS_IN_DATA_COPY(); LeaveFrom(Screen::main, true); }
TEST(MenuLoopInCopy, AltF4OnMatchSetup) { SKIP_UNLESS_IN_DATA_COPY(); LeaveFrom(Screen::matchSetup, true); }

// ---- Alt+Enter, F1 and the banner ----

std::string BottomRows()
{
    // Copies the bytes of the bottom 24 rows, pitch padding included, with the surface locked
    // while it is read.
    const int rows = 24;
    SDL_LockSurface(screen);
    const char *pixels = static_cast<const char *>(screen->pixels) + (screen->h - rows) * screen->pitch;
    std::string copy(pixels, static_cast<size_t>(rows * screen->pitch));
    SDL_UnlockSurface(screen);
    return copy;
}

TEST(MenuLoopInCopy, OwnKeysAndTheBanner)
{
    SKIP_UNLESS_IN_DATA_COPY();
    static bool fullscreenBefore;
    static std::string bottomBefore;
    static int bannerStart;
    Then([] {
        fullscreenBefore = game_values.fullscreen;
        // Alt+Return toggles fullscreen but keeps drawing on the same surface, and the Return must
        // not reach "Start".
        PushKeyEvent(SDLK_RETURN, KMOD_LALT);
    });
    Then([] {
        EXPECT_NE(game_values.fullscreen, fullscreenBefore);
        EXPECT_EQ(screen, blitdest);
        EXPECT_EQ(M().currentMenu, &M().mainMenu); // Return did not reach "Start"
        EXPECT_FALSE(game_values.showFrameRate);
        bottomBefore = BottomRows();
        PushKeyEvent(SDLK_F1);
    });
    Then([] {
        EXPECT_TRUE(game_values.showFrameRate);
        EXPECT_NE(BottomRows(), bottomBefore); // the frame-rate line
        PushKeyEvent(SDLK_F1);
    });
    Then([] {
        EXPECT_FALSE(game_values.showFrameRate);
        // A banner for 120 drawn frames, across a change of screen.
        M().bannerMessage = banner_no_filtered_maps;
        M().bannerFrames = BANNER_FRAMES;
        bannerStart = script.frames;
        PushKeyEvent(SDLK_RETURN); // to the team screen
    });
    // A step that returns false runs again on the next frame. It keeps checking the banner until
    // BANNER_FRAMES frames have been drawn since it was set, then checks that it has cleared.
    script.steps.push_back([] {
        const int drawn = script.frames - bannerStart; // frames drawn since it was set
        if (drawn < BANNER_FRAMES) {
            EXPECT_EQ(M().bannerMessage, banner_no_filtered_maps) << drawn;
            return false;
        }
        EXPECT_EQ(M().currentMenu, &M().teamSelectMenu);
        EXPECT_EQ(M().bannerMessage, banner_none);
        EXPECT_EQ(M().bannerFrames, 0);
        return true;
    });
    // Code 16 clears a banner at once.
    Then([] {
        // Jumps straight to the controls menu; the Escape there comes back to the main menu and
        // clears the banner at once.
        M().currentMenu = &M().playerControlsMenu;
        M().playerControlsMenu.ResetMenu();
        M().bannerMessage = banner_tour_error;
        M().bannerFrames = BANNER_FRAMES;
        PushKeyEvent(SDLK_ESCAPE);
    });
    Then([] {
        EXPECT_EQ(M().currentMenu, &M().mainMenu);
        EXPECT_EQ(M().bannerMessage, banner_none);
        EXPECT_EQ(M().bannerFrames, 0);
    });
    EXPECT_EQ(RunGameWith(script), 0);
    EXPECT_EQ(script.next, script.steps.size());
}

// ---- Match start: announcer and pack tracks load once per choice ----

// Starts a match from the hook and takes it back before the fade ends.
void StartAndCancel()
{
    // StartGame does the loading of a match start. Resetting the state and the fade afterwards
    // keeps the menu loop running instead of entering the match.
    M().StartGame();
    game_values.gameState = gamestate_menu;
    game_values.fadeAlpha = 0;
    game_values.fadeStep = 0;
}

TEST(MenuLoopInCopy, AnnouncerAndPackTracksLoadOncePerChoice)
{
    SKIP_UNLESS_IN_DATA_COPY();
    static Mix_Chunk *firstChunk;
    static _Mix_Music *firstResults;
    // The indices of the two announcer files that the outer test writes; -1 until found.
    static int testAnnouncer = -1, otherAnnouncer = -1;
    Then([] {
        ASSERT_GE(announcerlist.items.size(), 2u);
        for (size_t i = 0; i < announcerlist.items.size(); i++) {
            if (announcerlist.items[i].find("Test.txt") != std::string::npos)
                testAnnouncer = static_cast<int>(i);
            else if (announcerlist.items[i].find("Gone.txt") != std::string::npos)
                otherAnnouncer = static_cast<int>(i);
        }
        ASSERT_GE(testAnnouncer, 0);
        ASSERT_GE(otherAnnouncer, 0);
        announcerlist.currentIndex = testAnnouncer;
        StartAndCancel();
        // "[none]" for slots 0..10, a sound for slot 11.
        for (int i = 0; i < 11; i++)
            EXPECT_FALSE(sfx_announcer[i].ready) << i;
        EXPECT_TRUE(sfx_announcer[11].ready);
        EXPECT_TRUE(backgroundmusic[1].loaded);
        EXPECT_TRUE(backgroundmusic[3].loaded);
        EXPECT_TRUE(backgroundmusic[4].loaded);
        firstChunk = sfx_announcer[11].chunk;
        firstResults = backgroundmusic[1].music;
    });
    Then([] {
        // The same chunk and music pointers show that nothing was loaded again.
        StartAndCancel(); // same choices: nothing read again
        EXPECT_EQ(sfx_announcer[11].chunk, firstChunk);
        EXPECT_EQ(backgroundmusic[1].music, firstResults);
        // An announcer file that can no longer be opened: all slots empty.
        ASSERT_EQ(unlink(announcerlist.items[otherAnnouncer].c_str()), 0);
        announcerlist.currentIndex = otherAnnouncer;
        StartAndCancel();
        for (int i = 0; i < 12; i++)
            EXPECT_FALSE(sfx_announcer[i].ready) << i;
        EXPECT_EQ(game_values.loadedAnnouncer, otherAnnouncer);
        // Not tried again while the choice stays.
        ASSERT_TRUE(testsupport::WriteFile(announcerlist.items[otherAnnouncer], "sfx/announcer/brawlbit/fight.wav\n"));
        StartAndCancel();
        EXPECT_FALSE(sfx_announcer[0].ready);
        // After a single game, going back to the main menu changes no music.
        M().tournamentMusicPlaying = false;
        game_values.tournament = false;
        M().ResetTournamentBackToMainMenu();
        EXPECT_EQ(M().currentMenu, &M().mainMenu);
        EXPECT_FALSE(M().tournamentMusicPlaying);
    });
    EXPECT_EQ(RunGameWith(script), 0);
    EXPECT_EQ(script.next, script.steps.size());
}

// ---- A map that cannot be loaded starts no match ----

TEST(MenuLoopInCopy, UnloadableMapStartsNoMatch)
{
    SKIP_UNLESS_IN_DATA_COPY();
    WalkToMatchSetup();
    Then([] {
        ASSERT_EQ(M().currentMenu, &M().matchSetupMenu);
        ASSERT_TRUE(game_values.musicOn);
        ASSERT_TRUE(Mix_PlayingMusic()); // the menu track
        // Deletes the current map's file, with stderr captured so the error can be checked for
        // that path.
        ASSERT_EQ(unlink(maplist.current->second->path.c_str()), 0);
        testing::internal::CaptureStderr();
        PushKeyEvent(SDLK_RETURN); // "Start"
    });
    // Waits for the frame on which the state has left gamestate_match_starting.
    script.steps.push_back([] { return game_values.gameState != gamestate_match_starting; });
    Then([] {
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(maplist.current->second->path), std::string::npos) << err;
        EXPECT_EQ(game_values.gameState, gamestate_menu);
        EXPECT_EQ(game_values.fadeAlpha, 0);
        EXPECT_EQ(game_values.fadeStep, 0);
        EXPECT_EQ(M().currentMenu, &M().matchSetupMenu);
        // The loop was entered once and never returned to the caller.
        EXPECT_EQ(script.menuEntries, 1); // the loop never returned
        EXPECT_TRUE(Mix_PlayingMusic()) << "the start stopped the menu music; it plays again";
    });
    EXPECT_EQ(RunGameWith(script), 0);
    EXPECT_EQ(script.next, script.steps.size());
}

// ---- Random skins: bounded draws ----

TEST(MenuLoopInCopy, RandomSkinWithNoLoadableSkin)
{
    SKIP_UNLESS_IN_DATA_COPY();
    Then([] {
        // With every skin file gone and player 0 on a random skin, StartGame must still end. The
        // skin stays 1 and the message names player 1.
        for (SkinListNode *skin : skinlist.skins)
            ASSERT_EQ(unlink(skin->path.c_str()), 0);
        game_values.playerControl[0] = 1;
        game_values.randomSkin[0] = 1;
        game_values.playerSkin[0] = 1;
        testing::internal::CaptureStdout();
        M().StartGame(); // ends: the draws are bounded
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(game_values.playerSkin[0], 1);
        EXPECT_NE(out.find("No skin could be loaded for player 1"), std::string::npos) << out;
        EXPECT_EQ(game_values.gameState, gamestate_match_starting);
        game_values.gameState = gamestate_menu;
        game_values.fadeAlpha = 0;
        game_values.fadeStep = 0;
    });
    EXPECT_EQ(RunGameWith(script), 0);
    EXPECT_EQ(script.next, script.steps.size());
}

// ---- Saving ----

TEST(MenuLoopInCopy, UnwritableSettingsKeepTheOldFile)
{
    SKIP_UNLESS_IN_DATA_COPY();
    static std::string oldFile;
    Then([] {
        // The old settings, then a save that cannot be written.
        oldFile = testsupport::ReadFile(Home() + "/options.bin");
        ASSERT_EQ(oldFile.size(), OPTIONS_FILE_SIZE);
        // Makes options.bin.tmp a directory, so the save has nowhere to write.
        ASSERT_EQ(mkdir((Home() + "/options.bin.tmp").c_str(), 0755), 0);
        unlink("data/maps/cache/mapsummary.txt"); // the generated tree may hold none
        // Deleting Small.txt means that any filter write would make it reappear.
        ASSERT_EQ(unlink("data/filters/Small.txt"), 0);
        // Flips the volume between 64 and 32, so a save that did get through would differ from the
        // old file.
        game_values.soundVolume = static_cast<int16_t>(game_values.soundVolume == 64 ? 32 : 64);
        testing::internal::CaptureStderr();
        const int written = M().WriteGameOptions();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(written, 0);
        EXPECT_NE(err.find("options.bin"), std::string::npos) << err;
        // Exactly one stderr line, and the old options.bin is kept byte for byte, while the map
        // summary is still written.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_EQ(testsupport::ReadFile(Home() + "/options.bin"), oldFile);
        EXPECT_TRUE(Exists("data/maps/cache/mapsummary.txt"));
        // Filter files are written only after an edit.
        EXPECT_FALSE(Exists("data/filters/Small.txt"));
        rmdir((Home() + "/options.bin.tmp").c_str());
    });
    EXPECT_EQ(RunGameWith(script), 0);
    EXPECT_EQ(script.next, script.steps.size());
}

// ---- Outer tests ----

class MenuLoop : public testing::TestWithParam<const char *>
{
};

TEST_P(MenuLoop, InTheRealProgram)
{
    DataCopy copy;
    ASSERT_TRUE(copy.ok);
    const std::string name = GetParam();
    if (name == "AnnouncerAndPackTracksLoadOncePerChoice") {
        std::string text;
        // Eleven "[none]" lines and then a sound, all ended by CR LF: slots 0 to 10 stay empty and
        // slot 11 gets the sound.
        for (int i = 0; i < 11; i++)
            text += "[none]\r\n";
        text += "sfx/announcer/brawlbit/fight.wav\r\n";
        ASSERT_TRUE(testsupport::WriteFile(copy.Data("sfx/announcer/Test.txt"), text));
        ASSERT_TRUE(testsupport::WriteFile(copy.Data("sfx/announcer/Gone.txt"), "sfx/announcer/brawlbit/fight.wav\n"));
    }
    // An old settings file of exactly OPTIONS_FILE_SIZE bytes, for the inner test to compare
    // against after the failed save.
    if (name == "UnwritableSettingsKeepTheOldFile")
        ASSERT_TRUE(testsupport::WriteFile(copy.home + "/options.bin", std::string(OPTIONS_FILE_SIZE, '\0')));
    testsupport::ProcessResult r = copy.Run("MenuLoopInCopy." + name);
    EXPECT_TRUE(InnerTestPassed(r)) << r.out << r.err;
}

// Each name selects the inner test MenuLoopInCopy.<name> and is also the test's suffix.
INSTANTIATE_TEST_SUITE_P(Cases, MenuLoop,
                         testing::Values("CloseOnMainMenu", "CloseOnMatchSetup", "CloseOnControls", "AltF4OnMainMenu",
                                         "AltF4OnMatchSetup", "OwnKeysAndTheBanner",
                                         "AnnouncerAndPackTracksLoadOncePerChoice", "RandomSkinWithNoLoadableSkin", "UnloadableMapStartsNoMatch",
                                         "UnwritableSettingsKeepTheOldFile"),
                         [](const testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

} // namespace
