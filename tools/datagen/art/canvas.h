#pragma once
// An RGB picture in memory and the plain pixel operations every drawing
// builds on. Keyed sprites start filled with the colour key (magenta) and
// only what is drawn on them becomes visible in the game.

#include <cstdint>
#include <vector>

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    constexpr Rgb() = default;
    constexpr Rgb(int red, int green, int blue)
        : r(static_cast<uint8_t>(red)), g(static_cast<uint8_t>(green)), b(static_cast<uint8_t>(blue)) {}
    bool operator==(const Rgb &o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Rgb &o) const { return !(*this == o); }
};

constexpr Rgb KEY_MAGENTA(255, 0, 255);

// Linear blend: t = 0 gives a, t = 1 gives b.
Rgb Mix(Rgb a, Rgb b, double t);
Rgb Darken(Rgb c, double amount);  // towards a dark, slightly blue shadow
Rgb Lighten(Rgb c, double amount); // towards a warm white

class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height, Rgb fill = KEY_MAGENTA);

    int width() const { return w_; }
    int height() const { return h_; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }

    Rgb get(int x, int y) const;
    void set(int x, int y, Rgb c); // ignored outside the picture
    bool isKey(int x, int y) const { return get(x, y) == KEY_MAGENTA; }

    void fill(Rgb c);
    void fillRect(int x, int y, int w, int h, Rgb c);
    void frameRect(int x, int y, int w, int h, Rgb c);
    void line(int x0, int y0, int x1, int y1, Rgb c);
    void fillEllipse(int cx, int cy, int rx, int ry, Rgb c);
    // Blend c over the pixel with opacity a (0..1); key pixels are replaced.
    void blend(int x, int y, Rgb c, double a);

    // Copies src onto this picture; key pixels of src are skipped when keyed.
    void blit(const Canvas &src, int dx, int dy, bool keyed = true);
    void blitRegion(const Canvas &src, int sx, int sy, int w, int h, int dx, int dy, bool keyed = true);
    Canvas crop(int x, int y, int w, int h) const;
    Canvas mirrored() const;  // left-right
    Canvas flippedV() const;  // upside down
    Canvas scaled(int newW, int newH) const; // nearest neighbour
    // Box-filtered shrink by an integer factor; key pixels stay key when most of the box is key.
    Canvas shrunk(int factor) const;

    const std::vector<uint8_t> &bytes() const { return rgb_; } // row-major R, G, B

private:
    int w_ = 0, h_ = 0;
    std::vector<uint8_t> rgb_;
};
