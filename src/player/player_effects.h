#pragma once
// Small effect and sound helpers the player code shares.

#include <cstdint>

class sfxSound;
class CPlayer;

// Plays the sound when sound effects are on.
void ifSoundOnPlay(sfxSound &sound);
// The small smoke puff of a transformation or release, its top left at (x, y)
// (the player's frame corner).
void AddPlayerPuff(int16_t x, int16_t y);
// A player takes on a mode's role (tagged, chicken): the rising text over
// him, a puff at his frame corner and the transformation sound.
void AnnounceRole(CPlayer &p, const char *text);
