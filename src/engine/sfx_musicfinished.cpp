// What the game does when a music track ends. It runs on the program thread
// (sfx_handlemusicfinished), so it may load and start music itself.
//
// The rules belong to the match music: until they are written the game does
// nothing when a track ends. Move this definition next to the match music
// when it is, and delete this file.

#include "engine/sfx.h"

void musicfinished()
{
}
