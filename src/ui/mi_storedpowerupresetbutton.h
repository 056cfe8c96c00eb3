#pragma once
// The "Reset Stored Items" button: a button that also shows, in four slots,
// the item each player carries into the next match.

#include "ui/mi_button.h"

class MI_StoredPowerupResetButton : public MI_Button
{
  public:
    using MI_Button::MI_Button;

    void Draw() override;
};
