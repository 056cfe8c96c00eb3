// The 26 arena backgrounds (640 x 480), themed by the first part of their
// name: layered skies, hills, mountains, clouds, cave walls, castle halls,
// deserts, snow fields and night skies. Everything repeats every 640 pixels
// across so the wrapping arena shows no seam.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "art/art_registry.h"
#include "art/shading.h"
#include "art/sheet_table.h"

namespace {

// The 640-pixel width is the wrap period that the profiles, peaks, clouds, trees and cave cells
// below are built around.
const int W = 640, H = 480;
const double TAU = 6.283185307179586;

// Mixes two ints into a 32-bit value by multiplying, xoring and shifting. It is deterministic, so
// a given seed and index always place a cloud, star or peak in the same spot. Callers reduce it
// with a modulo, as in Hash(seed, k) % W for an x position.
uint32_t Hash(int a, int b)
{
    uint32_t h = static_cast<uint32_t>(a) * 2654435761u ^ (static_cast<uint32_t>(b) + 0x9e3779b9u) * 40503u;
    h ^= h >> 15;
    h *= 2246822519u;
    return h ^ (h >> 13);
}

// A smooth wrapping height profile: a few sines whose periods divide 640.
double Profile(int x, int seed, int harmonics = 4)
{
    // Harmonic k has amplitude 1/k and the sum is divided by the total of the amplitudes, so the
    // result stays within −1..1. For example, with 3 harmonics the divisor is 1 + 0.5 + 0.333 =
    // 1.833.
    double v = 0, norm = 0;
    for (int k = 1; k <= harmonics; k++) {
        const double amp = 1.0 / k;
        // A per-harmonic phase taken from the hash, in thousandths of a full turn.
        const double ph = (Hash(seed, k) % 1000) / 1000.0 * TAU;
        // Each term makes a whole number of cycles over 640 pixels (k cycles, or k+1 when the seed
        // is odd), so Profile(x) equals Profile(x + 640) and hills join at the wrap.
        v += amp * std::sin(TAU * (k + (seed % 2)) * x / W + ph);
        norm += amp;
    }
    return v / norm;
}

void Sky(Canvas &c, Rgb top, Rgb bottom, int h = H)
{
    GradientV(c, 0, 0, W, h, {top, bottom}, 6);
}

// Rolling hills: a filled band whose top follows a profile, shaded towards the
// ridge line, with an outline and optional spots.
void Hills(Canvas &c, int baseY, int amplitude, const Ramp &r, int seed, bool spots = false, int harmonics = 3)
{
    for (int x = 0; x < W; x++) {
        // 0.5 + 0.5·Profile maps the profile to 0..1, so the ridge lies between baseY − amplitude
        // and baseY. For example, baseY 330, amplitude 110 and a profile of 0 give a top of 275.
        const int top = baseY - static_cast<int>(amplitude * (0.5 + 0.5 * Profile(x, seed, harmonics)));
        // A central difference across 4 pixels. It is positive where the ground rises towards the
        // right, and that face takes the shadow colour just under the outline; the other face
        // takes the light.
        const int slope = static_cast<int>(amplitude * (Profile(x + 2, seed, harmonics) - Profile(x - 2, seed, harmonics)));
        // Clamped so that a ridge above the picture's top edge still fills from row 0.
        for (int y = std::max(0, top); y < H; y++) {
            Rgb col;
            const int d = y - top;
            // Rows 0–1 below the ridge are outline and rows 2–4 are the lit or shaded rim. Deeper
            // rows dither from base towards shadow and reach full shadow 160 rows down.
            if (d < 2)
                col = r.outline();
            else if (d < 5)
                col = slope > 0 ? r.shadow() : r.light();
            else
                col = Dither(r.base(), r.shadow(), std::min(1.0, d / 160.0), x, y);
            c.set(x, y, col);
        }
    }
    if (spots)
        for (int k = 0; k < 14; k++) {
            const int sx = static_cast<int>(Hash(seed, k + 50) % W);
            const int top = baseY - static_cast<int>(amplitude * (0.5 + 0.5 * Profile(sx, seed, harmonics)));
            // A spot sits 14 to 73 rows below the ridge line at its own column, so it always lands
            // inside the hill body.
            const int sy = top + 14 + static_cast<int>(Hash(seed, k + 90) % 60);
            const int rr = 4 + static_cast<int>(Hash(seed, k + 70) % 7);
            // Each spot is drawn at x − 640, x and x + 640, so one that overlaps an edge also
            // shows on the other side.
            for (int dx = -1; dx <= 1; dx++) // wrap copies
                Ball(c, sx + dx * W, sy, rr, rr - 1, MakeRamp(Lighten(r.base(), 0.25)), false);
        }
}

// Round bushes sitting on the ridge of a hill layer drawn with the same values.
void BushesOnRidge(Canvas &c, int baseY, int amplitude, int seed, int harmonics, const Ramp &r, int count)
{
    // Recomputes the top exactly as Hills does, so the caller must pass the baseY, amplitude, seed
    // and harmonics of the hill layer the bushes sit on. Otherwise they float or sink.
    for (int k = 0; k < count; k++) {
        const int x = static_cast<int>(Hash(seed, k + 300) % W);
        const int top = baseY - static_cast<int>(amplitude * (0.5 + 0.5 * Profile(x, seed, harmonics)));
        const int size = 8 + static_cast<int>(Hash(seed, k + 301) % 8);
        // The scratch mask and canvas are 80 pixels wider and shifted 40 right. The leftmost oval
        // starts at most 28 pixels left of x (when size is 15), so no coordinate goes negative; i
        // − 40 undoes the shift and the modulo wraps it.
        Mask m(W + 80, H);
        m.oval(40 + x - size, top - size, size * 2, size * 2 + 4);
        m.oval(40 + x - size * 2 + 2, top - size / 2, size * 2, size + 6);
        m.oval(40 + x, top - size / 2, size * 2, size + 6);
        Canvas t(W + 80, H);
        Paint(t, m, r, PaintStyle{true, true, true, true});
        // Only non-key pixels are copied, so the painted bush overwrites the hill while its
        // transparent surroundings leave the picture unchanged.
        for (int j = std::max(0, m.minY() - 1); j <= std::min(H - 1, m.maxY() + 1); j++)
            for (int i = std::max(0, m.minX() - 1); i <= m.maxX() + 1; i++)
                if (!t.isKey(i, j))
                    c.set(((i - 40) % W + W) % W, j, t.get(i, j));
    }
}

// Jagged mountains: triangles of different heights, snow caps optional.
void Mountains(Canvas &c, int baseY, int height, const Ramp &r, int seed, bool snow)
{
    const int peaks = 7;
    for (int x = 0; x < W; x++) {
        double best = 0;
        double sideLit = 0;
        for (int k = 0; k < peaks; k++) {
            // Peak k sits near k·640/7, pushed up to 39 pixels right. Its height is 55% to 99% of
            // height.
            const int px = static_cast<int>((k * W / peaks + Hash(seed, k) % 40));
            const double ph = height * (0.55 + (Hash(seed, k + 9) % 45) / 100.0);
            // Wraps the signed distance into −320..320, so a peak near one edge also rises from
            // the other and the range joins at the seam.
            int dx = x - px;
            if (dx > W / 2)
                dx -= W;
            if (dx < -W / 2)
                dx += W;
            // Each peak is a triangle that drops 1.1 pixels per pixel of distance. The tallest one
            // at this column wins, and sideLit records whether x lies left of it.
            const double h = ph - std::abs(dx) * 1.1;
            if (h > best) {
                best = h;
                sideLit = dx < 0 ? 1 : 0;
            }
        }
        const int top = baseY - static_cast<int>(best);
        for (int y = std::max(0, top); y < H; y++) {
            const int d = y - top;
            // Faces left of their peak use the light colour. When snow is on, the first 13 to 17
            // rows under the outline turn white, with the depth changing every 6 columns, but only
            // where the winning peak reaches more than half the height.
            Rgb col = sideLit ? r.light() : r.base();
            if (d < 1)
                col = r.outline();
            else if (snow && d < 14 + static_cast<int>(Hash(x / 6, seed) % 5) && best > height * 0.5)
                col = sideLit ? Rgb(248, 252, 255) : Rgb(200, 216, 240);
            else
                col = Dither(col, r.shadow(), std::min(1.0, d / 200.0), x, y);
            c.set(x, y, col);
        }
    }
}

// The puff is drawn into scratch space w pixels in from its left edge so it has no negative
// coordinates, then copied out. h is a third of the width; for example, w 90 gives h 30 and ovals
// 90, 45 and 45 wide, stacked to form a domed top.
void CloudPuff(Canvas &c, int x, int y, int w, const Ramp &r)
{
    Mask m(W + w * 2, H);
    const int h = w / 3;
    m.oval(w, y + h / 3, w, h);
    m.oval(w + w / 6, y, w / 2, h);
    m.oval(w + w / 3, y - h / 3, w / 2, h + h / 3);
    Canvas tmp(W + w * 2, H);
    Paint(tmp, m, r, PaintStyle{true, true, false, false});
    // place with wrap
    for (int j = std::max(0, m.minY() - 1); j <= std::min(H - 1, m.maxY() + 1); j++)
        for (int i = std::max(0, m.minX() - 1); i <= m.maxX() + 1; i++) {
            if (tmp.isKey(i, j))
                continue;
            // Subtracting w undoes the scratch offset, and the double modulo brings negative sums
            // back into 0..639.
            const int px = ((x + i - w) % W + W) % W;
            c.set(px, j, tmp.get(i, j));
        }
}

void Clouds(Canvas &c, int seed, int count, int yMin, int yMax, const Ramp &r)
{
    for (int k = 0; k < count; k++) {
        const int x = static_cast<int>(Hash(seed, k) % W);
        // max(1, …) keeps the modulo divisor nonzero when yMin equals yMax.
        const int y = yMin + static_cast<int>(Hash(seed, k + 100) % std::max(1, yMax - yMin));
        // Widths range from 60 to 129 pixels.
        const int w = 60 + static_cast<int>(Hash(seed, k + 200) % 70);
        CloudPuff(c, x, y, w, r);
    }
}

void Stars(Canvas &c, int seed, int count, int maxY)
{
    for (int k = 0; k < count; k++) {
        const int x = static_cast<int>(Hash(seed, k) % W), y = static_cast<int>(Hash(seed, k + 7000) % maxY);
        // Every fifth star is warm-tinted. Every ninth also gets a plus shape of neighbours half
        // blended with what lies under them.
        const Rgb col = (k % 5 == 0) ? Rgb(255, 240, 180) : Rgb(220, 228, 255);
        c.set(x, y, col);
        if (k % 9 == 0) {
            c.set(x - 1, y, Mix(col, c.get(x - 1, y), 0.5));
            c.set(x + 1, y, Mix(col, c.get(x + 1, y), 0.5));
            c.set(x, y - 1, Mix(col, c.get(x, y - 1), 0.5));
            c.set(x, y + 1, Mix(col, c.get(x, y + 1), 0.5));
        }
    }
}

void Moon(Canvas &c, int x, int y, int r)
{
    // Two smaller, darker discs placed relative to r act as craters, so they scale with the moon.
    Ball(c, x, y, r, r, MakeRamp(Rgb(240, 236, 200)), false);
    c.fillEllipse(x - r / 3, y + r / 4, r / 5, r / 5, Rgb(216, 208, 168));
    c.fillEllipse(x + r / 3, y - r / 3, r / 7, r / 7, Rgb(216, 208, 168));
}

// A wall of stone blocks filling the picture; pattern 0 castle bricks, 1 cave rock.
void StoneWall(Canvas &c, const Ramp &r, int bw, int bh, int seed)
{
    for (int y = 0; y < H; y++)
        for (int x = 0; x < W; x++) {
            // Odd rows shift by half a block, which staggers the joints. id numbers the block
            // along its row so its tint is chosen once per block.
            const int row = y / bh, off = (row % 2) * (bw / 2);
            const int bx = (x + off) % bw, by = y % bh;
            const int id = (x + off) / bw;
            // Blocks whose hash is divisible by 3 get a darker tint than the base.
            Rgb col = (Hash(id + row * 97, seed) % 3 == 0) ? Mix(r.base(), r.shadow(), 0.35) : r.base();
            // The last row and column of each block are mortar in the outline colour, the first
            // row and column are lit, and the second-to-last is shadow. Inside, pixels whose hash
            // has its low five bits clear add speckle.
            if (by == bh - 1 || bx == bw - 1)
                col = r.outline();
            else if (by == 0 || bx == 0)
                col = r.light();
            else if (by == bh - 2 || bx == bw - 2)
                col = r.shadow();
            else if ((Hash(x, y + seed) & 31) == 0)
                col = r.shadow();
            c.set(x, y, col);
        }
}

void CaveWall(Canvas &c, const Ramp &r, int seed)
{
    for (int y = 0; y < H; y++)
        for (int x = 0; x < W; x++) {
            // Voronoi-like lumps of rock
            const int cx = x / 40, cy = y / 40;
            double best = 1e9, second = 1e9;
            for (int j = -1; j <= 1; j++)
                for (int i = -1; i <= 1; i++) {
                    // Cell columns wrap modulo 16 for the hash (16·40 = 640), while px uses the
                    // unwrapped index. Cell −1 therefore gets cell 15's point moved 640 left, and
                    // the rock joins at the seam.
                    const int gx = ((cx + i) % 16 + 16) % 16, gy = cy + j;
                    const double px = (cx + i) * 40 + Hash(gx, gy + seed) % 40, py = gy * 40 + Hash(gy, gx + seed + 1) % 40;
                    const double d = (x - px) * (x - px) + (y - py) * (y - py);
                    if (d < best) {
                        second = best;
                        best = d;
                    } else if (d < second) {
                        second = d;
                    }
                }
            // This difference is near 0 on the border between two lumps, so small values draw
            // cracks. For example, distances of 10 and 11 give an edge of 1, which is a crack
            // pixel.
            const double edge = std::sqrt(second) - std::sqrt(best);
            // soft cracks: a background must not compete with the tiles in front of it
            Rgb col = edge < 2 ? Mix(r.shadow(), r.outline(), 0.5) : (edge < 5 ? Mix(r.base(), r.shadow(), 0.6) : r.base());
            // Deep inside a lump, every seventh diagonal gets a light dither as surface texture.
            if (edge > 12 && ((x + y) % 7 == 0))
                col = Dither(r.base(), r.light(), 0.5, x, y);
            c.set(x, y, col);
        }
}

// Darkens the picture towards its top and bottom, so walls seem to recede.
void Vignette(Canvas &c, Rgb dark, double strength)
{
    for (int y = 0; y < H; y++) {
        // t is 0 at row 216 (45% down) and rises towards both edges; a = strength·t². For example,
        // strength 0.7 at row 0 gives t 0.82 and a 0.47, so a·6 ≈ 2.8. Adding the Bayer threshold
        // and flooring then picks step 2 or 3 of six, which dithers the darkening.
        const double t = std::fabs(y - H * 0.45) / (H * 0.55);
        const double a = strength * t * t;
        for (int x = 0; x < W; x++)
            c.set(x, y, Mix(c.get(x, y), dark, std::floor(a * 6 + BayerThreshold(x, y)) / 6));
    }
}

// A round pipe standing upright, shaded as a cylinder lit from the left.
void PipeColumn(Canvas &c, int x, int w, const Ramp &r, int collarY)
{
    for (int y = 0; y < H; y++) {
        // The collar is 20 rows deep from collarY and reaches 6 pixels past the pipe on each side.
        const bool collar = y >= collarY && y < collarY + 20;
        const int cx = collar ? x - 6 : x, cw = collar ? w + 12 : w;
        for (int i = 0; i < cw; i++) {
            // t runs from 0 at the left column to 1 at the right. It selects bands of light,
            // shine, base, dithered base/shadow and shadow, which reads as a cylinder lit from the
            // left.
            const double t = double(i) / (cw - 1);
            Rgb col = t < 0.1 ? r.light() : (t < 0.2 ? r.shine() : (t < 0.5 ? r.base() : (t < 0.75 ? Dither(r.base(), r.shadow(), 0.5, cx + i, y) : r.shadow())));
            if (i == 0 || i == cw - 1 || (collar && (y == collarY || y == collarY + 19)))
                col = r.outline();
            c.set(cx + i, y, col);
        }
    }
}

void Crystal(Canvas &c, int x, int y, int h, const Ramp &r)
{
    Mask m(W, H);
    // A tall triangle of height h and a shorter one of height 2h/3, overlapping at the base.
    m.polygon({{x, y}, {x + h / 4, y - h}, {x + h / 2, y}});
    m.polygon({{x + h / 3, y}, {x + h / 2 + 2, y - h * 2 / 3}, {x + h * 3 / 4, y}});
    Paint(c, m, r, PaintStyle{true, true, true, false});
}

void Pillar(Canvas &c, int x, int w, const Ramp &r)
{
    for (int y = 0; y < H; y++)
        for (int i = 0; i < w; i++) {
            // Bands across the width shade the column as lit from the left.
            const double t = double(i) / (w - 1);
            Rgb col = t < 0.15 ? r.light() : (t < 0.3 ? r.shine() : (t < 0.7 ? r.base() : r.shadow()));
            if (i == 0 || i == w - 1)
                col = r.outline();
            // Every 96 rows there is one outline row followed by two light rows, marking the stone
            // drums.
            if (y % 96 < 3)
                col = y % 96 == 0 ? r.outline() : r.light();
            c.set((x + i) % W, y, col);
        }
}

void Window(Canvas &c, int x, int y, int w, int h, Rgb glass, const Ramp &frame)
{
    Mask m(W, H);
    // A radius of w/2 rounds the top into an arch. The glass is inset 4 pixels, and two 2-pixel
    // bars cross it as mullions.
    m.roundRect(x, y, w, h, w / 2);
    Paint(c, m, frame);
    Mask g(W, H);
    g.roundRect(x + 4, y + 4, w - 8, h - 4, w / 2 - 4);
    Paint(c, g, MakeRamp(glass), PaintStyle{false, false, false, false});
    c.fillRect(x + w / 2 - 1, y + 4, 2, h - 4, frame.base());
    c.fillRect(x + 4, y + h / 2, w - 8, 2, frame.base());
}

void Torch(Canvas &c, int x, int y)
{
    c.fillRect(x - 2, y, 5, 14, Rgb(80, 64, 48));
    Ball(c, x, y - 5, 4, 7, MakeRamp(Rgb(255, 152, 32)), false);
    c.fillRect(x - 1, y - 6, 2, 4, Rgb(255, 248, 200));
    // Rings of radius 30, 24, 18 and 12 are sampled every 3 degrees. Only in-picture pixels with
    // (px + py) % 3 == 0 are tinted a little, which leaves a sparse glow.
    for (int r = 30; r > 8; r -= 6) // halo
        for (int a = 0; a < 360; a += 3) {
            const int px = x + static_cast<int>(r * std::cos(a * TAU / 360)), py = y - 5 + static_cast<int>(r * std::sin(a * TAU / 360));
            if (c.inside(px, py) && ((px + py) % 3 == 0))
                c.set(px, py, Mix(c.get(px, py), Rgb(255, 200, 96), 0.12));
        }
}

void Pyramid(Canvas &c, int cx, int baseY, int h, const Ramp &r)
{
    for (int y = baseY - h; y < baseY; y++) {
        // The half-width grows one pixel per row, so the sides slope at 45 degrees. Every 8th row
        // is an outline course, the left half is light and the right half is shadow.
        const int half = (y - (baseY - h)) * 1;
        for (int x = cx - half; x <= cx + half; x++) {
            Rgb col = x < cx ? r.light() : r.shadow();
            if ((y - (baseY - h)) % 8 == 0)
                col = r.outline();
            if (x == cx - half || x == cx + half)
                col = r.outline();
            // Wrapped, so a pyramid near an edge continues on the other side.
            c.set((x % W + W) % W, y, col);
        }
    }
}

void TreeSilhouettes(Canvas &c, int baseY, const Ramp &r, int seed, bool pine)
{
    for (int k = 0; k < 12; k++) {
        // There are twelve trees, tree k near k·640/12 and nudged up to 29 pixels right, with
        // heights from 70 to 139.
        const int x = k * W / 12 + static_cast<int>(Hash(seed, k) % 30);
        const int h = 70 + static_cast<int>(Hash(seed, k + 5) % 70);
        // The scratch area is 200 pixels wider and shifted 100 right to hold crowns that reach
        // past either edge. i − ox and the modulo wrap them back.
        Mask m(W + 200, baseY + 12);
        const int ox = 100;
        // A pine is three stacked triangles, each lower one wider. A broad tree is three
        // overlapping ovals. Both get the same trunk below.
        if (pine) {
            for (int t = 0; t < 3; t++)
                m.polygon({{ox + x, baseY - h + t * h / 4}, {ox + x + 26 + t * 6, baseY - h / 3 + t * h / 5}, {ox + x - 26 - t * 6, baseY - h / 3 + t * h / 5}});
        } else {
            m.oval(ox + x - 30, baseY - h, 60, h - 10).oval(ox + x - 40, baseY - h + 20, 40, 40).oval(ox + x, baseY - h + 16, 44, 44);
        }
        m.rect(ox + x - 4, baseY - h / 3, 8, h / 3 + 10);
        Canvas t(W + 200, baseY + 12);
        Paint(t, m, r, PaintStyle{true, true, false, true});
        for (int j = std::max(0, m.minY() - 1); j <= std::min(t.height() - 1, m.maxY() + 1); j++)
            for (int i = std::max(0, m.minX() - 1); i <= m.maxX() + 1; i++)
                if (!t.isKey(i, j))
                    c.set(((i - ox) % W + W) % W, j, t.get(i, j));
    }
}

void Waterfall(Canvas &c, int x, int w, int top, int bottom)
{
    for (int y = top; y < bottom; y++)
        for (int i = 0; i < w; i++) {
            // Each column is offset by (i·7) % 13 within a 24-row cycle, and the first 4 rows of
            // each cycle are bright streaks.
            const int streak = (y + (i * 7) % 13) % 24;
            Rgb col = streak < 4 ? Rgb(200, 232, 255) : (i % 5 == 0 ? Rgb(56, 120, 216) : Rgb(96, 164, 240));
            if (i == 0 || i == w - 1)
                col = Rgb(32, 72, 160);
            c.set(x + i, y, col);
        }
    // A flattened ball at the bottom row makes the splash foam, 8 pixels wider than half the fall
    // on each side.
    Ball(c, x + w / 2, bottom, w / 2 + 8, 8, MakeRamp(Rgb(216, 240, 255)), false);
}

void Snowflakes(Canvas &c, int seed)
{
    // 160 flakes in fixed positions. Every third gets a paler pixel to its right.
    for (int k = 0; k < 160; k++) {
        const int x = static_cast<int>(Hash(seed, k) % W), y = static_cast<int>(Hash(seed, k + 300) % H);
        c.set(x, y, Rgb(255, 255, 255));
        if (k % 3 == 0)
            c.set(x + 1, y, Rgb(230, 240, 255));
    }
}

// The pictures, by name.
void Draw(Canvas &c, const std::string &name)
{
    // An xor-then-multiply over the name's bytes, reduced to a seed of 0..999. Each background
    // thus gets its own stable layout, and the offsets seed + 1, + 2 … give its layers different
    // shapes.
    uint32_t fnv = 2166136261u; // a fixed hash, so the pictures never depend on the library
    for (char ch : name)
        fnv = (fnv ^ static_cast<uint8_t>(ch)) * 16777619u;
    const int seed = static_cast<int>(fnv % 1000);
    const Ramp cloudWhite = MakeRamp(Rgb(244, 248, 255));
    if (name == "Land_Classic.png" || name == "Land_GreenHillsAndClouds.png") {
        Sky(c, Rgb(88, 152, 248), Rgb(200, 232, 255));
        Ramp distant = MakeRamp(Rgb(170, 204, 240)); // far away: little contrast, no dark outline
        // Replaces the first two ramp entries with blends of the entries after them, which narrows
        // the contrast of the far mountain layer.
        distant.c[0] = Mix(distant.c[1], distant.c[2], 0.5);
        distant.c[1] = Mix(distant.c[1], distant.c[2], 0.6);
        Mountains(c, 290, 120, distant, seed + 7, false);
        Clouds(c, seed, 6, 30, 180, cloudWhite);
        // Only Land_Classic gets spots on this layer.
        Hills(c, 330, 110, MakeRamp(Rgb(96, 200, 96)), seed + 1, name == "Land_Classic.png");
        Hills(c, 400, 70, MakeRamp(Rgb(56, 160, 64)), seed + 2, false);
        // Uses the same 400, 70, seed + 2 and 3 harmonics as the Hills call just above (3 is
        // Hills' default), so the bushes sit on that ridge.
        BushesOnRidge(c, 400, 70, seed + 2, 3, MakeRamp(Rgb(48, 144, 56)), 9);
        Hills(c, 450, 30, MakeRamp(Rgb(40, 128, 48)), seed + 3, false, 5);
    } else if (name == "Land_GreenMountains.png") {
        Sky(c, Rgb(96, 160, 248), Rgb(216, 236, 255));
        Mountains(c, 330, 230, MakeRamp(Rgb(112, 136, 176)), seed, true);
        Clouds(c, seed, 4, 60, 200, cloudWhite);
        Hills(c, 410, 60, MakeRamp(Rgb(72, 176, 80)), seed + 2);
    } else if (name == "Land_InTheTrees.png") {
        Sky(c, Rgb(120, 188, 240), Rgb(216, 240, 220));
        TreeSilhouettes(c, 300, MakeRamp(Rgb(96, 168, 104)), seed, false);
        TreeSilhouettes(c, 420, MakeRamp(Rgb(48, 128, 64)), seed + 1, false);
        Hills(c, 470, 20, MakeRamp(Rgb(40, 112, 48)), seed + 3, false, 5);
    } else if (name == "Land_CastleWall.png") {
        Sky(c, Rgb(104, 168, 248), Rgb(208, 232, 255));
        Clouds(c, seed, 4, 20, 120, cloudWhite);
        // a castle wall with battlements across the middle
        Canvas wall(W, H);
        // The wall is drawn on its own canvas, and only the part below the sky is copied over.
        StoneWall(wall, MakeRamp(Rgb(168, 160, 152)), 40, 20, seed);
        // Rows 200–219 copy only columns with x % 64 < 32, which forms 32-pixel battlements with
        // 32-pixel gaps, ten across. From row 220 down the wall is solid.
        for (int y = 200; y < H; y++)
            for (int x = 0; x < W; x++)
                if (y >= 220 || (x % 64) < 32)
                    c.set(x, y, wall.get(x, y));
        for (int k = 0; k < 5; k++)
            Window(c, 40 + k * 128, 280, 32, 56, Rgb(40, 32, 72), MakeRamp(Rgb(120, 112, 104)));
        Hills(c, 450, 24, MakeRamp(Rgb(56, 160, 64)), seed + 2, false, 5);
    } else if (name.rfind("Castle_", 0) == 0 || name == "Battle_PlodkinPillars.png") {
        const bool dungeon = name == "Castle_Dungeon.png";
        StoneWall(c, MakeRamp(dungeon ? Rgb(84, 80, 96) : Rgb(112, 104, 120)), 48, 24, seed);
        // The dungeon has no pillars, only windows and torches.
        if (name != "Castle_Dungeon.png")
            for (int k = 0; k < 4; k++)
                Pillar(c, 40 + k * 160, 44, MakeRamp(name == "Battle_PlodkinPillars.png" ? Rgb(152, 120, 96) : Rgb(150, 146, 160)));
        for (int k = 0; k < 4; k++)
            Window(c, 110 + k * 160, 120, 36, 70, Rgb(40, 36, 88), MakeRamp(Rgb(96, 88, 104)));
        for (int k = 0; k < 4; k++)
            Torch(c, 96 + k * 160 + 68, 240);
        if (name == "Castle_PlodkinHall.png")
            for (int k = 0; k < 4; k++) { // red banners
                Mask b(W, H);
                const int x = 24 + k * 160;
                b.polygon({{x, 40}, {x + 40, 40}, {x + 40, 180}, {x + 20, 160}, {x, 180}});
                Paint(c, b, MakeRamp(Rgb(176, 40, 48)));
                Ball(c, x + 20, 90, 10, 10, MakeRamp(Rgb(240, 200, 56)));
            }
        // The floor gradient starts from the colour already at (0, 399), so it darkens whatever
        // wall was drawn above.
        GradientV(c, 0, 400, W, 80, {Darken(c.get(0, 399), 0.2), Darken(c.get(0, 399), 0.7)}, 4);
    } else if (name.rfind("Desert_", 0) == 0) {
        Sky(c, Rgb(248, 168, 88), Rgb(255, 232, 176));
        Ball(c, 480, 110, 40, 40, MakeRamp(Rgb(255, 240, 160)), false);
        // Pyramids for that one name; every other desert gets low reddish mountains.
        if (name == "Desert_Pyramids.png") {
            Pyramid(c, 180, 360, 170, MakeRamp(Rgb(216, 168, 96)));
            Pyramid(c, 400, 360, 120, MakeRamp(Rgb(200, 152, 88)));
        } else {
            Mountains(c, 320, 120, MakeRamp(Rgb(200, 128, 88)), seed, false);
        }
        Hills(c, 390, 60, MakeRamp(Rgb(232, 192, 120)), seed + 1);
        Hills(c, 450, 30, MakeRamp(Rgb(216, 168, 96)), seed + 2, false, 5);
    } else if (name.rfind("Ghost_", 0) == 0) {
        Sky(c, Rgb(24, 16, 48), Rgb(88, 56, 120));
        Stars(c, seed, 120, 260);
        Moon(c, 500, 100, 44);
        // a crooked manor silhouette
        Mask house(W, H);
        // The main block, the roof triangle and a chimney, then a small tower with its own peaked
        // roof.
        house.rect(160, 200, 260, 220).polygon({{140, 204}, {290, 110}, {440, 204}}).rect(340, 130, 40, 80);
        house.rect(190, 160, 50, 60).polygon({{180, 164}, {215, 120}, {250, 164}});
        Paint(c, house, MakeRamp(Rgb(48, 36, 72)), PaintStyle{true, true, false, true});
        // Alternate windows are lit and dark.
        for (int k = 0; k < 4; k++)
            c.fillRect(190 + k * 60, 260, 20, 28, (k % 2) ? Rgb(255, 224, 120) : Rgb(40, 28, 60));
        TreeSilhouettes(c, 470, MakeRamp(Rgb(36, 28, 52)), seed, true);
    } else if (name.rfind("Underground_", 0) == 0) {
        CaveWall(c, MakeRamp(name == "Underground_Cave.png" ? Rgb(72, 64, 104) : Rgb(120, 80, 56)), seed);
        // The extra features depend on the exact name. Stalactites and the vignette follow for
        // every Underground_ picture.
        if (name == "Underground_DarkPipes.png")
            for (int k = 0; k < 4; k++)
                PipeColumn(c, 40 + k * 160, 56, MakeRamp(Rgb(40, 112, 72)), 120 + k * 60);
        if (name == "Underground_Cave.png")
            for (int k = 0; k < 7; k++)
                Crystal(c, 30 + k * 92, 470 - static_cast<int>(Hash(seed, k + 60) % 40), 40 + static_cast<int>(Hash(seed, k + 61) % 40),
                        MakeRamp(k % 2 ? Rgb(120, 216, 248) : Rgb(232, 120, 232)));
        if (name == "Underground_RockWallAndPlants.png")
            for (int k = 0; k < 16; k++) {
                Mask v(W, H);
                const int x = static_cast<int>(Hash(seed, k) % W), len = 80 + static_cast<int>(Hash(seed, k + 1) % 200);
                const int sway = static_cast<int>(Hash(seed, k + 2) % 20) - 10;
                // Each vine is a 3-pixel line that hangs from the top and drifts up to 10 pixels
                // sideways. Leaves alternate sides every 16 rows along it.
                v.thickLine(x, 0, x + sway, len, 3);
                for (int l = 12; l < len; l += 16)
                    v.oval(x + sway * l / len + ((l / 16) % 2 ? 1 : -9), l, 9, 6);
                Paint(c, v, MakeRamp(Rgb(72, 168, 80)), PaintStyle{true, true, false, false});
            }
        // stalactites
        for (int k = 0; k < 16; k++) {
            Mask s(W, H);
            // 16 stalactites, one per 40-pixel slot, each 30 to 79 pixels long.
            const int x = k * 40 + static_cast<int>(Hash(seed, k + 40) % 20);
            s.polygon({{x, 0}, {x + 18, 0}, {x + 9, 30 + static_cast<int>(Hash(seed, k + 50) % 50)}});
            Paint(c, s, MakeRamp(name == "Underground_Cave.png" ? Rgb(96, 88, 136) : Rgb(152, 104, 72)));
        }
        // Applied last, so it also darkens the crystals, vines and stalactites.
        Vignette(c, Rgb(12, 8, 20), 0.7);
    } else if (name.rfind("Clouds_", 0) == 0) {
        Sky(c, Rgb(56, 120, 232), Rgb(176, 216, 255));
        Clouds(c, seed, 10, 20, 300, cloudWhite);
        if (name == "Clouds_AboveTheClouds.png") {
            Hills(c, 400, 60, MakeRamp(Rgb(240, 244, 255)), seed + 1, false, 6);
            Hills(c, 450, 40, MakeRamp(Rgb(216, 228, 252)), seed + 2, false, 6);
        }
    } else if (name == "Platforms_CloudsAndWaterfalls.png") {
        Sky(c, Rgb(88, 168, 240), Rgb(208, 240, 255));
        Clouds(c, seed, 5, 20, 160, cloudWhite);
        Hills(c, 300, 80, MakeRamp(Rgb(104, 160, 120)), seed + 1);
        // Three falls 200 pixels apart. Each starts 10 rows lower than the one before and ends at
        // row 420, behind the front hills.
        for (int k = 0; k < 3; k++)
            Waterfall(c, 90 + k * 200, 40, 230 + k * 10, 420);
        Hills(c, 440, 30, MakeRamp(Rgb(56, 144, 88)), seed + 3, false, 5);
    } else if (name.rfind("Platforms_", 0) == 0) {
        const bool blue = name == "Platforms_BlueSpottedHills.png";
        // The blue variant swaps both the sky and the hill colours for night-like blues.
        Sky(c, blue ? Rgb(40, 56, 136) : Rgb(96, 176, 248), blue ? Rgb(120, 160, 232) : Rgb(224, 248, 232));
        Clouds(c, seed, 5, 20, 180, cloudWhite);
        if (name == "Platforms_JaggedGreenStones.png") {
            Mountains(c, 360, 220, MakeRamp(Rgb(72, 152, 96)), seed, false);
            Mountains(c, 440, 140, MakeRamp(Rgb(48, 120, 72)), seed + 3, false);
        } else {
            Hills(c, 320, 120, MakeRamp(blue ? Rgb(80, 120, 216) : Rgb(104, 200, 104)), seed + 1, true);
            Hills(c, 420, 70, MakeRamp(blue ? Rgb(56, 88, 184) : Rgb(64, 160, 72)), seed + 2, true);
        }
    } else if (name.rfind("Snow_", 0) == 0) {
        Sky(c, Rgb(152, 184, 232), Rgb(232, 240, 255));
        Mountains(c, 300, 180, MakeRamp(Rgb(176, 192, 224)), seed, true);
        Hills(c, 390, 70, MakeRamp(Rgb(236, 244, 255)), seed + 1);
        // Trees on the snow layer share the mountain seed, and the flakes are drawn last, over
        // everything.
        TreeSilhouettes(c, 440, MakeRamp(Rgb(48, 112, 96)), seed, true);
        Hills(c, 470, 20, MakeRamp(Rgb(248, 252, 255)), seed + 2, false, 5);
        Snowflakes(c, seed);
    } else if (name == "Battle_Manor.png") {
        // wood-panelled hall
        for (int y = 0; y < H; y++)
            for (int x = 0; x < W; x++) {
                // Vertical boards 32 pixels wide with a dark right edge and a light left edge.
                // Recessed panels fill alternate 32×160 cells in a checkerboard, leaving 20-row
                // margins.
                const int bx = x % 32;
                Rgb col = (bx == 31) ? Rgb(48, 28, 20) : (bx == 0 ? Rgb(136, 88, 56) : Rgb(104, 64, 40));
                if ((x / 32 + y / 160) % 2 && bx > 2 && bx < 29 && y % 160 > 20 && y % 160 < 140)
                    col = Rgb(96, 56, 36);
                c.set(x, y, col);
            }
        for (int k = 0; k < 3; k++)
            Window(c, 80 + k * 200, 70, 80, 130, Rgb(56, 72, 136), MakeRamp(Rgb(152, 120, 80)));
        for (int k = 0; k < 3; k++)
            Torch(c, 180 + k * 200, 160);
        // The carpet covers the bottom 100 rows.
        GradientV(c, 0, 380, W, 100, {Rgb(120, 40, 40), Rgb(72, 20, 24)}, 4); // carpet
    } else if (name.rfind("Bonus_", 0) == 0) {
        Sky(c, Rgb(8, 8, 40), Rgb(48, 40, 112));
        Stars(c, seed, 260, H);
        Moon(c, 120, 90, 30);
        // The hills variant gets two spotted layers. Any other Bonus_ name gets one low, flat
        // band.
        if (name == "Bonus_HillsAtNight.png") {
            Hills(c, 360, 90, MakeRamp(Rgb(40, 72, 88)), seed + 1, true);
            Hills(c, 440, 50, MakeRamp(Rgb(24, 48, 64)), seed + 2);
        } else {
            Hills(c, 460, 30, MakeRamp(Rgb(32, 40, 80)), seed + 2, false, 6);
        }
    } else {
        // Any name that matches no branch falls back to a plain sky with one hill layer.
        Sky(c, Rgb(88, 152, 248), Rgb(200, 232, 255));
        Hills(c, 400, 80, MakeRamp(Rgb(96, 200, 96)), seed);
    }
}

// Building this global object registers one drawing per background name. The ArtRegistration
// objects are kept in a function-local static vector, and each lambda captures its name by value.
struct Registrations {
    Registrations()
    {
        static std::vector<ArtRegistration> regs;
        for (const std::string &name : BackgroundNames())
            regs.emplace_back("backgrounds/" + name, [name](Canvas &c) { Draw(c, name); });
    }
} registrations;

} // namespace
