#pragma once
// The boss encounter: every team fights the boss brother with 5 lives. By
// boss type the fight brings extra shell enemies, lava balls and frenzy
// cards. The encounter is lost when no player is left and won by the team
// of the player whose hit beats the boss; the winners must still pick up
// the reward item that falls into the arena.

#include <cstdint>

#include "match/gamemode.h"

class CObject;

class CGM_Boss : public CGameMode
{
  public:
    CGM_Boss();

    void init() override;
    void think() override;
    void draw() override;
    int16_t playerkilledplayer(CPlayer &killer, CPlayer &victim) override;
    int16_t playerkilledself(CPlayer &player) override;
    void playerextraguy(CPlayer &player, short lives) override;

    // Called by EnterBossMode before the switch to the boss match.
    void SetBossType(short type);
    // The player whose hit (or star touch) beat the boss wins; only the
    // first call of an encounter counts.
    void SetWinner(CPlayer *player);

    int16_t spawnTimer;
    int16_t cardSpawnTimer;
    int16_t bossType;

  private:
    void thinkHammer();
    void thinkFlame();
    void endLost();
    // The victim's team loses a life; 1 when the team is out.
    int16_t loseLife(CPlayer &victim);
    // The reward fell out of reach or was crushed: nobody can take it.
    void forgetLostReward();
};

// The ground line the boss brother of a type stands on.
int16_t BossGroundLine(int16_t bossType);
// The reward item of a boss type, made where the boss mode drops it; null
// for an unknown type.
CObject *MakeBossReward(int16_t bossType);
// The two lines of the result: "Congratulations!" or "You Failed To
// Defeat", then the prize or the boss's name (null for an unknown type).
const char *BossResultTitle(bool won);
const char *BossResultLine(int16_t bossType, bool won);
