/*
 * Runs the boss encounter. init gives every team BOSS_LIVES and adds the boss, and think spawns
 * the type's extra hazards each frame until the match ends. The kill hooks take lives until a team
 * is out, and think ends the match lost when no player is left. SetWinner ends the match at most
 * once, drops the type's reward and sets bossRewardPending. forgetLostReward clears that flag when
 * no live reward remains, so IsExitAllowed lets humans leave. The free functions give the ground
 * line, the reward item and the result text for a boss type.
 */
#include "match/modes/boss.h"

#include "engine/gamerandom.h"
#include "engine/gamestate.h"
#include "engine/gfx.h"
#include "engine/global.h"
#include "engine/sfx.h"
#include "match/score.h"
#include "objects/enemies/hazards.h"
#include "objects/enemies/thudmaw.h"
#include "objects/enemies/walkingenemies.h"
#include "objects/items/powerups.h"
#include "objects/modeobjects/collectables.h"
#include "objects/objectcontainer.h"
#include "player/player.h"

namespace {

constexpr int16_t BOSS_LIVES = 5;
// Compared with the sum of points over all teams after the victim's life is taken: with two teams
// at 1 life each the sum is 2, so the warning plays.
constexpr int WARNING_LIVES = 3;  // all teams together below this: the warning

constexpr int16_t LOW_GROUND_LINE = 256;   // hammer and bomb brothers
constexpr int16_t HIGH_GROUND_LINE = 320;  // the flame brother

// Delays are MIN plus GameRandom() modulo SPREAD: shells come 120 to 239 frames apart, fizzlets 60
// to 139, and card checks 60 to 139 after a first wait of 120.
constexpr int SHELL_SPAWN_MIN = 120, SHELL_SPAWN_SPREAD = 120;
constexpr int FIZZLET_SPAWN_MIN = 60, FIZZLET_SPAWN_SPREAD = 80;
constexpr int CARD_CHECK_FIRST = 120;
constexpr int CARD_CHECK_MIN = 60, CARD_CHECK_SPREAD = 80;
// The fire fight's card: the whole strip of card faces, kind 0 (walking bomb).
constexpr int16_t CARD_FRAMES = 12, CARD_ANIMATION_SPEED = 8;

// The extra shell enemy of the hammer fight.
constexpr int16_t SHELL_FRAMES = 2, SHELL_ANIMATION_SPEED = 8;
constexpr int16_t SHELL_BOX_W = 30, SHELL_BOX_H = 28, SHELL_BOX_X = 1, SHELL_BOX_Y = 25;

// The lava balls of the fire fight rise from anywhere along the bottom.
constexpr int FIZZLET_X_RANGE = 608;
constexpr float FIZZLET_BASE_SPEED = -9.0f, FIZZLET_SPEED_STEP = 0.5f;
constexpr int FIZZLET_SPEED_STEPS = 9;
constexpr int16_t NOBODY = -1;

// The reward drops from the top centre.
constexpr int16_t REWARD_X = 304, REWARD_Y = -32;
constexpr int16_t REWARD_FRAMES = 1, REWARD_ANIMATION_SPEED = 32000;
constexpr int16_t REWARD_BOX = 30, REWARD_BOX_OFFSET = 1;

constexpr int RESULTS_TRACK = 1;
constexpr int MATCH_TRACK = 0;

constexpr int TEXT_X = 320, TITLE_Y = 96, PRIZE_Y = 118;
constexpr int NUM_BOSS_TYPES = 3;
// Both tables are indexed by bossType, and BossResultLine rejects types outside 0 to 2 before
// indexing.
const char *const WON_TEXT[NUM_BOSS_TYPES] = {"The Powerful Sledge Hammer Is Yours", "The Super Bomb Is Yours",
                                              "The Golden Fizzlet Is Yours"};
const char *const LOST_TEXT[NUM_BOSS_TYPES] = {"The Mighty Thudmaw", "The Mighty Bomb Brother",
                                               "The Mighty Flame Brother"};

void StopIfSoundOn(sfxSound &sound)
{
    if (game_values.soundOn)
        sound.stop();
}

bool IsBossReward(CObject *object)
{
    return dynamic_cast<PU_SledgeHammerPowerup *>(object) != nullptr;
}

} // namespace

int16_t BossGroundLine(int16_t bossType)
{
    return bossType == boss_flame ? HIGH_GROUND_LINE : LOW_GROUND_LINE;
}

CObject *MakeBossReward(int16_t bossType)
{
    switch (bossType) {
    case boss_hammer:
        // Every reward type uses the same drop point, frame count and box, and the caller receives
        // the new object.
        return new PU_SledgeHammerPowerup(&spr_sledgehammerpowerup, REWARD_X, REWARD_Y, REWARD_FRAMES,
                                          REWARD_ANIMATION_SPEED, REWARD_BOX, REWARD_BOX, REWARD_BOX_OFFSET,
                                          REWARD_BOX_OFFSET);
    case boss_bomb:
        return new PU_BombPowerup(&spr_bombpowerup, REWARD_X, REWARD_Y, REWARD_FRAMES, REWARD_ANIMATION_SPEED,
                                  REWARD_BOX, REWARD_BOX, REWARD_BOX_OFFSET, REWARD_BOX_OFFSET);
    case boss_flame:
        return new PU_FizzletPowerup(&spr_fizzletpowerup, REWARD_X, REWARD_Y, REWARD_FRAMES,
                                     REWARD_ANIMATION_SPEED, REWARD_BOX, REWARD_BOX, REWARD_BOX_OFFSET,
                                     REWARD_BOX_OFFSET);
    default:
        return nullptr;
    }
}

const char *BossResultTitle(bool won)
{
    return won ? "Congratulations!" : "You Failed To Defeat";
}

const char *BossResultLine(int16_t bossType, bool won)
{
    // This guards the array index; a null return makes draw skip the second line.
    if (bossType < 0 || bossType >= NUM_BOSS_TYPES)
        return nullptr;
    return won ? WON_TEXT[bossType] : LOST_TEXT[bossType];
}

CGM_Boss::CGM_Boss() : spawnTimer(0), cardSpawnTimer(0), bossType(boss_hammer)
{
    modeType = mode_boss;
    SetupModeStrings("Boss", "Lives", 5);
}

void CGM_Boss::SetBossType(short type)
{
    bossType = type;
}

void CGM_Boss::init()
{
    CGameMode::init();
    // The first spawn waits a shell-range delay of 120 to 239 frames whatever the boss type; later
    // fizzlet delays use their own range.
    spawnTimer = static_cast<int16_t>(GameRandom() % SHELL_SPAWN_SPREAD + SHELL_SPAWN_MIN);
    cardSpawnTimer = CARD_CHECK_FIRST;

    // The chosen goal does not count here: every team gets the same lives.
    for (int t = 0; t < score_cnt && t < NUM_TEAMS; t++) {
        if (!score[t])
            continue;
        score[t]->points = BOSS_LIVES;
        score[t]->SetDigitCounters();
    }

    // A full container deletes what it refuses: nothing is deleted here.
    objectcollisionitems.add(new MO_Thudmaw(&spr_thudmaws, BossGroundLine(bossType), bossType));
}

void CGM_Boss::think()
{
    // With no player left the boss has won; this is checked before the spawners, so a lost match
    // spawns nothing more in that frame.
    if (!gameOver && list_players_cnt == 0)
        endLost();

    if (!gameOver) {
        // The bomb brother's fight gets no extra spawns from the mode.
        if (bossType == boss_hammer)
            thinkHammer();
        else if (bossType == boss_flame)
            thinkFlame();
        return;
    }

    // After the end, every frame checks again whether the reward can still be taken.
    forgetLostReward();
    displayplayertext();
}

void CGM_Boss::endLost()
{
    gameOver = true;  // winningTeam stays -1: the boss won
    // With music off nothing is stopped, and the game-over sound does not play either.
    if (!game_values.musicOn)
        return;
    StopIfSoundOn(sfx_invinciblemusic);
    StopIfSoundOn(sfx_timewarning);
    StopIfSoundOn(sfx_slowdownmusic);
    if (game_values.soundOn)
        sfx_gameover.play();
    backgroundmusic[MATCH_TRACK].stop();
}

void CGM_Boss::thinkHammer()
{
    // The timer is decremented before the test, so a timer of 1 spawns on this frame and a timer
    // of 120 spawns on the 120th call.
    if (--spawnTimer > 0)
        return;
    const bool red = game_values.secretRedShellEnemies;
    const bool right = GameRandom() % 2 == 0;
    objectcollisionitems.add(new MO_Carapon(red ? &spr_redcarapon : &spr_carapon, SHELL_FRAMES,
                                            SHELL_ANIMATION_SPEED, right, SHELL_BOX_W, SHELL_BOX_H, SHELL_BOX_X,
                                            SHELL_BOX_Y, red));
    spawnTimer = static_cast<int16_t>(GameRandom() % SHELL_SPAWN_SPREAD + SHELL_SPAWN_MIN);
}

void CGM_Boss::thinkFlame()
{
    if (--spawnTimer <= 0) {
        const int16_t x = static_cast<int16_t>(GameRandom() % FIZZLET_X_RANGE);
        // Worked example: a draw of 4 gives -9.0 - 0.5 * 4 = -11.0.
        const float velY = FIZZLET_BASE_SPEED - FIZZLET_SPEED_STEP * static_cast<float>(GameRandom() % FIZZLET_SPEED_STEPS);
        objectsfront.add(new OMO_Fizzlet(&spr_fizzlet, x, velY, NOBODY, NOBODY, NOBODY));
        spawnTimer = static_cast<int16_t>(GameRandom() % FIZZLET_SPAWN_SPREAD + FIZZLET_SPAWN_MIN);
    }

    if (--cardSpawnTimer > 0)
        return;
    // The next check is scheduled before the cap test, so a capped frame still waits a full new
    // delay.
    cardSpawnTimer = static_cast<int16_t>(GameRandom() % CARD_CHECK_SPREAD + CARD_CHECK_MIN);
    // The cap is one card per listed player: with 2 players and 2 cards out, nothing is added
    // until a later check.
    if (objectsplayer.countTypes(object_frenzycard) >= list_players_cnt)
        return;
    objectsplayer.add(new MO_FrenzyCard(&spr_frenzycards, CARD_FRAMES, CARD_ANIMATION_SPEED, frenzycard_walkingbomb));
}

void CGM_Boss::forgetLostReward()
{
    if (!game_values.bossRewardPending)
        return;
    // The reward counts as live while any object in the collision list that is not dead passes
    // IsBossReward.
    for (int16_t i = 0; i < objectcollisionitems.objectCount; i++) {
        CObject *object = objectcollisionitems.objects[i];
        if (!object->dead && IsBossReward(object))
            return;
    }
    // Otherwise a human could never leave the match.
    game_values.bossRewardPending = false;
}

void CGM_Boss::draw()
{
    if (!gameOver)
        return;
    const bool won = winningTeam >= 0;
    game_font_large.drawCentered(TEXT_X, TITLE_Y, BossResultTitle(won));
    if (const char *line = BossResultLine(bossType, won))
        game_font_large.drawCentered(TEXT_X, PRIZE_Y, line);
}

int16_t CGM_Boss::loseLife(CPlayer &victim)
{
    if (gameOver)
        return 0;
    // The life is taken first, so the warning sum and the out test below both see the new count.
    victim.teamScore->AdjustScore(-1);

    if (!warningPlayed) {
        int lives = 0;
        for (int t = 0; t < score_cnt && t < NUM_TEAMS; t++)
            lives += score[t]->points;
        if (lives < WARNING_LIVES)
            playwarningsound();
    }

    // Example: a team at 1 life dies and drops to 0, so it is removed and the call returns 1.
    if (victim.teamScore->points > 0)
        return 0;
    RemoveTeam(victim.teamID);
    return 1;
}

int16_t CGM_Boss::playerkilledplayer(CPlayer &, CPlayer &victim)
{
    return loseLife(victim);
}

int16_t CGM_Boss::playerkilledself(CPlayer &player)
{
    CGameMode::playerkilledself(player);
    return loseLife(player);
}

void CGM_Boss::playerextraguy(CPlayer &player, short lives)
{
    // Extra lives add to the team's count only while the match is running.
    if (!gameOver)
        player.teamScore->AdjustScore(lives);
}

void CGM_Boss::SetWinner(CPlayer *player)
{
    // A boss beaten twice in one frame (a hit and a star touch) drops one
    // reward and starts the results track once.
    if (gameOver || !player)
        return;

    gameOver = true;
    winningTeam = player->teamID;
    RemovePlayersButTeam(winningTeam);
    for (int t = 0; t < score_cnt && t < NUM_TEAMS; t++) {
        if (t == winningTeam || !score[t])
            continue;
        // The other teams' lives are set to 0 and their counters refreshed, so only the winners
        // show lives left.
        score[t]->points = 0;
        score[t]->SetDigitCounters();
    }

    // Ranked but not shown: the players stay in the arena, where the reward
    // falls.
    SetupScoreBoard(false);

    if (game_values.musicOn) {
        StopIfSoundOn(sfx_invinciblemusic);
        StopIfSoundOn(sfx_timewarning);
        StopIfSoundOn(sfx_slowdownmusic);
        StopIfSoundOn(sfx_drakhornlaugh);
        backgroundmusic[RESULTS_TRACK].play(true, false);
    }

    // The flag is set before the add: if the full container deletes the reward, the
    // forgetLostReward call right after finds none and clears the flag at once.
    game_values.bossRewardPending = true;
    // A full container deletes the reward; forgetLostReward then lets the
    // players leave.
    objectcollisionitems.add(MakeBossReward(bossType));
    forgetLostReward();
}
