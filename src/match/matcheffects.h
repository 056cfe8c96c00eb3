#pragma once
// Match-wide effects, run by the match loop at their places in the frame:
// the killing screen shake of the POW and MOd items, the Blastbolt item's
// barrages, the end of the clock item with its music, the skid sound, and
// the map's drifting clouds or ghosts. The items that start these effects
// set the shared members of game_values; this is what the loop does with
// them each frame.

#include <cstdint>

// Set-up: the ambient clouds or ghosts of the map, in eyecandyfront.
void AddAmbientEffects();
// First step of an updated frame: the swing and, while it lasts, the kills.
void UpdateScreenShake();
// Second step: every running barrage's missiles.
void UpdateBlastboltBarrages();
// After the players' moves: the skid sound follows playerSkidding.
void PlaySkidSound();
// After the mode's think: the clock item's slow-down and its music.
void UpdateClockEffect();

// Speeds of the ambient effects from a draw in tenths of a pixel: a cloud
// too slow to drift is sped up to 1.0; a ghost too slow drifts left at
// -1.0 (the caller draws one more number for it).
float AmbientCloudSpeed(int16_t tenths);
bool IsAmbientTooSlow(float speed);
