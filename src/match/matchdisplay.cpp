/*
 * Draws a match frame layer by layer, and the pause box, the exit box and the frame-rate line.
 * DrawMatchFrame runs once per frame and calls, in order: the back layers, the blocks, effects,
 * players and platforms, the front layer, warp locks and front objects, the mode's display and
 * score boxes, the fade, and the swap overlay. The back map and the animated back tiles go through
 * BackLayers, which keeps one composed picture and redraws it only when a tile's drawing state
 * changes. When the surfaces match, the back map is copied row by row instead of being blitted.
 * ForgetBackLayers drops the kept picture so the next cached frame builds it again.
 */
#include "match/matchdisplay.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/eyecandy.h"
#include "engine/eyecandy_effects.h"
#include "engine/gfx.h"
#include "engine/global.h"
#include "engine/path.h"
#include "engine/sfont.h"
#include "map/map.h"
#include "match/gamemode.h"
#include "match/playerswap.h"
#include "match/scoreboxes.h"
#include "objects/objectcontainer.h"
#include "player/player.h"

namespace {

constexpr int16_t DIALOG_X = 224;
constexpr int16_t DIALOG_Y = 176;
constexpr int16_t DIALOG_CENTRE_X = 320;
constexpr int16_t PAUSE_TEXT_Y = 240;
constexpr int16_t EXIT_TEXT_Y = 220;
constexpr int16_t BUTTON_WIDTH = 80;
constexpr int16_t BUTTON_HEIGHT = 34;
constexpr int16_t BUTTON_Y = 250;
constexpr int16_t YES_BUTTON_X = 235;
// Each label is centred 40 pixels (half of BUTTON_WIDTH) into its button: 235 + 40 = 275 and 325 +
// 40 = 365.
constexpr int16_t NO_BUTTON_X = 325;
constexpr int16_t BUTTON_LABEL_Y = 269;
constexpr int16_t YES_LABEL_X = 275;
constexpr int16_t NO_LABEL_X = 365;
constexpr uint8_t ALPHA_MASK = 0xff;
// The fill colour for the band that a downward shake uncovers.
constexpr uint32_t SHADE_COLOUR = 0;

void DrawObjects(CObjectContainer &container)
{
    for (int16_t i = 0; i < container.objectCount; i++)
        container.objects[i]->draw();
}

void DrawEffects(CEyecandyContainer &container)
{
    for (int16_t i = 0; i < container.effectCount; i++)
        container.effects[i]->draw();
}

// Returns 0 when the font is not loaded, so the layout still works without text.
int FontHeight(const gfxFont &font)
{
    return font.getFont() ? SFont_TextHeight(font.getFont()) : 0;
}

int TextWidth(const gfxFont &font, const char *text)
{
    return font.getFont() ? SFont_TextWidth(font.getFont(), text) : 0;
}

// The back map can be copied row by row when it lands unchanged on the
// target: same pixel format and size, nothing keyed or blended, nothing
// clipped but by the target's edges (where a shake pushes it).
bool CanCopyBackMap(SDL_Surface *src, SDL_Surface *dst)
{
    // Palettes are refused, because raw bytes would index two different palettes. The clip check
    // keeps the plain memcpy from drawing outside a narrowed clip.
    if (!src || !dst)
        return false;
    if (src->w != dst->w || src->h != dst->h)
        return false;
    if (src->flags & (SDL_SRCCOLORKEY | SDL_SRCALPHA))
        return false;
    const SDL_PixelFormat *a = src->format;
    const SDL_PixelFormat *b = dst->format;
    if (a->BitsPerPixel != b->BitsPerPixel || a->BytesPerPixel != b->BytesPerPixel || a->Rmask != b->Rmask ||
        a->Gmask != b->Gmask || a->Bmask != b->Bmask || a->palette || b->palette)
        return false;
    const SDL_Rect &clip = dst->clip_rect;
    return clip.x == 0 && clip.y == 0 && clip.w == dst->w && clip.h == dst->h;
}

// Copies src onto dst at (dx, dy), cut at dst's edges, as the blit would:
// what the shifted picture leaves uncovered keeps what it held.
void CopyRows(SDL_Surface *src, SDL_Surface *dst, int dx, int dy)
{
    // If a lock fails, nothing is copied. Both surfaces must share the same bytes per pixel. With
    // dx = 3, dy = -2 and 640x480 surfaces, the columns run from 3 to 640 and the rows from 0 to
    // 478, and target row y reads source row y + 2 from column 0, which is 637 pixels per row.
    const bool lockSrc = SDL_MUSTLOCK(src);
    const bool lockDst = SDL_MUSTLOCK(dst);
    if (lockSrc && SDL_LockSurface(src) < 0)
        return;
    if (lockDst && SDL_LockSurface(dst) < 0) {
        if (lockSrc)
            SDL_UnlockSurface(src);
        return;
    }
    const int bpp = src->format->BytesPerPixel;
    const int left = std::max(0, dx), right = std::min(dst->w, src->w + dx);
    const int top = std::max(0, dy), bottom = std::min(dst->h, src->h + dy);
    const size_t rowBytes = static_cast<size_t>(src->w) * bpp;
    const auto *from = static_cast<const uint8_t *>(src->pixels);
    auto *to = static_cast<uint8_t *>(dst->pixels);
    // The fast path is unshifted, with equal, unpadded pitches, so the whole picture is one
    // contiguous block.
    if (dx == 0 && dy == 0 && src->pitch == dst->pitch && static_cast<size_t>(src->pitch) == rowBytes) {
        std::memcpy(to, from, rowBytes * src->h);
    } else if (left < right) {
        for (int y = top; y < bottom; y++)
            std::memcpy(to + static_cast<size_t>(y) * dst->pitch + static_cast<size_t>(left) * bpp,
                        from + static_cast<size_t>(y - dy) * src->pitch + static_cast<size_t>(left - dx) * bpp,
                        static_cast<size_t>(right - left) * bpp);
    }
    if (lockDst)
        SDL_UnlockSurface(dst);
    if (lockSrc)
        SDL_UnlockSurface(src);
}

// The back layers of a frame: the back map and the map's animated back
// tiles, which step together every few frames. Their picture is kept in a
// surface of its own, drawn again only when a tile has stepped (or the map
// changed) and copied whole in between: the same pixels, and most frames
// no tile drawn. Used while nothing shakes, and for maps with enough tiles
// to pay for the extra copy a step costs; otherwise the layers are drawn.
constexpr int16_t TILES_WORTH_KEEPING = 8;
class BackLayers
{
  public:
    void draw();
    void forget() { kept = false; }

  private:
    // What a tile's draw depends on.
    struct Tile {
        const gfxSprite *sprite;
        uint32_t serial;
        int16_t x, y, frameX, frameY, w, h;
        bool operator==(const Tile &o) const
        {
            return sprite == o.sprite && serial == o.serial && x == o.x && y == o.y && frameX == o.frameX &&
                   frameY == o.frameY && w == o.w && h == o.h;
        }
    };

    bool sameTiles();
    bool pictureFits(const SDL_Surface *target) const;

    // Owned by the object; it is freed and recreated when the target's size or colour layout
    // changes.
    SDL_Surface *picture = nullptr;
    std::vector<Tile> tiles;
    // True only while the picture shows the tiles recorded in tiles. Every path that leaves the
    // picture stale clears it.
    bool kept = false;
};

// Notes the tiles' state; true when it is what the kept picture shows.
bool BackLayers::sameTiles()
{
    const CEyecandyContainer &animations = g_map.backAnimations;
    // A change in the number of tiles counts as a difference.
    bool same = kept && tiles.size() == static_cast<size_t>(animations.effectCount);
    tiles.resize(static_cast<size_t>(animations.effectCount));
    for (int16_t i = 0; i < animations.effectCount; i++) {
        const auto *a = static_cast<const EC_LoopingAnimation *>(animations.effects[i]);
        const Tile now = {a->sprite, a->sprite ? a->sprite->imageSerial() : 0, a->posX,        a->posY,
                          a->frameX, a->frameY, a->frameWidth, a->frameHeight};
        same = same && tiles[i] == now;
        // The record is always brought up to date, even after a mismatch, so the next frame
        // compares against what is drawn now.
        tiles[i] = now;
    }
    return same;
}

bool BackLayers::pictureFits(const SDL_Surface *target) const
{
    return picture && picture->w == target->w && picture->h == target->h &&
           picture->format->BitsPerPixel == target->format->BitsPerPixel &&
           picture->format->Rmask == target->format->Rmask && picture->format->Gmask == target->format->Gmask &&
           picture->format->Bmask == target->format->Bmask;
}

void BackLayers::draw()
{
    SDL_Surface *backmap = spr_backmap.getSurface();
    SDL_Surface *target = blitdest;
    const CEyecandyContainer &animations = g_map.backAnimations;
    // A shake shifts the picture, but the kept picture is unshifted, so shaking frames draw
    // directly. Maps with fewer than 8 tiles also draw directly.
    bool cacheable = x_shake == 0 && y_shake == 0 && animations.effectCount >= TILES_WORTH_KEEPING &&
                     CanCopyBackMap(backmap, target);
    for (int16_t i = 0; cacheable && i < animations.effectCount; i++)
        cacheable = dynamic_cast<const EC_LoopingAnimation *>(animations.effects[i]) != nullptr;
    if (!cacheable) {
        // Cleared so that the next cached frame rebuilds the picture instead of showing a stale
        // one.
        kept = false;
        DrawBackMap();
        g_map.drawbackanimations();
        return;
    }
    if (!pictureFits(target)) {
        SDL_FreeSurface(picture);
        const SDL_PixelFormat *f = target->format;
        picture = SDL_CreateRGBSurface(SDL_SWSURFACE, target->w, target->h, f->BitsPerPixel, f->Rmask, f->Gmask,
                                       f->Bmask, f->Amask);
        kept = false;
        // If the surface cannot be made, this frame draws directly. picture stays null, so the
        // next frame tries to create it again.
        if (!picture) {
            DrawBackMap();
            g_map.drawbackanimations();
            return;
        }
    }
    if (!sameTiles()) {
        CopyRows(backmap, picture, 0, 0);
        // blitdest is pointed at the kept picture, so the tiles draw into it, and is then restored
        // to the real target.
        blitdest = picture;
        g_map.drawbackanimations();
        blitdest = target;
        kept = true;
    }
    // The kept picture is copied whole to the target every cached frame, whether or not it was
    // redrawn.
    CopyRows(picture, target, 0, 0);
}

BackLayers g_backLayers;

} // namespace

// The next cached frame redraws the picture, even when the tiles have not changed.
void ForgetBackLayers()
{
    g_backLayers.forget();
}

void DrawBackMap()
{
    SDL_Surface *backmap = spr_backmap.getSurface();
    // The shake offsets shift the copied rows. When the surfaces do not match, the sprite's own
    // draw is used, unshifted.
    if (CanCopyBackMap(backmap, blitdest))
        CopyRows(backmap, blitdest, x_shake, y_shake);
    else
        spr_backmap.draw(0, 0);
}

void DrawMatchObjectsAndPlayers()
{
    DrawObjects(objectblocks);
    DrawEffects(eyecandyback);
    DrawObjects(objectcollisionitems);
    // While a swap is running, the players are not drawn here; DrawSwapOverlay draws the swap at
    // the end of the frame.
    if (!game_values.swapActive)
        for (int16_t i = 0; i < list_players_cnt; i++)
            list_players[i]->draw();
    DrawObjects(objectsplayer);
    // Platforms are drawn after the players and their objects, so they appear on top of them.
    g_map.drawPlatforms();
}

void DrawMatchFront()
{
    // The front layer is drawn only when it is set to lie over the players.
    if (game_values.frontLayerOverPlayers) {
        g_map.drawfrontlayer();
        g_map.drawfrontanimations();
    }
    g_map.drawWarpLocks();
    DrawObjects(objectsfront);
    DrawEffects(eyecandyfront);
}

void DrawMatchDisplay()
{
    // The mode's own display goes first, so the result text, score boxes and player arrows sit
    // over it.
    if (game_values.gameMode)
        game_values.gameMode->draw();
    UpdateLeader();
    if (game_values.scoreboardShown)
        DrawResultText();
    DrawScoreBoxes();
    for (int16_t i = 0; i < list_players_cnt; i++)
        list_players[i]->drawarrows();
}

// The alpha moves by one step per call, so the fade's speed follows the frames drawn. From 16 with
// step -8, the alpha goes to 8, then to 0: the step stops and nothing is drawn. From 250 with step
// 8, the alpha is clamped to 255 and the shade is drawn opaque.
void DrawFade()
{
    if (game_values.fadeStep != 0) {
        game_values.fadeAlpha = static_cast<int16_t>(game_values.fadeAlpha + game_values.fadeStep);
        if (game_values.fadeAlpha <= 0) {
            game_values.fadeAlpha = 0;
            game_values.fadeStep = 0;
            return;
        }
        if (game_values.fadeAlpha >= 255) {
            game_values.fadeAlpha = 255;
            game_values.fadeStep = 0;
        }
    }
    if (game_values.fadeAlpha > 0) {
        menu_shade.setalpha(static_cast<uint8_t>(game_values.fadeAlpha & ALPHA_MASK));
        menu_shade.draw(0, 0);
    }
}

void DrawMatchFrame()
{
    // A picture shaken downwards leaves the band above it uncovered.
    if (y_shake > 0 && screen) {
        // A band the full width of the screen and y_shake pixels high.
        SDL_Rect band = {0, 0, static_cast<Uint16>(screen->w), static_cast<Uint16>(y_shake)};
        SDL_FillRect(screen, &band, SHADE_COLOUR);
    }
    g_backLayers.draw();
    DrawMatchObjectsAndPlayers();
    DrawMatchFront();
    DrawMatchDisplay();
    DrawFade();
    // The swap overlay is drawn last, over the fade.
    if (game_values.swapActive)
        DrawSwapOverlay();
}

void DrawDialogShade()
{
    menu_shade.setalpha(static_cast<uint8_t>(GetScreenBackgroundFade()));
    menu_shade.draw(0, 0);
}

void DrawPauseBox()
{
    spr_dialog.draw(DIALOG_X, DIALOG_Y);
    // The text's top is placed half a font height above 240, so the word is centred on that line.
    menu_font_large.drawCentered(DIALOG_CENTRE_X, PAUSE_TEXT_Y - FontHeight(menu_font_large) / 2, "Pause");
}

void DrawExitBox()
{
    spr_dialog.draw(DIALOG_X, DIALOG_Y);
    const int half = FontHeight(menu_font_large) / 2;
    menu_font_large.drawCentered(DIALOG_CENTRE_X, EXIT_TEXT_Y - half, "Exit Game");
    const bool yes = game_values.exitDialogYes;
    // The button sprite holds two frames stacked 34 pixels apart. The chosen button shows the
    // lower frame, and the other shows the upper.
    spr_dialogbutton.draw(YES_BUTTON_X, BUTTON_Y, 0, yes ? BUTTON_HEIGHT : 0, BUTTON_WIDTH, BUTTON_HEIGHT);
    spr_dialogbutton.draw(NO_BUTTON_X, BUTTON_Y, 0, yes ? 0 : BUTTON_HEIGHT, BUTTON_WIDTH, BUTTON_HEIGHT);
    menu_font_large.draw(YES_LABEL_X - TextWidth(menu_font_large, "Yes") / 2, BUTTON_LABEL_Y - half, "Yes");
    menu_font_large.draw(NO_LABEL_X - TextWidth(menu_font_large, "No") / 2, BUTTON_LABEL_Y - half, "No");
}

void DrawFrameRateLine(float actualRate, float flipRate, uint32_t workMs)
{
    // A frame that took no whole millisecond counts as one, so the line
    // never reads "inf".
    if (workMs == 0)
        workMs = 1;
    // With a 15 ms delay the target reads 66.7; with no delay it reads 1000.
    const float target = game_values.frameDelayMs > 0 ? 1000.0f / game_values.frameDelayMs : 1000.0f;
    // The line is drawn one font height above the arena's bottom edge. Potential is 1000 divided
    // by the work time, so 4 ms reads 250.
    menu_font_large.drawf(0, ARENA_HEIGHT - FontHeight(menu_font_large), "Actual:%.1f/%.1f, Flip:%.1f, Potential:%.1f",
                          actualRate, target, flipRate, 1000.0f / workMs);
}
