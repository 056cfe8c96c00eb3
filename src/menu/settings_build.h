#pragma once
// Construction rules the settings screens share: fields from a choice list
// bound to the setting they edit, On/Off switches, sliders, and the column
// of rows above the "Back" button with its list navigation.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "menu/titlebar.h"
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

// A standard-width slider over a choice list, non-wrapping, bound to a short
// setting and opened on it; the choice's label stands at labelIndent.
MI_SliderField *ChoiceSlider(int16_t y, const char *title, int16_t labelColumn, int16_t labelIndent,
                             const Choice *choices, size_t count, int16_t *target);
template <size_t N>
MI_SliderField *ChoiceSlider(int16_t y, const char *title, int16_t labelColumn, int16_t labelIndent,
                             const Choice (&choices)[N], int16_t *target)
{
    return ChoiceSlider(y, title, labelColumn, labelIndent, choices, N, target);
}

// A "Back" button that reports code.
MI_Button *BackButton(MenuCodeEnum code);

// Adds the controls top to bottom and then "Back": Up/Down run through the
// column and round through "Back", Right of every control is "Back", and
// "Back" goes Left to the last control.
void AddListNavigation(UI_Menu &menu, const std::vector<UI_Control *> &column, MI_Button *back);

// A screen's head control and the code Cancel reports.
void FinishScreen(UI_Menu &menu, UI_Control *head, MenuCodeEnum cancelCode);

// Rows of a settings column stand this far apart.
constexpr int16_t SETTINGS_ROW_STEP = 40;

// The rows of a list screen, placed top to bottom from the first row's y,
// one SETTINGS_ROW_STEP apart; Up and Down run through them in the order
// they are placed. Fields and switches are standard ones with the column's
// label column.
class SettingsColumn
{
  public:
    SettingsColumn(int16_t firstY, int16_t labelColumn) : y_(firstY), labelColumn_(labelColumn) {}

    // Where the next row stands.
    int16_t y() const { return y_; }
    int16_t labelColumn() const { return labelColumn_; }

    // Places a control made at y() as the next row.
    template <class Control>
    Control *add(Control *control)
    {
        rows_.push_back(control);
        skip();
        return control;
    }
    // Leaves the next row empty.
    void skip() { y_ = static_cast<int16_t>(y_ + SETTINGS_ROW_STEP); }

    template <size_t N>
    MI_SelectField *field(const char *title, const Choice (&choices)[N], int16_t *target)
    {
        return add(StandardField(y_, title, labelColumn_, choices, target));
    }
    // An On/Off switch over a bool or a byte flag.
    template <class Flag>
    MI_SelectField *onOff(const char *title, Flag *target, const char *offLabel = "Off", const char *onLabel = "On")
    {
        return add(SwitchField(y_, title, labelColumn_, target, offLabel, onLabel));
    }

    // Adds the rows, then "Back", with list navigation, then the title bar.
    // The first row is the head control; Cancel reports what "Back" does.
    TitleBar finish(UI_Menu &menu, MI_Button *back, const char *title) const;

  private:
    std::vector<UI_Control *> rows_;
    int16_t y_;
    int16_t labelColumn_;
};
