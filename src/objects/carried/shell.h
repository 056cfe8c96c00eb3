#pragma once
// The kickable shell: rises out of an item block or stays behind from a
// stomped turtle, is carried, kicked to slide at a constant speed, kills
// what it slides into for its kicker and breaks by the rules of its kind.

#include "objects/carried/carriedobject.h"

enum ShellState : int16_t {
    shell_emerging = 0,
    shell_moving = 1,
    shell_resting = 2,
    shell_held = 3
};

// The four flags of a shell kind; every creator takes them from here.
struct ShellKindFlags {
    bool breaksOnMovingKill;
    bool breaksOnHeldKill;
    bool breaksOnProjectile;
    bool spiked;
};
constexpr int16_t NUM_SHELL_KINDS = 4;
ShellKindFlags ShellFlagsOfKind(int16_t kind);

class CPlayer;
// Makes a shell of `kind` (0..3) in objectsplayer and hands it to the
// player: held, or kicked off his hands when he cannot hold it. False when
// the container refused it (it is deleted then and the player gets nothing).
bool GiveNewShell(CPlayer *player, int16_t kind);

class CO_Shell : public MO_CarriedObject
{
  public:
    CO_Shell(int16_t kind, int16_t x, int16_t y, bool breaksOnMovingKill, bool breaksOnHeldKill,
             bool breaksOnProjectile, bool spiked);
    // A shell of `kind` with the flags of its kind.
    static CO_Shell *OfKind(int16_t kind, int16_t x, int16_t y);

    void update() override;
    void draw() override;
    bool collide(CPlayer *player) override;
    void collide(IO_MovingObject *other) override;
    void SideBounce() override;
    void Drop() override;
    void Kick(bool superKick) override;

    // The two halves of a player contact: from above (always false), and
    // from any other side (true when the player died).
    bool HitTop(CPlayer *player);
    bool HitOther(CPlayer *player);
    // Kills the victim for the kicker; true when a kill happened.
    bool KillPlayer(CPlayer *victim);
    // Counts a kill of the sliding shell; from the second on, the award.
    void AddMovingKill(CPlayer *killer);
    // The break rule after a kill.
    void CheckAndDie();
    // Breaks the shell.
    void Die();
    // Hands the new shell to the player; true when he holds it, otherwise
    // it shoots off from his hands.
    bool UsedAsStoredPowerup(CPlayer *player);

    // Whether a sliding shell moves toward the player (across the wrap).
    bool MovesToward(const CPlayer &player) const;

    int16_t shellKind;
    int16_t kickerID = -1;
    int16_t stompGuardTimer = 0;
    int16_t riseTargetY;
    bool breaksOnMovingKill;
    bool breaksOnHeldKill;
    bool breaksOnProjectile;
    bool spiked;
    int16_t movingFrames = 0;
    int16_t kindRowY;
    int16_t bounceEffectTimer = 0;
    int16_t movingKillCount = 0;

  private:
    // Kicks the shell off the player at 5.0 to the side away from him.
    void pushAwayFrom(CPlayer *player);
};
