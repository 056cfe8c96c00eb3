// Four bots play a whole tournament and then a whole tour in the real
// program, through the menus as a player would drive them (the "Match"
// field, team selection, match setup or the tour stop panel, the
// scoreboard's "Next", the bonus wheel's "Continue"), back to the main menu.
// The matches are real: the bots play until the mode ends the match, or,
// past a frame limit, the leading team is declared the winner. After every
// match the standings are checked: wins within the tournament's target,
// stops played within the tour, a winner once decided.
//
// Pictures for a person to look at land in <build>/screenshots/soak_*.bmp
// (the 640 x 480 frame) and, when Xvfb and its tools are installed, in
// soak_*_window.png (the real window): the tour stop panel, the scoreboard
// mid-tournament with a marker swirling in, the winner celebrated, the wheel
// spinning and stopped, the tour scoreboard and the tour decided.
//
// CI plays a tournament to 2 wins and a two-stop tour, each match cut at
// 1,500 frames. BRAWLBIT_SOAK_FRAMES=20000 (cut each match at that many
// frames) plays a tournament to 5 wins and the six stops of the "Grand" tour:
//   BRAWLBIT_SOAK_FRAMES=20000 "$PWD/tests/support/run_test.sh" build/test/game \
//       "$PWD/build/test/tests/test_menu_tournament_soak"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "content/contentlists.h"
#include "content/loading_testkit.h"
#include "engine/gfx.h"
#include "engine/path.h"
#include "match/framehook.h"
#include "match/gamemode.h"
#include "menu/menu_rig.h"
#include "player/player.h"
#include "support/soak_kit.h"
#include "support/xserver.h"
#include "ui/mi_bonuswheel.h"
#include "ui/mi_button.h"
#include "ui/mi_playerselect.h"
#include "ui/mi_selectfield.h"
#include "ui/mi_tournamentscoreboard.h"

// Last, for the game window's X id: the X headers define names such as None.
#include <SDL_syswm.h>
#undef None
#undef Bool
#undef Status

namespace {

using loadingtest::DataCopy;
using loadingtest::InnerTestPassed;
using namespace menurig;

constexpr uint32_t CI_MATCH_FRAMES = 1500;
constexpr int16_t CI_TOURNAMENT_WINS = 2, LONG_TOURNAMENT_WINS = 5;
constexpr const char *CI_TOUR = "Soak Run", *LONG_TOUR = "Grand";
// A short tour for CI: a stop without and a stop with the wheel.
constexpr const char *CI_TOUR_TEXT = "1.7.0.2\nMeadow,0,5,1,0,Soak One\nSkyway,4,10,2,1,Soak Two\n";
// More matches than any run can need: a tie records nothing and is
// replayed, but never this often.
constexpr int MAX_MATCHES = 60;
// Frames the results of a match stay up before Escape leaves it.
constexpr uint32_t RESULT_FRAMES = 40;
// Menu frames on a screen before the pictures and the next key.
constexpr int SWIRL_SHOT_FRAME = 30, CELEBRATION_SHOT_FRAME = 60, SCREEN_FRAMES = 70, WHEEL_SHOT_FRAME = 60;

constexpr const char *WINDOW_ENV = "BRAWLBIT_SOAK_WINDOW";

bool LongRun()
{
    return std::getenv("BRAWLBIT_SOAK_FRAMES") != nullptr;
}

Menu &M()
{
    return g_Menu;
}

struct SoakState {
    enum Phase { pickTournament, playTournament, pickTour, playTour, done } phase = pickTournament;
    uint32_t matchFrames = 0;
    int16_t wantedMatchType = 0;
    int matches = 0, cutMatches = 0;
    int tournamentMatches = 0, tourMatches = 0;
    uint32_t gameOverFrame = 0;
    bool gameOverSeen = false;
    UI_Menu *screen = nullptr; // the screen of the previous frame
    int screenFrames = 0;      // frames it has been shown
    bool swirlShot = false, wonShot = false, spinShot = false, stopShot = false, stopPanelShot = false,
         tourBoardShot = false, tourWonShot = false;
};

SoakState soak;
Script script;

void Shot(const char *name)
{
    const std::string base = testsupport::ScreenshotDir() + "/soak_" + name;
    EXPECT_EQ(SDL_SaveBMP(screen, (base + ".bmp").c_str()), 0) << base;
    if (!std::getenv(WINDOW_ENV))
        return;
    // The game's own window, wherever the X server put it.
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    const std::string window = SDL_GetWMInfo(&info) > 0 ? std::to_string(info.info.x11.window) : "root";
    testsupport::ProcessOptions options;
    options.env = {std::string("DISPLAY=") + std::getenv("DISPLAY")};
    const testsupport::ProcessResult shot =
        testsupport::RunProcess({"/usr/bin/import", "-window", window, base + "_window.png"}, options);
    EXPECT_EQ(shot.exitStatus, 0) << shot.out << shot.err;
}

int16_t TourMatchType(const std::string &name)
{
    for (size_t i = 0; i < tourlist.items.size(); i++)
        if (GetNameFromFileName(tourlist.items[i]) == name)
            return static_cast<int16_t>(11 + i);
    ADD_FAILURE() << "no tour " << name;
    return 0;
}

// Each match: ends when its mode ends it, or at the frame limit with the
// leading team declared the winner; Escape leaves the results.
void SoakMatchHook(uint32_t frame)
{
    if (frame == 0) {
        soak.matches++;
        soak.gameOverSeen = false;
        (game_values.tour ? soak.tourMatches : soak.tournamentMatches)++;
    }
    CGameMode *mode = game_values.gameMode;
    if (!mode)
        return;
    if (!mode->gameOver && frame >= soak.matchFrames) {
        CPlayer *leader = mode->GetHighestScorePlayer(true);
        if (leader) {
            mode->DeclareWinner(leader->teamID);
            soak.cutMatches++;
        }
    }
    if (mode->gameOver && !soak.gameOverSeen) {
        soak.gameOverSeen = true;
        soak.gameOverFrame = frame;
    }
    if (soak.gameOverSeen && frame == soak.gameOverFrame + RESULT_FRAMES)
        PushKeyEvent(SDLK_ESCAPE);
}

// What a finished match must leave behind.
void CheckStandings()
{
    const int16_t winner = game_values.tournamentWinner;
    if (game_values.tour) {
        EXPECT_GE(game_values.tourStopCurrent, 0);
        EXPECT_LE(game_values.tourStopCurrent, game_values.tourStopCount);
        EXPECT_EQ(winner != -1, game_values.tourStopCurrent == game_values.tourStopCount);
        for (int t = 0; t < NUM_TEAMS; t++) {
            EXPECT_GE(game_values.tournamentRecords[t].tourPoints, 0) << "team " << t;
            EXPECT_GE(game_values.tournamentRecords[t].winsOrRank, 0) << "team " << t;
            EXPECT_LT(game_values.tournamentRecords[t].winsOrRank, NUM_TEAMS) << "team " << t;
        }
    } else {
        for (int t = 0; t < NUM_TEAMS; t++) {
            const int16_t wins = game_values.tournamentRecords[t].winsOrRank;
            EXPECT_GE(wins, 0) << "team " << t;
            EXPECT_LE(wins, game_values.matchType) << "team " << t;
            EXPECT_EQ(wins == game_values.matchType, winner == t) << "team " << t;
        }
    }
}

// The main menu road to a match type: down to "Match", Right until it
// reads the wanted type, up to "Start" and press it. One key a frame; true
// once "Start" is pressed.
bool DriveMainMenu()
{
    const UI_Control *control = M().currentMenu->currentControl;
    const bool ready = game_values.matchType == soak.wantedMatchType;
    if (control == M().mainStartButton) {
        PushKeyEvent(ready ? SDLK_RETURN : SDLK_DOWN);
        return ready;
    }
    if (control == M().mainMatchField) {
        if (M().mainMatchField->isModifying)
            PushKeyEvent(ready ? SDLK_RETURN : SDLK_RIGHT);
        else
            PushKeyEvent(ready ? SDLK_UP : SDLK_RETURN);
    } else if (control == M().mainPlayersSelect) {
        PushKeyEvent(ready ? SDLK_UP : SDLK_DOWN);
    } else {
        PushKeyEvent(SDLK_UP);
    }
    return false;
}

bool OnScoreboard()
{
    MI_TournamentScoreboard *board = M().tournamentScoreboard;
    const bool decided = board->winnerTeam != -1;
    if (soak.screenFrames == SWIRL_SHOT_FRAME && !decided && !board->isTour && board->swirlTeam >= 0 &&
        !soak.swirlShot) {
        soak.swirlShot = true;
        Shot("scoreboard_swirl");
    }
    if (soak.screenFrames == SWIRL_SHOT_FRAME && board->isTour && !decided && !soak.tourBoardShot) {
        soak.tourBoardShot = true;
        Shot("scoreboard_tour");
    }
    if (soak.screenFrames == CELEBRATION_SHOT_FRAME && decided) {
        if (!board->isTour && !soak.wonShot) {
            soak.wonShot = true;
            Shot("scoreboard_won");
        } else if (board->isTour && !soak.tourWonShot) {
            soak.tourWonShot = true;
            Shot("tour_won");
        }
    }
    if (soak.screenFrames >= SCREEN_FRAMES)
        PushKeyEvent(SDLK_RETURN); // "Next"
    return false;
}

bool OnWheel()
{
    MI_BonusWheel *wheel = M().bonusWheel;
    if (soak.screenFrames == WHEEL_SHOT_FRAME && !wheel->hasStopped && !soak.spinShot) {
        soak.spinShot = true;
        Shot("wheel_spinning");
    }
    if (!wheel->hasStopped)
        return false;
    if (!soak.stopShot) {
        soak.stopShot = true;
        Shot("wheel_stopped");
        EXPECT_GT(wheel->winnerCount, 0);
    }
    PushKeyEvent(SDLK_RETURN); // "Continue"
    return false;
}

// One step a frame that looks at the screen and acts as a player would.
bool Drive()
{
    UI_Menu *current = M().currentMenu;
    if (current == soak.screen) {
        soak.screenFrames++;
    } else {
        soak.screen = current;
        soak.screenFrames = 0;
        if (soak.matches > 0 && soak.phase != SoakState::pickTournament && current != &M().teamSelectMenu)
            CheckStandings();
    }
    if (soak.matches > MAX_MATCHES) {
        ADD_FAILURE() << "no end after " << soak.matches << " matches";
        return true;
    }
    if (current == &M().mainMenu) {
        if (soak.phase == SoakState::playTournament && soak.tournamentMatches > 0) {
            EXPECT_GE(game_values.tournamentWinner, 0) << "a tournament always ends with a winner";
            soak.phase = SoakState::pickTour;
            soak.wantedMatchType = TourMatchType(LongRun() ? LONG_TOUR : CI_TOUR);
        } else if (soak.phase == SoakState::playTour && soak.tourMatches > 0) {
            EXPECT_NE(game_values.tournamentWinner, -1) << "the tour ended";
            soak.phase = SoakState::done;
            return true;
        }
        if (soak.screenFrames > 0 && DriveMainMenu())
            soak.phase = soak.phase == SoakState::pickTournament ? SoakState::playTournament : SoakState::playTour;
        return false;
    }
    // Every screen below gets one frame to settle before a key.
    if (soak.screenFrames == 0)
        return false;
    if (current == &M().teamSelectMenu || current == &M().matchSetupMenu) {
        if (current == &M().matchSetupMenu && current->currentControl != M().setupStartButton) {
            ADD_FAILURE() << "the match setup opened away from \"Start\"";
            return true;
        }
        if (soak.screenFrames % 5 == 0)
            PushKeyEvent(SDLK_RETURN);
    } else if (current == &M().tourStopMenu) {
        if (!soak.stopPanelShot) {
            soak.stopPanelShot = true;
            Shot("tour_stop");
        }
        PushKeyEvent(SDLK_RETURN); // the panel: start the stop
    } else if (current == &M().tournamentScoreboardMenu) {
        return OnScoreboard();
    } else if (current == &M().bonusWheelMenu) {
        return OnWheel();
    } else {
        ADD_FAILURE() << "an unexpected screen";
        return true;
    }
    return false;
}

} // namespace

TEST(TournamentSoakInCopy, FourBotsToTheMainMenu)
{
    SKIP_UNLESS_IN_DATA_COPY();
    if (std::getenv(WINDOW_ENV)) {
        setenv("SDL_VIDEODRIVER", "x11", 1); // the test main asked for the dummy driver
        setenv("SDL_VIDEO_WINDOW_POS", "0,0", 1);
    }
    soak.matchFrames = testsupport::SoakFrames(CI_MATCH_FRAMES);
    soak.wantedMatchType = LongRun() ? LONG_TOURNAMENT_WINS : CI_TOURNAMENT_WINS;
    script.closeWhenDone = true;
    script.steps.push_back(Do([] { g_matchFrameHook = SoakMatchHook; }));
    script.steps.push_back(Drive);
    const int status = RunGameWith(script, [] {
        for (int p = 0; p < NUM_PLAYER_SLOTS; p++)
            game_values.playerControl[p] = playercontrol_bot;
        game_values.frameDelayMs = 0;           // the matches run as fast as they can
        game_values.bonusWheelMode = bonuswheel_every_game; // a wheel after each won game
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(soak.phase, SoakState::done);
    EXPECT_GE(soak.tournamentMatches, LongRun() ? LONG_TOURNAMENT_WINS : CI_TOURNAMENT_WINS);
    EXPECT_GE(soak.tourMatches, 2);
    for (bool shot : {soak.swirlShot, soak.wonShot, soak.spinShot, soak.stopShot, soak.stopPanelShot,
                      soak.tourBoardShot, soak.tourWonShot})
        EXPECT_TRUE(shot);
    printf("soak: %d matches (%d in the tournament, %d in the tour), %d cut at %u frames\n", soak.matches,
           soak.tournamentMatches, soak.tourMatches, soak.cutMatches, soak.matchFrames);
}

TEST(TournamentSoak, FourBotsToTheMainMenu)
{
    DataCopy copy;
    ASSERT_TRUE(copy.ok);
    ASSERT_TRUE(testsupport::WriteFile(copy.Data(std::string("tours/") + CI_TOUR + ".txt"), CI_TOUR_TEXT));
    std::vector<std::string> env;
    // A real window under a private X server when its tools are installed;
    // otherwise the frames alone.
    std::unique_ptr<testsupport::XServer> x;
    if (testsupport::MissingXTool().empty()) {
        x.reset(new testsupport::XServer());
        if (x->ready)
            env = {"DISPLAY=" + x->display, std::string(WINDOW_ENV) + "=1"};
    }
    if (const char *frames = std::getenv("BRAWLBIT_SOAK_FRAMES"))
        env.push_back(std::string("BRAWLBIT_SOAK_FRAMES=") + frames);
    const int timeoutMs = LongRun() ? 4 * 3600 * 1000 : 500 * 1000;
    const testsupport::ProcessResult r = copy.Run("TournamentSoakInCopy.FourBotsToTheMainMenu", env, timeoutMs);
    EXPECT_TRUE(InnerTestPassed(r)) << r.out << r.err;
    const size_t line = r.out.find("soak: ");
    if (line != std::string::npos)
        printf("%s", r.out.substr(line, r.out.find('\n', line) - line + 1).c_str());
}
