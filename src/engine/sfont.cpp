// Bitmap fonts: measuring the marker row once, then measuring and drawing
// text glyph by glyph with the screen shake added.

#include "engine/sfont.h"

#include <cassert>
#include <cstring>

#include "engine/gfx.h"
#include "engine/gfx_keycolour.h"

namespace {

constexpr Uint8 MARKER_R = 255;
constexpr Uint8 MARKER_G = 0;
constexpr Uint8 MARKER_B = 255;
constexpr int MAX_MARKER_RUNS = SFONT_MAX_MARKER_EDGES / 2;
constexpr int FIRST_GLYPH_CHAR = 33; // '!'
constexpr int SPACE_CHAR = 32;
constexpr size_t CHOP_BUFFER_SIZE = 256;

// The pixel's value in the surface's own format. Callers lock the surface.
Uint32 GetPixel(const SDL_Surface *surface, int x, int y)
{
    assert(x >= 0 && "X>=0");
    assert(x < surface->w && "X<Surface->w");
    const Uint8 *p = static_cast<const Uint8 *>(surface->pixels) + y * surface->pitch +
                     x * surface->format->BytesPerPixel;
    switch (surface->format->BytesPerPixel) {
    case 1:
        return *p;
    case 2: {
        Uint16 v;
        std::memcpy(&v, p, sizeof(v));
        return v;
    }
    case 3: {
        const SDL_PixelFormat *f = surface->format;
        return SDL_MapRGB(surface->format, p[f->Rshift / 8], p[f->Gshift / 8], p[f->Bshift / 8]);
    }
    case 4: {
        Uint32 v;
        std::memcpy(&v, p, sizeof(v));
        return v;
    }
    default:
        return 0;
    }
}

// The pixel reads go byte by byte: 8, 16, 24 or 32 bits a pixel. SDL hands
// over a packed 1-, 2- or 4-bit image (from a damaged bitmap header) with
// one byte a pixel reported all the same.
bool HasWholeBytePixels(const SDL_Surface *surface)
{
    const SDL_PixelFormat *f = surface->format;
    return f->BitsPerPixel % 8 == 0 && f->BitsPerPixel / 8 == f->BytesPerPixel && f->BytesPerPixel >= 1 &&
           f->BytesPerPixel <= 4;
}

struct Glyph {
    int advance;
    int srcLeft;
    int srcRight;
    int drawOffset;
};

int SpaceAdvance(const SFontRecord *font)
{
    return font->markerEdges[2] - font->markerEdges[1];
}

// False when the character draws as a space (no glyph for it).
bool GetGlyph(const SFontRecord *font, char ch, Glyph *g)
{
    const int c = static_cast<signed char>(ch);
    if (c < FIRST_GLYPH_CHAR)
        return false;
    const int i = (c - FIRST_GLYPH_CHAR) * 2 + 1;
    if (i > font->scanEnd)
        return false;
    const int32_t *e = font->markerEdges;
    // A font image with fewer glyphs than characters leaves the edges of the
    // missing ones 0; measuring them would give a negative advance.
    if (e[i + 1] <= e[i])
        return false;
    g->advance = e[i + 1] - e[i];
    g->srcLeft = (e[i - 1] + e[i]) >> 1;
    g->srcRight = (e[i + 1] + e[i + 2]) >> 1;
    g->drawOffset = (e[i] - e[i - 1]) >> 1;
    return true;
}

int Advance(const SFontRecord *font, char ch)
{
    Glyph g;
    return GetGlyph(font, ch, &g) ? g.advance : SpaceAdvance(font);
}

bool SameFormat(const SDL_PixelFormat *a, const SDL_PixelFormat *b)
{
    return a->BitsPerPixel == b->BitsPerPixel && a->Rmask == b->Rmask && a->Gmask == b->Gmask &&
           a->Bmask == b->Bmask && a->Amask == b->Amask && !a->palette && !b->palette;
}

// An image in another format than the target (a font is loaded as it is,
// 24 bits) costs SDL a conversion of every pixel of every glyph drawn. The
// display-format copy draws the same pixels: its conversion is the blit's
// own, done once at the first draw onto a target of the display's format,
// and its key colour hides what the image's hid (else no copy is made). A
// font made translucent (setalpha) is drawn from the image, since SDL
// blends the image's full colours, not the converted ones.
SDL_Surface *GlyphSource(const SDL_Surface *target, const SFontRecord *font)
{
    SDL_Surface *image = font->surface;
    if ((image->flags & SDL_SRCALPHA) && image->format->alpha != SDL_ALPHA_OPAQUE)
        return image;
    if (!font->glyphsTried) {
        const SDL_Surface *display = SDL_GetVideoSurface();
        if (!display || !SameFormat(display->format, target->format))
            return image;
        font->glyphsTried = true;
        if (KeyColourStaysApart(image))
            font->glyphs = SDL_DisplayFormat(image);
    }
    return font->glyphs && SameFormat(font->glyphs->format, target->format) ? font->glyphs : image;
}

void DrawGlyph(SDL_Surface *target, const SFontRecord *font, const Glyph &g, int penX, int y)
{
    // A character past the last marker run has no columns to draw.
    if (g.srcRight <= g.srcLeft)
        return;
    SDL_Rect src;
    src.x = static_cast<Sint16>(g.srcLeft);
    src.y = 1;
    src.w = static_cast<Uint16>(g.srcRight - g.srcLeft);
    src.h = static_cast<Uint16>(font->surface->h - 1);
    SDL_Rect dst;
    dst.x = static_cast<Sint16>(penX - g.drawOffset + x_shake);
    dst.y = static_cast<Sint16>(y + y_shake);
    dst.w = src.w;
    dst.h = src.h;
    // A failed glyph blit costs one glyph of one frame; the text goes on.
    SDL_BlitSurface(GlyphSource(target, font), &src, target, &dst);
}

// Left-aligned text; with chopWidth >= 0 it stops before the first glyph
// that would reach past x + chopWidth.
void WriteText(SDL_Surface *target, const SFontRecord *font, int x, int y, const char *text,
               int chopWidth)
{
    if (!target || !font || !text || !*text || target->w < x)
        return;

    int pen = x;
    for (const char *p = text; *p; p++) {
        Glyph g;
        const bool visible = GetGlyph(font, *p, &g);
        if (visible) {
            if (chopWidth >= 0 && (pen - x) + (g.srcRight - g.srcLeft) > chopWidth)
                return;
            DrawGlyph(target, font, g, pen, y);
        }
        if (p[1] == '\0')
            return;
        pen += visible ? g.advance : SpaceAdvance(font);
        if (pen > target->w)
            return;
    }
}

} // namespace

SFontRecord *SFont_InitFont(SDL_Surface *image)
{
    if (!image)
        return nullptr;
    if (image->w <= 0 || image->h <= 0 || !HasWholeBytePixels(image)) {
        // Nothing to scan: no marker row, no transparent pixel; or pixels
        // packed several to a byte, which the byte-wise scan would read
        // past the end of the row.
        SDL_FreeSurface(image);
        return nullptr;
    }

    SFontRecord *font = new SFontRecord();
    std::memset(font->markerEdges, 0, sizeof(font->markerEdges));
    font->surface = image;

    SDL_LockSurface(image);
    const Uint32 marker = SDL_MapRGB(image->format, MARKER_R, MARKER_G, MARKER_B);

    const int width = image->w;
    int runs = 0;
    int lastExamined = width - 1;
    int x = 0;
    while (x < width) {
        lastExamined = x;
        if (GetPixel(image, x, 0) == marker) {
            const int start = x;
            while (x < width && GetPixel(image, x, 0) == marker)
                x++;
            lastExamined = x;
            if (runs < MAX_MARKER_RUNS) {
                font->markerEdges[2 * runs] = start;
                font->markerEdges[2 * runs + 1] = x;
                runs++;
            }
            // The pixel after a run is the first pixel of a glyph.
            x++;
        } else {
            x++;
        }
    }
    font->scanEnd = lastExamined;

    const Uint32 transparent = GetPixel(image, 0, image->h - 1);
    SDL_UnlockSurface(image);
    SDL_SetColorKey(image, SDL_SRCCOLORKEY, transparent);
    return font;
}

void SFont_FreeFont(SFontRecord *font)
{
    if (!font)
        return;
    if (font->surface)
        SDL_FreeSurface(font->surface);
    if (font->glyphs)
        SDL_FreeSurface(font->glyphs);
    delete font;
}

int SFont_TextWidth(const SFontRecord *font, const char *text)
{
    if (!font || !text)
        return 0;
    int width = 0;
    for (const char *p = text; *p; p++)
        width += Advance(font, *p);
    return width;
}

int SFont_TextHeight(const SFontRecord *font)
{
    if (!font || !font->surface)
        return 0;
    return font->surface->h - 1;
}

void SFont_Write(SDL_Surface *target, const SFontRecord *font, int x, int y, const char *text)
{
    WriteText(target, font, x, y, text, -1);
}

void SFont_WriteCenter(SDL_Surface *target, const SFontRecord *font, int x, int y, const char *text)
{
    SFont_Write(target, font, x - (SFont_TextWidth(font, text) >> 1), y, text);
}

void SFont_WriteRight(SDL_Surface *target, const SFontRecord *font, int x, int y, const char *text)
{
    SFont_Write(target, font, x - SFont_TextWidth(font, text), y, text);
}

void SFont_WriteChopRight(SDL_Surface *target, const SFontRecord *font, int x, int y, int width,
                          const char *text)
{
    // A negative width fits nothing; keep it from meaning "no limit".
    if (width < 0)
        return;
    WriteText(target, font, x, y, text, width);
}

void SFont_WriteChopCenter(SDL_Surface *target, const SFontRecord *font, int x, int y, int width,
                           const char *text)
{
    if (!font || !text)
        return;
    char buffer[CHOP_BUFFER_SIZE];
    std::strncpy(buffer, text, CHOP_BUFFER_SIZE - 1);
    buffer[CHOP_BUFFER_SIZE - 1] = '\0';

    int sum = 0;
    for (char *p = buffer; *p; p++) {
        sum += Advance(font, *p);
        if (sum > width) {
            *p = '\0';
            break;
        }
    }
    SFont_WriteCenter(target, font, x, y, buffer);
}
