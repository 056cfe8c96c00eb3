#pragma once
// MI_MapFilterScroll: the "Map Filters" dialog. A framed, scrolling list of
// every map filter, each line with its icon, its name and an on mark while
// the filter is on. Lines 0 to 7 are the automatic filters; every further
// line is a filter file and carries an edit icon at its right end: Right
// arms it, and Select then asks for the map browser on that filter
// (menucode_edit_filter_maps). Select otherwise switches the line's filter
// in game_values.mapFilterEnabled; Cancel answers menucode_filters_done and
// the menu loop applies the filters.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/uicontrol.h"

class gfxSprite;

class MFS_ListItem
{
  public:
    MFS_ListItem(const std::string &name, int16_t icon);

    std::string name;
    int16_t icon;    // index in spr_map_filter_icons
    bool enabled;    // mirrors the same index of game_values.mapFilterEnabled
};

// Lines below this index are the automatic filters.
constexpr uint16_t MAP_FILTER_FIRST_FILE_LINE = 8;

class MI_MapFilterScroll : public UI_Control
{
  public:
    MI_MapFilterScroll(gfxSprite *sprite, int16_t x, int16_t y, int16_t width, int16_t linesShown);
    ~MI_MapFilterScroll() override;

    void Update() override;
    void Draw() override;
    MenuCodeEnum SendInput(CPlayerInput *playerInput) override;
    MenuCodeEnum Modify(bool modify) override;

    // Appends a line that is off; line 0 becomes current again.
    void Add(const std::string &name, int16_t icon);
    // True when the current line moved; no wrap at either end.
    bool MoveNext();
    bool MovePrev();

    std::vector<MFS_ListItem *> items;
    std::vector<MFS_ListItem *>::iterator currentItem;
    gfxSprite *sprite;
    int16_t editArmed;
    int16_t linesShown;
    int16_t cursorLine;
    uint16_t currentIndex;
    int16_t width;
    int16_t firstShown;
    int16_t middleLine;
    int16_t scrollEnd;

  private:
    void DrawLine(int16_t line, const MFS_ListItem &item, uint16_t index);
};
