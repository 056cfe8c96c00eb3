// The four bitmap fonts: printable ASCII from "!" to "~" rendered from DejaVu
// Sans Bold, side by side, with the top row marking where each glyph body
// starts and ends (magenta runs between bodies) and magenta as background.

#include <algorithm>

#include "art/art_registry.h"
#include "art/sheet_table.h"
#include "art/text.h"

namespace {

const char FIRST_GLYPH = '!';
const char LAST_GLYPH = '~';
const int MARKER_RUN = 2;
const int CAP_TOP_ROW = 2; // one row below the marker row for the outline

struct GlyphPlacement {
    int bodyWidth;
    int drawX; // offset of the draw call from the body start
};

int InkBottom(TextRenderer &tr, int px, int drawY)
{
    // Render every glyph once onto a scratch canvas and find the lowest ink row.
    Canvas scratch(px * 2, px * 3);
    TextStyle st;
    st.pixelSize = px;
    int bottom = 0;
    for (char ch = FIRST_GLYPH; ch <= LAST_GLYPH; ch++) {
        scratch.fill(KEY_MAGENTA);
        tr.draw(scratch, 4, drawY, std::string(1, ch), st);
        for (int y = 0; y < scratch.height(); y++)
            for (int x = 0; x < scratch.width(); x++)
                if (!scratch.isKey(x, y))
                    bottom = std::max(bottom, y);
    }
    return bottom;
}

// Draw offset in y that puts the top of a capital at CAP_TOP_ROW.
int CapOffset(TextRenderer &tr, int px)
{
    Canvas scratch(px * 2, px * 3);
    TextStyle st;
    st.pixelSize = px;
    st.outline = false;
    tr.draw(scratch, 2, 0, "H", st);
    for (int y = 0; y < scratch.height(); y++)
        for (int x = 0; x < scratch.width(); x++)
            if (!scratch.isKey(x, y))
                return CAP_TOP_ROW - y;
    return 0;
}

void DrawFont(Canvas &c, int height, TextStyle style)
{
    TextRenderer &tr = TextRenderer::Instance();
    // The largest size whose glyphs, descenders and outline included, fit the rows.
    int px = height;
    int drawY = 0;
    for (; px > 6; px--) {
        drawY = CapOffset(tr, px);
        if (InkBottom(tr, px, drawY) <= height - 1)
            break;
    }
    style.pixelSize = px;

    std::vector<GlyphPlacement> glyphs;
    int total = MARKER_RUN;
    for (char ch = FIRST_GLYPH; ch <= LAST_GLYPH; ch++) {
        const GlyphMetrics m = tr.glyph(ch, px);
        const int left = std::max(0, m.left);
        GlyphPlacement g;
        g.drawX = 1 + (m.left < 0 ? -m.left : 0);
        g.bodyWidth = std::max(m.advance + 1, left + m.width + 2) + (m.left < 0 ? -m.left : 0);
        glyphs.push_back(g);
        total += g.bodyWidth + MARKER_RUN;
    }
    c = Canvas(total, height, KEY_MAGENTA);
    int x = MARKER_RUN;
    char ch = FIRST_GLYPH;
    for (const GlyphPlacement &g : glyphs) {
        tr.draw(c, x + g.drawX, drawY, std::string(1, ch), style);
        x += g.bodyWidth + MARKER_RUN;
        ch++;
    }
    // The marker row last, so that no glyph pixel can break a marker run.
    const Rgb bodyMark(40, 40, 40);
    c.fillRect(0, 0, c.width(), 1, KEY_MAGENTA);
    x = MARKER_RUN;
    for (const GlyphPlacement &g : glyphs) {
        c.fillRect(x, 0, g.bodyWidth, 1, bodyMark);
        x += g.bodyWidth + MARKER_RUN;
    }
}

TextStyle MenuStyle()
{
    TextStyle st;
    st.top = Rgb(255, 255, 255);
    st.bottom = Rgb(176, 200, 236);
    st.outlineColour = Rgb(12, 16, 44);
    return st;
}

TextStyle GameStyle()
{
    TextStyle st;
    st.top = Rgb(255, 250, 220);
    st.bottom = Rgb(255, 196, 64);
    st.outlineColour = Rgb(40, 16, 8);
    return st;
}

ArtRegistration menuSmall("menu/menu_font_small.png", [](Canvas &c) { DrawFont(c, SMALL_FONT_HEIGHT, MenuStyle()); });
ArtRegistration menuLarge("menu/menu_font_large.png", [](Canvas &c) { DrawFont(c, LARGE_FONT_HEIGHT, MenuStyle()); });
ArtRegistration gameSmall("fonts/font_small.png", [](Canvas &c) { DrawFont(c, SMALL_FONT_HEIGHT, GameStyle()); });
ArtRegistration gameLarge("fonts/font_large.png", [](Canvas &c) { DrawFont(c, LARGE_FONT_HEIGHT, GameStyle()); });

} // namespace
