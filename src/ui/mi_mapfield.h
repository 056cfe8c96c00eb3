#pragma once
// MI_MapField: the "Map" field of the match setup screen. One line shows
// the key of the map catalogue's current map; a 320 x 240 live preview of
// that map, with its moving platforms moving, sits in a dialog frame below.
// In modify mode the players step through the filtered set of maps, jump
// ten at a time with Fast Map, pick a random map, or type a letter or digit
// to jump to the next map whose key starts with it. Every change rebuilds
// the preview and reports menucode_map_changed.
//
// The preview is loaded into the one map object g_map, so whatever it held
// is replaced; the menu loop reloads the chosen map in full before a match.

#include <cstdint>
#include <string>

#include <SDL.h>

#include "ui/uicontrol.h"

class gfxSprite;
class MI_Image;

class MI_MapField : public UI_Control
{
  public:
    // alignLeft lines the preview panel's left edge up with the field's.
    MI_MapField(gfxSprite *sprite, int16_t x, int16_t y, const char *title, int16_t width, int16_t valueIndent,
                bool alignLeft);
    ~MI_MapField() override;

    void Update() override;
    void Draw() override;
    MenuCodeEnum SendInput(CPlayerInput *playerInput) override;
    MenuCodeEnum Modify(bool modify) override;

    // Rebuilds the preview of maplist's current map and takes its key.
    void LoadCurrentMap();
    // Makes the map with that key (any case) current and loads it.
    void SetMap(const char *key);

    gfxSprite *sprite;
    // Background, the tile layers behind the players and the blocks.
    SDL_Surface *previewBack;
    // The front tile layers (when drawn over the players) and the warp
    // icons, on the colour key.
    SDL_Surface *previewFront;
    SDL_Rect previewRect;
    const char *title;
    // Points into the catalogue's own key of the previewed map.
    const char *mapName;
    int16_t width;
    int16_t valueIndent;
    MI_Image *leftArrow;
    MI_Image *rightArrow;
    int16_t previewShift;
    bool isReadOnly;

  private:
    // Whether the preview of the named map could be built; an empty
    // preview is left otherwise.
    bool BuildPreview(const std::string &mapPath);
    void ClearPreview();
};

// The preview is half the arena's size, in a frame 16 pixels wider on each
// side and 30 taller.
constexpr int16_t MAP_PREVIEW_WIDTH = 320;
constexpr int16_t MAP_PREVIEW_HEIGHT = 240;
constexpr int16_t MAP_PREVIEW_FRAME_WIDTH = 352;
constexpr int16_t MAP_PREVIEW_FRAME_HEIGHT = 270;
