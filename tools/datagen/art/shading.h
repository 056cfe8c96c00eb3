#pragma once
// Colour ramps, ordered dithering and outlined, shaded shapes: the pieces a
// sprite is made of. Light always comes from the top left, so every object of
// the game reads the same way.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "art/canvas.h"

// Five steps of one material, from its outline to its highlight.
struct Ramp {
    std::array<Rgb, 5> c;
    Rgb outline() const { return c[0]; }
    Rgb shadow() const { return c[1]; }
    Rgb base() const { return c[2]; }
    Rgb light() const { return c[3]; }
    Rgb shine() const { return c[4]; }
};

Ramp MakeRamp(Rgb base);

// The four team colours (red, green, yellow, blue) as ramps.
const Ramp &TeamRamp(int team);
constexpr int TEAM_COUNT = 4;

// 4 x 4 ordered dither threshold in 0..1 for the pixel (x, y).
double BayerThreshold(int x, int y);
// Two colours mixed by a dither pattern: t = 0 all a, t = 1 all b.
Rgb Dither(Rgb a, Rgb b, double t, int x, int y);
// Vertical gradient through the given colours: bands solid tones per step
// (0 = 4), the seams between them dithered.
void GradientV(Canvas &c, int x, int y, int w, int h, const std::vector<Rgb> &stops, int bands = 0);

// A set of pixels that shapes are added to and then painted in one go, so that
// overlapping pieces share one outline and one shading.
class Mask {
public:
    Mask(int w, int h) : w_(w), h_(h), m_(static_cast<size_t>(w) * h, 0) {}
    bool get(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_ && m_[y * w_ + x]; }
    void set(int x, int y, bool on = true)
    {
        if (x < 0 || y < 0 || x >= w_ || y >= h_)
            return;
        m_[y * w_ + x] = on;
        if (on) { // painting only looks inside the box of what was ever set
            minX_ = x < minX_ ? x : minX_;
            minY_ = y < minY_ ? y : minY_;
            maxX_ = x > maxX_ ? x : maxX_;
            maxY_ = y > maxY_ ? y : maxY_;
        }
    }
    // Box of the pixels ever set (empty when maxX < minX).
    int minX() const { return minX_; }
    int minY() const { return minY_; }
    int maxX() const { return maxX_; }
    int maxY() const { return maxY_; }
    Mask &rect(int x, int y, int w, int h, bool on = true);
    Mask &ellipse(int cx, int cy, int rx, int ry, bool on = true);
    // Ellipse given by its bounding box (allows even sizes).
    Mask &oval(int x, int y, int w, int h, bool on = true);
    Mask &roundRect(int x, int y, int w, int h, int radius, bool on = true);
    Mask &polygon(const std::vector<std::pair<int, int>> &points, bool on = true);
    Mask &thickLine(int x0, int y0, int x1, int y1, int thickness, bool on = true);
    int width() const { return w_; }
    int height() const { return h_; }

private:
    int w_, h_;
    std::vector<uint8_t> m_;
    int minX_ = 1 << 30, minY_ = 1 << 30, maxX_ = -1, maxY_ = -1;
};

struct PaintStyle {
    bool outline = true;   // dark line around the shape
    bool shade = true;     // light top-left rim, dark bottom-right rim
    bool shine = false;    // a highlight spot near the top left
    bool dither = true;    // dithered band between base and shadow
    int ox = 0, oy = 0;    // offset added to the mask when painting
};

// Paints the mask with the ramp: outline around it, then the shaded body.
void Paint(Canvas &c, const Mask &m, const Ramp &ramp, const PaintStyle &style = PaintStyle());
// Paints a ball / ellipse with round shading.
void Ball(Canvas &c, int cx, int cy, int rx, int ry, const Ramp &ramp, bool outline = true);
// A bevelled square block face with outline.
void Bevel(Canvas &c, int x, int y, int w, int h, const Ramp &ramp, int depth = 2, bool outline = true);
// Adds an outline of colour col around every non-key pixel inside the rectangle.
void AutoOutline(Canvas &c, int x, int y, int w, int h, Rgb col);
// Replaces every pixel of colour from by to inside the rectangle.
void Recolour(Canvas &c, int x, int y, int w, int h, Rgb from, Rgb to);
