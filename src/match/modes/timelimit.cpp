/*
 * Runs the Time Limit clock. init sets timeLeft to the goal (0 when unlimited) and places the
 * clock box by the score box position. think counts secondTimer down each frame and, every
 * framesPerSecond frames, moves timeLeft one second and recomputes the digits' source and screen x
 * through SetDigitCounters; drawtime then shows the shade box and the digits. When the clock
 * reaches 0 with a positive goal, the scoreboard opens, all but the best-scoring players are
 * removed and gameOver is set; timeLeft becomes -1 so this happens only once.
 */
#include "match/modes/timelimit.h"

#include "engine/gfx_shadecache.h"
#include "engine/gfx_sprite.h"
#include "engine/global.h"
#include "match/matchservices.h"
#include "match/score.h"
#include "player/player.h"

namespace {

// 62 frames make one clock second.
constexpr int16_t FRAMES_PER_CLOCK_SECOND = 62;
constexpr int16_t WARNING_SECONDS = 20;
// The display wraps at 1000: an unlimited clock at 1234 shows 234.
constexpr int16_t CLOCK_MODULO = 1000;
// Digit d's cell starts at source x d * 16 in spr_scoretext.
constexpr int16_t DIGIT_SIZE = 16;
// The clock box stands at the left when the score boxes are at the top,
// else in the middle of the top edge.
constexpr int16_t CLOCK_X_SCORES_AT_TOP = 5;
constexpr int16_t CLOCK_X_CENTRED = 291;
constexpr int16_t CLOCK_Y = 5;
constexpr int16_t DIGIT_Y = 13;
// Digit places within the box for three, two and one digits.
constexpr int16_t THREE_DIGITS_X[3] = {3, 21, 39};
constexpr int16_t TWO_DIGITS_X[2] = {12, 30};
constexpr int16_t ONE_DIGIT_X = 21;

gfxShadeCache g_clockShade;

void DrawDigit(int16_t sourceX, int16_t x)
{
    spr_scoretext.draw(x, DIGIT_Y, sourceX, 0, DIGIT_SIZE, DIGIT_SIZE);
}

} // namespace

CGM_TimeLimit::CGM_TimeLimit() : framesPerSecond(FRAMES_PER_CLOCK_SECOND)
{
    modeType = mode_timelimit;
    goal = 60;
    SetupModeStrings("Time Limit", "Time", 30);
}

void CGM_TimeLimit::init()
{
    CGameMode::init();
    timeLeft = goal == GOAL_UNLIMITED ? 0 : goal;
    clockX = game_values.scoreBoxPosition != 0 ? CLOCK_X_CENTRED : CLOCK_X_SCORES_AT_TOP;
    SetDigitCounters();
    secondTimer = framesPerSecond;
}

void CGM_TimeLimit::SetDigitCounters()
{
    int n = timeLeft;
    while (n >= CLOCK_MODULO)
        n -= CLOCK_MODULO;
    // For 125: hundreds source x 16, tens 32, ones 80.
    clockDigitHundreds = static_cast<int16_t>((n / 100) * DIGIT_SIZE);
    clockDigitTens = static_cast<int16_t>(((n % 100) / 10) * DIGIT_SIZE);
    clockDigitOnes = static_cast<int16_t>((n % 10) * DIGIT_SIZE);

    // The places match drawtime's choice: three digits only from 100, when the hundreds digit is
    // at least 1; two only from 10, when the tens digit is at least 1.
    if (n >= 100) {
        clockHundredsX = static_cast<int16_t>(clockX + THREE_DIGITS_X[0]);
        clockTensX = static_cast<int16_t>(clockX + THREE_DIGITS_X[1]);
        clockOnesX = static_cast<int16_t>(clockX + THREE_DIGITS_X[2]);
    } else if (n >= 10) {
        clockTensX = static_cast<int16_t>(clockX + TWO_DIGITS_X[0]);
        clockOnesX = static_cast<int16_t>(clockX + TWO_DIGITS_X[1]);
    } else {
        clockOnesX = static_cast<int16_t>(clockX + ONE_DIGIT_X);
    }
}

void CGM_TimeLimit::think()
{
    if (gameOver)
        displayplayertext();

    // Once over, timeLeft stays -1 and each frame returns here; an unlimited clock never enters.
    if (timeLeft <= 0 && goal != GOAL_UNLIMITED) {
        if (timeLeft == 0 && goal > 0) {
            SetupScoreBoard(false);
            ShowScoreBoard();
            timeLeft = -1;
            RemovePlayersButHighestScoring();
            gameOver = true;
            // Several teams sharing the best score make a tie (-1).
            CountAliveTeams(&winningTeam);
        }
        return;
    }

    if (--secondTimer > 0)
        return;
    // The timer is reloaded before timeLeft changes, so each second lasts exactly framesPerSecond
    // frames.
    secondTimer = framesPerSecond;
    if (goal == GOAL_UNLIMITED) {
        timeLeft++;
    } else {
        timeLeft--;
        if (timeLeft == WARNING_SECONDS && !warningPlayed)
            playwarningsound();
    }
    SetDigitCounters();
}

void CGM_TimeLimit::draw()
{
    drawtime();
}

void CGM_TimeLimit::drawtime()
{
    g_clockShade.draw(spr_timershade, clockX, CLOCK_Y);
    DrawDigit(clockDigitOnes, clockOnesX);
    if (clockDigitHundreds > 0) {
        DrawDigit(clockDigitTens, clockTensX);
        DrawDigit(clockDigitHundreds, clockHundredsX);
    } else if (clockDigitTens > 0) {
        DrawDigit(clockDigitTens, clockTensX);
    }
}

int16_t CGM_TimeLimit::playerkilledself(CPlayer &player)
{
    if (player.walkingBomb)
        player.deathLook = deathlook_fusekin;
    // A self-kill costs one point, never taking a team below 0, and nothing after the match.
    if (player.teamScore->points > 0 && !gameOver)
        player.teamScore->AdjustScore(-1);
    return 0;
}
