// Neutral answers until the flags answer for their classes (owners:
// objects/botowner.cpp; shells: objects/carried; zones and race goals:
// modeobjects).

#include "player/ai/botobjectfacts.h"

int16_t BotObjectTeam(CObject &) { return -1; }
bool BotFlagAtBase(CObject &) { return false; }
