// Stand-in until the shells land: a shell card with stored shells off gives
// nothing (no shell object exists yet to hand over).

#include "objects/modeobjects/collectables.h"

bool GiveCardShell(CPlayer *, int16_t)
{
    return false;
}
