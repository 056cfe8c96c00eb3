#pragma once
// Construction rules the settings screens share: fields from a choice list
// bound to the setting they edit, On/Off switches, weight sliders, and the
// list navigation of a column of controls above the "Back" button.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ui/menucodes.h"

class gfxSprite;
class MI_Button;
class MI_PowerupSlider;
class MI_SelectField;
class MI_SliderField;
class UI_Control;
class UI_Menu;

// One choice of a field: its label and the value stored for it.
struct Choice {
    const char *label;
    int16_t value;
};

// A standard field at x 120, width 400, with the given label column.
constexpr int16_t SETTINGS_FIELD_X = 120;
constexpr int16_t SETTINGS_FIELD_WIDTH = 400;

// A select field whose choices are added in order, bound to a short setting
// and opened on its stored value (no choice matches: the first is shown and
// the setting is kept until the field changes).
MI_SelectField *ChoiceField(int16_t x, int16_t y, const char *title, int16_t width, int16_t labelColumn,
                            const Choice *choices, size_t count, int16_t *target);
template <size_t N>
MI_SelectField *ChoiceField(int16_t x, int16_t y, const char *title, int16_t width, int16_t labelColumn,
                            const Choice (&choices)[N], int16_t *target)
{
    return ChoiceField(x, y, title, width, labelColumn, choices, N, target);
}
template <size_t N>
MI_SelectField *StandardField(int16_t y, const char *title, int16_t labelColumn, const Choice (&choices)[N],
                              int16_t *target)
{
    return ChoiceField(SETTINGS_FIELD_X, y, title, SETTINGS_FIELD_WIDTH, labelColumn, choices, N, target);
}

// A two-choice switch (false first) that flips on Select. The labels are
// "Off" and "On" unless given.
MI_SelectField *SwitchField(int16_t y, const char *title, int16_t labelColumn, bool *target,
                            const char *offLabel = "Off", const char *onLabel = "On");
// The same over a flag kept as a raw byte: any non-zero byte shows "on", and
// the byte is rewritten (as 0 or 1) only when the switch changes.
MI_SelectField *SwitchField(int16_t y, const char *title, int16_t labelColumn, uint8_t *target,
                            const char *offLabel = "Off", const char *onLabel = "On");

// A weight slider: eleven unlabelled stops 0..10, non-wrapping, bound to the
// weight and opened on it.
MI_PowerupSlider *WeightSlider(gfxSprite *icons, int16_t icon, int16_t x, int16_t y, int16_t width, int16_t *weight);

// Adds the controls top to bottom and then "Back": Up/Down run through the
// column and round through "Back", Right of every control is "Back", and
// "Back" goes Left to the last control.
void AddListNavigation(UI_Menu &menu, const std::vector<UI_Control *> &column, MI_Button *back);

// A screen's head control and the code Cancel reports.
void FinishScreen(UI_Menu &menu, UI_Control *head, MenuCodeEnum cancelCode);
