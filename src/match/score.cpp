#include "match/score.h"

CScore::CScore()
    : points(0), x(0), y(0), destX(0), destY(0), place(0), order(0), knockoutOrder(0),
      fromX(0), fromY(0), digitOnes(0), digitTens(0), digitHundreds(0)
{
}

CScore::CScore(int16_t team) : CScore()
{
    place = team;
    order = team;
}
