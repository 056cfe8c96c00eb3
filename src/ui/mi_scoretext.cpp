/*
 * SetScore works out the digit source columns and screen x positions once, and Draw only blits
 * them, so the shown number changes only when SetScore runs again.
 */
#include "ui/mi_scoretext.h"

#include "engine/gfx.h"
#include "engine/global.h"

namespace {
constexpr int16_t SCORE_WRAP = 1000;
// Source x of "no digit": a negative score (tour points are never checked)
// draws nothing rather than reading left of the sheet.
constexpr int16_t NO_DIGIT = -SCORE_DIGIT_SIZE;
constexpr int16_t DIGITS_ON_SHEET = 10;

void DrawDigit(int16_t x, int16_t y, int16_t srcX)
{
    if (srcX < 0 || srcX >= SCORE_DIGIT_SIZE * DIGITS_ON_SHEET)
        return;
    spr_scoretext.draw(x, y, srcX, 0, SCORE_DIGIT_SIZE, SCORE_DIGIT_SIZE);
}
} // namespace

MI_ScoreText::MI_ScoreText(int16_t x, int16_t y)
    : UI_Control(x, y), hundredsSrcX(0), tensSrcX(0), onesSrcX(0), hundredsX(0), tensX(0), onesX(0)
{
}

void MI_ScoreText::SetScore(int16_t score)
{
    if (score < 0) {
        hundredsSrcX = tensSrcX = onesSrcX = NO_DIGIT;
        return;
    }

    // Thousands are dropped, so 1234 becomes 234.
    int n = score;
    while (n >= SCORE_WRAP)
        n -= SCORE_WRAP;

    // A digit's column is 16 times the digit: 234 gives 32, 48 and 64.
    hundredsSrcX = static_cast<int16_t>(SCORE_DIGIT_SIZE * (n / 100));
    tensSrcX = static_cast<int16_t>(SCORE_DIGIT_SIZE * ((n % 100) / 10));
    onesSrcX = static_cast<int16_t>(SCORE_DIGIT_SIZE * (n % 10));

    const int16_t c = posX;
    // The digits are centred on posX: three span c - 24 to c + 24, two span c - 16 to c + 16, and
    // one spans c - 8 to c + 8.
    if (n >= 100) {
        hundredsX = static_cast<int16_t>(c - 24);
        tensX = static_cast<int16_t>(c - 8);
        onesX = static_cast<int16_t>(c + 8);
    } else if (n >= 10) {
        tensX = static_cast<int16_t>(c - 16);
        onesX = c;
    } else {
        onesX = static_cast<int16_t>(c - 8);
    }
}

void MI_ScoreText::Draw()
{
    DrawDigit(onesX, posY, onesSrcX);
    // A zero column means digit 0, so leading zeros are skipped: 205 draws all three digits, while
    // 7 draws only the ones digit.
    if (hundredsSrcX > 0) {
        DrawDigit(tensX, posY, tensSrcX);
        DrawDigit(hundredsX, posY, hundredsSrcX);
    } else if (tensSrcX > 0) {
        DrawDigit(tensX, posY, tensSrcX);
    }
}
