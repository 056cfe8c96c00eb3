/*
 * Shows the map filters as a scrolling list in a dialog frame: one line per filter with its icon,
 * its name and, when it is on, a mark; lines from MAP_FILTER_FIRST_FILE_LINE on also carry an edit
 * icon. Add fills the list. MoveNext and MovePrev keep currentIndex, currentItem, cursorLine and
 * firstShown in step, each move changing either the cursor line or the first line shown. SendInput
 * turns Select into one of two things: a toggle of the filter, mirrored in
 * game_values.mapFilterEnabled, or, once Right has armed the edit icon, a request to edit that
 * filter's maps.
 */
#include "ui/mi_mapfilterscroll.h"

#include "engine/gfx.h"
#include "engine/global.h"
#include "ui/dialogframe.h"
#include "ui/menukeys.h"
#include "ui/menustrip.h"

namespace {

constexpr int16_t LINE_HEIGHT = 32;
// The title line above the list.
constexpr int16_t TITLE_LINE = 32;
constexpr int16_t LINE_INSET = 16;
// Filter file lines leave room at their right end for the edit icon.
constexpr int16_t EDIT_ICON_ROOM = 32;
constexpr int16_t EDIT_ICON_FROM_RIGHT = 48;
constexpr int16_t EDIT_ICON_SIZE = 32;
constexpr int16_t EDIT_ICON_SRC_X = 48;
constexpr int16_t EDIT_ICON_ARMED_SRC_Y = 32;

constexpr int16_t ON_MARK_DX = 24;
constexpr int16_t ON_MARK_DY = 4;
constexpr int16_t ON_MARK_SRC_X = 24;
constexpr int16_t ON_MARK_SIZE = 24;

constexpr int16_t NAME_DX = 52;
constexpr int16_t NAME_ROOM = 104;

// The filter's icon sits in the middle of the on mark's square.
constexpr int16_t ICON_DX = 28;
constexpr int16_t ICON_DY = 8;
constexpr int16_t ICON_SIZE = 16;
constexpr int16_t ICONS_PER_ROW = 10;

const char *const DIALOG_TITLE = "Map Filters";

} // namespace

MFS_ListItem::MFS_ListItem(const std::string &name, int16_t icon) : name(name), icon(icon), enabled(false)
{
}

MI_MapFilterScroll::MI_MapFilterScroll(gfxSprite *sprite, int16_t x, int16_t y, int16_t width, int16_t linesShown)
    : UI_Control(x, y), currentItem(items.end()), sprite(sprite), editArmed(0), linesShown(linesShown),
      cursorLine(0), currentIndex(0), width(width), firstShown(0),
      middleLine(static_cast<int16_t>((linesShown - 1) >> 1)), scrollEnd(0)
{
}

// The list owns its items.
MI_MapFilterScroll::~MI_MapFilterScroll()
{
    for (MFS_ListItem *item : items)
        delete item;
}

void MI_MapFilterScroll::Add(const std::string &name, int16_t icon)
{
    items.push_back(new MFS_ListItem(name, icon));
    currentItem = items.begin();
    currentIndex = 0;
    scrollEnd = static_cast<int16_t>(middleLine + static_cast<int16_t>(items.size()) - linesShown);
}

bool MI_MapFilterScroll::MoveNext()
{
    if (items.empty() || currentIndex + 1u >= items.size())
        return false;
    currentIndex++;
    ++currentItem;
    // The cursor walks to the middle line, the list scrolls under it until
    // its last line shows, then the cursor walks on.
    if (middleLine < currentIndex && currentIndex <= scrollEnd)
        firstShown++;
    else
        cursorLine++;
    return true;
}

bool MI_MapFilterScroll::MovePrev()
{
    if (items.empty() || currentIndex == 0)
        return false;
    currentIndex--;
    --currentItem;
    // The bounds are shifted by one from MoveNext's because currentIndex has already dropped, so
    // each Up undoes the matching Down. From 6 to 5 the list scrolls back; from 7 to 6 the cursor
    // moves.
    if (middleLine <= currentIndex && currentIndex < scrollEnd)
        firstShown--;
    else
        cursorLine--;
    // Lines above the filter files have no edit icon to stay armed.
    if (currentIndex < MAP_FILTER_FIRST_FILE_LINE)
        editArmed = 0;
    return true;
}

MenuCodeEnum MI_MapFilterScroll::SendInput(CPlayerInput *playerInput)
{
    MenuKeyPress press = FirstPressedMenuKey(
        playerInput, {menukey_down, menukey_up, menukey_left, menukey_right, menukey_select, menukey_cancel});
    switch (press.key) {
    case menukey_down:
        MoveNext();
        return menucode_none;
    case menukey_up:
        MovePrev();
        return menucode_none;
    case menukey_left:
        editArmed = 0;
        return menucode_none;
    case menukey_right:
        // Only a filter file's maps can be edited.
        if (currentIndex >= MAP_FILTER_FIRST_FILE_LINE && currentIndex < items.size())
            editArmed = 1;
        return menucode_none;
    case menukey_select:
        // The armed line's index is handed on as the number of the filter whose maps are to be
        // edited.
        if (editArmed) {
            game_values.browsedMapFilter = static_cast<int16_t>(currentIndex);
            return menucode_edit_filter_maps;
        }
        // The item's flag and the game-wide flag at the same index are flipped together, the
        // latter only when that array exists.
        if (currentItem != items.end()) {
            (*currentItem)->enabled = !(*currentItem)->enabled;
            if (game_values.mapFilterEnabled)
                game_values.mapFilterEnabled[currentIndex] = !game_values.mapFilterEnabled[currentIndex];
        }
        return menucode_none;
    case menukey_cancel:
        return menucode_filters_done;
    default:
        return menucode_none;
    }
}

MenuCodeEnum MI_MapFilterScroll::Modify(bool modify)
{
    isModifying = modify;
    return menucode_modify_accepted;
}

void MI_MapFilterScroll::Update()
{
}

void MI_MapFilterScroll::DrawLine(int16_t line, const MFS_ListItem &item, uint16_t index)
{
    const int16_t x = posX;
    const int16_t y = static_cast<int16_t>(posY + TITLE_LINE + LINE_HEIGHT * line);
    const bool cursorHere = line == cursorLine;
    // While the edit icon is armed, the icon is highlighted instead of the strip.
    const int16_t row = cursorHere && !editArmed ? STRIP_SELECTED_ROW : 0;

    const bool fileLine = index >= MAP_FILTER_FIRST_FILE_LINE;
    const int16_t stripWidth = static_cast<int16_t>(width - 2 * LINE_INSET - (fileLine ? EDIT_ICON_ROOM : 0));
    // The strip is drawn in two halves, and an odd width gives the right half the extra pixel;
    // e.g. width 400 on a file line leaves 400 - 32 - 32 = 336, drawn as 168 and 168.
    const int16_t leftPart = static_cast<int16_t>(stripWidth >> 1);
    const int16_t rightPart = static_cast<int16_t>(stripWidth - leftPart);
    DrawStrip(*sprite, static_cast<int16_t>(x + LINE_INSET), y, leftPart,
              static_cast<int16_t>(x + LINE_INSET + leftPart), rightPart, row);
    if (fileLine)
        menu_map_filter.draw(static_cast<int16_t>(x + width - EDIT_ICON_FROM_RIGHT), y, EDIT_ICON_SRC_X,
                             cursorHere && editArmed ? EDIT_ICON_ARMED_SRC_Y : 0, EDIT_ICON_SIZE, EDIT_ICON_SIZE);

    if (item.enabled)
        menu_map_filter.draw(static_cast<int16_t>(x + ON_MARK_DX), static_cast<int16_t>(y + ON_MARK_DY), ON_MARK_SRC_X,
                             0, ON_MARK_SIZE, ON_MARK_SIZE);
    menu_font_large.drawChopRight(x + NAME_DX, y + MENU_TEXT_INSET_Y, width - NAME_ROOM, item.name.c_str());
    // Icons sit ten to a row of 16-pixel squares, so icon 23 is taken from x 48, y 32.
    spr_map_filter_icons.draw(static_cast<int16_t>(x + ICON_DX), static_cast<int16_t>(y + ICON_DY),
                              static_cast<int16_t>((item.icon % ICONS_PER_ROW) * ICON_SIZE),
                              static_cast<int16_t>((item.icon / ICONS_PER_ROW) * ICON_SIZE), ICON_SIZE, ICON_SIZE);
}

void MI_MapFilterScroll::Draw()
{
    if (!isVisible)
        return;

    // One line more than linesShown makes room for the title.
    DrawDialogFrame(posX, posY, width, static_cast<int16_t>((linesShown + 1) * LINE_HEIGHT + DIALOG_EDGE));
    menu_font_large.drawCentered(posX + (width >> 1), posY + MENU_TEXT_INSET_Y, DIALOG_TITLE);

    for (int16_t line = 0; line < linesShown; line++) {
        const size_t index = static_cast<size_t>(firstShown + line);
        if (firstShown + line < 0 || index >= items.size())
            break;
        DrawLine(line, *items[index], static_cast<uint16_t>(index));
    }
}
