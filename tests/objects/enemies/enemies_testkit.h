#pragma once
// Shared set-up of the enemy and hazard tests: every sheet they cut frames
// from, made blank in memory at its real layout; players with team scores;
// a recording mode that can pose as Stomp or the boss encounter.

#include <gtest/gtest.h>

#include "engine/eyecandy_effects.h"
#include "match/score.h"
#include "objects/enemies/hazards.h"
#include "objects/enemies/thudmaw.h"
#include "objects/enemies/walkingenemies.h"
#include "objects/objects_testkit.h"
#include "objects/player_testkit.h"
#include "objects/projectiles/projectiles.h"

namespace enemytest {

inline void MakeEnemySheets()
{
    using objtest::MakeSheet;
    MakeSheet(spr_plodkin, 64, 32);             // 2 frames of 32 x 32
    MakeSheet(spr_plodkindead, 32, 32);
    MakeSheet(spr_plodkindeadflying, 32, 32);
    MakeSheet(spr_carapon, 64, 108);            // 2 frames of 32 x 54, two rows
    MakeSheet(spr_redcarapon, 64, 108);
    MakeSheet(spr_shelldead, 128, 32);
    MakeSheet(spr_awardsouls, 176, 16);
    MakeSheet(spr_burnup, 160, 32);             // 5 frames
    MakeSheet(spr_blastbolt, 96, 256);          // 3 frames, 8 rows of 32
    MakeSheet(spr_blastboltdead, 64, 128);
    MakeSheet(spr_finflap, 64, 192);            // 2 frames, 6 rows of 32
    MakeSheet(spr_finflapdead, 32, 192);
    MakeSheet(spr_fizzlet, 128, 320);           // 4 frames, 10 rows of 32
    MakeSheet(spr_crushlock, 64, 64);
    MakeSheet(spr_drakhornfire, 96, 320);       // 3 frames, 10 rows of 32
    MakeSheet(spr_explosion, 384, 128);         // 2 frames of 192 x 128
    MakeSheet(spr_thudmaws, 384, 192);          // 8 columns of 48, 3 rows of 64
    MakeSheet(spr_thudmawsdead, 48, 192);
    MakeSheet(spr_fireball, 64, 288);
    MakeSheet(spr_superfireball, 128, 640);
    MakeSheet(spr_hammer, 168, 112);
    MakeSheet(spr_sledgehammer, 256, 160);
    MakeSheet(spr_fireballexplosion, 96, 32);
}

class EnemiesTest : public objtest::ObjectsTest
{
  protected:
    void SetUp() override
    {
        ObjectsTest::SetUp();
        MakeEnemySheets();
        game_values.friendlyFire = false;
        game_values.hammerOneKill = 1;
        game_values.secretsEnabled = false;
        game_values.hammerKillStreak = 0;
        game_values.fireballLifetime = 310;
        game_values.hammerLifetime = 49;
        mode.modeType = mode_classic;
        mode.gameOver = false;
        mode.goal = 5;
    }

    // Players 0..count-1 on teams 0..count-1, each with its own score.
    void givePlayers(objtest::Players &players, int count)
    {
        score_cnt = int16_t(count);
        for (int i = 0; i < count; i++) {
            teamScores[i] = CScore(int16_t(i));
            players[i].teamScore = &teamScores[i];
            game_values.teamSizes[i] = 1;
            game_values.teamMembers[i][0] = int16_t(i);
            game_values.playerColor[i] = int16_t(i);
        }
    }

    // An enemy already walking at (x, y), its previous position the same.
    template <typename T>
    T *active(T *enemy, int16_t x, int16_t y)
    {
        enemy->state = enemy_active;
        enemy->posX = x;
        enemy->posY = y;
        enemy->exactX = enemy->prevX = x;
        enemy->exactY = enemy->prevY = y;
        return enemy;
    }

    MO_Plodkin *plodkin(bool right = true)
    {
        return new MO_Plodkin(&spr_plodkin, 2, 8, right, 30, 20, 1, 11);
    }
    MO_Carapon *carapon(bool red, bool right = true)
    {
        return new MO_Carapon(red ? &spr_redcarapon : &spr_carapon, 2, 8, right, 30, 28, 1, 25, red);
    }

    objtest::ModeScope scope;
    objtest::RecordingMode &mode = scope.mode;
    CScore teamScores[NUM_TEAMS];
};

}  // namespace enemytest
