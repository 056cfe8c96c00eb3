#include "ui/mi_mapfield.h"

#include "content/contentlists.h"
#include "content/loaders.h"
#include "engine/gfx.h"
#include "engine/global.h"
#include "map/map.h"
#include "map/mapbackground.h"
#include "ui/dialogframe.h"
#include "ui/menukeys.h"
#include "ui/mi_image.h"
#include "ui/valuefield.h"

namespace {

// The preview sits inside its frame, and the frame below the field line.
constexpr int16_t PREVIEW_INSET = 16;
constexpr int16_t FRAME_DY = 30;
constexpr int16_t PREVIEW_DY = 44;

// Fast Map steps this many maps at a time.
constexpr int FAST_MAP_STEPS = 10;
// Pauses between the passes that build a preview.
constexpr Uint32 PASS_PAUSE_MS = 10;

// A preview surface in the drawing surface's format, so the background
// can be stretched into it; null before the video mode is set.
SDL_Surface *CreatePreviewSurface()
{
    if (!screen)
        return nullptr;
    const SDL_PixelFormat &f = *screen->format;
    return SDL_CreateRGBSurface(SDL_SWSURFACE, MAP_PREVIEW_WIDTH, MAP_PREVIEW_HEIGHT, f.BitsPerPixel, f.Rmask, f.Gmask,
                                f.Bmask, 0);
}

bool IsJumpKey(int16_t key)
{
    return (key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9);
}

} // namespace

MI_MapField::MI_MapField(gfxSprite *sprite, int16_t x, int16_t y, const char *title, int16_t width,
                         int16_t valueIndent, bool alignLeft)
    : UI_Control(x, y), sprite(sprite), previewBack(CreatePreviewSurface()), previewFront(CreatePreviewSurface()),
      previewRect{static_cast<int16_t>(x + PREVIEW_INSET), static_cast<int16_t>(y + PREVIEW_DY), MAP_PREVIEW_WIDTH,
                  MAP_PREVIEW_HEIGHT},
      title(title), mapName(nullptr), width(width), valueIndent(valueIndent), leftArrow(nullptr),
      rightArrow(nullptr),
      previewShift(alignLeft ? static_cast<int16_t>((width - MAP_PREVIEW_FRAME_WIDTH) >> 1) : int16_t(0)),
      isReadOnly(false)
{
    CreateFieldArrows(sprite, x, y, width, valueIndent, leftArrow, rightArrow);
    LoadCurrentMap();
}

MI_MapField::~MI_MapField()
{
    delete leftArrow;
    delete rightArrow;
    SDL_FreeSurface(previewBack);
    SDL_FreeSurface(previewFront);
}

void MI_MapField::LoadCurrentMap()
{
    mapName = maplist.current->first.c_str();
    if (!BuildPreview(maplist.current->second->path))
        ClearPreview();
}

bool MI_MapField::BuildPreview(const std::string &mapPath)
{
    if (!previewBack || !previewFront)
        return false;
    if (!g_map.loadMap(mapPath, read_preview))
        return false;
    SDL_Delay(PASS_PAUSE_MS);

    LoadMapBackground(spr_background, g_map.backgroundFile);
    SDL_Delay(PASS_PAUSE_MS);

    // A background that failed to load must not leave the last map's
    // picture under the tiles.
    SDL_FillRect(previewBack, nullptr, SDL_MapRGB(previewBack->format, 0, 0, 0));
    g_map.preDrawPreviewBackground(&spr_background, previewBack, false);
    SDL_Delay(PASS_PAUSE_MS);

    g_map.preDrawPreviewForeground(previewFront, false);
    g_map.preDrawPreviewWarps(previewFront, false);
    return true;
}

void MI_MapField::ClearPreview()
{
    // A map that could not be read shows an empty preview: nothing of the
    // map g_map held before, not even its platforms.
    g_map.clearPlatforms();
    if (previewBack)
        SDL_FillRect(previewBack, nullptr, SDL_MapRGB(previewBack->format, 0, 0, 0));
    if (previewFront) {
        Uint32 key = SDL_MapRGB(previewFront->format, 255, 0, 255);
        SDL_FillRect(previewFront, nullptr, key);
        SDL_SetColorKey(previewFront, SDL_SRCCOLORKEY, key);
    }
}

void MI_MapField::SetMap(const char *key)
{
    maplist.findexact(key);
    LoadCurrentMap();
}

MenuCodeEnum MI_MapField::SendInput(CPlayerInput *playerInput)
{
    const int16_t before = maplist.current->second->index;

    // A typed letter or digit jumps, and nothing else of the frame counts.
    if (IsJumpKey(playerInput->lastKey)) {
        maplist.startswith(static_cast<char>(playerInput->lastKey));
    } else {
        MenuKeyPress press = FirstPressedMenuKey(playerInput, {menukey_right, menukey_down, menukey_left, menukey_up,
                                                               menukey_random, menukey_select, menukey_cancel});
        if (press.player < 0)
            return menucode_none;
        const bool fast = playerInput->outputControls[press.player].keys[menukey_fastmap].down;
        const int steps = fast ? FAST_MAP_STEPS : 1;
        switch (press.key) {
        case menukey_right:
        case menukey_down:
            for (int i = 0; i < steps; i++)
                maplist.next(true);
            break;
        case menukey_left:
        case menukey_up:
            for (int i = 0; i < steps; i++)
                maplist.prev(true);
            break;
        case menukey_random:
            maplist.random(true);
            break;
        default:
            SetFieldModifying(*this, leftArrow, rightArrow, false);
            return menucode_control_done;
        }
    }

    if (maplist.current->second->index == before)
        return menucode_none;
    LoadCurrentMap();
    return menucode_map_changed;
}

MenuCodeEnum MI_MapField::Modify(bool modify)
{
    if (isReadOnly)
        return menucode_control_done;
    SetFieldModifying(*this, leftArrow, rightArrow, modify);
    return menucode_modify_accepted;
}

void MI_MapField::Update()
{
    UpdateFieldArrows(leftArrow, rightArrow);
    g_map.updatePlatforms();
}

void MI_MapField::Draw()
{
    if (!isVisible)
        return;

    const int16_t frameX = static_cast<int16_t>(posX + (width >> 1) - (MAP_PREVIEW_FRAME_WIDTH >> 1) - previewShift);
    DrawValueFieldStrip(*sprite, posX, posY, width, valueIndent, isSelected);
    DrawDialogFrame(frameX, static_cast<int16_t>(posY + FRAME_DY), MAP_PREVIEW_FRAME_WIDTH, MAP_PREVIEW_FRAME_HEIGHT);
    previewRect.x = static_cast<int16_t>(frameX + PREVIEW_INSET);
    DrawValueFieldTexts(posX, posY, width, valueIndent, title, maplist.current->first.c_str());

    if (previewBack) {
        SDL_Rect target = previewRect;
        SDL_BlitSurface(previewBack, nullptr, blitdest, &target);
    }
    g_map.drawPlatforms(previewRect.x, previewRect.y);
    // With the top layer behind the players the front layers are already
    // part of the back picture, and no warp icons show.
    if (game_values.frontLayerOverPlayers && previewFront) {
        SDL_Rect target = previewRect;
        SDL_BlitSurface(previewFront, nullptr, blitdest, &target);
    }

    leftArrow->Draw();
    rightArrow->Draw();
}
