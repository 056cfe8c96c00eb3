// Neutral answers until the object families that own shots, shells, flags,
// zones and race goals answer for their classes.

#include "player/ai/botobjectfacts.h"

int16_t BotObjectOwner(CObject &) { return -1; }
int16_t BotShellState(CObject &) { return botshell_moving; }
int16_t BotObjectTeam(CObject &) { return -1; }
bool BotFlagAtBase(CObject &) { return false; }
int16_t BotAreaOwnerColor(CObject &) { return -1; }
int16_t BotRaceGoalID(CObject &) { return -1; }
int16_t BotRaceNextGoal(int16_t) { return 0; }
