#include "match/modes/star.h"

#include "engine/gfx_sprite.h"
#include "engine/global.h"
#include "engine/sfx.h"
#include "match/score.h"
#include "objects/modeobjects/star.h"
#include "objects/objectcontainer.h"
#include "player/player.h"
#include "player/player_effects.h"

namespace {
constexpr int16_t DEFAULT_LIVES = 5;
constexpr int16_t GOAL_STEP = 1;
// The last seconds of a round beep.
constexpr int16_t COUNTDOWN_SECONDS = 5;
// A stored round time below a second would end a round every frame.
constexpr int16_t MIN_ROUND_SECONDS = 1;
// A team at 1 life or less is knocked out by its loss, not killed.
constexpr int16_t KILLABLE_POINTS = 2;
// The warning plays when a team's opponents hold fewer lives than this.
constexpr int16_t WARNING_OPPONENT_LIVES = 2;
// An extra life worth 5 gives two lives, any other one.
constexpr short BIG_EXTRA_LIFE = 5;
constexpr int16_t BIG_EXTRA_LIFE_POINTS = 2;
constexpr int16_t EXTRA_LIFE_POINTS = 1;

int16_t RoundSeconds()
{
    const int16_t seconds = game_values.modeOptions.star.time;
    return seconds < MIN_ROUND_SECONDS ? MIN_ROUND_SECONDS : seconds;
}

bool Shine()
{
    return game_values.modeOptions.star.shine != 0;
}
} // namespace

CGM_Star::CGM_Star()
{
    modeType = mode_star;
    goal = DEFAULT_LIVES;
    SetupModeStrings("Star", "Lives", GOAL_STEP);
}

CPlayer *CGM_Star::ChooseHolder(bool most)
{
    CPlayer *player = GetHighestScorePlayer(most);
    return player && player->state != player_removed ? player : nullptr;
}

void CGM_Star::init()
{
    // The clock's place and second timer as in Time Limit; the clock
    // counts a round.
    CGM_TimeLimit::init();
    scoresCountUp = goal == GOAL_UNLIMITED;
    timeLeft = RoundSeconds();
    SetDigitCounters();

    // All teams are at 0 here: anybody may start with the star.
    starHolder = ChooseHolder(true);
    starObject = new CO_Star(&spr_star);
    if (!objectsplayer.add(starObject))
        starObject = nullptr;  // a full list deleted it

    for (int16_t t = 0; t < score_cnt; t++) {
        score[t]->points = scoresCountUp ? 0 : goal;
        score[t]->SetDigitCounters();
    }
}

void CGM_Star::think()
{
    if (gameOver) {
        displayplayertext();
        return;
    }

    if (!starHolder)
        starHolder = ChooseHolder(!Shine() && !scoresCountUp);

    if (timeLeft > 0 && --secondTimer <= 0) {
        secondTimer = framesPerSecond;
        timeLeft--;
        SetDigitCounters();
        if (timeLeft >= 1 && timeLeft <= COUNTDOWN_SECONDS)
            ifSoundOnPlay(sfx_starwarning);
    }
    if (timeLeft > 0)
        return;

    EndRound();
}

void CGM_Star::EndRound()
{
    timeLeft = RoundSeconds();
    SetDigitCounters();
    ifSoundOnPlay(sfx_thunder);

    if (!starHolder)
        return;  // nobody left to play for
    if (Shine())
        PunishAllButHolder();
    else
        PunishHolder();
    WarnWhenOneTeamIsAlmostAlone();
}

void CGM_Star::PunishHolder()
{
    CPlayer *holder = starHolder;
    if (holder->teamScore->points >= KILLABLE_POINTS)
        holder->KillPlayerMapHazard();

    if (scoresCountUp) {
        holder->teamScore->AdjustScore(1);
        return;
    }
    holder->teamScore->AdjustScore(-1);
    if (holder->teamScore->points < 1) {
        RemoveTeam(holder->teamID);
        starHolder = nullptr;  // chosen again next frame
    }
}

void CGM_Star::PunishAllButHolder()
{
    const int16_t holderTeam = starHolder->teamID;
    for (int16_t i = 0; i < list_players_cnt; i++) {
        CPlayer *player = list_players[i];
        if (player->teamID != holderTeam && player->teamScore->points >= KILLABLE_POINTS)
            player->KillPlayerMapHazard();
    }

    if (scoresCountUp) {
        starHolder->teamScore->AdjustScore(1);
    } else {
        for (int16_t t = 0; t < score_cnt; t++) {
            if (t == holderTeam)
                continue;
            score[t]->AdjustScore(-1);
            if (score[t]->points < 1)
                RemoveTeam(t);
        }
    }

    starHolder = ChooseHolder(false);
    if (starObject)
        starObject->placeStar();
}

void CGM_Star::WarnWhenOneTeamIsAlmostAlone()
{
    if (scoresCountUp || warningPlayed)
        return;
    int total = 0;
    for (int16_t t = 0; t < score_cnt; t++)
        total += score[t]->points;
    for (int16_t t = 0; t < score_cnt; t++) {
        if (total - score[t]->points < WARNING_OPPONENT_LIVES) {
            playwarningsound();
            return;
        }
    }
}

void CGM_Star::draw()
{
    if (!gameOver)
        drawtime();
}

int16_t CGM_Star::playerkilledplayer(CPlayer &, CPlayer &)
{
    // Kills cost no lives here; the victim respawns.
    return 0;
}

int16_t CGM_Star::playerkilledself(CPlayer &player)
{
    return CGameMode::playerkilledself(player);
}

void CGM_Star::playerextraguy(CPlayer &player, short lives)
{
    if (gameOver)
        return;
    const int16_t worth = lives == BIG_EXTRA_LIFE ? BIG_EXTRA_LIFE_POINTS : EXTRA_LIFE_POINTS;
    player.teamScore->AdjustScore(scoresCountUp ? static_cast<int16_t>(-worth) : worth);
}
