// Leaving the program before the menu: the player closes the window or
// presses Alt+F4 at the splash screen (a normal end, status 0), or an image
// the splash screen cannot do without is missing (an error, non-zero).

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "app/startup.h"
#include "content/content_fixture.h"
#include "content/loading_testkit.h"
#include "engine/gfx.h"
#include "engine/global.h"

namespace {

using namespace loadingtest;

const std::string EXIT_BLOCK = "\n---------------- EXIT DURING LOADING ----------------\n";
const std::string READY_LINE = "\n---------------- ready, steady, go! ----------------\n";
const std::string SHUTDOWN_LINE = "\n---------------- shutdown ----------------\n";

bool Exists(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

struct StartUpRun {
    int status = -1;
    int fullscreen = -1;
    int modesKept = -1;
    bool savedOptions = false;
    std::string out;
};

// Starts the program in a child process. Before loading, `beforeLoading`
// gets each frame's round; once everything is loaded `inCredits` does.
StartUpRun RunStartUp(std::function<void(int)> beforeLoading, std::function<void(int)> inCredits)
{
    static std::function<void(int)> early, late;
    early = std::move(beforeLoading);
    late = std::move(inCredits);

    // The menu saves into the data tree: run in a copy of it. The catalogues
    // hold paths relative to the working folder, so they lead there too.
    DataCopy copy;
    EXPECT_TRUE(copy.ok);
    contenttest::ChildResult child = contenttest::RunInChild([&copy] {
        if (chdir(copy.root.c_str()) != 0)
            _exit(1);
        setenv("PWD", copy.home.c_str(), 1);
        InstallHook([](int round) { (spr_abovearrows.getSurface() ? late : early)(round); });
        int status = GameMain();
        printf("\nRESULT %d %d %d\n", status, game_values.fullscreen ? 1 : 0, gamemodes[0] ? 1 : 0);
        fflush(stdout);
        _exit(0);
    });

    StartUpRun run;
    run.out = child.out;
    run.savedOptions = Exists(copy.home + "/options.bin");
    std::string::size_type at = child.out.rfind("\nRESULT ");
    if (at != std::string::npos)
        sscanf(child.out.c_str() + at, "\nRESULT %d %d %d", &run.status, &run.fullscreen, &run.modesKept);
    return run;
}

void Nothing(int) {}

TEST(ExitDuringLoading, PlayerLeavesFromTheSplashScreen)
{
    struct Case {
        const char *name;
        std::function<void(int)> beforeLoading, inCredits;
    } cases[] = {
        {"window closed during the logo", [](int) { PushQuit(); }, Nothing},
        {"Alt+F4 during the logo", [](int) { PushKey(SDLK_F4, KMOD_LALT); }, Nothing},
        {"window closed in the credits", [](int) { PushKey(SDLK_RETURN); }, [](int) { PushQuit(); }},
        {"right Alt+F4 in the credits", [](int) { PushKey(SDLK_RETURN); },
         [](int) { PushKey(SDLK_F4, KMOD_RALT); }},
    };
    for (const Case &c : cases) {
        StartUpRun run = RunStartUp(c.beforeLoading, c.inCredits);
        EXPECT_EQ(run.status, 0) << c.name << "\n" << run.out;
        EXPECT_NE(run.out.find(EXIT_BLOCK), std::string::npos) << c.name;
        EXPECT_EQ(run.out.find(READY_LINE), std::string::npos) << c.name;
        EXPECT_EQ(run.out.find(SHUTDOWN_LINE), std::string::npos) << c.name;
        // The menu never ran, so nothing was saved; the modes stay.
        EXPECT_FALSE(run.savedOptions) << c.name;
        EXPECT_EQ(run.modesKept, 1) << c.name;
    }
}

TEST(ExitDuringLoading, KeysThatDoNotLeave)
{
    struct Case {
        const char *name;
        std::function<void(int)> beforeLoading;
        int fullscreen;
    } cases[] = {
        // F4 alone is no exit; Return then skips the logo.
        {"F4 without Alt", [](int round) { PushKey(round == 1 ? SDLK_F4 : SDLK_RETURN); }, 1},
        // Alt+Return toggles the screen mode and also counts as Select.
        {"Alt+Return", [](int round) { PushKey(SDLK_RETURN, round == 1 ? KMOD_LALT : KMOD_NONE); }, 0},
    };
    for (const Case &c : cases) {
        StartUpRun run = RunStartUp(c.beforeLoading, [](int) { PushKey(SDLK_RETURN); });
        EXPECT_EQ(run.status, 0) << c.name << "\n" << run.out;
        EXPECT_EQ(run.out.find(EXIT_BLOCK), std::string::npos) << c.name;
        EXPECT_NE(run.out.find(READY_LINE), std::string::npos) << c.name;
        EXPECT_EQ(run.fullscreen, c.fullscreen) << c.name;
        EXPECT_TRUE(run.savedOptions) << c.name;
    }
}

// ---- Essential images missing ----

constexpr const char *QUIT_ROUND_ENV = "BRAWLBIT_QUIT_ROUND";

TEST(ExitDuringLoading, MissingEssentialImageEndsWithAnErrorAfterAKey)
{
    struct Case {
        const char *file;       // below the Classic graphics pack
        int quitRound;          // a window-close request pushed in this round is ignored by the wait
        const char *notReached; // a file that start-up never gets to
    } cases[] = {
        {"menu/splash_kitehaus.png", 1, "menu/splash_credits.png"},
        {"menu/splash_credits.png", 1, "menu/menu_shade.png"},
        {"menu/menu_font_small.png", 1, "menu/menu_background.png"},
        {"menu/menu_brx.png", 1, "menu/menu_version.png"},
        // Found missing behind the loading frame, which Return skips to.
        {"backgrounds/Land_Classic.png", 2, "sfx/packs/"},
    };
    for (const Case &c : cases) {
        DataCopy copy;
        ASSERT_TRUE(copy.ok);
        ASSERT_TRUE(copy.Remove(std::string("gfx/packs/Classic/") + c.file)) << c.file;
        testsupport::ProcessResult r = copy.Run("ExitDuringLoadingInCopy.EssentialImageMissing",
                                                {std::string(QUIT_ROUND_ENV) + "=" + std::to_string(c.quitRound)});
        EXPECT_TRUE(InnerTestPassed(r)) << c.file << "\n" << r.out << r.err;
        EXPECT_NE(r.out.find(std::string("data/gfx/packs/Classic/") + c.file), std::string::npos) << c.file;
        EXPECT_EQ(r.out.find(c.notReached), std::string::npos) << c.file << " then " << c.notReached;
    }
}

TEST(ExitDuringLoadingInCopy, EssentialImageMissing)
{
    SKIP_UNLESS_IN_DATA_COPY();
    static int quitRound;
    quitRound = atoi(getenv(QUIT_ROUND_ENV) ? getenv(QUIT_ROUND_ENV) : "1");
    InstallHook([](int round) {
        if (round == quitRound)
            PushQuit();
        else
            PushKey(SDLK_RETURN);
    });
    testing::internal::CaptureStdout();
    int status = GameMain();
    std::string out = testing::internal::GetCapturedStdout();
    RemoveHook();
    printf("%s", out.c_str()); // for the outer test to read

    EXPECT_NE(status, 0);
    EXPECT_NE(out.find(EXIT_BLOCK), std::string::npos);
    EXPECT_EQ(out.find(READY_LINE), std::string::npos);
    // The close request did not end the wait; the key after it did.
    EXPECT_EQ(HookRounds(), quitRound + 1);
    EXPECT_TRUE(g_fLoadMessages);
}

} // namespace
