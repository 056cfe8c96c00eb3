#pragma once
// A team's score with its on-screen digits, place and score-box position,
// and the ranking of the teams when a match ends.

#include <cstdint>

class CScore
{
  public:
    CScore();
    explicit CScore(int16_t team); // fields 0, place and order the team index

    // Adds delta (either sign); points never fall below 0.
    void AdjustScore(int16_t delta);
    // Refreshes the three digits from points (shown modulo 1000).
    void SetDigitCounters();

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

// Ranks the teams of the match into order (unique rows) and place (equal
// points share a place unless distinctPlaces).
void SetupScoreBoard(bool distinctPlaces);
// Starts the results screen: box targets, the shown flag, the results music.
void ShowScoreBoard();
