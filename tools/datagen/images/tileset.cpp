// The tile set: 960 tiles of 32 x 32 in rows of 32 (ground materials, single
// blocks, one-way platforms, hazards, pipes, decoration, water and the stills
// of the animated tiles), the block icons in rows 30 and 31, and the same
// picture at 16 and 8 pixels per tile. The collision type of every tile goes
// to maps/tileset.tls.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

#include "art/art_registry.h"
#include "art/shading.h"
#include "art/tile_catalog.h"
#include "generator.h"
#include "images/animated_tiles.h"
#include "images/block_art.h"

namespace {

using namespace tiles;

// Each tile cell is 32 x 32 pixels. The image built below is 32 cells wide and 32 cells tall, but
// only the first 960 cells (30 rows of 32) get an entry in the type table.
const int CELL = 32;
const int TILE_COUNT = 960;

// These values are written as 32-bit little-endian integers to tileset.tls, one per tile index, in
// the same order as the tile numbering.
enum TileType : int32_t { PASSABLE = 0, SOLID = 1, ONE_WAY = 2, ICE_TYPE = 3, HAZARD = 4, HAZARD_TOP = 5, HAZARD_BOTTOM = 6 };

// Integer hash of a coordinate pair and a seed. The unsigned products wrap modulo 2^32, so the
// result is fully deterministic and the noise is identical on every run. Different seeds give
// independent noise for different patterns.
uint32_t Hash(int x, int y, int seed)
{
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// Everything GroundTile and Texel need to draw one ground material. The cap ramp is drawn only on
// edge pieces in the top row.
struct Material {
    Ramp body;      // the ground
    Ramp cap;       // the top layer (grass, snow, ...)
    int capDepth;   // rows of cap on top tiles
    int32_t type;
    // Chooses the case in Texel. Any value other than 1 to 5 falls through to the speckled earth.
    int pattern;    // 0 speckled, 1 bricks, 2 planks, 3 rock, 4 ice, 5 ripples
};

// Any material index not listed, including out-of-range ones, gets the purple plank material with
// pattern 2.
Material MaterialOf(int m)
{
    switch (m) {
    case GRASS: return {MakeRamp(Rgb(176, 112, 56)), MakeRamp(Rgb(72, 184, 48)), 8, SOLID, 0};
    case SAND: return {MakeRamp(Rgb(228, 188, 112)), MakeRamp(Rgb(244, 216, 144)), 5, SOLID, 5};
    case SNOW: return {MakeRamp(Rgb(176, 112, 56)), MakeRamp(Rgb(236, 244, 255)), 8, SOLID, 0};
    case CASTLE: return {MakeRamp(Rgb(136, 136, 152)), MakeRamp(Rgb(168, 168, 184)), 3, SOLID, 1};
    case CAVE: return {MakeRamp(Rgb(128, 84, 56)), MakeRamp(Rgb(152, 104, 72)), 3, SOLID, 3};
    case ICE: return {MakeRamp(Rgb(144, 208, 248)), MakeRamp(Rgb(224, 244, 255)), 3, ICE_TYPE, 4};
    default: return {MakeRamp(Rgb(104, 72, 136)), MakeRamp(Rgb(136, 104, 168)), 3, SOLID, 2};
    }
}

// The body texture of a material, periodic over one tile.
Rgb Texel(const Material &mat, int lx, int ly, int ax, int ay)
{
    // lx and ly are the pixel's position inside the tile (0..31), so patterns built from them
    // repeat on every tile. ax and ay are canvas coordinates and feed the hash and dither, so
    // noise differs from tile to tile.
    const Ramp &b = mat.body;
    switch (mat.pattern) {
    case 1: { // staggered stone bricks 16 x 8
        // Four brick rows of 8 pixels, with odd rows shifted 8 pixels. For example ly = 10 gives
        // row 1 and off 8, so lx = 10 lands at bx = 18 % 16 = 2.
        const int row = ly / 8, off = (row % 2) * 8;
        const int bx = (lx + off) % 16, by = ly % 8;
        // The mortar test comes first, so pixels that are on both a mortar line and a brick's lit
        // edge take the outline colour.
        if (by == 7 || bx == 15)
            return b.outline();
        if (by == 0 || bx == 0)
            return b.light();
        if (by == 6 || bx == 14)
            return b.shadow();
        // Each brick takes one of two body shades, chosen by the low bit of a hash of its column
        // and row.
        return (Hash(lx / 16 + row, row, 3) & 1) ? b.base() : Mix(b.base(), b.shadow(), 0.3);
    }
    case 2: { // vertical boards with nails
        // Four boards of 8 pixels per tile. Column 7 of each board is the dark seam and column 0
        // its lit edge.
        const int bx = lx % 8;
        if (bx == 7)
            return b.outline();
        if (bx == 0)
            return b.light();
        // Nail heads sit in column 3 of every board, on rows 4 and 20.
        if ((ly == 4 || ly == 20) && bx == 3)
            return b.shine();
        // Sparse grain: a pixel is darkened where (ly + 5·bx) is a multiple of 11.
        return ((ly + bx * 5) % 11 == 0) ? b.shadow() : b.base();
    }
    case 3: { // lumpy rock: cells around random centres
        // The hash of the 8 x 8 canvas cell picks a lump centre in 0..5 on each axis, taken from
        // different bits of the hash.
        const uint32_t h = Hash(ax / 8, ay / 8, 7);
        const int cx = static_cast<int>(h % 6), cy = static_cast<int>((h >> 4) % 6);
        const int dx = lx % 8 - cx, dy = ly % 8 - cy;
        // A squared distance under 3 covers the full 3 x 3 block around the centre. For example,
        // with centre (2,3) and local pixel (3,2): dx = 1, dy = -1, distance 2, and dx + dy = 0 is
        // not below 0, so the pixel gets the base colour. Only the upper-left side of the lump is
        // lit.
        if (dx * dx + dy * dy < 3)
            return dx + dy < 0 ? b.light() : b.base();
        // Outside the lumps, about one pixel in eight (hash & 7 == 0) is shadow and the rest a
        // dark mix.
        return ((Hash(ax, ay, 9) & 7) == 0) ? b.shadow() : Mix(b.base(), b.shadow(), 0.45);
    }
    case 4: { // ice: diagonal glints
        // Glints run along anti-diagonals every 16 pixels: a shine pixel with a light pixel just
        // after it.
        const int d = (lx + ly) % 16;
        if (d == 0)
            return b.shine();
        if (d == 1)
            return b.light();
        // All other ice pixels are dithered between base and light at 0.25, keyed on canvas
        // position.
        return Dither(b.base(), b.light(), 0.25, ax, ay);
    }
    case 5: { // sand ripples
        // The ripple period is 6 rows, shifted down one row in every other 8-column band. For
        // example lx = 9, ly = 5 gives (5 + 1) % 6 = 0, a light ripple line.
        const int w = (ly + (lx / 8) % 2) % 6;
        if (w == 0)
            return b.light();
        // Row 3 of each ripple gets shadow on about a quarter of its pixels.
        if (w == 3 && (Hash(ax, ay, 5) & 3) == 0)
            return b.shadow();
        return b.base();
    }
    default: { // earth with pebbles
        // About one 4 x 4 canvas block in sixteen holds a pebble in its top-left 2 x 2 pixels. The
        // pebble's corner pixel is light and the other three are shadow.
        const uint32_t h = Hash(ax / 4, ay / 4, 1);
        if ((h & 15) == 0 && (lx & 3) < 2 && (ly & 3) < 2)
            return ((lx & 3) + (ly & 3)) == 0 ? b.light() : b.shadow();
        return Dither(b.base(), b.shadow(), 0.15, ax, ay);
    }
    }
}

// One of the nine edge pieces of a material at (x, y).
void GroundTile(Canvas &c, int x, int y, int m, int edge)
{
    // These tests need the nine edge values laid out as a 3 x 3 grid in reading order, with the
    // left column at multiples of 3.
    const Material mat = MaterialOf(m);
    const bool top = edge <= TOP_RIGHT, bottom = edge >= BOTTOM_LEFT;
    const bool left = edge % 3 == 0, right = edge % 3 == 2;
    for (int j = 0; j < CELL; j++)
        for (int i = 0; i < CELL; i++) {
            // rounded outer corners
            const int cx = left ? i : (right ? CELL - 1 - i : 99), cy = top ? j : (bottom ? CELL - 1 - j : 99);
            // cx and cy measure distance from the corner pixel along each edge. The value 99 on
            // non-edge sides keeps the sum large. Pixels whose sum is below 3 are left untouched;
            // at a top-left corner that is six pixels, (0,0), (1,0), (2,0), (0,1), (1,1) and
            // (0,2).
            if (cx + cy < 3)
                continue;
            // The texture comes first; the cap and border rules below then paint over it, and each
            // later rule wins over the earlier ones.
            Rgb col = Texel(mat, i, j, x + i, y + j);
            // the cap: a band with a wavy lower edge
            if (top) {
                // The cap depth varies per column. It adds 1 for half of the 3-column groups,
                // chosen by hash with the material as seed, and adds 2 on every column where i % 8
                // == 3, giving drips. For grass (depth 8), column 3 in a hashed group reaches 11.
                const int depth = mat.capDepth + ((Hash(i / 3, 0, m) & 1) ? 1 : 0) + (i % 8 == 3 ? 2 : 0);
                // The cap band is shaded top down: outline, shine, light, then base. Below it
                // comes one shadow row, then one row blended halfway to the outline.
                if (j < depth)
                    col = j == 0 ? mat.cap.outline() : (j == 1 ? mat.cap.shine() : (j == 2 ? mat.cap.light() : mat.cap.base()));
                else if (j == depth)
                    col = mat.cap.shadow();
                else if (j == depth + 1)
                    col = Mix(col, mat.cap.outline(), 0.5);
            }
            // The side borders use the fixed capDepth rather than the wavy depth, so the cap
            // outline on a side runs exactly capDepth rows.
            if (left && i == 0)
                col = (top && j < mat.capDepth) ? mat.cap.outline() : mat.body.outline();
            else if (left && i == 1 && !(top && j < mat.capDepth))
                col = mat.body.light();
            if (right && i == CELL - 1)
                col = (top && j < mat.capDepth) ? mat.cap.outline() : mat.body.outline();
            else if (right && i == CELL - 2 && !(top && j < mat.capDepth))
                col = mat.body.shadow();
            // The bottom rules come after the side rules, so a bottom corner's lowest rows take
            // the bottom colours.
            if (bottom && j == CELL - 1)
                col = mat.body.outline();
            else if (bottom && j == CELL - 2)
                col = mat.body.shadow();
            // Pixels where cx + cy == 3 trace the cut corner's diagonal as an outline. In the top
            // corners, its upper two rows use the cap outline.
            if (cx + cy == 3)
                col = top && cy < 2 ? mat.cap.outline() : mat.body.outline();
            c.set(x + i, y + j, col);
        }
}

// A thin one-way ledge of a material: part 0 left end, 1 middle, 2 right end.
void LedgeTile(Canvas &c, int x, int y, int m, int part)
{
    // The ledge is drawn on its own cell-sized canvas, with the top edge piece as its base, and is
    // then cut down before being copied over.
    Canvas piece(CELL, CELL);
    GroundTile(piece, 0, 0, m, part == 0 ? TOP_LEFT : (part == 1 ? TOP : TOP_RIGHT));
    const Material mat = MaterialOf(m);
    for (int i = 0; i < CELL; i++) {
        const bool edgeCol = (part == 0 && i < 2) || (part == 2 && i > CELL - 3);
        // The ledge keeps rows 0..12. The outer four columns at each end keep only rows 0..10, so
        // the tips are thinner. Everything from bottomRow down becomes KEY_MAGENTA.
        const int bottomRow = 13 - ((part == 0 && i < 4) || (part == 2 && i > CELL - 5) ? 2 : 0);
        for (int j = bottomRow; j < CELL; j++)
            piece.set(i, j, KEY_MAGENTA);
        // The new underside gets an outline row and, except on the two outermost columns of an end
        // piece, a shadow row above it.
        piece.set(i, bottomRow - 1, mat.body.outline());
        if (!edgeCol)
            piece.set(i, bottomRow - 2, mat.body.shadow());
    }
    c.blit(piece, x, y);
}

// Cobblestones: four irregular stones per tile with dark gaps, so a wall of
// them shows its shape without edge pieces.
void Cobbles(Canvas &c, int x, int y, const Ramp &r)
{
    // The tile starts filled with the outline colour, so the gaps between stones show it.
    c.fillRect(x, y, CELL, CELL, r.outline());
    // Each entry is {x, y, width, height} inside the tile. The rectangles leave gaps of one to two
    // pixels between the stones.
    const int stones[4][4] = {{1, 1, 17, 13}, {19, 1, 12, 15}, {1, 15, 11, 16}, {13, 17, 18, 14}};
    for (const auto &st : stones) {
        // Each stone gets its own mask so that it is shaded as a separate shape. The mask is
        // canvas-sized and uses canvas coordinates.
        Mask m(c.width(), c.height());
        m.roundRect(x + st[0], y + st[1], st[2], st[3], 3);
        Paint(c, m, r, PaintStyle{false, true, true, true});
    }
}

// Variants 0 to 7 are drawn in order for the tiles BRICK to BRICK + 7 in BuildTileSet. Any other
// value also draws the castle-stone block.
void SingleBlock(Canvas &c, int x, int y, int which)
{
    switch (which) {
    case 0: { // red bricks
        const Ramp r = MakeRamp(Rgb(184, 80, 48));
        c.fillRect(x, y, CELL, CELL, r.outline());
        // Four rows of 15 x 7 bricks with 1-pixel mortar. k starts at -1 because odd rows shift
        // right by 8, leaving a half brick at the left edge. For example, on row 1, k = -1 starts
        // at x - 8.
        for (int row = 0; row < 4; row++)
            for (int k = -1; k < 3; k++) {
                const int bx = x + k * 16 + (row % 2) * 8, by = y + row * 8;
                for (int j = 0; j < 7; j++)
                    for (int i = 0; i < 15; i++) {
                        const int px = bx + i;
                        // Shifted bricks overhang both sides of the cell, and this check drops the
                        // pixels outside it.
                        if (px < x || px >= x + CELL)
                            continue;
                        c.set(px, by + j, j == 0 ? r.light() : (j == 6 || i == 14 ? r.shadow() : r.base()));
                    }
            }
        break;
    }
    case 1: Bevel(c, x, y, CELL, CELL, MakeRamp(Rgb(144, 144, 160)), 3); break;
    case 2: {
        const Ramp r = MakeRamp(Rgb(120, 136, 160));
        Bevel(c, x, y, CELL, CELL, r, 2);
        for (int i = 0; i < 4; i++) {
            // Bit 0 of i picks column 5 or 25 and bit 1 picks row 5 or 25, giving one rivet in
            // each corner.
            const int rx = x + (i & 1 ? 25 : 5), ry = y + (i & 2 ? 25 : 5);
            c.fillRect(rx, ry, 2, 2, r.outline());
            c.set(rx, ry, r.shine());
        }
        c.fillRect(x + 8, y + 15, 16, 2, r.shadow());
        break;
    }
    case 3: DrawUsedBlock(c, x, y); break;
    case 4: {
        const Ramp r = MakeRamp(Rgb(176, 120, 64));
        Bevel(c, x, y, CELL, CELL, r, 2);
        Mask cross(c.width(), c.height());
        cross.thickLine(x + 5, y + 5, x + 26, y + 26, 3).thickLine(x + 26, y + 5, x + 5, y + 26, 3);
        Paint(c, cross, r, PaintStyle{true, true, false, false});
        c.frameRect(x + 3, y + 3, 26, 26, r.shadow());
        break;
    }
    case 5: {
        const Ramp r = MakeRamp(Rgb(160, 216, 248));
        Bevel(c, x, y, CELL, CELL, r, 2);
        c.line(x + 6, y + 12, x + 12, y + 6, r.shine());
        c.line(x + 7, y + 20, x + 20, y + 7, r.shine());
        c.line(x + 20, y + 26, x + 26, y + 20, r.light());
        break;
    }
    case 6: {
        const Ramp r = MakeRamp(Rgb(248, 200, 48));
        Bevel(c, x, y, CELL, CELL, r, 3);
        c.fillRect(x + 12, y + 12, 8, 8, r.light());
        c.frameRect(x + 12, y + 12, 8, 8, r.shadow());
        break;
    }
    default: {
        // The castle texture is sampled with canvas coordinates, so its noise matches a castle
        // ground tile at the same place.
        const Material mat = MaterialOf(CASTLE);
        for (int j = 0; j < CELL; j++)
            for (int i = 0; i < CELL; i++)
                c.set(x + i, y + j, Texel(mat, i, j, x + i, y + j));
        c.frameRect(x, y, CELL, CELL, mat.body.outline());
        break;
    }
    }
}

void Cloud(Canvas &c, int x, int y, int part)
{
    const Ramp r = MakeRamp(Rgb(236, 240, 252));
    Mask m(c.width(), c.height());
    // Part 0 is the left end, 1 the middle and 2 the right end. The end pieces are inset 4 pixels
    // on their outer side and then rounded by an extra oval.
    const int l = part == 0 ? 4 : 0, rr = part == 2 ? 4 : 0;
    m.rect(x + l, y + 6, CELL - l - rr, 12);
    m.oval(x + 2 + (part == 0 ? 2 : 0), y + 1, 14, 14).oval(x + 14, y + 2, 16 - rr, 14);
    if (part == 0)
        m.oval(x + 1, y + 6, 10, 12);
    if (part == 2)
        m.oval(x + 21, y + 6, 10, 12);
    Paint(c, m, r, PaintStyle{true, true, false, false});
}

void Plank(Canvas &c, int x, int y, int part)
{
    const Ramp r = MakeRamp(Rgb(184, 124, 64));
    Mask m(c.width(), c.height());
    // The board is 9 pixels tall from row 1. Each end piece loses one pixel on its outer side.
    m.rect(x + (part == 0 ? 1 : 0), y + 1, CELL - (part != 1 ? 1 : 0), 9);
    Paint(c, m, r);
    // Dark marks on the board sit at columns 3, 14 and 25.
    for (int i = 0; i < CELL; i += 11)
        c.fillRect(x + i + 3, y + 4, 1, 3, r.shadow());
    // a support bracket under the ends
    if (part != 1) {
        Mask b(c.width(), c.height());
        // End pieces get a triangular bracket, 8 pixels deep, under columns 4..8 (left) or 24..28
        // (right).
        const int bx = part == 0 ? x + 4 : x + 24;
        b.polygon({{bx, y + 10}, {bx + 4, y + 10}, {bx + 2, y + 18}});
        Paint(c, b, MakeRamp(Rgb(120, 120, 136)));
    }
}

void MushroomCap(Canvas &c, int x, int y, int part)
{
    const Ramp r = MakeRamp(Rgb(216, 48, 48));
    Mask m(c.width(), c.height());
    // The cap is one wide oval spread over three cells. The left part's oval ends 30 pixels past
    // its cell and the right part's oval starts 30 pixels before it.
    if (part == 0)
        m.oval(x + 2, y + 1, 60, 26).rect(x + 32, y, 1, 1, false);
    else if (part == 2)
        m.oval(x - 30, y + 1, 60, 26);
    else
        m.rect(x, y + 1, CELL, 13).oval(x - 16, y + 1, 64, 26);
    // Only mask pixels inside this cell are kept, so the oval's overhang is not painted into the
    // neighbouring cells.
    Mask clip(c.width(), c.height());
    for (int j = y; j < y + CELL; j++)
        for (int i = x; i < x + CELL; i++)
            if (m.get(i, j))
                clip.set(i, j);
    Paint(c, clip, r);
    const Rgb spot(252, 248, 240);
    // The large spot moves with the part: column 12, 16 or 20 for parts 0, 1 and 2. Only the end
    // parts get the second, small spot.
    c.fillEllipse(x + 16 + (part - 1) * 4, y + 7, 4, 3, spot);
    if (part != 1)
        c.fillEllipse(x + (part == 0 ? 10 : 22), y + 16, 2, 2, spot);
}

void Girder(Canvas &c, int x, int y, int part)
{
    const Ramp r = MakeRamp(Rgb(208, 72, 48));
    Mask m(c.width(), c.height());
    // There are two 3-pixel rails, at rows 1 and 11. The end parts are inset one column on their
    // outer side.
    const int l = part == 0 ? 1 : 0, rr = part == 2 ? 1 : 0;
    m.rect(x + l, y + 1, CELL - l - rr, 3).rect(x + l, y + 11, CELL - l - rr, 3);
    // zig-zag truss between the two rails
    m.thickLine(x, y + 12, x + 8, y + 3, 2).thickLine(x + 8, y + 3, x + 16, y + 12, 2);
    m.thickLine(x + 16, y + 12, x + 24, y + 3, 2).thickLine(x + 24, y + 3, x + 31, y + 12, 2);
    // Clipping to the cell minus the inset columns cuts away the thick lines where they pass the
    // rails' ends or the cell.
    Mask clip(c.width(), c.height());
    for (int j = y; j < y + CELL; j++)
        for (int i = x + l; i < x + CELL - rr; i++)
            if (m.get(i, j))
                clip.set(i, j);
    Paint(c, clip, r, PaintStyle{true, true, false, false});
}

void Spikes(Canvas &c, int x, int y, bool up)
{
    // The spikes are always drawn pointing up on a local canvas: four 8-wide teeth with tips at
    // row 6 and bases at row 24, over a plate on rows 24..31. Downward spikes are a vertical flip
    // of the same picture.
    Canvas t(CELL, CELL);
    const Ramp metal = MakeRamp(Rgb(200, 204, 216));
    Mask m(CELL, CELL);
    for (int k = 0; k < 4; k++)
        m.polygon({{k * 8, 24}, {k * 8 + 8, 24}, {k * 8 + 4, 6}});
    Paint(t, m, metal, PaintStyle{true, true, true, false});
    Bevel(t, 0, 24, CELL, 8, MakeRamp(Rgb(96, 96, 112)), 1);
    c.blit(up ? t : t.flippedV(), x, y);
}

void SpikeBlock(Canvas &c, int x, int y)
{
    const Ramp metal = MakeRamp(Rgb(200, 204, 216));
    Mask m(c.width(), c.height());
    // Eight spikes at 45° steps with a radius of 15; the int cast truncates toward zero. For
    // example k = 0 ends at (x+31, y+16), and k = 1 at 15·0.707 ≈ 10.6 → (x+26, y+26).
    for (int k = 0; k < 8; k++) {
        const double a = k * 3.14159265 / 4;
        const int tx = x + 16 + static_cast<int>(15 * std::cos(a)), ty = y + 16 + static_cast<int>(15 * std::sin(a));
        m.thickLine(x + 16, y + 16, tx, ty, 3);
    }
    Paint(c, m, metal);
    // The dark ball of radius 8 covers the roots where the spikes meet.
    Ball(c, x + 16, y + 16, 8, 8, MakeRamp(Rgb(72, 72, 88)));
}

// Pieces 0..5 are the vertical pipe in left/right pairs: 0–1 top mouth, 2–3 shaft, 4–5 bottom
// mouth. Pieces 6..11 are the horizontal pipe in top/bottom pairs: left mouth, body, right mouth.
void Pipe(Canvas &c, int x, int y, int piece)
{
    const Ramp g = MakeRamp(Rgb(56, 176, 72));
    // Columns across a vertical pipe 64 wide made of two tiles (left half, right half).
    auto shadeAcross = [&](int u, int width) { // u: 0..width-1
        // t is the position across the pipe from 0 to 1, with width - 1 as the divisor. For
        // example, with width 64, u = 10 gives t ≈ 0.159, which falls in the shine band.
        const double t = double(u) / (width - 1);
        if (u == 0 || u == width - 1)
            return g.outline();
        if (t < 0.12)
            return g.light();
        if (t < 0.22)
            return g.shine();
        if (t < 0.55)
            return g.base();
        if (t < 0.8)
            return Dither(g.base(), g.shadow(), 0.5, x + u, y);
        return g.shadow();
    };
    // Any piece up to 5 is vertical; everything above is drawn by the horizontal branch.
    const bool vertical = piece <= 5;
    for (int j = 0; j < CELL; j++)
        for (int i = 0; i < CELL; i++) {
            Rgb col;
            if (vertical) {
                const int half = piece % 2; // 0 left, 1 right
                const bool lip = piece <= 1 || piece >= 4;
                // u runs 0..63 across both cells, so the two halves shade as one cylinder.
                const int u = half * CELL + i; // across 64
                if (lip) {
                    // The mouth is 14 rows deep: rows 0..13 on the top pieces and 18..31 on the
                    // bottom ones. Its first and last rows are outlined.
                    const bool lipRow = piece <= 1 ? j < 14 : j >= 18;
                    if (lipRow) {
                        col = shadeAcross(u, 64);
                        if ((piece <= 1 && (j == 0 || j == 13)) || (piece >= 4 && (j == 18 || j == 31)))
                            col = g.outline();
                    } else {
                        // Outside the mouth, the shaft is 56 pixels wide. It has 4 key-colour
                        // pixels on each side and its own shading, recomputed over 56, so u = 4
                        // maps to shadeAcross(0, 56), an outline.
                        if (u < 4 || u > 59) {
                            col = KEY_MAGENTA;
                        } else {
                            col = shadeAcross(u - 4, 56);
                        }
                    }
                } else {
                    col = (u < 4 || u > 59) ? KEY_MAGENTA : shadeAcross(u - 4, 56);
                }
            } else {
                const int p = piece - 6;          // 0..5
                const int half = p % 2;           // 0 top, 1 bottom
                const int kind = p / 2;           // 0 left end, 1 body, 2 right end
                // This is the same scheme with rows and columns swapped. v runs down two stacked
                // cells, and the mouth occupies 14 columns at the left or right end.
                const int v = half * CELL + j;    // down 64
                const bool lip = kind != 1;
                const bool lipCol = kind == 0 ? i < 14 : i >= 18;
                if (lip && lipCol) {
                    col = shadeAcross(v, 64);
                    if ((kind == 0 && (i == 0 || i == 13)) || (kind == 2 && (i == 18 || i == 31)))
                        col = g.outline();
                } else {
                    col = (v < 4 || v > 59) ? KEY_MAGENTA : shadeAcross(v - 4, 56);
                }
            }
            c.set(x + i, y + j, col);
        }
}

// Variants 0 to 27 fill the tiles BUSH to BUSH + 27. Variant 28 is drawn only for the legend bush,
// and any other value draws nothing.
void Decoration(Canvas &c, int x, int y, int which)
{
    const Ramp leaf = MakeRamp(Rgb(64, 168, 56));
    const Ramp wood = MakeRamp(Rgb(136, 88, 48));
    const Ramp stone = MakeRamp(Rgb(160, 160, 176));
    Mask m(c.width(), c.height());
    PaintStyle shine{true, true, true, true};
    switch (which) {
    case 0: case 1: case 2: { // bush left, middle, right
        // The bush end pieces are inset 6 pixels on their outer side. The middle piece's second
        // oval sits 2 pixels lower than the end pieces'.
        const int l = which == 0 ? 6 : 0, r = which == 2 ? 6 : 0;
        m.rect(x + l, y + 20, CELL - l - r, 12);
        m.oval(x + l - (which == 0 ? 0 : 4), y + 10, 20, 20).oval(x + 12, y + 8 + (which % 2) * 2, 22 - r, 22);
        Paint(c, m, leaf, shine);
        break;
    }
    case 3: { // flowers
        for (int k = 0; k < 3; k++) {
            const int fx = x + 6 + k * 10, fy = y + 16 + (k % 2) * 4;
            c.fillRect(fx, fy, 1, CELL - (fy - y), leaf.shadow());
            const Rgb petals[3] = {Rgb(248, 72, 96), Rgb(255, 224, 64), Rgb(160, 120, 255)};
            Ball(c, fx, fy, 3, 3, MakeRamp(petals[k]));
            c.set(fx, fy, Rgb(255, 248, 200));
        }
        break;
    }
    case 4: { // grass tuft
        for (int k = 0; k < 7; k++)
            m.thickLine(x + 6 + k * 3, y + 31, x + 4 + k * 4, y + 20 + (k % 3) * 3, 2);
        Paint(c, m, leaf, PaintStyle{true, true, false, false});
        break;
    }
    case 5: case 6: case 7: { // fence
        m.rect(x + 4, y + 10, 6, 22).rect(x + 20, y + 10, 6, 22);
        // The posts are at columns 4 and 20. The rails start after 4 pixels on the left piece (5),
        // stop 6 pixels short on the right piece (7), and span the full width on the middle piece
        // (6).
        m.rect(x + (which == 5 ? 4 : 0), y + 14, CELL - (which == 5 ? 4 : 0) - (which == 7 ? 6 : 0), 4);
        m.rect(x + (which == 5 ? 4 : 0), y + 24, CELL - (which == 5 ? 4 : 0) - (which == 7 ? 6 : 0), 4);
        Paint(c, m, MakeRamp(Rgb(236, 224, 200)));
        break;
    }
    case 8: { // tree trunk
        m.rect(x + 10, y, 12, CELL);
        Paint(c, m, wood);
        for (int j = 3; j < CELL; j += 7)
            c.fillRect(x + 13 + (j % 3), y + j, 1, 3, wood.shadow());
        break;
    }
    case 9: case 10: case 11: case 12: { // tree top, 2 x 2
        // The tree top is drawn once at 64 x 64 and cut into quarters: 9 top-left, 10 top-right,
        // 11 bottom-left, 12 bottom-right.
        const int qx = (which - 9) % 2, qy = (which - 9) / 2;
        Mask big(64, 64);
        big.oval(2, 6, 60, 50).oval(10, 0, 44, 30).oval(0, 20, 30, 30).oval(34, 20, 30, 30);
        big.rect(22, 50, 20, 14);
        Canvas t(64, 64);
        Paint(t, big, leaf, shine);
        // a few fruits
        for (int k = 0; k < 4; k++)
            Ball(t, 14 + k * 12, 22 + (k % 2) * 12, 2, 2, MakeRamp(Rgb(232, 64, 48)), false);
        c.blitRegion(t, qx * CELL, qy * CELL, CELL, CELL, x, y);
        break;
    }
    case 13: { // rock
        m.oval(x + 3, y + 14, 26, 18).oval(x + 9, y + 8, 14, 14);
        Paint(c, m, stone, shine);
        break;
    }
    case 14: { // sign post with an arrow
        m.rect(x + 14, y + 14, 4, 18);
        Paint(c, m, wood);
        Mask s(c.width(), c.height());
        s.polygon({{x + 3, y + 4}, {x + 23, y + 4}, {x + 29, y + 10}, {x + 23, y + 16}, {x + 3, y + 16}});
        Paint(c, s, MakeRamp(Rgb(200, 152, 88)), shine);
        c.fillRect(x + 7, y + 9, 14, 2, wood.outline());
        break;
    }
    case 15: { // wall torch
        m.rect(x + 13, y + 14, 6, 12).rect(x + 10, y + 24, 12, 3);
        Paint(c, m, MakeRamp(Rgb(96, 96, 112)));
        Mask f(c.width(), c.height());
        f.oval(x + 11, y + 2, 10, 14);
        Paint(c, f, MakeRamp(Rgb(255, 144, 32)), PaintStyle{false, true, true, false});
        c.fillRect(x + 15, y + 8, 2, 5, Rgb(255, 248, 200));
        break;
    }
    case 16: { // castle window
        m.roundRect(x + 6, y + 4, 20, 26, 8);
        Paint(c, m, stone);
        c.fillRect(x + 9, y + 8, 14, 20, Rgb(24, 20, 48));
        c.fillRect(x + 15, y + 8, 2, 20, stone.base());
        c.fillRect(x + 9, y + 17, 14, 2, stone.base());
        c.set(x + 11, y + 10, Rgb(255, 240, 160));
        break;
    }
    case 17: { // chain
        for (int j = 0; j < CELL; j += 8) {
            Mask l(c.width(), c.height());
            // Links start every 8 rows but are 10 rows tall, so each overlaps the next by 2.
            l.oval(x + 12, y + j, 8, 10).oval(x + 14, y + j + 2, 4, 6, false);
            Paint(c, l, MakeRamp(Rgb(136, 136, 152)));
        }
        break;
    }
    case 18: case 19: case 20: { // pillar top, middle, bottom
        m.rect(x + 6, y, 20, CELL);
        if (which == 18)
            m.rect(x + 2, y + 2, 28, 8);
        if (which == 20)
            m.rect(x + 2, y + 22, 28, 10);
        Paint(c, m, stone, shine);
        // Three grooves at columns 10, 15 and 20. On the top piece they start at row 11, below the
        // wide capital.
        for (int i = 10; i < 24; i += 5)
            c.fillRect(x + i, y + (which == 18 ? 11 : 0), 1, which == 20 ? 21 : 21, stone.shadow());
        break;
    }
    case 21: case 22: { // cactus top, body
        const Ramp g = MakeRamp(Rgb(64, 160, 80));
        if (which == 21)
            m.roundRect(x + 10, y + 4, 12, 28 + 4, 6);
        else
            m.rect(x + 10, y, 12, CELL).roundRect(x + 2, y + 6, 6, 14, 3).rect(x + 2, y + 16, 10, 4).roundRect(x + 24, y + 2, 6, 12, 3).rect(x + 20, y + 10, 10, 4);
        Paint(c, m, g, shine);
        for (int j = 6; j < CELL; j += 6)
            c.set(x + 15, y + j, g.shine());
        break;
    }
    case 23: { // banner
        m.rect(x + 4, y, 24, 3);
        Paint(c, m, wood);
        Mask b(c.width(), c.height());
        b.polygon({{x + 7, y + 3}, {x + 25, y + 3}, {x + 25, y + 30}, {x + 16, y + 24}, {x + 7, y + 30}});
        Paint(c, b, MakeRamp(Rgb(176, 40, 56)), shine);
        Ball(c, x + 16, y + 12, 4, 4, MakeRamp(Rgb(248, 200, 48)));
        break;
    }
    case 24: { // hanging vines
        for (int k = 0; k < 4; k++)
            m.thickLine(x + 4 + k * 8, y, x + 4 + k * 8 + (k % 2 ? 2 : -2), y + 14 + (k * 5) % 16, 2);
        Paint(c, m, leaf, PaintStyle{true, true, false, false});
        break;
    }
    case 25: { // small mushroom
        m.rect(x + 13, y + 20, 6, 12);
        Paint(c, m, MakeRamp(Rgb(240, 228, 200)));
        Mask cap(c.width(), c.height());
        cap.oval(x + 6, y + 10, 20, 14).rect(x + 6, y + 18, 20, 6, false);
        Paint(c, cap, MakeRamp(Rgb(232, 72, 56)), shine);
        c.fillEllipse(x + 12, y + 14, 1, 1, Rgb(255, 255, 255));
        c.fillEllipse(x + 20, y + 14, 1, 1, Rgb(255, 255, 255));
        break;
    }
    case 26: case 27: { // snowy pine top, lower
        const Ramp pine = MakeRamp(Rgb(40, 120, 80));
        if (which == 26)
            m.polygon({{x + 16, y + 2}, {x + 30, y + 32}, {x + 2, y + 32}});
        else
            m.polygon({{x + 16, y}, {x + 31, y + 24}, {x + 1, y + 24}}).rect(x + 13, y + 24, 6, 8);
        Paint(c, m, pine, shine);
        // A pixel inside the tree whose pixel two rows up is outside the mask gets snow, but only
        // on rows where j % 8 < 4. This gives broken white bands along the tree's upper edges.
        for (int i = 0; i < CELL; i++)
            for (int j = 0; j < CELL; j++)
                if (m.get(x + i, y + j) && !m.get(x + i, y + j - 2) && (j % 8) < 4)
                    c.set(x + i, y + j, Rgb(240, 248, 255));
        break;
    }
    case 28: { // a whole small bush
        m.rect(x + 3, y + 22, 26, 10);
        m.oval(x + 1, y + 14, 16, 18).oval(x + 8, y + 6, 16, 20).oval(x + 15, y + 13, 16, 19);
        Paint(c, m, leaf, shine);
        break;
    }
    default: break;
    }
}

// The image is 1024 x 1024 pixels. Tiles that are never placed keep PASSABLE as their type.
struct TileSet {
    Canvas image = Canvas(CELL * 32, CELL * 32);
    std::vector<int32_t> types = std::vector<int32_t>(TILE_COUNT, PASSABLE);
};

// The first call draws the whole set; every later call returns the cached result. The three image
// registrations and WriteTileTypes all share this one object.
const TileSet &BuildTileSet()
{
    static TileSet ts;
    static bool built = false;
    if (built)
        return ts;
    built = true;
    Canvas &c = ts.image;
    // Tile n goes to cell column n % 32 and row n / 32; for example tile 70 is drawn at pixel
    // (192, 64). If a tile index is placed twice, the later drawing goes over the earlier one and
    // the later type replaces it.
    auto place = [&](int tile, int32_t type, const std::function<void(int, int)> &draw) {
        draw((tile % 32) * CELL, (tile / 32) * CELL);
        ts.types[tile] = type;
    };
    // The loop assumes the materials run contiguously from GRASS to HAUNTED. The two-argument
    // GroundTile and LedgeTile from tiles give catalog indices; the local overloads do the
    // drawing.
    for (int m = GRASS; m <= HAUNTED; m++) {
        // Ground edge pieces take the material's type, so ice ground is ICE_TYPE. Ledges are
        // always ONE_WAY.
        const int32_t type = MaterialOf(m).type;
        for (int e = TOP_LEFT; e <= BOTTOM_RIGHT; e++)
            place(GroundTile(m, static_cast<Edge>(e)), type, [&](int x, int y) { GroundTile(c, x, y, m, e); });
        for (int p = 0; p < 3; p++)
            place(tiles::LedgeTile(m, p), ONE_WAY, [&](int x, int y) { LedgeTile(c, x, y, m, p); });
    }
    for (int b = 0; b < 8; b++)
        place(BRICK + b, BRICK + b == ICE_BLOCK ? ICE_TYPE : SOLID, [&](int x, int y) { SingleBlock(c, x, y, b); });
    for (int p = 0; p < 3; p++) {
        place(CLOUD_PLATFORM + p, ONE_WAY, [&](int x, int y) { Cloud(c, x, y, p); });
        place(WOOD_PLATFORM + p, ONE_WAY, [&](int x, int y) { Plank(c, x, y, p); });
        place(MUSHROOM_PLATFORM + p, ONE_WAY, [&](int x, int y) { MushroomCap(c, x, y, p); });
        place(GIRDER_PLATFORM + p, ONE_WAY, [&](int x, int y) { Girder(c, x, y, p); });
    }
    place(MUSHROOM_STEM, PASSABLE, [&](int x, int y) {
        Mask m(c.width(), c.height());
        m.rect(x + 10, y, 12, CELL);
        Paint(c, m, MakeRamp(Rgb(240, 228, 200)));
    });
    place(SPIKES_UP, HAZARD_TOP, [&](int x, int y) { Spikes(c, x, y, true); });
    place(SPIKES_DOWN, HAZARD_BOTTOM, [&](int x, int y) { Spikes(c, x, y, false); });
    place(SPIKE_BLOCK, HAZARD, [&](int x, int y) { SpikeBlock(c, x, y); });
    place(LAVA_STILL_TOP, HAZARD, [&](int x, int y) { DrawLavaFrame(c, x, y, 0, true); });
    place(LAVA_STILL, HAZARD, [&](int x, int y) { DrawLavaFrame(c, x, y, 1, false); });
    // The twelve pipe tiles are contiguous from PIPE_V_TOP_LEFT, and p is passed straight through
    // as Pipe's piece number.
    for (int p = 0; p < 12; p++)
        place(PIPE_V_TOP_LEFT + p, SOLID, [&](int x, int y) { Pipe(c, x, y, p); });
    for (int d = 0; d <= 27; d++)
        place(BUSH + d, PASSABLE, [&](int x, int y) { Decoration(c, x, y, d); });
    place(WATER_STILL_TOP, PASSABLE, [&](int x, int y) { DrawWaterFrame(c, x, y, 0); });
    // A 64-row water frame is drawn off-canvas. Its rows 20..31 are copied to the tile's top 12
    // rows, and its rows 12..31 to the tile's rows 12..31.
    place(WATER_STILL, PASSABLE, [&](int x, int y) {
        Canvas w(CELL, CELL * 2);
        DrawWaterFrame(w, 0, 0, 0);
        c.blitRegion(w, 0, 20, CELL, 12, x, y, false);
        c.blitRegion(w, 0, 12, CELL, 20, x, y + 12, false);
    });
    // the one-character tiles of the map sources' legend
    place(LEGEND_GRASS_TOP, SOLID, [&](int x, int y) { GroundTile(c, x, y, GRASS, TOP); });
    place(LEGEND_EARTH, SOLID, [&](int x, int y) { GroundTile(c, x, y, GRASS, MIDDLE); });
    place(LEGEND_BRICK, SOLID, [&](int x, int y) { SingleBlock(c, x, y, 0); });
    place(LEGEND_CASTLE, SOLID, [&](int x, int y) { GroundTile(c, x, y, CASTLE, MIDDLE); });
    place(LEGEND_SANDSTONE, SOLID, [&](int x, int y) { Bevel(c, x, y, CELL, CELL, MakeRamp(Rgb(220, 176, 104)), 2); });
    place(LEGEND_SNOW_TOP, SOLID, [&](int x, int y) { GroundTile(c, x, y, SNOW, TOP); });
    place(LEGEND_ROCK, SOLID, [&](int x, int y) { Cobbles(c, x, y, MakeRamp(Rgb(150, 108, 80))); });
    place(LEGEND_METAL, SOLID, [&](int x, int y) { SingleBlock(c, x, y, 2); });
    place(LEGEND_PIPE_LEFT, SOLID, [&](int x, int y) { Pipe(c, x, y, 2); });
    place(LEGEND_PIPE_RIGHT, SOLID, [&](int x, int y) { Pipe(c, x, y, 3); });
    place(LEGEND_PIPE_MOUTH_LEFT, SOLID, [&](int x, int y) { Pipe(c, x, y, 0); });
    place(LEGEND_PIPE_MOUTH_RIGHT, SOLID, [&](int x, int y) { Pipe(c, x, y, 1); });
    place(LEGEND_SIDE_PIPE_TOP, SOLID, [&](int x, int y) { Pipe(c, x, y, 8); });
    place(LEGEND_SIDE_PIPE_BOTTOM, SOLID, [&](int x, int y) { Pipe(c, x, y, 9); });
    place(LEGEND_PLANK, ONE_WAY, [&](int x, int y) { Plank(c, x, y, 1); });
    place(LEGEND_CLOUD, ONE_WAY, [&](int x, int y) { Cloud(c, x, y, 1); });
    place(LEGEND_GIRDER, ONE_WAY, [&](int x, int y) { Girder(c, x, y, 1); });
    place(LEGEND_ICE_TOP, ICE_TYPE, [&](int x, int y) { GroundTile(c, x, y, ICE, TOP); });
    place(LEGEND_ICE_BLOCK, ICE_TYPE, [&](int x, int y) { SingleBlock(c, x, y, 5); });
    place(LEGEND_SPIKES_UP, HAZARD_TOP, [&](int x, int y) { Spikes(c, x, y, true); });
    place(LEGEND_SPIKES_DOWN, HAZARD_BOTTOM, [&](int x, int y) { Spikes(c, x, y, false); });
    place(LEGEND_THORNS, HAZARD, [&](int x, int y) { SpikeBlock(c, x, y); });
    place(LEGEND_BUSH, PASSABLE, [&](int x, int y) { Decoration(c, x, y, 28); });
    place(LEGEND_FENCE, PASSABLE, [&](int x, int y) { Decoration(c, x, y, 6); });
    place(LEGEND_WINDOW, PASSABLE, [&](int x, int y) { Decoration(c, x, y, 16); });
    place(LEGEND_TORCH, PASSABLE, [&](int x, int y) { Decoration(c, x, y, 15); });
    place(LEGEND_COLUMN, PASSABLE, [&](int x, int y) { Decoration(c, x, y, 19); });
    place(LEGEND_GRASS, PASSABLE, [&](int x, int y) { Decoration(c, x, y, 4); });

    // stills of the animated tiles, from their first frames
    for (int i = 0; i < 3; i++) {
        // The lambdas capture i by reference. That is valid here because place calls draw before
        // it returns.
        place(WATERFALL_TOPS[i], PASSABLE, [&](int x, int y) { DrawWaterfallFrame(c, x, y, 0, true); });
        place(WATERFALLS[i], PASSABLE, [&](int x, int y) { DrawWaterfallFrame(c, x, y, 0, false); });
        place(LAVA + i, HAZARD, [&](int x, int y) { DrawLavaFrame(c, x, y, i, true); });
    }
    for (int i = 0; i < 4; i++)
        place(WATER_SURFACE + i, PASSABLE, [&](int x, int y) { DrawWaterFrame(c, x, y, i); });
    place(LAMP, PASSABLE, [&](int x, int y) { DrawLampFrame(c, x, y, 0); });

    // block icons by block kind, and the switched look of the switch kinds
    const int iy = BLOCK_ICON_ROW * CELL, sy = SWITCHED_ICON_ROW * CELL;
    DrawBreakableBlock(c, 0 * CELL, iy, 0);
    DrawItemBlock(c, 1 * CELL, iy, 0);
    DrawDonutBlock(c, 2 * CELL, iy);
    DrawFlipBlock(c, 3 * CELL, iy, 0);
    DrawBounceBlock(c, 4 * CELL, iy);
    DrawNoteBlock(c, 5 * CELL, iy, 0);
    DrawThrowBlock(c, 6 * CELL, iy, 0, false);
    for (int colour = 0; colour < 4; colour++) {
        DrawOnOffSwitch(c, (7 + colour) * CELL, iy, colour, false);
        DrawOnOffSwitch(c, (7 + colour) * CELL, sy, colour, true);
        DrawSwitchBlock(c, (11 + colour) * CELL, iy, colour, false);
        DrawSwitchBlock(c, (11 + colour) * CELL, sy, colour, true);
    }
    return ts;
}

// The three sizes each copy the cached image: full size, shrunk by 2 (16-pixel tiles) and shrunk
// by 4 (8-pixel tiles).
ArtRegistration large("tileset.png", [](Canvas &c) { c = BuildTileSet().image; });
ArtRegistration medium("tileset_medium.png", [](Canvas &c) { c = BuildTileSet().image.shrunk(2); });
ArtRegistration small("tileset_small.png", [](Canvas &c) { c = BuildTileSet().image.shrunk(4); });

// Writes one 4-byte entry per tile, in index order, to outDir/maps/tileset.tls. It returns false
// if the folder or file cannot be made or if any write or the close fails.
bool WriteTileTypes(const DatagenContext &context)
{
    const std::string folder = context.outDir + "/maps";
    if (!MakeDirs(folder))
        return false;
    const std::string path = folder + "/tileset.tls";
    FILE *f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "datagen: cannot write %s\n", path.c_str());
        return false;
    }
    bool ok = true;
    for (int32_t type : BuildTileSet().types) {
        // The bytes are split explicitly, so the file is little-endian on any host. For example
        // HAZARD_TOP (5) is written as 05 00 00 00.
        const uint8_t le[4] = {static_cast<uint8_t>(type & 0xff), static_cast<uint8_t>((type >> 8) & 0xff),
                               static_cast<uint8_t>((type >> 16) & 0xff), static_cast<uint8_t>((type >> 24) & 0xff)};
        // Once a write fails, the && stops any further fwrite calls, though the loop still runs to
        // its end.
        ok = ok && std::fwrite(le, 1, 4, f) == 4;
    }
    // fclose is evaluated before ok, so the file is closed even after a failed write.
    ok = std::fclose(f) == 0 && ok;
    return ok;
}

// This registration also triggers BuildTileSet, so whichever registered step runs first builds the
// tile set.
DatagenRegistration tileTypes("tile types", 11, WriteTileTypes);

} // namespace
