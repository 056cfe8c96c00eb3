#pragma once
// Match-wide effects and the position swap, at their places in the frame.
// Until their rules land these are empty stand-ins
// (matcheffects_standin.cpp).

// Set-up: the ambient clouds or ghosts of the map.
void AddAmbientEffects();
// Update steps 1, 2, 8 and 15.
void UpdateScreenShake();
void UpdateBlastboltBarrages();
void PlaySkidSound();
void UpdateClockEffect();
// One step of the position swap animation, and its overlay.
void UpdateSwap();
void DrawSwapOverlay();
