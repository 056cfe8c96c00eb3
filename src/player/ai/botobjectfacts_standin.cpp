// Neutral answers until the object families that own shots, shells and
// flags answer for their classes (zones and race goals: modeobjects).

#include "player/ai/botobjectfacts.h"

int16_t BotObjectOwner(CObject &) { return -1; }
int16_t BotShellState(CObject &) { return botshell_moving; }
int16_t BotObjectTeam(CObject &) { return -1; }
bool BotFlagAtBase(CObject &) { return false; }
