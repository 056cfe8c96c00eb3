// Sprites: loading, drawing with wrap, shake and hiding edges, stretching.

#include "engine/gfx_sprite.h"

#include <cstdio>
#include <cstring>

#include "engine/gfx.h"
#include "engine/gfx_imagefile.h"
#include "engine/gfx_keycolour.h"

namespace {

enum HideDirection : int16_t { HIDE_UP = 0, HIDE_RIGHT = 1, HIDE_DOWN = 2, HIDE_LEFT = 3 };

// Where the wrap copy of something w wide drawn at x goes (the arena wraps
// sideways), or false when it lies wholly inside the arena and needs none.
bool WrapCopyX(int x, int w, int *copyX)
{
    if (x + w > ARENA_WIDTH - 1)
        *copyX = x - ARENA_WIDTH;
    else if (x < 0)
        *copyX = x + ARENA_WIDTH;
    else
        return false;
    return true;
}

// Keyed and translucent sprites are drawn run-length encoded (SDL encodes
// them at their first draw): SDL then copies whole runs of opaque pixels and
// skips the transparent ones instead of testing every pixel. The encoded
// draw of a translucent sprite blends exactly as the plain one, except that
// it blends pixels of alpha 1..7 and 248..254 the plain draw skips or copies:
// such a sprite stays unencoded, and so does a picture whose file has an
// alpha channel of its own, which may hold any alpha. Encoding drops the
// plain pixels, so code that reads a sprite's pixels locks it first.
bool EncodedBlendsAlike(uint8_t alpha, const SDL_Surface *image)
{
    constexpr uint8_t SKIPPED_BELOW = 8;   // the plain blend's 5-bit alpha is 0
    constexpr uint8_t COPIED_FROM = 248;   // ... or 31
    if (image->format->Amask != 0)
        return false;
    return alpha == SDL_ALPHA_TRANSPARENT || alpha == SDL_ALPHA_OPAQUE ||
           (alpha >= SKIPPED_BELOW && alpha < COPIED_FROM);
}

// A sprite loaded with alpha 128 stays in the display's own format, keyed,
// with the per-surface alpha, instead of taking a per-pixel alpha: SDL blends
// it by halving the sum of each colour, which for alpha 128 is exactly what
// its per-pixel blend makes, at a fraction of the cost (and half the memory).
// The key colour must then stay the only colour that turns transparent in
// the display's format (KeyColourStaysApart), and the file must have no
// alpha channel of its own: the per-pixel conversion keeps that channel in
// place of the sprite's alpha, so such a file looks the same whatever alpha
// its slot gives it, 128 included.
constexpr uint8_t HALF_ALPHA = 128;

bool TakesHalfAlphaPath(uint8_t alpha, SDL_Surface *image)
{
    return alpha == HALF_ALPHA && image->format->Amask == 0 && KeyColourStaysApart(image);
}

// An empty picture of w x h in the format of image, transparent throughout
// (the key colour, or alpha 0 for a per-pixel alpha).
SDL_Surface *NewPictureLike(const SDL_Surface *image, int w, int h)
{
    const SDL_PixelFormat *f = image->format;
    SDL_Surface *picture =
        SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, f->BitsPerPixel, f->Rmask, f->Gmask, f->Bmask, f->Amask);
    if (picture && (image->flags & SDL_SRCCOLORKEY))
        SDL_FillRect(picture, nullptr, f->colorkey);
    return picture;
}

// Copies the pixels of parts[i] of image to places[i] of picture (to the
// top left corner without places), locking image while it reads it.
bool CopyParts(SDL_Surface *image, const SDL_Rect *parts, const SDL_Rect *places, int count, SDL_Surface *picture)
{
    if (SDL_LockSurface(image) < 0)
        return false;
    const int bpp = image->format->BytesPerPixel;
    for (int i = 0; i < count; i++) {
        const SDL_Rect &part = parts[i];
        const int toX = places ? places[i].x : 0;
        const int toY = places ? places[i].y : 0;
        for (int r = 0; r < part.h; r++)
            std::memcpy(static_cast<Uint8 *>(picture->pixels) + (toY + r) * picture->pitch + toX * bpp,
                        static_cast<const Uint8 *>(image->pixels) + (part.y + r) * image->pitch + part.x * bpp,
                        static_cast<size_t>(part.w) * bpp);
    }
    SDL_UnlockSurface(image);
    return true;
}

// The picture is keyed and translucent as image is, and encoded as it is.
void TakeKeyAndAlpha(SDL_Surface *picture, const SDL_Surface *image)
{
    const Uint32 encoded = (image->flags & SDL_RLEACCELOK) ? SDL_RLEACCEL : 0;
    if (image->flags & SDL_SRCCOLORKEY)
        SDL_SetColorKey(picture, SDL_SRCCOLORKEY | encoded, image->format->colorkey);
    if (image->flags & SDL_SRCALPHA)
        SDL_SetAlpha(picture, SDL_SRCALPHA | encoded, image->format->alpha);
}

uint32_t NextImageSerial()
{
    static uint32_t next = 0;
    return ++next;
}

SDL_Rect MakeRect(int x, int y, int w, int h)
{
    SDL_Rect r;
    r.x = static_cast<Sint16>(x);
    r.y = static_cast<Sint16>(y);
    r.w = static_cast<Uint16>(w);
    r.h = static_cast<Uint16>(h);
    return r;
}

} // namespace

gfxSprite::gfxSprite()
    : surface(nullptr), destRect(MakeRect(0, 0, 0, 0)), srcRect(MakeRect(0, 0, 0, 0)), wrap(false), serial(0)
{
}

gfxSprite::~gfxSprite()
{
    freeSurface();
}

void gfxSprite::freeSurface()
{
    freeCuts();
    if (surface) {
        SDL_FreeSurface(surface);
        surface = nullptr;
    }
}

void gfxSprite::setSurface(SDL_Surface *s)
{
    if (s == surface)
        return;
    freeSurface();
    surface = s;
    serial = NextImageSerial();
    destRect.w = s ? static_cast<Uint16>(s->w) : 0;
    destRect.h = s ? static_cast<Uint16>(s->h) : 0;
}

// The three load forms share these steps; each prints its own error line
// and leaves the sprite as far as it got.
bool gfxSprite::loadImage(const std::string &path)
{
    freeSurface();
    surface = LoadImageFile(path);
    serial = NextImageSerial();
    if (!surface) {
        printf("\n ERROR: Couldn't load %s: %s\n", path.c_str(), SDL_GetError());
        return false;
    }
    return true;
}

bool gfxSprite::setColorKey(const std::string &path, uint8_t r, uint8_t g, uint8_t b)
{
    if (SetExactColorKey(surface, r, g, b, SDL_SRCCOLORKEY | SDL_RLEACCEL) < 0) {
        printf("\n ERROR: Couldn't set ColorKey + RLE for %s: %s\n", path.c_str(), SDL_GetError());
        return false;
    }
    return true;
}

bool gfxSprite::convertToDisplay(const std::string &path, bool keepAlpha)
{
    SDL_Surface *converted = keepAlpha ? SDL_DisplayFormatAlpha(surface) : SDL_DisplayFormat(surface);
    if (!converted) {
        printf("\n ERROR: Couldn't convert %s to the display's pixel format: %s\n", path.c_str(),
               SDL_GetError());
        return false;
    }
    setSurface(converted);
    printf("done\n");
    return true;
}

// Opaque whatever the file says: the conversion would keep a key taken from
// the file's transparency, and a back picture or backdrop with holes shows
// the frame drawn before it.
bool gfxSprite::init(const std::string &path)
{
    printf("loading sprite %s...", path.c_str());
    if (!loadImage(path))
        return false;
    DropOwnTransparency(surface);
    return convertToDisplay(path, false);
}

bool gfxSprite::init(const std::string &path, uint8_t r, uint8_t g, uint8_t b)
{
    printf("loading sprite %s...", path.c_str());
    return loadImage(path) && setColorKey(path, r, g, b) && convertToDisplay(path, false);
}

bool gfxSprite::init(const std::string &path, uint8_t r, uint8_t g, uint8_t b, uint8_t alpha)
{
    printf("Loading sprite %s ...", path.c_str());
    if (!loadImage(path) || !setColorKey(path, r, g, b))
        return false;
    if (SDL_SetAlpha(surface, SDL_SRCALPHA | (EncodedBlendsAlike(alpha, surface) ? SDL_RLEACCEL : 0), alpha) < 0) {
        printf("\n ERROR: Couldn't set per-surface alpha on %s: %s\n", path.c_str(), SDL_GetError());
        return false;
    }
    return convertToDisplay(path, !TakesHalfAlphaPath(alpha, surface));
}

// Without the encoding flag: an encoded keyed picture with a per-surface
// alpha would blend with other rounding than the plain draw.
void gfxSprite::setalpha(uint8_t alpha)
{
    if (!surface)
        return;
    freeCuts();
    if (SDL_SetAlpha(surface, SDL_SRCALPHA, alpha) < 0)
        printf("\n ERROR: couldn't set alpha on sprite: %s\n", SDL_GetError());
}

// An encoded sheet drawn a part at a time (an animation frame, a tile of a
// zone) costs SDL a walk over every run of every row the part spans, the
// runs of the other frames included: the parts in use are cut out once into
// pictures of their own, with the sheet's key and alpha, which SDL encodes
// on their own. Null when the part is drawn from the sheet: a sheet that is
// not encoded, the whole image, a part reaching outside it, or a sheet with
// many parts cut already (parts cut by a hiding edge are never kept).
SDL_Surface *gfxSprite::cutFor(const SDL_Rect &rect)
{
    constexpr size_t MAX_CUTS = 64;
    if (!surface || !(surface->flags & SDL_RLEACCELOK) || surface->format->palette)
        return nullptr;
    if (rect.x < 0 || rect.y < 0 || rect.w == 0 || rect.h == 0 || rect.x + rect.w > surface->w ||
        rect.y + rect.h > surface->h || (rect.w == surface->w && rect.h == surface->h))
        return nullptr;
    for (const Cut &c : cuts)
        if (c.rect.x == rect.x && c.rect.y == rect.y && c.rect.w == rect.w && c.rect.h == rect.h)
            return c.surface;
    if (cuts.size() >= MAX_CUTS)
        return nullptr;

    SDL_Surface *cut = NewPictureLike(surface, rect.w, rect.h);
    if (!cut || !CopyParts(surface, &rect, nullptr, 1, cut)) {
        SDL_FreeSurface(cut);
        return nullptr;
    }
    TakeKeyAndAlpha(cut, surface);
    cuts.push_back({rect, cut});
    return cut;
}

bool gfxSprite::compose(gfxSprite &sheet, int w, int h, const SDL_Rect *parts, const SDL_Rect *places, int count)
{
    SDL_Surface *image = sheet.getSurface();
    if (!image || image->format->palette)
        return false;
    for (int i = 0; i < count; i++) {
        const SDL_Rect &p = parts[i];
        const SDL_Rect &q = places[i];
        if (p.x < 0 || p.y < 0 || p.x + p.w > image->w || p.y + p.h > image->h || q.x < 0 || q.y < 0 ||
            q.x + p.w > w || q.y + p.h > h)
            return false;
    }
    SDL_Surface *picture = NewPictureLike(image, w, h);
    if (!picture || !CopyParts(image, parts, places, count, picture)) {
        SDL_FreeSurface(picture);
        return false;
    }
    TakeKeyAndAlpha(picture, image);
    setSurface(picture);
    return true;
}

void gfxSprite::freeCuts()
{
    for (Cut &c : cuts)
        SDL_FreeSurface(c.surface);
    cuts.clear();
}

// A sprite without an image (its file refused, Classic's copy too) draws
// nothing and says nothing: its load has said why, and a line every frame
// would flood the console.
bool gfxSprite::draw(int16_t x, int16_t y)
{
    if (!surface)
        return false;
    destRect.x = static_cast<Sint16>(x + x_shake);
    destRect.y = static_cast<Sint16>(y + y_shake);

    if (SDL_BlitSurface(surface, nullptr, blitdest, &destRect) < 0) {
        fprintf(stderr, "BlitSurface error: %s\n", SDL_GetError());
        return false;
    }

    if (!wrap)
        return true;

    int copyX;
    if (!WrapCopyX(x, getWidth(), &copyX))
        return true;

    destRect.x = static_cast<Sint16>(copyX + x_shake);
    destRect.y = static_cast<Sint16>(y + y_shake);
    if (SDL_BlitSurface(surface, nullptr, blitdest, &destRect) < 0) {
        fprintf(stderr, "SDL_BlitSurface error: %s\n", SDL_GetError());
        return false;
    }
    return true;
}

bool gfxSprite::AdjustHiddenRects(int16_t x, int16_t y, int16_t srcX, int16_t srcY, int16_t w,
                                  int16_t h, int16_t hideDirection, int16_t hideValue)
{
    const int v = hideValue;
    switch (hideDirection) {
    case HIDE_UP:
        if (v < y)
            return false;
        if (v >= y + h)
            return true;
        destRect.y = static_cast<Sint16>(v + y_shake);
        srcRect.y = static_cast<Sint16>(srcY + (v - y));
        srcRect.h = destRect.h = static_cast<Uint16>(y + h - v);
        return false;
    case HIDE_RIGHT:
        if (x + w < v)
            return false;
        if (x >= v)
            return true;
        srcRect.w = destRect.w = static_cast<Uint16>(v - x);
        return false;
    case HIDE_DOWN:
        if (y + h < v)
            return false;
        if (y >= v)
            return true;
        srcRect.h = destRect.h = static_cast<Uint16>(v - y);
        return false;
    case HIDE_LEFT:
        if (v < x)
            return false;
        if (v >= x + w)
            return true;
        destRect.x = static_cast<Sint16>(v + x_shake);
        srcRect.x = static_cast<Sint16>(srcX + (v - x));
        srcRect.w = destRect.w = static_cast<Uint16>(x + w - v);
        return false;
    default:
        return false;
    }
}

bool gfxSprite::draw(int16_t x, int16_t y, int16_t srcX, int16_t srcY, int16_t w, int16_t h,
                     int16_t hideDirection, int16_t hideValue)
{
    if (!surface)
        return false;
    destRect = MakeRect(x + x_shake, y + y_shake, w, h);
    srcRect = MakeRect(srcX, srcY, w, h);

    if (AdjustHiddenRects(x, y, srcX, srcY, w, h, hideDirection, hideValue))
        return true;

    // SDL writes the clipped rectangle back into the destination, so the
    // copy below starts from saved rectangles.
    const SDL_Rect src = srcRect;
    const SDL_Rect dest = destRect;

    SDL_Surface *from = surface;
    SDL_Rect part = srcRect;
    if (hideDirection < 0) {
        if (SDL_Surface *cut = cutFor(srcRect)) {
            from = cut;
            part = MakeRect(0, 0, srcRect.w, srcRect.h);
        }
    }

    if (SDL_BlitSurface(from, &part, blitdest, &destRect) < 0) {
        fprintf(stderr, "SDL_BlitSurface error: %s\n", SDL_GetError());
        return false;
    }

    if (!wrap)
        return true;

    int copyX;
    if (!WrapCopyX(x, w, &copyX))
        return true;

    // The copy is the same cut, shifted a whole arena width; a cut at the
    // left edge keeps its offset.
    srcRect = src;
    destRect = dest;
    destRect.x = static_cast<Sint16>(dest.x + (copyX - x));

    if (SDL_BlitSurface(from, &part, blitdest, &destRect) < 0) {
        fprintf(stderr, "SDL_BlitSurface error: %s\n", SDL_GetError());
        return false;
    }
    return true;
}

bool gfxSprite::drawStretch(int16_t x, int16_t y, int16_t w, int16_t h, int16_t srcX, int16_t srcY,
                            int16_t srcW, int16_t srcH)
{
    destRect = MakeRect(x + x_shake, y + y_shake, w, h);
    srcRect = MakeRect(srcX, srcY, srcW, srcH);

    if (!surface)
        return false;
    // SDL_SoftStretch, unlike a blit, does not check for missing surfaces.
    if (!blitdest)
        SDL_SetError("SDL_SoftStretch: passed a NULL surface");
    if (!blitdest || SDL_SoftStretch(surface, &srcRect, blitdest, &destRect) < 0) {
        fprintf(stderr, "SDL_SoftStretch error: %s\n", SDL_GetError());
        return false;
    }
    return true;
}
