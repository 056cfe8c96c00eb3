/*
 * Keeps each team's points along with the sprite offsets of its three score digits, then ranks the
 * teams and starts the results screen when a match ends. AdjustScore clamps points at zero and
 * refreshes the digits through SetDigitCounters. SetupScoreBoard fills order and place in the
 * shared score array. ShowScoreBoard must come after it, because each box's target row is taken
 * from order. It also stops the listed sounds and starts the results track.
 */
#include "match/score.h"

#include "engine/gamestate.h"
#include "engine/global.h"
#include "engine/sfx.h"

namespace {
constexpr int16_t SCORE_MODULO = 1000;
constexpr int16_t DIGIT_WIDTH = 16;  // glyph width in spr_scoretext

// Results screen: rows 45 pixels apart from y 150, each box centred at 309
// by its 34-pixel player slots.
constexpr int16_t RESULT_ROW_HEIGHT = 45;
constexpr int16_t RESULT_FIRST_ROW_Y = 150;
constexpr int16_t RESULT_CENTRE_X = 309;
constexpr int16_t RESULT_SLOT_WIDTH = 34;

constexpr int RESULTS_TRACK = 1;
} // namespace

CScore::CScore()
    : points(0), x(0), y(0), destX(0), destY(0), place(0), order(0), knockoutOrder(0),
      fromX(0), fromY(0), digitOnes(0), digitTens(0), digitHundreds(0)
{
}

CScore::CScore(int16_t team) : CScore()
{
    place = team;
    order = team;
}

void CScore::AdjustScore(int16_t delta)
{
    // Example: with 5 points and a delta of -8 the sum is -3, so points become 0 and every digit
    // is 0.
    points = static_cast<int16_t>(points + delta);
    if (points < 0) {
        points = 0;
        digitOnes = digitTens = digitHundreds = 0;
        return;
    }
    SetDigitCounters();
}

void CScore::SetDigitCounters()
{
    int n = points;
    // Brings the value into 0..999. Example: 1234 becomes 234, giving hundreds 2*16=32, tens
    // 3*16=48 and ones 4*16=64, which are source x offsets.
    while (n >= SCORE_MODULO)
        n -= SCORE_MODULO;
    digitHundreds = static_cast<int16_t>((n / 100) * DIGIT_WIDTH);
    digitTens = static_cast<int16_t>(((n % 100) / 10) * DIGIT_WIDTH);
    digitOnes = static_cast<int16_t>((n % 10) * DIGIT_WIDTH);
}

void SetupScoreBoard(bool distinctPlaces)
{
    bool ranked[NUM_TEAMS] = {};
    // The count is capped so that neither ranked nor score is indexed past NUM_TEAMS.
    const int teams = score_cnt < NUM_TEAMS ? score_cnt : NUM_TEAMS;
    int previous = -1;

    for (int16_t p = 0; p < teams; p++) {
        // The best unranked team: more points, or equal points and knocked
        // out later (a team still in has -1); the lower index on a full tie.
        int best = -1;
        // A selection pass. While p < teams at least one team is still unranked, so best is always
        // set.
        for (int t = 0; t < teams; t++) {
            if (ranked[t])
                continue;
            if (best < 0 || score[t]->points > score[best]->points ||
                (score[t]->points == score[best]->points &&
                 score[t]->knockoutOrder > score[best]->knockoutOrder))
                best = t;
        }

        CScore *picked = score[best];
        picked->order = p;
        picked->place = p;
        // Example: points {10,10,5} with no knock-outs give places 0, 0, 2. Equal points share the
        // earlier place, and the next team keeps its own row index.
        if (!distinctPlaces && p > 0 && picked->points == score[previous]->points)
            picked->place = score[previous]->place;

        ranked[best] = true;
        previous = best;
    }
}

void ShowScoreBoard()
{
    game_values.scoreboardShown = true;

    const int teams = score_cnt < NUM_TEAMS ? score_cnt : NUM_TEAMS;
    for (int t = 0; t < teams; t++) {
        // Example: order 2 gives destY 2*45+150=240, and a two-member team gives destX 309-68=241.
        score[t]->destY = static_cast<int16_t>(score[t]->order * RESULT_ROW_HEIGHT + RESULT_FIRST_ROW_Y);
        score[t]->destX = static_cast<int16_t>(RESULT_CENTRE_X - RESULT_SLOT_WIDTH * game_values.teamSizes[t]);
    }

    // When music is off, the sounds are not stopped and the results track is not played.
    if (!game_values.musicOn)
        return;
    sfxSound *const stopped[] = {&sfx_invinciblemusic, &sfx_timewarning, &sfx_slowdownmusic,
                                 &sfx_drakhornlaugh};
    for (sfxSound *sound : stopped) {
        if (game_values.soundOn)
            sound->stop();
    }
    backgroundmusic[RESULTS_TRACK].play(true, false);
}
