// Every letter of every font the game loads survives the halving of the
// frame into the 320 x 240 window. Each glyph of the four fonts, loaded by
// the game's own loaders from the generated data, is drawn at both pixel
// parities across and down, the frame is halved by the game's scaler, and
// every ink part of the glyph (each connected piece of its light fill: a
// stroke, the dot of an i) must still be there in the window, in one piece
// and apart from the others.

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/gfx.h"
#include "engine/gfx_font.h"
#include "engine/global.h"
#include "engine/sfont.h"
#include "match/headlessmatch.h"

namespace {

constexpr int GLYPH_X = 100, GLYPH_Y = 100; // an even place; the parities add 0 or 1
constexpr Uint8 BACKGROUND_R = 0, BACKGROUND_G = 200, BACKGROUND_B = 0;

Uint32 PixelAt(SDL_Surface *s, int x, int y)
{
    return *reinterpret_cast<const Uint16 *>(static_cast<const Uint8 *>(s->pixels) + y * s->pitch + 2 * x);
}

int Luma(SDL_Surface *s, Uint32 pixel)
{
    Uint8 r, g, b;
    SDL_GetRGB(pixel, s->format, &r, &g, &b);
    return (299 * r + 587 * g + 114 * b) / 1000;
}

// The glyph as drawn on the frame: for each pixel of its box, -1 for the
// background, else its luma.
struct DrawnGlyph {
    int x0, y0, w, h;
    std::vector<int> luma;
    int at(int x, int y) const { return luma[(y - y0) * w + (x - x0)]; }
};

DrawnGlyph DrawGlyph(gfxFont &font, char ch, int x, int y)
{
    const Uint32 background = SDL_MapRGB(screen->format, BACKGROUND_R, BACKGROUND_G, BACKGROUND_B);
    SDL_FillRect(screen, nullptr, background);
    const char text[2] = {ch, 0};
    font.draw(x, y, text);
    DrawnGlyph g;
    // The glyph may overhang its advance on both sides.
    g.x0 = x - 16;
    g.y0 = y;
    g.w = SFont_TextWidth(font.getFont(), text) + 32;
    g.h = SFont_TextHeight(font.getFont());
    for (int j = g.y0; j < g.y0 + g.h; j++)
        for (int i = g.x0; i < g.x0 + g.w; i++) {
            const Uint32 p = PixelAt(screen, i, j);
            g.luma.push_back(p == background ? -1 : Luma(screen, p));
        }
    return g;
}

// Light fill against dark outline: the middle of the font's luma range.
int InkThreshold(gfxFont &font)
{
    int darkest = 255, lightest = 0;
    for (char ch = '!'; ch <= '~'; ch++) {
        const DrawnGlyph g = DrawGlyph(font, ch, GLYPH_X, GLYPH_Y);
        for (int l : g.luma)
            if (l >= 0) {
                darkest = std::min(darkest, l);
                lightest = std::max(lightest, l);
            }
    }
    return (darkest + lightest + 1) / 2;
}

using Point = std::pair<int, int>;

// The 8-connected pieces of the points.
std::vector<std::vector<Point>> Pieces(const std::vector<Point> &points)
{
    std::set<Point> left(points.begin(), points.end());
    std::vector<std::vector<Point>> pieces;
    while (!left.empty()) {
        std::vector<Point> piece = {*left.begin()};
        left.erase(left.begin());
        for (size_t k = 0; k < piece.size(); k++)
            for (int dy = -1; dy <= 1; dy++)
                for (int dx = -1; dx <= 1; dx++) {
                    const auto near = left.find({piece[k].first + dx, piece[k].second + dy});
                    if (near != left.end()) {
                        piece.push_back(*near);
                        left.erase(near);
                    }
                }
        pieces.push_back(piece);
    }
    return pieces;
}

// Whether the window still shows every ink piece of a glyph drawn at
// (GLYPH_X + dx, GLYPH_Y + dy): none lost, none broken apart, and none run
// into another (the dot of an i into its stem, when the gap between them
// is a single pixel).
bool KeepsEveryPiece(gfxFont &font, char ch, int dx, int dy, int threshold)
{
    const DrawnGlyph g = DrawGlyph(font, ch, GLYPH_X + dx, GLYPH_Y + dy);
    downscale(real_screen, screen);
    std::vector<Point> ink;
    for (int y = g.y0; y < g.y0 + g.h; y++)
        for (int x = g.x0; x < g.x0 + g.w; x++)
            if (g.at(x, y) >= threshold)
                ink.push_back({x, y});
    const std::vector<std::vector<Point>> pieces = Pieces(ink);
    std::vector<Point> shown;
    for (const std::vector<Point> &piece : pieces) {
        // What the window shows of this piece: the kept pixels that are ink.
        std::vector<Point> kept;
        for (const Point &p : piece)
            if (p.first % 2 == 0 && p.second % 2 == 0 &&
                Luma(real_screen, PixelAt(real_screen, p.first / 2, p.second / 2)) >= threshold)
                kept.push_back({p.first / 2, p.second / 2});
        if (kept.empty() || Pieces(kept).size() != 1)
            return false;
        shown.insert(shown.end(), kept.begin(), kept.end());
    }
    return Pieces(shown).size() == pieces.size();
}

TEST(FontHalving, EveryInkPartOfEveryGlyphSurvivesAtBothParities)
{
    ASSERT_TRUE(InitHeadlessGame());
    ASSERT_EQ(real_screen->format->BytesPerPixel, 2);
    ASSERT_EQ(screen->format->BytesPerPixel, 2);
    struct Font {
        const char *name;
        gfxFont *font;
    };
    for (const Font &f : {Font{"menu small", &menu_font_small}, Font{"menu large", &menu_font_large},
                          Font{"game small", &game_font_small}, Font{"game large", &game_font_large}}) {
        ASSERT_NE(f.font->getFont(), nullptr) << f.name;
        const int threshold = InkThreshold(*f.font);
        std::string broken;
        for (char ch = '!'; ch <= '~'; ch++)
            for (int dy = 0; dy <= 1; dy++)
                for (int dx = 0; dx <= 1; dx++)
                    if (!KeepsEveryPiece(*f.font, ch, dx, dy, threshold))
                        broken += std::string(" ") + ch + " at +" + std::to_string(dx) + "+" + std::to_string(dy);
        EXPECT_TRUE(broken.empty()) << f.name << " loses ink parts in the window:" << broken;
    }
}

} // namespace
