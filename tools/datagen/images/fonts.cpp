// The four bitmap fonts, drawn from our own pixel glyphs (assets/fonts/):
// printable ASCII from "!" to "~" side by side, each glyph body marked in
// the top row between magenta runs, magenta as background.
//
// Every unit of a glyph's grid is painted as a 2 x 2 block, and every
// advance is a whole number of units: the game halves each frame by keeping
// the top-left pixel of every 2 x 2 block, so a text at any position keeps
// every stroke, dot and outline of every letter, exactly as designed.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "art/art_registry.h"
#include "art/sheet_table.h"

namespace {

const char FIRST_GLYPH = '!';
const char LAST_GLYPH = '~';
const int UNIT = 2;                // pixels per grid unit, each way
const int MARKER_RUN = 2 * UNIT;   // the glyph's outline overhangs into half of it
const char INK = 'X';
const char EMPTY = '.';
const Rgb BODY_MARK(40, 40, 40);   // marker-row pixels over a glyph body

struct GlyphGrid {
    int units = 0;   // grid rows below the marker row
    int top = 0;     // grid row of every glyph's first line
    int lines = 0;   // lines per glyph
    int descent = 0; // of those, the lines below the baseline
    std::map<char, std::vector<std::string>> glyphs;
};

bool Fail(const std::string &path, int lineNo, const std::string &what)
{
    std::fprintf(stderr, "datagen: %s:%d: %s\n", path.c_str(), lineNo, what.c_str());
    return false;
}

bool ReadGlyphGrid(const std::string &path, GlyphGrid &grid)
{
    std::ifstream in(path);
    if (!in)
        return Fail(path, 0, "cannot open the glyph source");
    std::map<std::string, int *> header = {
        {"units", &grid.units}, {"top", &grid.top}, {"lines", &grid.lines}, {"descent", &grid.descent}};
    std::string line;
    std::vector<std::string> *current = nullptr;
    int lineNo = 0;
    while (std::getline(in, line)) {
        lineNo++;
        if (line.empty() || line[0] == '#')
            continue;
        if (line.compare(0, 6, "glyph ") == 0) {
            if (line.size() != 7 || line[6] < FIRST_GLYPH || line[6] > LAST_GLYPH)
                return Fail(path, lineNo, "a glyph names one printable character");
            if (grid.glyphs.count(line[6]))
                return Fail(path, lineNo, "glyph given twice");
            current = &grid.glyphs[line[6]];
            continue;
        }
        const size_t space = line.find(' ');
        if (!current && space != std::string::npos && header.count(line.substr(0, space))) {
            *header[line.substr(0, space)] = std::atoi(line.c_str() + space + 1);
            continue;
        }
        if (!current || line.find_first_not_of(std::string(1, INK) + EMPTY) != std::string::npos)
            return Fail(path, lineNo, "expected a glyph line of \"X\" and \".\"");
        if (!current->empty() && line.size() != current->front().size())
            return Fail(path, lineNo, "the lines of a glyph differ in width");
        current->push_back(line);
    }
    if (grid.lines < 1 || grid.top < 0 || grid.top + grid.lines > grid.units || grid.descent < 0 ||
        grid.descent >= grid.lines)
        return Fail(path, lineNo, "units, top, lines and descent do not make a grid");
    for (char ch = FIRST_GLYPH; ch <= LAST_GLYPH; ch++) {
        const auto it = grid.glyphs.find(ch);
        if (it == grid.glyphs.end())
            return Fail(path, lineNo, std::string("no glyph for ") + ch);
        if (static_cast<int>(it->second.size()) != grid.lines)
            return Fail(path, lineNo, std::string("wrong number of lines in the glyph ") + ch);
    }
    return true;
}

struct FontStyle {
    Rgb top;     // ink colour at the top of a capital
    Rgb bottom;  // ink colour at the baseline and below
    Rgb outline;
};

// The glyph's cells, one unit wider on each side for the outline.
void DrawGlyph(Canvas &c, int bodyX, const GlyphGrid &grid, const std::vector<std::string> &rows,
               const FontStyle &style)
{
    const int width = static_cast<int>(rows.front().size());
    auto ink = [&](int col, int row) {
        return row >= 0 && row < grid.lines && col >= 0 && col < width && rows[row][col] == INK;
    };
    auto paint = [&](int col, int row, Rgb colour) {
        // Column -1 is the outline at the body's start; ink starts one unit in.
        c.fillRect(bodyX + (col + 1) * UNIT, 1 + (grid.top + row) * UNIT, UNIT, UNIT, colour);
    };
    const int capLines = grid.lines - grid.descent;
    for (int row = -1; row <= grid.lines; row++) {
        if (grid.top + row < 0 || grid.top + row >= grid.units)
            continue;
        for (int col = -1; col <= width; col++) {
            if (ink(col, row)) {
                const double t = capLines > 1 ? std::min(1.0, double(row) / (capLines - 1)) : 0.0;
                paint(col, row, Mix(style.top, style.bottom, t));
                continue;
            }
            bool near = false;
            for (int dr = -1; dr <= 1 && !near; dr++)
                for (int dc = -1; dc <= 1 && !near; dc++)
                    near = ink(col + dc, row + dr);
            if (near)
                paint(col, row, style.outline);
        }
    }
}

void DrawFont(Canvas &c, const std::string &source, const FontStyle &style)
{
    GlyphGrid grid;
    const int height = c.height();
    const bool read = ReadGlyphGrid(ArtAssetsDir() + "/fonts/" + source, grid);
    const bool fits = 1 + grid.units * UNIT <= height;
    if (read && !fits)
        std::fprintf(stderr, "datagen: the glyphs of %s need %d pixel rows, the font has %d\n", source.c_str(),
                     1 + grid.units * UNIT, height);
    if (!read || !fits) {
        c = Canvas(1, 1); // fails the image step's size check
        return;
    }
    // A body is the left outline unit and the ink; the right outline lies in
    // the next body, or in the marker run after the last.
    int total = MARKER_RUN;
    for (const auto &glyph : grid.glyphs)
        total += (static_cast<int>(glyph.second.front().size()) + 1) * UNIT + MARKER_RUN;
    c = Canvas(total, height, KEY_MAGENTA);
    int x = MARKER_RUN;
    for (const auto &glyph : grid.glyphs) {
        const int body = (static_cast<int>(glyph.second.front().size()) + 1) * UNIT;
        DrawGlyph(c, x, grid, glyph.second, style);
        c.fillRect(x, 0, body, 1, BODY_MARK);
        x += body + MARKER_RUN;
    }
}

const FontStyle MENU_STYLE{Rgb(255, 255, 255), Rgb(168, 196, 240), Rgb(12, 16, 44)};
const FontStyle GAME_STYLE{Rgb(255, 250, 220), Rgb(255, 184, 48), Rgb(40, 16, 8)};

ArtRegistration menuSmall("menu/menu_font_small.png", [](Canvas &c) { DrawFont(c, "small.txt", MENU_STYLE); });
ArtRegistration menuLarge("menu/menu_font_large.png", [](Canvas &c) { DrawFont(c, "large.txt", MENU_STYLE); });
ArtRegistration gameSmall("fonts/font_small.png", [](Canvas &c) { DrawFont(c, "small.txt", GAME_STYLE); });
ArtRegistration gameLarge("fonts/font_large.png", [](Canvas &c) { DrawFont(c, "large.txt", GAME_STYLE); });

} // namespace
