#include "ui/mi_mapbrowser.h"

#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "content/contentlists.h"
#include "engine/gfx.h"
#include "engine/gfx_imagefile.h"
#include "engine/global.h"
#include "engine/path.h"
#include "map/map.h"
#include "ui/dialogframe.h"
#include "ui/menukeys.h"

namespace {

constexpr int16_t THUMBNAIL_WIDTH = 160;
constexpr int16_t THUMBNAIL_HEIGHT = 120;

// Cell (row r, column c) has its picture at (40 + 200 c, 30 + 150 r).
constexpr int16_t CELLS_LEFT = 40;
constexpr int16_t CELLS_TOP = 30;
constexpr int16_t CELL_STEP_X = 200;
constexpr int16_t CELL_STEP_Y = 150;
constexpr int16_t NAME_WIDTH = 165;
// The highlight frame reaches 16 pixels round the picture and its name.
constexpr int16_t HIGHLIGHT_WIDTH = 192;
constexpr int16_t HIGHLIGHT_HEIGHT = 164;

// The membership mark: 24 x 24 frames at source y 24 of menu_map_filter,
// alternating between x 0 and x 24 every 9 frames; right after opening in
// edit mode the frame at x 72 shows first.
constexpr int16_t MARK_SIZE = 24;
constexpr int16_t MARK_SRC_Y = 24;
constexpr uint16_t MARK_FRAME_TIME = 9;
constexpr uint16_t MARK_FRAME_STEP = 24;
constexpr uint16_t MARK_LAST_FRAME_X = 24;
constexpr uint16_t MARK_OPENING_FRAME_X = 72;

// Down and Up move a row, or a page with Fast Map held.
constexpr int ROW_STEP = MAP_BROWSER_COLUMNS;
constexpr int PAGE_STEP = MAP_BROWSER_CELLS;

constexpr Uint32 PASS_PAUSE_MS = 10;
const char *const THUMBNAIL_DIR = "maps/cache";
const char *const THUMBNAIL_SUFFIX = ".bmp";
constexpr mode_t CACHE_DIR_MODE = 0755;

// The cached picture of a map, named after its file (creator prefix and
// letter case kept), not after its key.
std::string ThumbnailPath(const std::string &mapPath)
{
    return convertPath(std::string(THUMBNAIL_DIR) + "/" + GetNameFromFileName(mapPath) + THUMBNAIL_SUFFIX);
}

// Renders the map's thumbnail into the cache. A map that cannot be read
// gets none, so no picture of the map read before is stored under its name.
void WriteThumbnail(const std::string &mapPath, const std::string &thumbnailPath)
{
    // A data tree without the cache folder gets one.
    const std::string cacheDir = convertPath(THUMBNAIL_DIR);
    if (!File_Exists(cacheDir))
        mkdir(cacheDir.c_str(), CACHE_DIR_MODE);

    if (!g_map.loadMap(mapPath, read_preview))
        return;
    SDL_Delay(PASS_PAUSE_MS);
    g_map.saveThumbnail(thumbnailPath, false);
    SDL_Delay(PASS_PAUSE_MS);
}

// The picture in the drawing surface's format, so drawing it is a plain
// blit; null when it cannot be read.
SDL_Surface *LoadThumbnail(const std::string &path)
{
    SDL_Surface *image = LoadImageFile(path);
    if (!image) {
        printf("ERROR: Couldn't load map thumbnail %s: %s\n", path.c_str(), SDL_GetError());
        return nullptr;
    }
    if (!screen)
        return image;
    SDL_Surface *converted = SDL_DisplayFormat(image);
    if (!converted)
        return image;
    SDL_FreeSurface(image);
    return converted;
}

int16_t CellX(int cell)
{
    return static_cast<int16_t>(CELLS_LEFT + CELL_STEP_X * (cell % MAP_BROWSER_COLUMNS));
}

int16_t CellY(int cell)
{
    return static_cast<int16_t>(CELLS_TOP + CELL_STEP_Y * (cell / MAP_BROWSER_COLUMNS));
}

} // namespace

MI_MapBrowser::MI_MapBrowser()
    : UI_Control(0, 0), page(0), column(0), row(0), selectedIndex(0), thumbnails{}, mapNodes{}, mapNames{},
      animationTimer(0), frameSourceX(0), browseMode(mapbrowser_pick_map), mapCount(0)
{
    for (MapList::Position &it : mapIterators)
        it = maplist.maps.end();
}

MI_MapBrowser::~MI_MapBrowser()
{
    for (SDL_Surface *&picture : thumbnails) {
        SDL_FreeSurface(picture);
        picture = nullptr;
    }
}

void MI_MapBrowser::Reset(int16_t mode)
{
    browseMode = mode;
    const MapListNode &current = *maplist.current->second;
    if (IsPickMode()) {
        mapCount = maplist.filteredCount;
        selectedIndex = current.filteredIndex;
        // The current map may have been set without regard to the filters
        // (a tour stop does): then the set's first map is highlighted.
        if (!current.inFilteredSet || selectedIndex < 0 || selectedIndex >= mapCount)
            selectedIndex = 0;
    } else {
        frameSourceX = MARK_OPENING_FRAME_X;
        animationTimer = 0;
        mapCount = static_cast<int16_t>(maplist.maps.size());
        selectedIndex = current.index;
    }
    page = static_cast<int16_t>(selectedIndex / MAP_BROWSER_CELLS);
    row = static_cast<int16_t>((selectedIndex / MAP_BROWSER_COLUMNS) % MAP_BROWSER_ROWS);
    column = static_cast<int16_t>(selectedIndex % MAP_BROWSER_COLUMNS);
    LoadPage(page, IsPickMode());
}

void MI_MapBrowser::LoadPage(int16_t newPage, bool filtered)
{
    for (int i = 0; i < MAP_BROWSER_CELLS && newPage * MAP_BROWSER_CELLS + i < mapCount; i++) {
        MapList::Position it = maplist.GetIteratorAt(static_cast<uint16_t>(newPage * MAP_BROWSER_CELLS + i), filtered);
        if (it == maplist.maps.end())
            break;
        MapListNode *node = it->second;

        const std::string path = ThumbnailPath(node->path);
        if (!File_Exists(path))
            WriteThumbnail(node->path, path);

        SDL_FreeSurface(thumbnails[i]);
        thumbnails[i] = LoadThumbnail(path);
        mapNames[i] = it->first.c_str();
        mapNodes[i] = node;
        mapIterators[i] = it;
    }
}

void MI_MapBrowser::Update()
{
    if (++animationTimer < MARK_FRAME_TIME)
        return;
    animationTimer = 0;
    frameSourceX = static_cast<uint16_t>(frameSourceX + MARK_FRAME_STEP);
    if (frameSourceX > MARK_LAST_FRAME_X)
        frameSourceX = 0;
}

bool MI_MapBrowser::CellHasBrowsedFilter(int cell) const
{
    const MapListNode *node = mapNodes[cell];
    const int16_t filter = game_values.browsedMapFilter;
    return node && filter >= 0 && static_cast<size_t>(filter) < node->filterFlags.size() &&
           node->filterFlags[filter] != 0;
}

void MI_MapBrowser::DrawCell(int cell)
{
    const int16_t x = CellX(cell);
    const int16_t y = CellY(cell);
    if (thumbnails[cell]) {
        SDL_Rect src = {0, 0, THUMBNAIL_WIDTH, THUMBNAIL_HEIGHT};
        SDL_Rect dst = {x, y, THUMBNAIL_WIDTH, THUMBNAIL_HEIGHT};
        SDL_UpperBlit(thumbnails[cell], &src, blitdest, &dst);
    }
    if (browseMode == mapbrowser_edit_filter && CellHasBrowsedFilter(cell))
        menu_map_filter.draw(x, y, static_cast<int16_t>(frameSourceX), MARK_SRC_Y, MARK_SIZE, MARK_SIZE);
    if (mapNames[cell])
        menu_font_large.drawChopRight(x, y + THUMBNAIL_HEIGHT, NAME_WIDTH, mapNames[cell]);
}

void MI_MapBrowser::Draw()
{
    if (!isVisible)
        return;

    const int highlighted = row * MAP_BROWSER_COLUMNS + column;
    for (int cell = 0; cell < MAP_BROWSER_CELLS; cell++) {
        if (page * MAP_BROWSER_CELLS + cell >= mapCount)
            break;
        if (cell != highlighted)
            DrawCell(cell);
    }

    // An empty set has no map to highlight.
    if (selectedIndex >= mapCount)
        return;
    DrawDialogFrame(static_cast<int16_t>(CellX(highlighted) - DIALOG_EDGE),
                    static_cast<int16_t>(CellY(highlighted) - DIALOG_EDGE), HIGHLIGHT_WIDTH, HIGHLIGHT_HEIGHT);
    DrawCell(highlighted);
}

void MI_MapBrowser::SelectIndex(int selected)
{
    const int16_t oldPage = page;
    selectedIndex = static_cast<int16_t>(selected);
    page = static_cast<int16_t>(selectedIndex / MAP_BROWSER_CELLS);
    row = static_cast<int16_t>((selectedIndex / MAP_BROWSER_COLUMNS) % MAP_BROWSER_ROWS);
    column = static_cast<int16_t>(selectedIndex % MAP_BROWSER_COLUMNS);
    if (page != oldPage)
        LoadPage(page, IsPickMode());
}

MenuCodeEnum MI_MapBrowser::SendInput(CPlayerInput *playerInput)
{
    MenuKeyPress press = FirstPressedMenuKey(
        playerInput, {menukey_down, menukey_up, menukey_left, menukey_right, menukey_select, menukey_cancel});
    if (press.player < 0)
        return menucode_none;
    if (press.key == menukey_cancel)
        return menucode_map_browser_done;
    // An empty set: nothing to move to or pick.
    if (mapCount <= 0)
        return press.key == menukey_select ? menucode_map_browser_done : menucode_none;

    const bool fast = playerInput->outputControls[press.player].keys[menukey_fastmap].down;
    const int step = fast ? PAGE_STEP : ROW_STEP;
    const int cell = row * MAP_BROWSER_COLUMNS + column;
    switch (press.key) {
    case menukey_down:
        SelectIndex(selectedIndex + step < mapCount ? selectedIndex + step : mapCount - 1);
        return menucode_none;
    case menukey_up:
        SelectIndex(selectedIndex - step > 0 ? selectedIndex - step : 0);
        return menucode_none;
    case menukey_left:
        if (selectedIndex > 0)
            SelectIndex(selectedIndex - 1);
        return menucode_none;
    case menukey_right:
        if (selectedIndex + 1 < mapCount)
            SelectIndex(selectedIndex + 1);
        return menucode_none;
    default:
        break;
    }

    // Select.
    if (IsPickMode()) {
        if (mapIterators[cell] != maplist.maps.end())
            maplist.current = mapIterators[cell];
        return menucode_map_browser_done;
    }
    MapListNode *node = mapNodes[cell];
    const int16_t filter = game_values.browsedMapFilter;
    if (node && filter >= 0 && static_cast<size_t>(filter) < node->filterFlags.size()) {
        node->filterFlags[filter] = node->filterFlags[filter] ? 0 : 1;
        game_values.mapFiltersChanged = true;
    }
    return menucode_none;
}

MenuCodeEnum MI_MapBrowser::Modify(bool modify)
{
    isModifying = modify;
    return menucode_modify_accepted;
}
