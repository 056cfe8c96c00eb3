#pragma once
// Stomp: the mode keeps sending enemies (walking enemies, shell enemies,
// jumping fish) into the arena; teams score by killing them, never by
// killing each other. The first team at the goal wins.

#include <cstdint>

#include "match/gamemode.h"

enum StompEnemyKind : int16_t {
    stompenemy_walking = 0,
    stompenemy_shell = 1,
    stompenemy_fish = 2
};

class CGM_Stomp : public CGameMode
{
  public:
    CGM_Stomp();

    void init() override;
    void think() override;
    int16_t playerkilledplayer(CPlayer &killer, CPlayer &victim) override;
    int16_t playerkilledself(CPlayer &player) override;
    void playerextraguy(CPlayer &player, short lives) override;
    int16_t CheckWinner(CPlayer &player) override;

    // The next enemy comes in rate .. 2 x rate - 1 frames.
    void ResetSpawnTimer();

    int16_t spawnTimer = 0;
    int16_t enemyKind = stompenemy_walking;
    int16_t weightSum = 1;

  private:
    // A kind drawn by the enemy weights.
    int16_t PickEnemyKind();
    void SpawnEnemy(int16_t kind);
};
