/*
 * Owns its SF_ListItem choices and two animated arrow images, and deletes all of them in the
 * destructor. Movement goes through Step or MoveRandom, which skip hidden items and, on success,
 * call SetValues to push the new choice into whichever targets are set; SetKey and SetIndex move
 * currentIndex only. SendInput and Modify run modify mode, and Draw renders the strip, the current
 * label and the arrows.
 */
#include "ui/mi_selectfield.h"

#include <cstdlib>
#include <cstring>

#include "engine/gfx.h"
#include "engine/global.h"
#include "engine/input.h"
#include "ui/menustrip.h"
#include "ui/mi_image.h"

namespace {
// The arrows: four frames side by side on the strip sheet, 8 updates each.
constexpr int16_t ARROW_SRC_X = 32;
constexpr int16_t LEFT_ARROW_SRC_Y = 64;
constexpr int16_t RIGHT_ARROW_SRC_Y = 88;
constexpr int16_t ARROW_FRAMES = 4;
constexpr int16_t ARROW_FRAME_TIME = 8;
constexpr int16_t RIGHT_ARROW_FROM_RIGHT = 16;
// Value labels start past the divider and keep clear of the strip's end.
constexpr int16_t VALUE_TEXT_DX = 8;
constexpr int16_t VALUE_TEXT_MARGIN = 24;
constexpr int16_t TITLE_TEXT_MARGIN = 8;

bool Pressed(const KeyState *keys, MenuKey k)
{
    return keys[k].pressed;
}
} // namespace

SF_ListItem::SF_ListItem(const std::string &label, int16_t shortValue, const std::string &stringValue,
                         bool boolValue, bool hidden)
    : label(label), shortValue(shortValue), stringValue(stringValue), boolValue(boolValue), isHidden(hidden)
{
}

MI_SelectField::MI_SelectField(gfxSprite *sprite, int16_t x, int16_t y, const char *title, int16_t width,
                               int16_t valueIndent)
    : UI_Control(x, y), sprite(sprite), title{}, shortTarget(nullptr), stringTarget(nullptr),
      boolTarget(nullptr), byteTarget(nullptr), currentIndex(0), width(width), valueIndent(valueIndent), changeCode(menucode_none),
      advanceOnSelect(false), noWrap(false), isDisabled(false), rowOffset(StripRowOffset(width))
{
    SetTitle(title);
    // The left arrow's 26-pixel width ends exactly at the value indent; the right arrow starts 16
    // pixels before the strip's end.
    leftArrow = new MI_Image(sprite, static_cast<int16_t>(x + valueIndent - FIELD_ARROW_WIDTH),
                             static_cast<int16_t>(y + FIELD_ARROW_DY), ARROW_SRC_X, LEFT_ARROW_SRC_Y,
                             FIELD_ARROW_WIDTH, FIELD_ARROW_HEIGHT, ARROW_FRAMES, 1, ARROW_FRAME_TIME);
    rightArrow = new MI_Image(sprite, static_cast<int16_t>(x + width - RIGHT_ARROW_FROM_RIGHT),
                              static_cast<int16_t>(y + FIELD_ARROW_DY), ARROW_SRC_X, RIGHT_ARROW_SRC_Y,
                              FIELD_ARROW_WIDTH, FIELD_ARROW_HEIGHT, ARROW_FRAMES, 1, ARROW_FRAME_TIME);
    leftArrow->isVisible = false;
    rightArrow->isVisible = false;
}

MI_SelectField::~MI_SelectField()
{
    delete leftArrow;
    delete rightArrow;
    for (SF_ListItem *item : items)
        delete item;
}

void MI_SelectField::SetTitle(const char *newTitle)
{
    // Copied with its length bounded: a long title is cut, never overrun.
    const char *text = newTitle ? newTitle : "";
    // The 63-character bound keeps room for the terminator in the 64-byte buffer: a 100-character
    // title keeps its first 63.
    const size_t length = strnlen(text, SELECTFIELD_TITLE_MAX);
    std::memcpy(title, text, length);
    title[length] = '\0';
}

void MI_SelectField::Add(const std::string &label, int16_t shortValue, const std::string &stringValue,
                         bool boolValue, bool hidden)
{
    items.push_back(new SF_ListItem(label, shortValue, stringValue, boolValue, hidden));
    currentIndex = 0;
}

void MI_SelectField::ClearItems()
{
    for (SF_ListItem *item : items)
        delete item;
    items.clear();
    currentIndex = 0;
}

SF_ListItem *MI_SelectField::GetCurrentItem() const
{
    // Every method here keeps currentIndex below items.size() once items exist: Add and ClearItems
    // reset it, SetIndex checks it, and SetKey, Step, MoveRandom and the advancing Modify take it
    // from the vector.
    return items.empty() ? nullptr : items[currentIndex];
}

int16_t MI_SelectField::GetShortValue() const
{
    const SF_ListItem *item = GetCurrentItem();
    return item ? item->shortValue : 0;
}

bool MI_SelectField::SetKey(int16_t key)
{
    for (size_t i = 0; i < items.size(); i++) {
        if (items[i]->shortValue == key) {
            // The first match wins, so a later item with the same shortValue is never chosen by
            // key.
            currentIndex = static_cast<uint16_t>(i);
            return true;
        }
    }
    return false;
}

bool MI_SelectField::SetIndex(uint16_t index)
{
    if (index >= items.size())
        return false;
    currentIndex = index;
    return true;
}

bool MI_SelectField::HideItem(int16_t value, bool hide)
{
    for (size_t i = 0; i < items.size(); i++) {
        if (items[i]->shortValue != value)
            continue;
        // The move comes first, on showing as well as hiding, and it writes the targets. With A,
        // B, C and C current in a noWrap field, MoveNext fails at the end and MovePrev lands on B;
        // with no other visible item, both fail and the item stays current.
        if (i == currentIndex && !MoveNext())
            MovePrev();
        items[i]->isHidden = hide;
        return true;
    }
    return false;
}

bool MI_SelectField::SetItemHidden(int16_t value, bool hide)
{
    for (SF_ListItem *item : items) {
        if (item->shortValue == value) {
            item->isHidden = hide;
            return true;
        }
    }
    return false;
}

void MI_SelectField::HideAllItems(bool hide)
{
    for (SF_ListItem *item : items)
        item->isHidden = hide;
}

void MI_SelectField::SetValues()
{
    const SF_ListItem *item = GetCurrentItem();
    if (!item)
        return;
    if (shortTarget)
        *shortTarget = item->shortValue;
    if (stringTarget)
        *stringTarget = item->stringValue;
    if (boolTarget)
        *boolTarget = item->boolValue;
    if (byteTarget)
        *byteTarget = item->boolValue ? 1 : 0;
}

bool MI_SelectField::MoveNext()
{
    return Step(+1);
}

bool MI_SelectField::MovePrev()
{
    return Step(-1);
}

// Walks from the current item (even a hidden one) past hidden items, to the
// next one in the direction: false at an end of a noWrap field, or when the
// walk comes back round to where it started.
bool MI_SelectField::Step(int direction)
{
    if (items.empty())
        return false;
    const size_t last = items.size() - 1;
    size_t i = currentIndex;
    // Trace: four items, item 0 hidden, current 3, direction +1, wrapping: 3 is the end, so i
    // becomes 0, which is hidden, and the walk goes on to 1 and stops there.
    do {
        const size_t end = direction > 0 ? last : 0;
        if (i == end) {
            if (noWrap)
                return false;
            i = direction > 0 ? 0 : last;
        } else {
            i = direction > 0 ? i + 1 : i - 1;
        }
        // Coming back to the start means no other visible item was reached; the index and the
        // targets are left unchanged.
        if (i == currentIndex)
            return false;
    } while (items[i]->isHidden);

    currentIndex = static_cast<uint16_t>(i);
    SetValues();
    return true;
}

bool MI_SelectField::MoveRandom()
{
    const size_t count = items.size();
    size_t visible = 0;
    for (const SF_ListItem *item : items)
        visible += item->isHidden ? 0 : 1;
    // Two visible items guarantee at least one that is neither current nor hidden, so the retry
    // loop can end; with one visible item it gives up even when the current item is hidden.
    if (count < 2 || visible < 2)
        return false;

    size_t i = currentIndex;
    do {
        // Each try moves i forward by a random offset below count, wrapping; landing on the
        // current item or on a hidden one tries again.
        i = (i + static_cast<size_t>(rand()) % count) % count;
    } while (i == currentIndex || items[i]->isHidden);

    currentIndex = static_cast<uint16_t>(i);
    SetValues();
    return true;
}

void MI_SelectField::ShowArrows(bool show)
{
    leftArrow->isVisible = show;
    rightArrow->isVisible = show;
}

// In modify mode every player's keys count, whatever the device.
MenuCodeEnum MI_SelectField::SendInput(CPlayerInput *playerInput)
{
    // Players are read in slot order, and the first key that acts returns, so only one action is
    // taken per call; from one player, Right and Down win over Left and Up.
    for (int p = 0; p < NUM_PLAYER_SLOTS; p++) {
        const KeyState *keys = playerInput->outputControls[p].keys;

        // A move that fails, such as Right at the last item of a noWrap field, falls through to
        // the remaining keys.
        if ((Pressed(keys, menukey_right) || Pressed(keys, menukey_down)) && MoveNext())
            return changeCode;
        if ((Pressed(keys, menukey_left) || Pressed(keys, menukey_up)) && MovePrev())
            return changeCode;
        if (Pressed(keys, menukey_random) && MoveRandom())
            return changeCode;
        if (Pressed(keys, menukey_select) || Pressed(keys, menukey_cancel)) {
            ShowArrows(false);
            isModifying = false;
            // Finishing writes the targets again, so a byte target is set even when the choice
            // never changed.
            SetValues();
            return menucode_control_done;
        }
    }
    return menucode_none;
}

MenuCodeEnum MI_SelectField::Modify(bool modify)
{
    // A disabled field ends at once, with no arrows, no modify mode and no step.
    if (isDisabled)
        return menucode_control_done;

    if (advanceOnSelect && modify) {
        // The switch flips to the next choice in list order, hidden or not.
        if (items.empty())
            return changeCode;
        // With two choices, index 0 becomes 1 and 1 wraps to 0.
        currentIndex = static_cast<uint16_t>(static_cast<size_t>(currentIndex) + 1 < items.size() ? currentIndex + 1 : 0);
        SetValues();
        return changeCode;
    }

    // Modify(false) on an advanceOnSelect field also comes here and only hides the arrows.
    ShowArrows(modify);
    isModifying = modify;
    return menucode_modify_accepted;
}

void MI_SelectField::Update()
{
    rightArrow->Update();
    leftArrow->Update();
}

void MI_SelectField::DrawFieldStrip(uint16_t rows)
{
    const int16_t x = posX, y = posY, w = width, v = valueIndent;
    // The left piece is v - 16 wide, the 32-pixel divider starts at x + v - 16, and the right
    // piece is w - v - 16 wide from x + v + 16, so together they fill exactly w.
    DrawStrip(*sprite, x, y, static_cast<int16_t>(v - FIELD_DIVIDER_HALF), static_cast<int16_t>(x + v + FIELD_DIVIDER_HALF),
              static_cast<int16_t>(w - v - FIELD_DIVIDER_HALF), StripRow(isSelected, rows));
    sprite->draw(static_cast<int16_t>(x + v - FIELD_DIVIDER_HALF), y, 0,
                 isSelected ? FIELD_DIVIDER_SELECTED_SRC_Y : FIELD_DIVIDER_SRC_Y, FIELD_DIVIDER_SIZE,
                 FIELD_DIVIDER_SIZE);
    menu_font_large.drawChopRight(x + MENU_TEXT_INSET_X, y + MENU_TEXT_INSET_Y, v - TITLE_TEXT_MARGIN, title);
}

void MI_SelectField::DrawArrows()
{
    // A noWrap field leaves out the arrow that points past its end; a wrapping field draws both.
    if (!(noWrap && AtFirstItem()))
        leftArrow->Draw();
    if (!(noWrap && AtLastItem()))
        rightArrow->Draw();
}

void MI_SelectField::Draw()
{
    if (!isVisible)
        return;

    DrawFieldStrip(rowOffset);
    // The label starts 8 pixels past the value indent and is chopped to width - valueIndent - 24
    // pixels.
    if (const SF_ListItem *item = GetCurrentItem())
        menu_font_large.drawChopRight(posX + valueIndent + VALUE_TEXT_DX, posY + MENU_TEXT_INSET_Y,
                                      width - valueIndent - VALUE_TEXT_MARGIN, item->label.c_str());
    DrawArrows();
}
