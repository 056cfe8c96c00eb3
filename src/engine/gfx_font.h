#pragma once
// A bitmap font drawn on blitdest with the screen shake added.

#include <cstdint>
#include <string>

#include "engine/sfont.h"

constexpr int FONT_FORMAT_BUFFER_SIZE = 256;

class gfxFont;

// Called with every text a font is asked to draw cut to a room
// (drawChopRight, or drawChopCentered with centred set), before it is
// drawn; null in the game. Tests see through it which texts the menus cut,
// where, and to what room.
extern void (*g_fontCutHook)(gfxFont &font, int x, int y, int width, bool centred, const char *text);

class gfxFont
{
  public:
    gfxFont();
    ~gfxFont();
    gfxFont(const gfxFont &) = delete;
    gfxFont &operator=(const gfxFont &) = delete;

    bool init(const std::string &path);

    void draw(int x, int y, const std::string &text);
    void drawf(int x, int y, const char *format, ...) __attribute__((format(printf, 4, 5)));
    void drawCentered(int x, int y, const char *text);
    void drawRightJustified(int x, int y, const char *format, ...)
        __attribute__((format(printf, 4, 5)));
    void drawChopRight(int x, int y, int width, const char *text);
    void drawChopCentered(int x, int y, int width, const char *text);

    void setalpha(uint8_t alpha);

    // The measured font, for laying text out with SFont_TextWidth/TextHeight;
    // null when nothing is loaded.
    const SFontRecord *getFont() const { return font; }

    SFontRecord *font;
};
