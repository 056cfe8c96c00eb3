// What the readers' code calls of the match, which no reader runs: a track
// that ends during a fuzz run is simply followed by silence.

#include "engine/sfx.h"

void musicfinished()
{
}
