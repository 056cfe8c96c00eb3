/*
 * Builds the drawing pieces for sprites: five-step colour ramps from one base colour, a 4 x 4
 * ordered dither, a dithered vertical gradient, a Mask that shapes are unioned into, and painters
 * that write to a Canvas. Shapes reach the Mask only through set, which also widens the box of
 * pixels ever switched on. Paint later scans just that box grown by one pixel, so a mask must be
 * fully built before it is painted. Ball and Bevel draw straight to the canvas, while AutoOutline
 * and Recolour rework pixels already drawn.
 */
#include "art/shading.h"

#include <algorithm>
#include <cmath>

// Index 0 is the darkest (outline) and 4 the brightest (shine), matching the Ramp accessors; the
// base colour sits unchanged in the middle.
Ramp MakeRamp(Rgb base)
{
    Ramp r;
    r.c[0] = Darken(base, 0.72);
    r.c[1] = Darken(base, 0.35);
    r.c[2] = base;
    r.c[3] = Lighten(base, 0.35);
    r.c[4] = Lighten(base, 0.75);
    return r;
}

const Ramp &TeamRamp(int team)
{
    static const Ramp ramps[TEAM_COUNT] = {
        MakeRamp(Rgb(220, 40, 40)),  // red
        MakeRamp(Rgb(40, 176, 56)),  // green
        MakeRamp(Rgb(240, 200, 32)), // yellow
        MakeRamp(Rgb(48, 96, 232)),  // blue
    };
    // Wraps any team number, negative ones included, into 0..3: team -1 gives (-1 + 4) % 4 = 3,
    // and team 5 gives 1.
    return ramps[((team % TEAM_COUNT) + TEAM_COUNT) % TEAM_COUNT];
}

double BayerThreshold(int x, int y)
{
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // x & 3 and y & 3 repeat the 4 x 4 pattern; the half-step offset gives thresholds from 0.5/16
    // to 15.5/16, so no threshold is exactly 0 or 1.
    return (bayer[y & 3][x & 3] + 0.5) / 16.0;
}

Rgb Dither(Rgb a, Rgb b, double t, int x, int y) { return t > BayerThreshold(x, y) ? b : a; }

void GradientV(Canvas &c, int x, int y, int w, int h, const std::vector<Rgb> &stops, int bands)
{
    if (stops.empty() || h <= 0)
        return;
    const int steps = bands > 0 ? bands : 4; // solid tones per colour step
    const int last = static_cast<int>(stops.size()) - 1;
    for (int j = 0; j < h; j++) {
        // t is the row's position measured in stops: with h = 9 and three stops (last = 2), row 3
        // gives t = 0.75, so i = 0 and f = 0.75.
        const double t = last == 0 ? 0.0 : static_cast<double>(j) / std::max(1, h - 1) * last;
        // Clamping i to last - 1 keeps stops[i + 1] valid on the bottom row, where t equals last;
        // with a single stop i stays 0 and b is a.
        const int i = std::min(static_cast<int>(t), std::max(0, last - 1));
        const double f = last == 0 ? 0.0 : t - i;
        const Rgb a = stops[i];
        const Rgb b = last == 0 ? a : stops[i + 1];
        // q counts bands inside the step; ca and cb are two neighbouring solid tones, and the
        // fractional part of q sets how many pixels take cb. In the example above, q = 3 with 4
        // bands gives lo = 0.75 and fraction 0, so the row is solid ca; the bottom row gives lo =
        // hi = 1 and is exactly the last stop.
        const double q = f * steps;
        const double lo = std::floor(q) / steps, hi = std::min(1.0, lo + 1.0 / steps);
        const Rgb ca = Mix(a, b, lo), cb = Mix(a, b, hi);
        for (int k = 0; k < w; k++)
            c.set(x + k, y + j, Dither(ca, cb, q - std::floor(q), x + k, y + j));
    }
}

// Non-positive w or h set nothing; pixels outside the mask are dropped by set.
Mask &Mask::rect(int x, int y, int w, int h, bool on)
{
    for (int j = y; j < y + h; j++)
        for (int i = x; i < x + w; i++)
            set(i, j, on);
    return *this;
}

// The radii are widened by half a pixel so the end pixels of each axis pass the test; rx = ry = 0
// sets just the centre pixel. The shape always spans at most 2rx + 1 by 2ry + 1.
Mask &Mask::ellipse(int cx, int cy, int rx, int ry, bool on)
{
    for (int y = -ry; y <= ry; y++)
        for (int x = -rx; x <= rx; x++) {
            const double nx = x / (rx + 0.5), ny = y / (ry + 0.5);
            if (nx * nx + ny * ny <= 1.0)
                set(cx + x, cy + y, on);
        }
    return *this;
}

Mask &Mask::oval(int x, int y, int w, int h, bool on)
{
    // Tests each pixel centre against the ellipse inscribed in the box, so a 4 x 4 box gives a
    // shape centred between pixels.
    const double cx = x + w / 2.0, cy = y + h / 2.0;
    for (int j = y; j < y + h; j++)
        for (int i = x; i < x + w; i++) {
            const double nx = (i + 0.5 - cx) / (w / 2.0), ny = (j + 0.5 - cy) / (h / 2.0);
            if (nx * nx + ny * ny <= 1.0)
                set(i, j, on);
        }
    return *this;
}

Mask &Mask::roundRect(int x, int y, int w, int h, int radius, bool on)
{
    for (int j = y; j < y + h; j++)
        for (int i = x; i < x + w; i++) {
            // dx and dy are how far the pixel lies beyond the inner rectangle that stops radius
            // pixels short of each side, so only corner regions get both non-zero. The extra
            // radius / 2 keeps the curve fuller: with radius 4 the very corner (dx = dy = 4, 32 >
            // 18) is left off, while (3, 2) gives 13 and is kept.
            const int dx = std::max({x + radius - i, i - (x + w - 1 - radius), 0});
            const int dy = std::max({y + radius - j, j - (y + h - 1 - radius), 0});
            if (dx * dx + dy * dy <= radius * radius + radius / 2)
                set(i, j, on);
        }
    return *this;
}

Mask &Mask::polygon(const std::vector<std::pair<int, int>> &pts, bool on)
{
    if (pts.size() < 3)
        return *this;
    int minY = pts[0].second, maxY = pts[0].second;
    for (const auto &p : pts) {
        minY = std::min(minY, p.second);
        maxY = std::max(maxY, p.second);
    }
    for (int y = minY; y <= maxY; y++) {
        // Scanlines sample pixel centres. An edge counts only when sy lies in the half-open range
        // from its smaller y up to its larger y, so a vertex shared by two edges is counted once,
        // and horizontal edges, which would divide by zero, never qualify.
        const double sy = y + 0.5;
        std::vector<double> xs;
        for (size_t i = 0; i < pts.size(); i++) {
            const auto &a = pts[i];
            const auto &b = pts[(i + 1) % pts.size()];
            if ((a.second <= sy && b.second > sy) || (b.second <= sy && a.second > sy))
                xs.push_back(a.first + (sy - a.second) * (b.first - a.first) / double(b.second - a.second));
        }
        std::sort(xs.begin(), xs.end());
        // Crossings pair up into spans; a pixel is filled when its centre x + 0.5 falls in [left,
        // right), and an unpaired last crossing is ignored.
        for (size_t i = 0; i + 1 < xs.size(); i += 2)
            for (int x = static_cast<int>(std::ceil(xs[i] - 0.5)); x < static_cast<int>(std::ceil(xs[i + 1] - 0.5)); x++)
                set(x, y, on);
    }
    return *this;
}

Mask &Mask::thickLine(int x0, int y0, int x1, int y1, int thickness, bool on)
{
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    // One square stamp per step along the longer axis. The square starts r pixels left of and
    // above the point, so odd thicknesses centre on the line (3 covers x - 1..x + 1) and even ones
    // reach one pixel further left and up (4 covers x - 2..x + 1).
    const int r = thickness / 2;
    for (int s = 0; s <= steps; s++) {
        const double t = steps ? double(s) / steps : 0.0;
        const int x = static_cast<int>(std::lround(x0 + (x1 - x0) * t));
        const int y = static_cast<int>(std::lround(y0 + (y1 - y0) * t));
        rect(x - r, y - r, thickness, thickness, on);
    }
    return *this;
}

void Paint(Canvas &c, const Mask &m, const Ramp &ramp, const PaintStyle &st)
{
    // An empty mask keeps minX at its large start value and maxX at -1.
    if (m.maxX() < m.minX())
        return;
    // The scan box grows by one pixel on each side so outline pixels just outside the shape are
    // reached.
    const int x0 = m.minX() - 1, x1 = m.maxX() + 1, y0 = m.minY() - 1, y1 = m.maxY() + 1;
    if (st.outline)
        for (int y = y0; y <= y1; y++)
            for (int x = x0; x <= x1; x++) {
                if (m.get(x, y))
                    continue;
                // Outline goes only on unset pixels touching the shape side-on, so diagonal
                // neighbours get none; ox and oy move where pixels land on the canvas, not which
                // mask pixels are read.
                if (m.get(x - 1, y) || m.get(x + 1, y) || m.get(x, y - 1) || m.get(x, y + 1))
                    c.set(x + st.ox, y + st.oy, ramp.outline());
            }
    for (int y = y0; y <= y1; y++)
        for (int x = x0; x <= x1; x++) {
            if (!m.get(x, y))
                continue;
            Rgb col = ramp.base();
            if (st.shade) {
                const bool edgeBR = !m.get(x + 1, y) || !m.get(x, y + 1);
                const bool edgeTL = !m.get(x - 1, y) || !m.get(x, y - 1);
                const bool nearBR = !m.get(x + 2, y) || !m.get(x, y + 2) || !m.get(x + 1, y + 1);
                // Bottom-right edges win over top-left ones, so a part one pixel thick is
                // shadowed; the checkerboard, used only with dither on, falls just inside the
                // bottom-right rim and turns half of those pixels to shadow.
                if (edgeBR)
                    col = ramp.shadow();
                else if (edgeTL)
                    col = ramp.light();
                else if (nearBR && st.dither)
                    col = ((x + y) & 1) ? ramp.shadow() : ramp.base();
            }
            c.set(x + st.ox, y + st.oy, col);
        }
    if (st.shine) {
        // The highlight is a 2 x 2 spot a quarter of the way into the box; only its pixels inside
        // the mask are painted.
        const int sx = m.minX() + (m.maxX() - m.minX()) / 4 + 1, sy = m.minY() + (m.maxY() - m.minY()) / 4 + 1;
        for (int j = 0; j < 2; j++)
            for (int i = 0; i < 2; i++)
                if (m.get(sx + i, sy + j))
                    c.set(sx + i + st.ox, sy + j + st.oy, ramp.shine());
    }
}

void Ball(Canvas &c, int cx, int cy, int rx, int ry, const Ramp &ramp, bool outline)
{
    // The outline is a filled ellipse one pixel larger, drawn first so the shaded body is painted
    // over it.
    if (outline) {
        c.fillEllipse(cx, cy, rx + 1, ry + 1, ramp.outline());
    }
    for (int y = -ry; y <= ry; y++)
        for (int x = -rx; x <= rx; x++) {
            const double nx = x / (rx + 0.5), ny = y / (ry + 0.5);
            const double d = nx * nx + ny * ny;
            if (d > 1.0)
                continue;
            const double nz = std::sqrt(std::max(0.0, 1.0 - d));
            // light from the upper left and a little from the front
            const double l = (-nx * 0.55 - ny * 0.6 + nz * 0.6);
            Rgb col;
            // The dither factors are scaled past 1 so each band reaches its upper colour before
            // its top threshold: at the centre l = 0.6 gives t = 0.15 / 0.33 * 1.6 ≈ 0.73, where
            // 12 of every 16 threshold cells choose light.
            if (l > 0.78)
                col = ramp.shine();
            else if (l > 0.45)
                col = Dither(ramp.base(), ramp.light(), (l - 0.45) / 0.33 * 1.6, cx + x, cy + y);
            else if (l > 0.05)
                col = Dither(ramp.shadow(), ramp.base(), (l - 0.05) / 0.4 * 1.5, cx + x, cy + y);
            else
                col = ramp.shadow();
            c.set(cx + x, cy + y, col);
        }
}

void Bevel(Canvas &c, int x, int y, int w, int h, const Ramp &ramp, int depth, bool outline)
{
    // o insets everything by the one-pixel frame when an outline is drawn.
    int o = 0;
    if (outline) {
        c.frameRect(x, y, w, h, ramp.outline());
        o = 1;
    }
    c.fillRect(x + o, y + o, w - 2 * o, h - 2 * o, ramp.base());
    // Each depth step draws one ring; the shadow row and column come after the light ones, so the
    // bottom-left and top-right corners of every ring end up shadowed.
    for (int d = 0; d < depth; d++) {
        c.fillRect(x + o + d, y + o + d, w - 2 * o - 2 * d, 1, ramp.light());
        c.fillRect(x + o + d, y + o + d, 1, h - 2 * o - 2 * d, ramp.light());
        c.fillRect(x + o + d, y + h - o - 1 - d, w - 2 * o - 2 * d, 1, ramp.shadow());
        c.fillRect(x + w - o - 1 - d, y + o + d, 1, h - 2 * o - 2 * d, ramp.shadow());
    }
    // A single shine pixel marks the top-left corner, set after the rings so it stays visible.
    c.set(x + o, y + o, ramp.shine());
}

void AutoOutline(Canvas &c, int x, int y, int w, int h, Rgb col)
{
    // Solidity is recorded before any pixel changes, so new outline pixels never count as solid
    // and the outline stays one pixel wide; pixels outside the rectangle count as empty.
    std::vector<uint8_t> solid(static_cast<size_t>(w) * h);
    for (int j = 0; j < h; j++)
        for (int i = 0; i < w; i++)
            solid[j * w + i] = !c.isKey(x + i, y + j);
    auto at = [&](int i, int j) { return i >= 0 && j >= 0 && i < w && j < h && solid[j * w + i]; };
    for (int j = 0; j < h; j++)
        for (int i = 0; i < w; i++)
            if (!at(i, j) && (at(i - 1, j) || at(i + 1, j) || at(i, j - 1) || at(i, j + 1)))
                c.set(x + i, y + j, col);
}

// Only exact colour matches change, and the inside check lets the rectangle overlap the canvas
// edge.
void Recolour(Canvas &c, int x, int y, int w, int h, Rgb from, Rgb to)
{
    for (int j = y; j < y + h; j++)
        for (int i = x; i < x + w; i++)
            if (c.inside(i, j) && c.get(i, j) == from)
                c.set(i, j, to);
}
