#pragma once
// The bot brain of a computer-controlled player. Once every four frames (its
// turn) it sorts what is on screen into five kinds of target, keeps the
// nearest of each, picks an action and writes the player's key record as a
// human's keys would: only the held flags of Left, Right, Jump, Down, Turbo
// and Use Item.

#include <cstdint>

#include "player/ai/botdetour.h"

class CPlayer;
class CObject;
class COutputControl;

// Squared distance that stands for "no target".
constexpr int32_t AI_NO_TARGET = 640000;

class CPlayerAI
{
  public:
    CPlayerAI() = default;
    virtual ~CPlayerAI() = default;
    CPlayerAI(const CPlayerAI &) = delete;
    CPlayerAI &operator=(const CPlayerAI &) = delete;

    void SetPlayer(CPlayer *p) { player = p; }
    virtual void Think(COutputControl *keys);
    // The player starts a new life: a stand-off of the last one is over.
    void NewLife();

    // Fills the five targets with their distances and wrap flags. Every
    // search starts from nothing, so no target survives from an earlier
    // turn (it may have been deleted since).
    void GetNearestObjects();
    int DistanceToObject(CObject *o, CObject **best, int *bestDistance, bool *acrossWrap);
    int DistanceToObjectCenter(CObject *o, CObject **best, int *bestDistance, bool *acrossWrap);
    int DistanceToPlayer(CPlayer *p, CPlayer **best, int *bestDistance, bool *acrossWrap);

    CPlayer *player = nullptr;  // not owned: the player owns its brain
    int16_t escapeDir = 0;      // pit escape: 0 none, -1 run right, 1 run left
    CPlayer *nearestEnemy = nullptr;
    CPlayer *jailedTeammate = nullptr;
    CObject *nearestGoal = nullptr;
    CObject *nearestStompable = nullptr;
    CObject *nearestThreat = nullptr;
    int32_t enemyDistance = AI_NO_TARGET;
    int32_t teammateDistance = AI_NO_TARGET;
    int32_t goalDistance = AI_NO_TARGET;
    int32_t stompableDistance = AI_NO_TARGET;
    int32_t threatDistance = AI_NO_TARGET;
    bool enemyAcrossWrap = false;
    bool teammateAcrossWrap = false;
    bool goalAcrossWrap = false;
    bool stompableAcrossWrap = false;
    bool threatAcrossWrap = false;
    BotDetour detour;  // the way out of a stand-off

    // The bare rules: no stand-off detour and no letting go of a locked
    // jump. Off in the game; the bot survey turns it on to measure today's
    // bots against the bare rules in one run of one build.
    static bool rulesOnly;

  private:
    void ClearTargets();
    void ScanPlayerObjects(bool invulnerable);
    void ScanCollisionItems(bool invulnerable);
    void ScanFrontObjects(bool invulnerable);
    void ScanPlayers();
};

// A bot that only jumps: while rising, or now and then on the ground.
class CSimpleAI : public CPlayerAI
{
  public:
    void Think(COutputControl *keys) override;
};
