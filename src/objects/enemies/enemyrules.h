#pragma once
// The rules every enemy and hazard shares: who is credited with an enemy
// kill and what it is worth, the two ways a hazard kills a player, and the
// image of a destroyed enemy falling off the screen. Credited players are
// always looked up by globalID at the moment of credit.

#include <cstdint>

#include "player/player.h"

class gfxSprite;
class CObject;
class IO_MovingObject;

// Stomp mode with the match not over: enemy kills score points there.
bool EnemyKillsScore();
// An enemy kill by `killer`: the award, and in Stomp mode a point.
void CreditEnemyKill(CPlayer &killer, killstyle style);

// How a killing object takes part in an enemy kill.
struct EnemyKiller {
    bool kills;          // the object kills walking enemies and fish
    int16_t creditedID;  // globalID of the player credited, -1 none
    int16_t hammerKills; // AddHammerKill(n) in Stomp mode; 0 resets the streak
};
// The credit table over the kinds of killing objects. A resting shell kills
// nothing; every kind not in the table neither.
EnemyKiller ClassifyEnemyKiller(IO_MovingObject &object);

// The object contact the walking enemies and the fish share, up to their
// death: projectiles vanish, and a killing object is credited (in Stomp
// mode only). True when the enemy must now die.
bool TakeKillingObject(IO_MovingObject &object, killstyle style);
// What a killing object does after the enemy died: a missile falls, a
// shell checks whether it breaks, a throw block breaks.
void FinishKillingObject(IO_MovingObject &object);

// A hazard sent by a player kills for him; it spares him, his team unless
// friendly fire is on, and invincible or shielded players. True when the
// player died.
bool OwnedHazardKill(CPlayer &player, int16_t ownerID, int16_t ownerTeamID, killstyle style);
// A hazard nobody is credited with; it spares only shielded players.
bool PlainHazardDeath(CPlayer &player);

// The one-frame image of a destroyed enemy, thrown up from (x, y) and
// falling off the screen, in eyecandyfront.
void AddFallingImage(gfxSprite &sprite, int16_t x, int16_t y, int16_t srcX, int16_t srcY,
                     int16_t w, int16_t h);

// A stomping player lands with his top at `top`, bounces off and leaves
// any platform he rode.
void BounceStomper(CPlayer &player, int16_t top);

// The row pair of a lava ball or fire in its sheet: the uncoloured pair for
// colour -1 (or any colour outside 0..3), then one pair a player colour.
int16_t HazardColourRow(int16_t colorID);

// One frame of straight flight by the object's speed, without the map.
void MoveStraight(CObject &object);
