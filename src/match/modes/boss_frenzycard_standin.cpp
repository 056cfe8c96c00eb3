// Stand-in until the frenzy card lands: the fire boss fight brings no cards.

#include "match/modes/boss.h"

CObject *MakeBossFrenzyCard()
{
    return nullptr;
}
