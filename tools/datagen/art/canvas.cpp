/*
 * Implements Canvas as a row-major buffer of three bytes per pixel. Every drawing routine goes
 * through set or fillRect, which clip to the picture, so shapes may run off the edges. Mix, Darken
 * and Lighten blend channel by channel and clamp the result. The transforms build new canvases,
 * key-filled by default, and copy pixels through get and set.
 */
#include "art/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
uint8_t Clamp8(double v)
{
    // Clamps and then rounds to the nearest value, so 255.6 gives 255 and -3 gives 0.
    return static_cast<uint8_t>(std::lround(std::min(255.0, std::max(0.0, v))));
}
} // namespace

Rgb Mix(Rgb a, Rgb b, double t)
{
    // Example: Mix((0,0,0), (200,100,50), 0.5) gives (100,50,25). A t outside 0..1 extrapolates,
    // and each channel is clamped.
    return Rgb(Clamp8(a.r + (b.r - a.r) * t), Clamp8(a.g + (b.g - a.g) * t), Clamp8(a.b + (b.b - a.b) * t));
}

Rgb Darken(Rgb c, double amount) { return Mix(c, Rgb(16, 12, 40), amount); }
Rgb Lighten(Rgb c, double amount) { return Mix(c, Rgb(255, 252, 236), amount); }

Canvas::Canvas(int width, int height, Rgb fillColour)
    : w_(width), h_(height), rgb_(static_cast<size_t>(width) * height * 3)
{
    fill(fillColour);
}

Rgb Canvas::get(int x, int y) const
{
    // Reading outside the picture gives the key colour rather than failing.
    if (!inside(x, y))
        return KEY_MAGENTA;
    const size_t i = (static_cast<size_t>(y) * w_ + x) * 3;
    return Rgb(rgb_[i], rgb_[i + 1], rgb_[i + 2]);
}

void Canvas::set(int x, int y, Rgb c)
{
    if (!inside(x, y))
        return;
    const size_t i = (static_cast<size_t>(y) * w_ + x) * 3;
    rgb_[i] = c.r;
    rgb_[i + 1] = c.g;
    rgb_[i + 2] = c.b;
}

void Canvas::fill(Rgb c) { fillRect(0, 0, w_, h_, c); }

void Canvas::fillRect(int x, int y, int w, int h, Rgb c)
{
    // Clips the rectangle to the picture, so a rectangle lying wholly outside, or with w or h of
    // zero or less, paints nothing.
    const int x0 = std::max(0, x), x1 = std::min(w_, x + w);
    for (int j = std::max(0, y); j < std::min(h_, y + h); j++) {
        uint8_t *p = rgb_.data() + (static_cast<size_t>(j) * w_ + x0) * 3;
        for (int i = x0; i < x1; i++, p += 3) {
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
        }
    }
}

// Paints the four edges as one-pixel strips, so corners are painted twice. With w or h of 1 the
// strips overlap into a solid line.
void Canvas::frameRect(int x, int y, int w, int h, Rgb c)
{
    fillRect(x, y, w, 1, c);
    fillRect(x, y + h - 1, w, 1, c);
    fillRect(x, y, 1, h, c);
    fillRect(x + w - 1, y, 1, h, c);
}

// Integer line stepping with both end points drawn. err decides whether each step moves in x, in y
// or in both. From (0,0) to (3,1) it paints (0,0), (1,0), (2,1), (3,1).
void Canvas::line(int x0, int y0, int x1, int y1, Rgb c)
{
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    while (true) {
        set(x0, y0, c);
        if (x0 == x1 && y0 == y1)
            break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void Canvas::fillEllipse(int cx, int cy, int rx, int ry, Rgb c)
{
    for (int y = -ry; y <= ry; y++)
        for (int x = -rx; x <= rx; x++) {
            // Half a pixel is added to each radius so that the outermost pixels at ±rx and ±ry
            // pass the test. With rx = ry = 0 only the centre is painted.
            const double nx = (x) / (rx + 0.5), ny = (y) / (ry + 0.5);
            if (nx * nx + ny * ny <= 1.0)
                set(cx + x, cy + y, c);
        }
}

void Canvas::blend(int x, int y, Rgb c, double a)
{
    if (!inside(x, y) || a <= 0.0)
        return;
    // Blending onto key would mix magenta into the colour, so a key pixel is replaced outright.
    if (a >= 1.0 || isKey(x, y)) {
        set(x, y, c);
        return;
    }
    set(x, y, Mix(get(x, y), c, a));
}

void Canvas::blit(const Canvas &src, int dx, int dy, bool keyed)
{
    blitRegion(src, 0, 0, src.width(), src.height(), dx, dy, keyed);
}

void Canvas::blitRegion(const Canvas &src, int sx, int sy, int w, int h, int dx, int dy, bool keyed)
{
    for (int j = 0; j < h; j++)
        for (int i = 0; i < w; i++) {
            // Source pixels outside src are skipped, and destination pixels outside this picture
            // are dropped by set.
            if (!src.inside(sx + i, sy + j))
                continue;
            const Rgb c = src.get(sx + i, sy + j);
            if (keyed && c == KEY_MAGENTA)
                continue;
            set(dx + i, dy + j, c);
        }
}

Canvas Canvas::crop(int x, int y, int w, int h) const
{
    // Any part of the crop box outside this picture stays key in the result.
    Canvas out(w, h);
    out.blitRegion(*this, x, y, w, h, 0, 0, false);
    return out;
}

Canvas Canvas::mirrored() const
{
    Canvas out(w_, h_);
    for (int y = 0; y < h_; y++)
        for (int x = 0; x < w_; x++)
            out.set(w_ - 1 - x, y, get(x, y));
    return out;
}

Canvas Canvas::flippedV() const
{
    Canvas out(w_, h_);
    for (int y = 0; y < h_; y++)
        for (int x = 0; x < w_; x++)
            out.set(x, h_ - 1 - y, get(x, y));
    return out;
}

Canvas Canvas::scaled(int newW, int newH) const
{
    Canvas out(newW, newH);
    for (int y = 0; y < newH; y++)
        for (int x = 0; x < newW; x++)
            out.set(x, y, get(x * w_ / newW, y * h_ / newH));
    return out;
}

Canvas Canvas::shrunk(int factor) const
{
    Canvas out(w_ / factor, h_ / factor);
    for (int y = 0; y < out.height(); y++)
        for (int x = 0; x < out.width(); x++) {
            int keys = 0, n = 0, r = 0, g = 0, b = 0;
            for (int j = 0; j < factor; j++)
                for (int i = 0; i < factor; i++) {
                    const Rgb c = get(x * factor + i, y * factor + j);
                    if (c == KEY_MAGENTA) {
                        keys++;
                        continue;
                    }
                    r += c.r;
                    g += c.g;
                    b += c.b;
                    n++;
                }
            // With factor 2, three key pixels out of four give key, while two key and two coloured
            // give the average of the two coloured ones. Rows and columns left over when the size
            // is not a multiple of factor are dropped.
            if (keys * 2 > factor * factor || n == 0)
                out.set(x, y, KEY_MAGENTA);
            else
                out.set(x, y, Rgb(r / n, g / n, b / n));
        }
    return out;
}
