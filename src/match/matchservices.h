#pragma once
// Match-wide jobs that the match loop, the players, the objects and the
// modes call: the map's blocks, tearing a match down, taking out removed
// players (and ending an elimination), the boss entry, the hammer streak,
// the exit rule while a boss reward waits, and team and player look-ups.

#include <cstdint>

class CPlayer;

// Builds the map's blocks anew from its block grid into objectblocks.
void LoadMapObjects();
// Ends a match: players, effects and objects go; the map is reset.
void CleanUp();
// Deletes the players in state player_removed (once per updated frame) and
// ends an elimination match when one team or none is left.
void CleanDeadPlayers();
// Every reference to a player that is about to be deleted is dropped here.
// Anything that keeps a CPlayer* across frames clears it in this function
// (or keeps a globalID instead).
void ForgetPlayer(CPlayer *player);

// Teams with a listed player not removed; *team gets the single such team,
// else -1.
int16_t CountAliveTeams(int16_t *team);
void EnterBossMode(int16_t bossType);
// The boss of that type peeks out (the match track stops, the boss
// laughs), unless the match is over or a peeker already shows; true when
// it came out. While it shows, the player's secret boss input for that
// type enters the boss encounter.
bool ShowBossPeeker(int16_t bossType);
// n: 1 for a hammer kill, 2 for a sledge hammer kill.
void AddHammerKill(int16_t n);
// False while a boss reward waits and a human plays.
bool IsExitAllowed();
// The team of a player number, or -1.
int16_t LookupTeamID(int16_t playerID);
// The same, also writing team and slot (each when not null; -1 on a miss).
int16_t LookupTeamID(int16_t playerID, int16_t *team, int16_t *slot);
// The listed player with that number, or null (e.g. after he was removed).
CPlayer *GetPlayerFromGlobalID(int16_t globalID);
