// What the game does when a music track ends. It runs on the program thread
// (sfx_handlemusicfinished), so it may load and start music itself.
//
// The rules are the match music's (next track, replay, the track resumed
// after the win tune) and belong next to it; for now a finished track is
// simply followed by silence.

#include "engine/sfx.h"

void musicfinished()
{
}
