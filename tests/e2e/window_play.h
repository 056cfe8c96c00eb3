#pragma once
// The outside half of the real-window tests: a private X server, a copy of
// the data tree, the inside half of a test running the whole program in it
// (see screen_log.h), and a player at the keyboard: xdotool key presses,
// each followed by a wait until the screen log shows what the key should
// have brought, and screenshots of the window for a person to look at
// (<build>/screenshots/<prefix>_<nn>_<name>.png).

#include <atomic>
#include <chrono>
#include <cstdio>
#include <initializer_list>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "content/loading_testkit.h"
#include "support/process_runner.h"
#include "support/xserver.h"

// The outside half is skipped where the X tools are missing.
#define SKIP_WITHOUT_X_TOOLS()                                                                     \
    if (!testsupport::MissingXTool().empty())                                                      \
    GTEST_SKIP() << testsupport::MissingXTool() << " is missing (scripts/setup installs it)"

namespace windowplay {

// Long enough for a slow start under the sanitizers on a busy machine.
constexpr int SCREEN_WAIT_MS = 60000;
constexpr int POLL_MS = 50;
constexpr int CREDITS_RETRY_MS = 15000;

class WindowPlay
{
  public:
    explicit WindowPlay(const std::string &shotPrefix) : prefix(shotPrefix) {}
    ~WindowPlay()
    {
        if (game.joinable())
            game.join();
    }
    WindowPlay(const WindowPlay &) = delete;
    WindowPlay &operator=(const WindowPlay &) = delete;

    bool Ready() const { return x.ready && copy.ok; }

    // Starts the inside half, `innerTest` of this binary, in the copy.
    void Start(const std::string &innerTest, int timeoutMs)
    {
        game = std::thread([this, innerTest, timeoutMs] {
            result = copy.Run(innerTest, {"DISPLAY=" + x.display}, timeoutMs);
            ended = true;
        });
    }

    // Waits for the inside half to end; its outcome.
    const testsupport::ProcessResult &Finish()
    {
        if (game.joinable())
            game.join();
        return result;
    }

    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        std::istringstream in(testsupport::ReadFile(copy.home + "/screens.log"));
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    std::string Last() const
    {
        const std::vector<std::string> lines = Lines();
        return lines.empty() ? std::string() : lines.back();
    }

    static bool HasAll(const std::string &line, const std::vector<std::string> &words)
    {
        const std::string padded = " " + line + " ";
        for (const std::string &w : words)
            if (padded.find(" " + w + " ") == std::string::npos)
                return false;
        return true;
    }

    // Waits for a log line from line `from` on holding every word; true when
    // one came, and the next wait starts after it.
    bool WaitFor(std::initializer_list<std::string> words, int timeoutMs = SCREEN_WAIT_MS)
    {
        for (int waited = 0; waited <= timeoutMs; waited += POLL_MS) {
            const std::vector<std::string> lines = Lines();
            for (size_t i = cursor; i < lines.size(); i++) {
                if (HasAll(lines[i], words)) {
                    cursor = i + 1;
                    matched = lines[i];
                    return true;
                }
            }
            if (ended)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(POLL_MS));
        }
        ADD_FAILURE() << "the screen never showed: " << Joined(words) << "\nlast: " << Last();
        return false;
    }

    // One key press (an xdotool key name), then the wait for its result.
    bool Press(const std::string &key, std::initializer_list<std::string> words, int timeoutMs = SCREEN_WAIT_MS)
    {
        cursor = Lines().size();
        Key(key);
        return WaitFor(words, timeoutMs);
    }

    // Presses again every `retryMs` while the screen does not answer (a
    // screen that still animates may not take keys yet) with a line holding
    // every word of one of `answers`.
    bool PressUntil(const std::string &key, std::vector<std::vector<std::string>> answers, int retryMs = 5000,
                    int timeoutMs = SCREEN_WAIT_MS)
    {
        cursor = Lines().size();
        for (int waited = 0; waited < timeoutMs && !ended; waited += retryMs) {
            Key(key);
            for (int t = 0; t < retryMs; t += POLL_MS) {
                const std::vector<std::string> lines = Lines();
                for (size_t i = cursor; i < lines.size(); i++)
                    for (const std::vector<std::string> &words : answers)
                        if (HasAll(lines[i], words)) {
                            cursor = i + 1;
                            matched = lines[i];
                            return true;
                        }
                std::this_thread::sleep_for(std::chrono::milliseconds(POLL_MS));
            }
        }
        ADD_FAILURE() << "no answer to " << key << ": " << Joined(answers.front()) << "\nlast: " << Last();
        return false;
    }

    // On the match setup showing Classic: the "Mode" field stepped right to
    // mode `mode`, and back up to "Start".
    bool ChooseMode(int mode)
    {
        Press("Down", {"menu=setup", "focus=1"});
        Press("Return", {"modify=1"});
        for (int m = 1; m <= mode; m++)
            Press("Right", {"mode=" + std::to_string(m)});
        Press("Return", {"modify=0"});
        return Press("Up", {"focus=0"});
    }

    // On the main menu: the "Match" field stepped once with `key` to the
    // match type the words name, and back up to "Start".
    void ChooseMatch(const std::string &key, std::initializer_list<std::string> words)
    {
        Press("Down", {"focus=1"});
        Press("Down", {"focus=2"});
        Press("Return", {"modify=1"});
        Press(key, words);
        Press("Return", {"modify=0"});
        Shot("main_menu");
        Press("Up", {"focus=1"});
        Press("Up", {"focus=0"});
    }

    // "Start" on the main menu, player 1 ready on the team screen (the bots
    // are), "Continue" to the screen the words name.
    bool ThroughTeamScreen(std::initializer_list<std::string> words)
    {
        Press("Return", {"menu=teams", "ready=0111"});
        Shot("team_selection");
        Press("Return", {"menu=teams", "ready=1111"});
        return Press("Return", words);
    }

    // From the scoreboard naming the winner: the bonus wheel when the
    // settings bring it, then the main menu.
    void WinnerToMainMenu()
    {
        if (PressUntil("Return", {{"menu=wheel"}, {"menu=main"}}) && HasAll(matched, {"menu=wheel"}) &&
            WaitFor({"wheel=stopped"})) {
            Shot("bonus_wheel");
            PressUntil("Return", {{"menu=main"}});
        }
        Pause(500);
        Shot("main_menu_again");
    }

    // Leaves the program (Alt+F4, from a menu or a match); whether the
    // inside half passed.
    bool Leave()
    {
        Key("alt+F4");
        const testsupport::ProcessResult &r = Finish();
        EXPECT_TRUE(loadingtest::InnerTestPassed(r)) << r.out << r.err;
        return loadingtest::InnerTestPassed(r);
    }

    // Plays the games of a tournament or tour from the screen that starts
    // the next game (`startScreen`, "menu=setup" or "menu=tourstop") until
    // the scoreboard names a winner; shots of each match, result and
    // scoreboard. The number of games played, or -1 on a failed wait.
    int PlayGamesToTheWinner(const std::string &startScreen, int matchWaitMs, int maxGames)
    {
        for (int game = 1; game <= maxGames; game++) {
            const std::string n = std::to_string(game);
            if (!Press("Return", {"match=start"}))
                return -1;
            if (WaitFor({"match=running"}))
                Shot("game" + n + "_match");
            if (!WaitFor({"match=over"}, matchWaitMs))
                return -1;
            Pause(1500);
            Shot("game" + n + "_result");
            if (!PressUntil("Return", {{"menu=scoreboard"}}))
                return -1;
            Pause(2000);
            Shot("game" + n + "_scoreboard");
            if (!HasAll(matched, {"winner=-1"}))
                return game;
            if (!PressUntil("Return", {{startScreen}}))
                return -1;
            Shot("game" + n + "_next");
        }
        ADD_FAILURE() << "no winner after " << maxGames << " games";
        return -1;
    }

    void Key(const std::string &key) { X({"/usr/bin/xdotool", "key", key}); }

    // Lets a screen settle (fades, a wheel's first turn) before a shot.
    static void Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

    // A picture of the window's 320 x 240 frame.
    void Shot(const std::string &name)
    {
        char file[64];
        std::snprintf(file, sizeof(file), "%s_%02d_%s.png", prefix.c_str(), ++shots, name.c_str());
        const std::string path = testsupport::ScreenshotDir() + "/" + file;
        X({"/usr/bin/import", "-window", "root", "-crop", "320x240+0+0", "+repage", path});
        EXPECT_EQ(testsupport::ReadFile(path).substr(1, 3), "PNG") << path;
    }

    testsupport::ProcessResult X(const std::vector<std::string> &argv) const
    {
        testsupport::ProcessOptions options;
        options.env = {"DISPLAY=" + x.display};
        options.timeoutMs = 20000;
        return testsupport::RunProcess(argv, options);
    }

    // From the first splash frame to the main menu: Return skips the logo,
    // the loading runs, Return leaves the credits.
    bool ToMainMenu()
    {
        if (!WaitFor({"splash"}))
            return false;
        X({"/usr/bin/xdotool", "mousemove", "10", "10"}); // keyboard focus follows the pointer
        Shot("splash");
        if (!Press("Return", {"credits"}))
            return false;
        Pause(500);
        Shot("credits");
        // The credits wait for a key; should the press be lost, another.
        return PressUntil("Return", {{"menu=main"}}, CREDITS_RETRY_MS);
    }

    testsupport::XServer x;
    loadingtest::DataCopy copy;
    std::string matched; // the line the last wait found

  private:
    static std::string Joined(const std::vector<std::string> &words)
    {
        std::string all;
        for (const std::string &w : words)
            all += w + " ";
        return all;
    }

    std::string prefix;
    std::thread game;
    testsupport::ProcessResult result;
    std::atomic<bool> ended{false};
    size_t cursor = 0;
    int shots = 0;
};

} // namespace windowplay
