// Stand-in bot: it thinks nothing and presses nothing.

#include "player/ai/playerai.h"

void CPlayerAI::Think(COutputControl *) {}
