#include "match/modes/chicken.h"

#include "engine/gfx_sprite.h"
#include "engine/global.h"
#include "match/modes/goalrules.h"
#include "match/score.h"
#include "player/player.h"
#include "player/player_effects.h"

namespace {
constexpr int16_t CHICKEN_KILL_POINTS = 5;
constexpr int16_t EXTRA_LIFE_POINTS = 10;   // points per life of an extra-life item
constexpr float CHICKEN_MAX_SPEED = 2.9f;   // the chicken runs slower than the others
// The 64 x 64 marker sits centred over the player's box.
constexpr int16_t MARKER_OFFSET_X = 21;
constexpr int16_t MARKER_OFFSET_Y = 20;
constexpr int16_t MARKER_SIZE = 64;
constexpr int16_t WARP_HIDE_MASK = 3;       // the hidden side of a warp state
} // namespace

int16_t CGM_Chicken::counter = 0;

CGM_Chicken::CGM_Chicken()
{
    modeType = mode_chicken;
    goal = 200;
    SetupModeStrings("Chicken", "Points", 50);
}

void CGM_Chicken::think()
{
    if (gameOver) {
        displayplayertext();
        return;
    }
    if (!chickenPlayer)
        return;
    CPlayer &chicken = *chickenPlayer;

    if (chicken.velX > CHICKEN_MAX_SPEED)
        chicken.velX = CHICKEN_MAX_SPEED;
    else if (chicken.velX < -CHICKEN_MAX_SPEED)
        chicken.velX = -CHICKEN_MAX_SPEED;

    if (chicken.state == player_ready && chicken.statueTimer == 0) {
        if (++counter >= game_values.pointSpeed) {
            counter = 0;
            AddTeamPoints(chicken, 1);
        }
    }
    CheckWinner(chicken);
}

void CGM_Chicken::draw()
{
    if (!game_values.modeOptions.chicken.showTarget || gameOver || !chickenPlayer)
        return;
    const CPlayer &chicken = *chickenPlayer;
    const int16_t x = int16_t(chicken.posX - MARKER_OFFSET_X);
    const int16_t y = int16_t(chicken.posY - MARKER_OFFSET_Y);
    if (chicken.state == player_ready)
        spr_chicken.draw(x, y);
    else if (chicken.state > player_ready)  // moving through a warp: cut at its opening
        spr_chicken.draw(x, y, 0, 0, MARKER_SIZE, MARKER_SIZE, int16_t(chicken.state & WARP_HIDE_MASK),
                         chicken.warpPlane);
}

int16_t CGM_Chicken::playerkilledplayer(CPlayer &killer, CPlayer &victim)
{
    if (chickenPlayer && chickenPlayer != &victim) {
        // The chicken's kills count, even of a team-mate.
        if (chickenPlayer == &killer && !gameOver) {
            AddTeamPoints(killer, CHICKEN_KILL_POINTS);
            return CheckWinner(killer);
        }
        return 0;
    }
    if (chickenPlayer)
        victim.deathLook = deathlook_kwekbird;  // the body stays a chicken
    // The role moves on whatever the teams, even once the match is decided.
    chickenPlayer = &killer;
    AnnounceRole(killer, "Chicken!");
    return 0;
}

int16_t CGM_Chicken::playerkilledself(CPlayer &player)
{
    if (player.walkingBomb)
        player.deathLook = deathlook_fusekin;
    if (chickenPlayer == &player) {
        player.deathLook = deathlook_kwekbird;
        // Nobody is the chicken until the next kill.
        if (!gameOver)
            chickenPlayer = nullptr;
    }
    return 0;
}

void CGM_Chicken::playerextraguy(CPlayer &player, short lives)
{
    ExtraLifeTowardsGoal(*this, player, EXTRA_LIFE_POINTS * lives, GoalWarning::FourFifths, GoalCap::CutToGoal);
}

int16_t CGM_Chicken::CheckWinner(CPlayer &player)
{
    return TestTeamGoal(*this, player, GoalWarning::FourFifths, GoalCap::CutToGoal);
}
