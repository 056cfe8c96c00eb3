#pragma once
// MI_BonusWheel: the prize wheel after a won game or at the end of a
// tournament or tour. Nineteen item icons (kinds 1..19) stand shuffled on
// an ellipse; a selector runs round, slows down and stops on the prize,
// drawn by the item weights, which every member of the winning team then
// carries into the next match (game_values.bonusPowerup). The winners'
// skins stand in the middle and "Continue" shows once the wheel stopped.

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/uicontrol.h"

class gfxSprite;
class MI_Button;
class MI_Image;

constexpr int BONUS_WHEEL_SLOTS = 19;

class MI_BonusWheel : public UI_Control
{
  public:
    MI_BonusWheel(gfxSprite *background, gfxSprite *items, int16_t x, int16_t y);
    ~MI_BonusWheel() override;

    void Update() override;
    void Draw() override;
    // 0 while the wheel turns; "Continue"'s code once it stopped.
    MenuCodeEnum Modify(bool modify) override;

    // true: spins for the tournament or tour winner; false: for the winner
    // of the match just played.
    void Reset(bool tournamentWin);

    // The place of wheel position k (0..18), for a 32 x 32 icon.
    int16_t SlotX(int16_t position) const;
    int16_t SlotY(int16_t position) const;

    gfxSprite *backgroundSprite;
    MI_Image *slotImages[BONUS_WHEEL_SLOTS];
    std::vector<std::unique_ptr<MI_Image>> winnerImages;
    MI_Button *continueButton;
    int16_t slotPositions[BONUS_WHEEL_SLOTS];
    bool hasStopped;
    int16_t selectorFrame;
    int16_t selectorTimer;
    float spinSpeed;
    float wheelAngle;
    int16_t prizeItem;
    int16_t winnerCount;
    int16_t winnerTeam;
};

// Radians between two wheel positions (2 pi / 19).
constexpr float BONUS_WHEEL_STEP = 0.33069399f;
// The selector slows by this much each update.
constexpr float BONUS_WHEEL_BRAKE = 0.0005f;
