#pragma once
// MI_MapBrowser: the maps as pages of three by three thumbnails with each
// map's name under its picture, one cell highlighted. Opened by Reset in
// one of two modes:
// - pick mode: the filtered set is browsed; Select makes the highlighted
//   map the catalogue's current map;
// - filter edit mode: all maps are browsed; Select switches the highlighted
//   map's membership in the filter game_values.browsedMapFilter, and an
//   animated mark shows the members.
// It answers menucode_map_browser_done when done in either mode.
//
// A thumbnail missing from "maps/cache/" is rendered from its map file and
// saved there before it is shown (this replaces what g_map holds).

#include <cstdint>

#include <SDL.h>

#include "content/maplist.h"
#include "ui/uicontrol.h"

enum MapBrowserMode : int16_t { mapbrowser_edit_filter = 0, mapbrowser_pick_map = 1 };

constexpr int MAP_BROWSER_COLUMNS = 3;
constexpr int MAP_BROWSER_ROWS = 3;
constexpr int MAP_BROWSER_CELLS = MAP_BROWSER_COLUMNS * MAP_BROWSER_ROWS;

class MI_MapBrowser : public UI_Control
{
  public:
    MI_MapBrowser();
    ~MI_MapBrowser() override;

    void Update() override;
    void Draw() override;
    MenuCodeEnum SendInput(CPlayerInput *playerInput) override;
    MenuCodeEnum Modify(bool modify) override;

    // Opens on the page of the current map, with it highlighted (pick mode
    // opens on the set's first map when the current map is not in it).
    void Reset(int16_t mode);
    // Fills the cells of one page from the filtered set or from all maps.
    void LoadPage(int16_t page, bool filtered);

    int16_t page;
    int16_t column;
    int16_t row;
    // Always page x 9 + row x 3 + column.
    int16_t selectedIndex;
    SDL_Surface *thumbnails[MAP_BROWSER_CELLS];
    MapListNode *mapNodes[MAP_BROWSER_CELLS];
    const char *mapNames[MAP_BROWSER_CELLS];
    MapList::Position mapIterators[MAP_BROWSER_CELLS];
    uint16_t animationTimer;
    uint16_t frameSourceX;
    int16_t browseMode;
    int16_t mapCount;

  private:
    // Any mode but filter editing picks from the filtered set.
    bool IsPickMode() const { return browseMode != mapbrowser_edit_filter; }
    // Page, row and column from selectedIndex; loads the page when it changed.
    void SelectIndex(int selected);
    void DrawCell(int cell);
    bool CellHasBrowsedFilter(int cell) const;
};
