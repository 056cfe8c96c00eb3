/*
 * Builds the controls of the settings screens and links them into a menu. Each factory creates a
 * select field or slider, adds its choices in order, binds it to a setting through one of the
 * field's target pointers, and then calls SetKey with the setting's current value so the field
 * opens on it. AddListNavigation gives a column of controls and a Back button their Up, Down, Left
 * and Right neighbours, and FinishScreen sets the head control and the cancel code.
 * SettingsColumn::finish calls these in order: navigation first, then the title bar, then the head
 * and the cancel code.
 */
#include "menu/settings_build.h"

#include "engine/global.h"
#include "menu/menu_build.h"
#include "ui/mi_button.h"
#include "ui/mi_powerupslider.h"
#include "ui/mi_selectfield.h"
#include "ui/mi_sliderfield.h"
#include "ui/uimenu.h"

namespace {

// Eleven stops give the weights 0 through 10; each stop's value is its own number.
constexpr int16_t WEIGHT_STOPS = 11;

// Both SwitchField overloads use this. The off choice has value 0 and the on choice has value 1,
// so a flag's truth maps directly onto the key. With only two choices, advancing on Select flips
// the switch.
MI_SelectField *TwoChoiceSwitch(int16_t y, const char *title, int16_t labelColumn, const char *offLabel,
                                const char *onLabel)
{
    MI_SelectField *field =
        new MI_SelectField(&spr_selectfield, SETTINGS_FIELD_X, y, title, SETTINGS_FIELD_WIDTH, labelColumn);
    field->Add(offLabel, 0, "", false, false);
    field->Add(onLabel, 1, "", true, false);
    field->advanceOnSelect = true;
    return field;
}

} // namespace

MI_SelectField *ChoiceField(int16_t x, int16_t y, const char *title, int16_t width, int16_t labelColumn,
                            const Choice *choices, size_t count, int16_t *target)
{
    MI_SelectField *field = new MI_SelectField(&spr_selectfield, x, y, title, width, labelColumn);
    for (size_t i = 0; i < count; i++)
        field->Add(choices[i].label, choices[i].value, "", false, false);
    // The target is bound and SetKey is called only after every choice has been added, so the
    // stored value is matched against the full list. For example, with choices
    // {"Low",0},{"High",5} and *target of 5, the field opens on "High".
    field->shortTarget = target;
    field->SetKey(*target);
    return field;
}

MI_SelectField *SwitchField(int16_t y, const char *title, int16_t labelColumn, bool *target, const char *offLabel,
                            const char *onLabel)
{
    MI_SelectField *field = TwoChoiceSwitch(y, title, labelColumn, offLabel, onLabel);
    field->boolTarget = target;
    // true opens on key 1 and false on key 0, the values TwoChoiceSwitch gave the choices.
    field->SetKey(*target ? 1 : 0);
    return field;
}

MI_SelectField *SwitchField(int16_t y, const char *title, int16_t labelColumn, uint8_t *target,
                            const char *offLabel, const char *onLabel)
{
    MI_SelectField *field = TwoChoiceSwitch(y, title, labelColumn, offLabel, onLabel);
    field->byteTarget = target;
    // The byte is only tested here, never written. A stored 7 opens on key 1 but stays 7.
    field->SetKey(*target != 0 ? 1 : 0);
    return field;
}

MI_PowerupSlider *WeightSlider(gfxSprite *icons, int16_t icon, int16_t x, int16_t y, int16_t width, int16_t *weight)
{
    MI_PowerupSlider *slider = new MI_PowerupSlider(&spr_selectfield, &menu_slider_bar, icons, x, y, width, icon);
    for (int16_t stop = 0; stop < WEIGHT_STOPS; stop++)
        slider->Add("", stop, "", false, false);
    // The slider stops at 0 and 10 instead of running from one end round to the other.
    slider->noWrap = true;
    slider->shortTarget = weight;
    slider->SetKey(*weight);
    return slider;
}

MI_SliderField *ChoiceSlider(int16_t y, const char *title, int16_t labelColumn, int16_t labelIndent,
                             const Choice *choices, size_t count, int16_t *target)
{
    MI_SliderField *slider = new MI_SliderField(&spr_selectfield, &menu_slider_bar, SETTINGS_FIELD_X, y, title,
                                                SETTINGS_FIELD_WIDTH, labelColumn, labelIndent);
    for (size_t i = 0; i < count; i++)
        slider->Add(choices[i].label, choices[i].value, "", false, false);
    slider->noWrap = true;
    slider->shortTarget = target;
    slider->SetKey(*target);
    return slider;
}

MI_Button *BackButton(MenuCodeEnum code)
{
    MI_Button *back = CreateBackButton();
    back->activateCode = code;
    return back;
}

void AddListNavigation(UI_Menu &menu, const std::vector<UI_Control *> &column, MI_Button *back)
{
    const size_t n = column.size();
    for (size_t i = 0; i < n; i++)
        menu.AddControl(column[i], i == 0 ? back : column[i - 1], i + 1 == n ? back : column[i + 1], nullptr, back);
    UI_Control *last = n > 0 ? column[n - 1] : nullptr;
    // Back's Up and Left lead to the last row and its Down leads to the first row. With an empty
    // column, all of Back's neighbours are null.
    menu.AddControl(back, last, n > 0 ? column[0] : nullptr, last, nullptr);
}

void FinishScreen(UI_Menu &menu, UI_Control *head, MenuCodeEnum cancelCode)
{
    menu.SetHeadControl(head);
    menu.cancelCode = cancelCode;
}

TitleBar SettingsColumn::finish(UI_Menu &menu, MI_Button *back, const char *title) const
{
    // The head is the first row, or null when no row was added. Cancel reports Back's
    // activateCode, so both leave the screen the same way.
    AddListNavigation(menu, rows_, back);
    const TitleBar bar = AddTitleBar(menu, title);
    FinishScreen(menu, rows_.empty() ? nullptr : rows_.front(), back->activateCode);
    return bar;
}
