#pragma once
// Star: the rules come with the object modes; until then only the class,
// which keeps the Time Limit clock.

#include "match/modes/timelimit.h"

class CGM_Star : public CGM_TimeLimit
{
  public:
    CGM_Star();
};
