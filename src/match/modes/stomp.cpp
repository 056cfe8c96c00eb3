/*
 * Runs Stomp, where kills between players never change scores. Each frame of an open match, think
 * tests every player's team against the goal and then counts down toward the next enemy. init must
 * run before think, because think decrements spawnTimer and PickEnemyKind draws modulo weightSum.
 * Each due spawn picks a kind by the configured weights and adds a Finflap, a Carapon shell or a
 * Plodkin to its object list. The shell uses the red sprite and flag when secretRedShellEnemies is
 * set.
 */
#include "match/modes/stomp.h"

#include "engine/gamerandom.h"
#include "engine/gfx_sprite.h"
#include "engine/global.h"
#include "match/modes/goalrules.h"
#include "objects/enemies/hazards.h"
#include "objects/enemies/walkingenemies.h"
#include "objects/objectcontainer.h"
#include "player/player.h"

namespace {
// The enemies' frames, animation and collision boxes.
constexpr int16_t ENEMY_FRAMES = 2;
constexpr int16_t ENEMY_FRAME_DELAY = 8;
constexpr int16_t ENEMY_BOX_WIDTH = 30;
constexpr int16_t ENEMY_BOX_OFFSET_X = 1;
constexpr int16_t WALKING_BOX_HEIGHT = 20;
constexpr int16_t WALKING_BOX_OFFSET_Y = 11;
constexpr int16_t SHELL_BOX_HEIGHT = 28;
constexpr int16_t SHELL_BOX_OFFSET_Y = 25;
// A stored rate of 0 would divide by zero; the shortest rate is one frame.
constexpr int16_t MIN_RATE = 1;
} // namespace

CGM_Stomp::CGM_Stomp()
{
    modeType = mode_stomp;
    // options.bin is expected to supply the goal; without one, play to 20.
    goal = 20;
    SetupModeStrings("Stomp", "Kills", 10);
}

void CGM_Stomp::ResetSpawnTimer()
{
    int16_t rate = game_values.modeOptions.stomp.rate;
    if (rate < MIN_RATE)
        rate = MIN_RATE;
    // The delay is rate plus a draw modulo rate. With rate 50 and a nonnegative draw, the next
    // enemy comes in 50 to 99 frames.
    spawnTimer = int16_t(rate + GameRandom() % rate);
}

void CGM_Stomp::init()
{
    CGameMode::init();
    ResetSpawnTimer();
    // The weights are summed in int rather than int16_t before the clamp.
    int sum = 0;
    for (int16_t weight : game_values.modeOptions.stomp.enemyWeights)
        sum += weight;
    // All weights 0 (or a stored negative sum) still draw from a range of one.
    weightSum = int16_t(sum > 0 ? sum : 1);
}

int16_t CGM_Stomp::PickEnemyKind()
{
    const int r = GameRandom() % weightSum;
    int running = 0;
    for (int16_t kind = 0; kind < NUM_STOMP_ENEMIES; kind++) {
        running += game_values.modeOptions.stomp.enemyWeights[kind];
        // Example for the first three kinds with weights 3, 0, 1 (weightSum 4): draws 0 to 2 pick
        // kind 0 and draw 3 picks kind 2. A kind with weight 0 is never picked.
        if (r < running)
            return kind;
    }
    // With every weight 0 no weight covers the draw: a walking enemy comes.
    return stompenemy_walking;
}

void CGM_Stomp::SpawnEnemy(int16_t kind)
{
    if (kind == stompenemy_fish) {
        objectsfront.add(new OMO_Finflap(&spr_finflap));
        return;
    }
    // The direction is drawn only for walking and shell enemies, so a fish spawn uses no second
    // draw.
    const bool right = GameRandom() % 2 == 0;
    if (kind == stompenemy_shell) {
        const bool red = game_values.secretRedShellEnemies;
        objectcollisionitems.add(new MO_Carapon(red ? &spr_redcarapon : &spr_carapon, ENEMY_FRAMES,
                                                ENEMY_FRAME_DELAY, right, ENEMY_BOX_WIDTH, SHELL_BOX_HEIGHT,
                                                ENEMY_BOX_OFFSET_X, SHELL_BOX_OFFSET_Y, red));
        return;
    }
    objectcollisionitems.add(new MO_Plodkin(&spr_plodkin, ENEMY_FRAMES, ENEMY_FRAME_DELAY, right, ENEMY_BOX_WIDTH,
                                            WALKING_BOX_HEIGHT, ENEMY_BOX_OFFSET_X, WALKING_BOX_OFFSET_Y));
}

void CGM_Stomp::think()
{
    if (gameOver) {
        displayplayertext();
        return;
    }
    // Kills between players never score here, so the goal is tested for every player each frame.
    // Returning at the first win means no enemy spawns in the frame that ends the match.
    for (int16_t i = 0; i < list_players_cnt; i++) {
        if (CheckWinner(*list_players[i]))
            return;
    }
    // An enemy is due when the countdown reaches 0; the timer is refilled before the kind is
    // picked.
    if (--spawnTimer > 0)
        return;
    ResetSpawnTimer();
    enemyKind = PickEnemyKind();
    SpawnEnemy(enemyKind);
}

int16_t CGM_Stomp::playerkilledplayer(CPlayer &, CPlayer &)
{
    return 0;  // only enemies score
}

int16_t CGM_Stomp::playerkilledself(CPlayer &)
{
    return 0;
}

void CGM_Stomp::playerextraguy(CPlayer &player, short lives)
{
    // An extra life adds lives points one for one, and a win cuts the score to the goal.
    ExtraLifeTowardsGoal(*this, player, lives, GoalWarning::TwoShort, GoalCap::CutToGoal);
}

int16_t CGM_Stomp::CheckWinner(CPlayer &player)
{
    // Unlike Frag, which keeps points past the goal, Stomp cuts a winning score to exactly the
    // goal.
    return TestTeamGoal(*this, player, GoalWarning::TwoShort, GoalCap::CutToGoal);
}
