// Fonts owned by the game: loading and drawing on blitdest.

#include "engine/gfx_font.h"

#include <cstdarg>
#include <cstdio>

#include "engine/gfx.h"
#include "engine/gfx_imagefile.h"

void (*g_fontCutHook)(gfxFont &font, int x, int y, int width, bool centred, const char *text) = nullptr;

gfxFont::gfxFont() : font(nullptr)
{
}

gfxFont::~gfxFont()
{
    SFont_FreeFont(font);
}

// Any earlier font is released first, so a failed init leaves font null rather than pointing at
// the old one. The loaded image is handed to SFont_InitFont and is not freed here.
bool gfxFont::init(const std::string &path)
{
    SFont_FreeFont(font);
    font = nullptr;

    printf("loading font %s ... ", path.c_str());

    SDL_Surface *image = LoadImageFile(path);
    if (!image) {
        printf("\n ERROR: Couldn't load file %s: %s\n", path.c_str(), SDL_GetError());
        return false;
    }

    font = SFont_InitFont(image);
    if (!font) {
        printf("\n ERROR: an error occurre while loading the font.\n");
        return false;
    }
    printf("done\n");
    return true;
}

void gfxFont::draw(int x, int y, const std::string &text)
{
    SFont_Write(blitdest, font, x, y, text.c_str());
}

void gfxFont::drawf(int x, int y, const char *format, ...)
{
    // vsnprintf cuts longer output at FONT_FORMAT_BUFFER_SIZE - 1 (255) characters and always ends
    // the buffer with a terminator.
    char buffer[FONT_FORMAT_BUFFER_SIZE];
    va_list args;
    va_start(args, format);
    vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    SFont_Write(blitdest, font, x, y, buffer);
}

// The text is drawn as given, not as a format, so a '%' in it appears literally.
void gfxFont::drawCentered(int x, int y, const char *text)
{
    SFont_WriteCenter(blitdest, font, x, y, text);
}

void gfxFont::drawRightJustified(int x, int y, const char *format, ...)
{
    char buffer[FONT_FORMAT_BUFFER_SIZE];
    va_list args;
    va_start(args, format);
    vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    SFont_WriteRight(blitdest, font, x, y, buffer);
}

void gfxFont::drawChopRight(int x, int y, int width, const char *text)
{
    // The hook gets the same arguments before SFont cuts the text, so it sees the whole text and
    // the room it must fit.
    if (g_fontCutHook)
        g_fontCutHook(*this, x, y, width, false, text);
    SFont_WriteChopRight(blitdest, font, x, y, width, text);
}

void gfxFont::drawChopCentered(int x, int y, int width, const char *text)
{
    if (g_fontCutHook)
        g_fontCutHook(*this, x, y, width, true, text);
    SFont_WriteChopCenter(blitdest, font, x, y, width, text);
}

// Does nothing when no font is loaded; otherwise the alpha applies to the whole font surface and
// so to every later draw with this font.
void gfxFont::setalpha(uint8_t alpha)
{
    if (!font || !font->surface)
        return;
    if (SDL_SetAlpha(font->surface, SDL_SRCALPHA, alpha) < 0)
        printf("\n ERROR: couldn't set alpha on sprite: %s\n", SDL_GetError());
}
