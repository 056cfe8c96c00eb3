#pragma once
// A team's score with its on-screen digits, place and score-box position.

#include <cstdint>

class CScore
{
  public:
    CScore();
    explicit CScore(int16_t team); // fields 0, place and order the team index

    int16_t points;
    int16_t x;
    int16_t y;
    int16_t destX;
    int16_t destY;
    int16_t place;
    int16_t order;
    int16_t knockoutOrder;
    int16_t fromX;
    int16_t fromY;
    int16_t digitOnes;
    int16_t digitTens;
    int16_t digitHundreds;
};
