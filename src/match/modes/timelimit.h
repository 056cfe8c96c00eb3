#pragma once
// Time Limit: teams score kills as in Frag Limit while a clock at the top of
// the screen runs down; when it runs out the teams with the most points win
// (several make a tie). With an unlimited goal the clock counts the seconds
// played and the match never ends by itself. Star reuses the clock.

#include <cstdint>

#include "match/gamemode.h"

class CGM_TimeLimit : public CGameMode
{
  public:
    CGM_TimeLimit();

    void init() override;
    void think() override;
    void draw() override;
    int16_t playerkilledself(CPlayer &player) override;

    // The clock's digits and their places from timeLeft; the second timer
    // is left alone.
    void SetDigitCounters();
    // The clock box and its digits.
    void drawtime();

    int16_t timeLeft = 0;     // seconds; counted up when unlimited; -1 once over
    int16_t secondTimer = 0;  // frames until the clock moves
    int16_t clockDigitHundreds = 0, clockDigitTens = 0, clockDigitOnes = 0;  // source x
    int16_t clockHundredsX = 0, clockTensX = 0, clockOnesX = 0;               // screen x
    int16_t clockX = 0;
    int16_t framesPerSecond;
};
