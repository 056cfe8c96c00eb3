/*
 * Draws text into a Canvas with FreeType, using one bold face held by a single shared renderer.
 * The constructor opens the library and the face, and sets ok_ only when both succeed; the methods
 * here check ok_ before using FreeType and return a plain fallback otherwise. setSize caches the
 * current pixel size, so repeated calls at the same size skip FreeType. draw rasterises the whole
 * string into a coverage buffer first, then paints shadow, outline and fill in that order, each
 * layer over the last.
 */
#include "art/text.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace {
const char *const FONT_FILE = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// Coverage runs 0..1 from the glyph's 8-bit alpha; pixels at or above this value shape the outline
// and the shadow.
const double INK_THRESHOLD = 0.4; // coverage from which a pixel counts as ink
}

// A function-local static, so the face is opened once, on first use, and shared by every caller.
TextRenderer &TextRenderer::Instance()
{
    static TextRenderer renderer;
    return renderer;
}

TextRenderer::TextRenderer()
{
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&lib) != 0) {
        std::fprintf(stderr, "datagen: FreeType could not start\n");
        return;
    }
    if (FT_New_Face(lib, FONT_FILE, 0, &face) != 0) {
        std::fprintf(stderr, "datagen: cannot open the font %s (install fonts-dejavu-core)\n", FONT_FILE);
        return;
    }
    library_ = lib;
    face_ = face;
    ok_ = true;
}

void TextRenderer::setSize(int px)
{
    if (!ok_ || size_ == px)
        return;
    FT_Set_Pixel_Sizes(static_cast<FT_Face>(face_), 0, static_cast<FT_UInt>(px));
    size_ = px;
}

int TextRenderer::ascent(int pixelSize)
{
    if (!ok_)
        return pixelSize;
    setSize(pixelSize);
    // FreeType's size metrics are in 26.6 fixed point, so the shift gives whole pixels: 1664
    // becomes 26.
    return static_cast<int>(static_cast<FT_Face>(face_)->size->metrics.ascender >> 6);
}

GlyphMetrics TextRenderer::glyph(char ch, int pixelSize)
{
    GlyphMetrics m;
    if (!ok_)
        return m;
    setSize(pixelSize);
    FT_Face face = static_cast<FT_Face>(face_);
    if (FT_Load_Char(face, static_cast<unsigned char>(ch), FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0)
        return m;
    // Adding 32 rounds the 26.6 advance to the nearest pixel: 600 (9.375 px) gives 9.
    m.advance = static_cast<int>((face->glyph->advance.x + 32) >> 6);
    m.left = face->glyph->bitmap_left;
    m.width = static_cast<int>(face->glyph->bitmap.width);
    return m;
}

int TextRenderer::measure(const std::string &text, int pixelSize)
{
    int w = 0;
    for (char ch : text)
        w += glyph(ch, pixelSize).advance;
    // The two extra pixels make this equal to what draw returns for the same text, W - 4.
    return w + 2;
}

void TextRenderer::drawGlyph(Canvas &c, int x, int y, char ch, const TextStyle &style)
{
    draw(c, x, y, std::string(1, ch), style);
}

int TextRenderer::draw(Canvas &c, int x, int y, const std::string &text, const TextStyle &st)
{
    if (!ok_)
        return 0;
    setSize(st.pixelSize);
    FT_Face face = static_cast<FT_Face>(face_);
    const int asc = static_cast<int>(face->size->metrics.ascender >> 6);
    const int desc = static_cast<int>(-(face->size->metrics.descender >> 6));
    // The buffer adds margins so outline and glyph overhang fit; the pen starts 2 pixels in, and
    // ox and oy later shift the result back by one.
    const int W = measure(text, st.pixelSize) + 4, H = asc + desc + 4;
    std::vector<double> cov(static_cast<size_t>(W) * H, 0.0);
    int pen = 2;
    for (char ch : text) {
        if (FT_Load_Char(face, static_cast<unsigned char>(ch), FT_LOAD_RENDER) != 0)
            continue;
        const FT_Bitmap &bm = face->glyph->bitmap;
        const int gx = pen + face->glyph->bitmap_left - 1, gy = 1 + asc - face->glyph->bitmap_top;
        for (unsigned r = 0; r < bm.rows; r++)
            for (unsigned k = 0; k < bm.width; k++) {
                const int px = gx + static_cast<int>(k), py = gy + static_cast<int>(r);
                if (px < 0 || py < 0 || px >= W || py >= H)
                    continue;
                const double a = bm.buffer[r * bm.pitch + k] / 255.0;
                // Overlapping glyphs keep the stronger coverage instead of adding up.
                cov[py * W + px] = std::max(cov[py * W + px], a);
            }
        pen += static_cast<int>((face->glyph->advance.x + 32) >> 6);
    }
    auto ink = [&](int i, int j) { return i >= 0 && j >= 0 && i < W && j < H && cov[j * W + i] >= INK_THRESHOLD; };
    const int ox = x - 1, oy = y - 1;
    // Shadow first, outline next and fill last, so each later layer overwrites the earlier ones
    // where they meet.
    if (st.shadow > 0)
        for (int j = 0; j < H; j++)
            for (int i = 0; i < W; i++)
                if (ink(i - st.shadow, j - st.shadow) || (st.outline && (ink(i - st.shadow - 1, j - st.shadow) || ink(i - st.shadow, j - st.shadow - 1))))
                    c.set(ox + i, oy + j, st.shadowColour);
    if (st.outline)
        for (int j = 0; j < H; j++)
            for (int i = 0; i < W; i++) {
                if (ink(i, j))
                    continue;
                bool near = false;
                for (int dj = -1; dj <= 1 && !near; dj++)
                    for (int di = -1; di <= 1 && !near; di++)
                        near = ink(i + di, j + dj);
                if (near)
                    c.set(ox + i, oy + j, st.outlineColour);
            }
    for (int j = 0; j < H; j++) {
        // The fill runs from top at row 1 to bottom at row asc + 2, so rows below that, such as
        // descenders, pass Mix a value above 1.
        const Rgb fill = Mix(st.top, st.bottom, H > 1 ? double(j - 1) / (asc + 1) : 0.0);
        for (int i = 0; i < W; i++) {
            const double a = cov[j * W + i];
            if (a <= 0.0)
                continue;
            // With an outline only ink pixels are drawn, blended toward the fill; without one,
            // pixels over the key colour are set only from half coverage, so no magenta is mixed
            // in, and all others blend by coverage.
            if (st.outline) {
                if (a >= INK_THRESHOLD)
                    c.set(ox + i, oy + j, Mix(st.outlineColour, fill, std::min(1.0, a * 1.25)));
            } else if (c.isKey(ox + i, oy + j)) {
                if (a >= 0.5)
                    c.set(ox + i, oy + j, fill);
            } else {
                c.blend(ox + i, oy + j, fill, a);
            }
        }
    }
    // Returns the text's width, equal to measure for the same text and size.
    return W - 4;
}

int TextRenderer::drawCentred(Canvas &c, int cx, int y, const std::string &text, const TextStyle &style)
{
    // Centres on the measured width, which includes measure's two extra pixels.
    const int w = measure(text, style.pixelSize);
    return draw(c, cx - w / 2, y, text, style);
}
