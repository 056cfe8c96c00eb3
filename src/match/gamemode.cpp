/*
 * Implements the rules every match mode shares: the menu's mode and goal strings, the reset at
 * match start, default hooks that score kills and extra lives, the end-of-match steps (winner
 * text, taking players out, knock-outs), and the creation and deletion of the mode objects. The
 * hooks and the end steps share state through the base fields. DeclareWinner sets gameOver, and
 * the default kill and extra-life hooks check that flag before they change a score.
 * GetHighestScorePlayer draws from GameRandom, so its choice among ties follows the seeded stream.
 */
#include "match/gamemode.h"

#include <cstdio>
#include <cstdlib>

#include "engine/gamerandom.h"
#include "engine/global.h"
#include "engine/sfx.h"
#include "match/modes/boss.h"
#include "match/modes/capturetheflag.h"
#include "match/modes/chicken.h"
#include "match/modes/coins.h"
#include "match/modes/domination.h"
#include "match/modes/eggs.h"
#include "match/modes/frag.h"
#include "match/modes/frenzy.h"
#include "match/modes/jail.h"
#include "match/modes/kingofthehill.h"
#include "match/modes/owned.h"
#include "match/modes/race.h"
#include "match/modes/star.h"
#include "match/modes/stomp.h"
#include "match/modes/survival.h"
#include "match/modes/tag.h"
#include "match/modes/timelimit.h"
#include "match/score.h"
#include "objects/objectcontainer.h"
#include "player/player.h"

namespace {
// The first twenty goal slots hold multiples of the step; slot twenty, the last of
// NUM_GOAL_OPTIONS, holds Unlimited.
constexpr int NUMERIC_GOAL_OPTIONS = 20;
constexpr int16_t DISPLAYABLE_GOAL_LIMIT = 1000; // score digits show three places
// The starting best distance: if every option is at least this far from the value, options[0] is
// returned.
constexpr int CLOSEST_GOAL_START_DISTANCE = 16000;
// The index of the background track that the warning stops.
constexpr int MATCH_TRACK = 0;
} // namespace

// Free Play with step 5 gives the goal choices 5, 10, ..., 100, then Unlimited.
CGameMode::CGameMode()
    : winningTeam(-1), gameOver(false), chickenPlayer(nullptr), taggedPlayer(nullptr),
      starHolder(nullptr), frenzyCardHolder(nullptr), modeType(0), warningPlayed(false),
      goal(0), modeName(), goalName(), goalOptions(), scoresCountUp(false)
{
    SetupModeStrings("Free Play", "Frags", 5);
}

CGameMode::~CGameMode() = default;

// The names are cut to fit their buffers. With step 5, slot i gets (i + 1) * 5, so slot 0 is 5 and
// slot 19 is 100, each labelled with its decimal number.
void CGameMode::SetupModeStrings(const char *mode, const char *goalLabel, short step)
{
    std::snprintf(modeName, sizeof(modeName), "%s", mode);
    std::snprintf(goalName, sizeof(goalName), "%s", goalLabel);
    for (int i = 0; i < NUMERIC_GOAL_OPTIONS; i++) {
        goalOptions[i].value = static_cast<int16_t>((i + 1) * step);
        std::snprintf(goalOptions[i].label, sizeof(goalOptions[i].label), "%d", goalOptions[i].value);
    }
    // The loop in GetClosestGoal stops before this slot, so Unlimited is never returned as a
    // closest goal.
    goalOptions[NUMERIC_GOAL_OPTIONS].value = GOAL_UNLIMITED;
    std::snprintf(goalOptions[NUMERIC_GOAL_OPTIONS].label, GOAL_LABEL_SIZE, "%s", "Unlimited");
}

// Only the numeric slots are searched, and a strict less-than keeps the earlier (lower) option on
// a tie. With step 5 and value 12, option 10 (distance 2) beats 15 (distance 3). With step 2 and
// value 3, options 2 and 4 tie and 2 is kept.
int16_t CGameMode::GetClosestGoal(short value) const
{
    int best = CLOSEST_GOAL_START_DISTANCE;
    int16_t result = goalOptions[0].value;
    for (int i = 0; i < NUMERIC_GOAL_OPTIONS; i++) {
        int distance = std::abs(goalOptions[i].value - value);
        if (distance < best) {
            best = distance;
            result = goalOptions[i].value;
        }
    }
    return result;
}

void CGameMode::init()
{
    // A goal of exactly 1000 is lowered to 999 so it fits the display.
    if (goal == DISPLAYABLE_GOAL_LIMIT)
        goal = DISPLAYABLE_GOAL_LIMIT - 1;
    warningPlayed = false;
    winningTeam = -1;
    chickenPlayer = nullptr;
    taggedPlayer = nullptr;
    starHolder = nullptr;
    frenzyCardHolder = nullptr;
    gameOver = false;
    // Only the teams in play are reset, capped at NUM_TEAMS, and empty score slots are skipped.
    for (int i = 0; i < score_cnt && i < NUM_TEAMS; i++) {
        if (!score[i])
            continue;
        score[i]->points = 0;
        score[i]->digitOnes = 0;
        score[i]->digitTens = 0;
        score[i]->digitHundreds = 0;
    }
}

void CGameMode::think() {}
void CGameMode::draw() {}

// Always returns 0. Once the game is over, kills no longer change the score.
int16_t CGameMode::playerkilledplayer(CPlayer &killer, CPlayer &victim)
{
    if (gameOver)
        return 0;
    // A team kill costs the killer's team a point.
    killer.teamScore->AdjustScore(killer.teamID == victim.teamID ? -1 : 1);
    return 0;
}

int16_t CGameMode::playerkilledself(CPlayer &player)
{
    if (player.walkingBomb)
        player.deathLook = deathlook_fusekin;  // the body keeps the bomb look
    return 0;
}

// The extra lives are added straight to the team's score, unless the game is over.
void CGameMode::playerextraguy(CPlayer &player, short lives)
{
    if (!gameOver)
        player.teamScore->AdjustScore(lives);
}

// The flag is set even when sound is off. The music is stopped only when both music and sound are
// on.
void CGameMode::playwarningsound()
{
    warningPlayed = true;
    if (game_values.soundOn)
        sfx_invinciblemusic.stop();
    if (game_values.soundOn)
        sfx_drakhornlaugh.stop();
    if (game_values.musicOn && game_values.soundOn)
        backgroundmusic[MATCH_TRACK].stop();
    if (game_values.soundOn)
        sfx_timewarning.play();
}

void CGameMode::displayplayertext()
{
    // Nothing is shown until a winner has been declared, since winningTeam stays -1 until then.
    if (winningTeam < 0)
        return;
    for (int16_t i = 0; i < list_players_cnt; i++) {
        if (list_players[i]->teamID == winningTeam)
            list_players[i]->spawnText("Winner!");
    }
}

// Removed players at the front of the list are skipped, and the first player still in becomes the
// sole candidate. A later player with a better team score replaces the candidates; one with an
// equal score is added to them. With team points 3, 5, 5 and highest set, the candidates are
// players 1 and 2, and GameRandom() % 2 picks one of them. Teammates share a teamScore, so they
// always tie.
CPlayer *CGameMode::GetHighestScorePlayer(bool highest)
{
    if (list_players_cnt <= 0)
        return nullptr;

    int16_t candidates[NUM_PLAYER_SLOTS] = {0};
    int count = 1;

    int16_t first = 0;
    while (first < list_players_cnt && list_players[first]->state == player_removed)
        first++;
    if (first == list_players_cnt)
        return list_players[0];
    candidates[0] = first;

    for (int16_t i = first + 1; i < list_players_cnt; i++) {
        if (list_players[i]->state == player_removed)
            continue;
        const int16_t points = list_players[i]->teamScore->points;
        const int16_t best = list_players[candidates[0]]->teamScore->points;
        if (highest ? points > best : points < best) {
            candidates[0] = i;
            count = 1;
        } else if (points == best) {
            candidates[count++] = i;
        }
    }
    // The pick uses the seeded game random stream, so replays with the same seed choose the same
    // player.
    return list_players[candidates[GameRandom() % count]];
}

void CGameMode::DeclareWinner(int16_t team)
{
    // gameOver is set before anything else, so the default kill and extra-life hooks stop scoring
    // from here on.
    gameOver = true;
    winningTeam = team;
    RemovePlayersButTeam(team);
    SetupScoreBoard(false);
    ShowScoreBoard();
}

void RemovePlayersButTeam(int16_t team)
{
    for (int16_t i = 0; i < list_players_cnt; i++) {
        if (list_players[i]->teamID != team)
            list_players[i]->state = player_removed;
    }
}

// Finds the top score over all teams in play, then marks every player whose team has less. With
// points 4, 7, 7 only the team on 4 loses its players, and tied leaders all stay. top starts at
// -1, so any score of zero or more replaces it.
void RemovePlayersButHighestScoring()
{
    int16_t top = -1;
    for (int16_t t = 0; t < score_cnt; t++) {
        if (score[t]->points > top)
            top = score[t]->points;
    }
    for (int16_t i = 0; i < list_players_cnt; i++) {
        if (list_players[i]->teamScore->points < top)
            list_players[i]->state = player_removed;
    }
}

void RemoveTeam(int16_t team)
{
    // A knockoutOrder of zero or more means the team is already out, so a second call changes
    // nothing.
    if (score[team]->knockoutOrder >= 0)
        return;
    for (int16_t i = 0; i < list_players_cnt; i++) {
        if (list_players[i]->teamID == team)
            list_players[i]->state = player_removed;
    }
    // The team gets the current elimination count as its place, and the count then goes up by one.
    score[team]->knockoutOrder = game_values.teamsEliminated++;
}

// The base mode never reports a winner.
int16_t CGameMode::CheckWinner(CPlayer &)
{
    return 0;
}

CGM_Classic::CGM_Classic()
{
    modeType = mode_classic;
    // Classic starts at 10 lives, with choices 5 to 100 in steps of 5.
    goal = 10;
    SetupModeStrings("Classic", "Lives", 5);
}

// The array index is the menu position. The boss mode is kept apart from the array, and
// currentgamemode goes back to the first entry.
void CreateGameModes()
{
    gamemodes[0] = new CGM_Classic();
    gamemodes[1] = new CGM_Frag();
    gamemodes[2] = new CGM_TimeLimit();
    gamemodes[3] = new CGM_Jail();
    gamemodes[4] = new CGM_Coins();
    gamemodes[5] = new CGM_Stomp();
    gamemodes[6] = new CGM_Eggs();
    gamemodes[7] = new CGM_CaptureTheFlag();
    gamemodes[8] = new CGM_Chicken();
    gamemodes[9] = new CGM_Tag();
    gamemodes[10] = new CGM_Star();
    gamemodes[11] = new CGM_Domination();
    gamemodes[12] = new CGM_KingOfTheHill();
    gamemodes[13] = new CGM_Race();
    gamemodes[14] = new CGM_Owned();
    gamemodes[15] = new CGM_Frenzy();
    gamemodes[16] = new CGM_Survival();
    bossgamemode = new CGM_Boss();
    currentgamemode = 0;
}

void DeleteGameModes()
{
    // The entries are set to null, so a repeated call deletes nothing twice.
    for (int i = 0; i < NUM_GAME_MODES; i++) {
        delete gamemodes[i];
        gamemodes[i] = nullptr;
    }
}
