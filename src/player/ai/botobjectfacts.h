#pragma once
// What a bot needs to know about objects beyond their kind: who owns a
// shot, how a shell lies, whose flag or zone it is, which race goal it is.
// Each object family answers for its own classes; an object the answers do
// not know gets the neutral answer (no owner, no team, not at base).

#include <cstdint>

class CObject;

// Shell states as the bot reads them.
enum BotShellState : int16_t { botshell_emerging = 0, botshell_moving, botshell_held, botshell_resting };

// The player (globalID) who sent a shot, bomb or hazard; -1 for none.
int16_t BotObjectOwner(CObject &object);
int16_t BotShellState(CObject &shell);
// The team of a flag or a flag base; -1 for none.
int16_t BotObjectTeam(CObject &object);
// A flag resting at its base.
bool BotFlagAtBase(CObject &flag);
// The colour of the player who owns a zone; -1 for none.
int16_t BotAreaOwnerColor(CObject &area);
// The number of a race goal.
int16_t BotRaceGoalID(CObject &goal);
// The goal a team must reach next in Race mode.
int16_t BotRaceNextGoal(int16_t team);
