#pragma once
// MI_ScoreText: a number below 1000 drawn with 16-pixel digit pictures of
// spr_scoretext and centred on its x (posX); posY is its top. Larger
// numbers show their last three digits. Its owner decides when to draw it.

#include <cstdint>

#include "ui/uicontrol.h"

class MI_ScoreText : public UI_Control
{
  public:
    MI_ScoreText(int16_t x, int16_t y);

    void Draw() override;
    void SetScore(int16_t score);

    int16_t hundredsSrcX, tensSrcX, onesSrcX;
    int16_t hundredsX, tensX, onesX;
};

constexpr int16_t SCORE_DIGIT_SIZE = 16;
