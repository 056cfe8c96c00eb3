#pragma once
// MI_SelectField: the everyday value chooser. A strip with a title at its
// left and the label of the current choice at its right. Each choice
// (SF_ListItem) carries a label and three values; whenever the choice
// changes the field writes the current item's values into up to three
// targets (a short, a string and a bool, typically members of game_values),
// or into a raw flag byte (0 or 1) of the settings file instead of a bool,
// so a setting changes while the user steps through it and Cancel keeps the
// stepped value.
//
// Select enters modify mode (arrows shown) where Right/Down and Left/Up
// step, Random picks another visible choice, Select or Cancel finish. An
// `advanceOnSelect` field (the On/Off switches) steps on Select instead.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/uicontrol.h"

class gfxSprite;
class MI_Image;

class SF_ListItem
{
  public:
    SF_ListItem(const std::string &label, int16_t shortValue, const std::string &stringValue, bool boolValue,
                bool hidden);

    std::string label;
    int16_t shortValue;
    std::string stringValue;
    bool boolValue;
    bool isHidden;
};

// A title holds at most this many characters; a longer one is cut.
constexpr int SELECTFIELD_TITLE_MAX = 63;

class MI_SelectField : public UI_Control
{
  public:
    MI_SelectField(gfxSprite *sprite, int16_t x, int16_t y, const char *title, int16_t width,
                   int16_t valueIndent);
    ~MI_SelectField() override;

    void Update() override;
    void Draw() override;
    MenuCodeEnum SendInput(CPlayerInput *playerInput) override;
    MenuCodeEnum Modify(bool modify) override;

    // Appends a choice and makes the first choice current again (the targets
    // are not written: screens add every item, then SetKey the stored value).
    void Add(const std::string &label, int16_t shortValue, const std::string &stringValue, bool boolValue,
             bool hidden);
    // The first item whose shortValue is key becomes current (hidden or
    // not); false when none matches. Targets not written.
    bool SetKey(int16_t key);
    // Item i becomes current; false when out of range. Targets not written.
    bool SetIndex(uint16_t index);
    // Hides or shows the first item of that value, moving off it first when
    // it is current (next, else previous visible item); false when none.
    bool HideItem(int16_t value, bool hide);
    // The same without moving: the current item stays current, hidden or
    // not (a stored setting the field must keep showing).
    bool SetItemHidden(int16_t value, bool hide);
    void HideAllItems(bool hide);
    // Deletes every choice (for fields whose choices are rebuilt).
    void ClearItems();
    // Writes the current item's values into the targets.
    void SetValues();
    void SetTitle(const char *newTitle);

    // True when the current item changed (the targets are then written).
    bool MoveNext();
    bool MovePrev();
    bool MoveRandom();

    // The current choice; null while the field has none.
    SF_ListItem *GetCurrentItem() const;
    int16_t GetShortValue() const;
    size_t GetItemCount() const { return items.size(); }

    gfxSprite *sprite;
    char title[SELECTFIELD_TITLE_MAX + 1];
    int16_t *shortTarget;
    std::string *stringTarget;
    bool *boolTarget;
    // A flag stored as a raw byte: written 0 or 1 from the bool value, and
    // left alone (whatever it held) until the choice changes.
    uint8_t *byteTarget;
    std::vector<SF_ListItem *> items;
    uint16_t currentIndex;
    int16_t width;
    int16_t valueIndent;
    MI_Image *leftArrow;
    MI_Image *rightArrow;
    MenuCodeEnum changeCode;
    bool advanceOnSelect;
    bool noWrap;
    bool isDisabled;
    uint16_t rowOffset;

  protected:
    // One step of MoveNext (+1) or MovePrev (-1).
    bool Step(int direction);
    // The strip, its divider and the title, from the given narrow-row offset.
    void DrawFieldStrip(uint16_t rows);
    // The arrows, each unless a non-wrapping field sits at that end.
    void DrawArrows();
    bool AtFirstItem() const { return currentIndex == 0; }
    bool AtLastItem() const { return static_cast<size_t>(currentIndex) + 1 == items.size(); }
    void ShowArrows(bool show);
};

// Geometry shared by the field and its variants.
constexpr int16_t FIELD_DIVIDER_SIZE = 32;
constexpr int16_t FIELD_DIVIDER_HALF = 16;
constexpr int16_t FIELD_DIVIDER_SRC_Y = 64;
constexpr int16_t FIELD_DIVIDER_SELECTED_SRC_Y = 96;
constexpr int16_t FIELD_ARROW_WIDTH = 26;
constexpr int16_t FIELD_ARROW_HEIGHT = 24;
constexpr int16_t FIELD_ARROW_DY = 4;
