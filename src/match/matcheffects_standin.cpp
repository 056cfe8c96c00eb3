// Stand-ins until the match-wide effects and the position swap land.

#include "match/matcheffects.h"

void AddAmbientEffects() {}
void UpdateScreenShake() {}
void UpdateBlastboltBarrages() {}
void PlaySkidSound() {}
void UpdateClockEffect() {}
void UpdateSwap() {}
void DrawSwapOverlay() {}
