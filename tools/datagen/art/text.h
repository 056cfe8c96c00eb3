#pragma once
// Text drawn from a real outline font (DejaVu Sans Bold) through FreeType.
// Glyph edges are smoothed against what lies below, except over the colour
// key, where they are cut hard so no pink fringe shows in the game.

#include <string>

#include "art/canvas.h"

struct TextStyle {
    int pixelSize = 14;       // FreeType pixel size (em height)
    Rgb top = Rgb(255, 255, 255);
    Rgb bottom = Rgb(255, 255, 255); // vertical gradient of the glyph fill
    bool outline = true;      // one-pixel outline around the glyphs
    Rgb outlineColour = Rgb(16, 16, 32);
    int shadow = 0;           // drop shadow offset (down right), 0 = none
    Rgb shadowColour = Rgb(0, 0, 0);
};

struct GlyphMetrics {
    int advance = 0;   // pen advance in pixels
    int left = 0;      // ink offset from the pen
    int width = 0;     // ink width
};

class TextRenderer {
public:
    static TextRenderer &Instance();
    bool ok() const { return ok_; }

    // Width of the text in pixels at the size (pen advances plus outline).
    int measure(const std::string &text, int pixelSize);
    // Ascender of the font at the size: the baseline lies this far below the top.
    int ascent(int pixelSize);
    GlyphMetrics glyph(char ch, int pixelSize);
    // Draws the text with its top-left corner at (x, y); returns its width.
    int draw(Canvas &c, int x, int y, const std::string &text, const TextStyle &style);
    // Centred on x.
    int drawCentred(Canvas &c, int cx, int y, const std::string &text, const TextStyle &style);
    // One character with its pen at (x, y) (top of the line box).
    void drawGlyph(Canvas &c, int x, int y, char ch, const TextStyle &style);

private:
    TextRenderer();
    bool ok_ = false;
    void *library_ = nullptr;
    void *face_ = nullptr;
    int size_ = 0;
    void setSize(int px);
};
