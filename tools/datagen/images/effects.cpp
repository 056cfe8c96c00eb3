// Screen effects: clouds, ghosts, smoke puffs, explosions, sparkles, the
// spawn door and eggs, score digits, shades behind the score boxes, awards.

#include <cmath>
#include <string>

#include "art/art_registry.h"
#include "art/shading.h"
#include "art/text.h"
#include "images/items.h"

namespace {

const double PI = 3.14159265358979;
const Rgb INK(16, 16, 32);

// A puff of smoke that grows and thins over the frames of a strip.
void SmokeStrip(Canvas &c, Rgb colour)
{
    // Frames are square, each as wide as the strip is tall, so a 256 x 32 strip gives 8 frames;
    // integer division leaves any leftover width past the last whole frame unpainted.
    const int fh = c.height(), frames = c.width() / fh;
    for (int f = 0; f < frames; f++) {
        const int cx = f * fh + fh / 2, cy = fh / 2;
        // t runs from 0 on the first frame to 1 on the last; a strip only one frame wide gets t =
        // 0 rather than dividing by zero.
        const double t = frames > 1 ? double(f) / (frames - 1) : 0.0;
        // The radius grows from 22% to 42% of the frame height: for fh 32 it goes from 7 on the
        // first frame to 13 on the last. The floor of 2 keeps very small strips visible.
        const int r = std::max(2, static_cast<int>(fh * (0.22 + 0.2 * t)));
        // The mix weight toward white rises from 0.1 to 0.4 across the strip, so the puff pales as
        // it grows.
        const Ramp ramp = MakeRamp(Mix(colour, Rgb(255, 255, 255), 0.1 + 0.3 * t));
        // A fresh mask for each frame, so each Paint fills only this frame's puff and never
        // repaints earlier frames.
        Mask m(c.width(), c.height());
        for (int k = 0; k < 5; k++) {
            // Five lobes spaced evenly around the centre; adding t, in radians, turns the whole
            // cluster a little on each frame.
            const double a = k * 2 * PI / 5 + t;
            // Each lobe sits 0.6 r from the frame centre with radius r / 2 + 1, so neighbouring
            // lobes overlap into one cloud.
            m.ellipse(cx + static_cast<int>(r * 0.6 * std::cos(a)), cy + static_cast<int>(r * 0.6 * std::sin(a)), r / 2 + 1, r / 2 + 1);
        }
        // The cut-off rises from 0 at t = 0.6 to 0.6 at t = 1, and only pixels whose Bayer
        // threshold falls below it are cleared. The loop walks this frame's fh x fh square, offset
        // by f * fh.
        if (t > 0.6) // breaking up
            for (int j = 0; j < fh; j++)
                for (int i = 0; i < fh; i++)
                    if (BayerThreshold(i, j) < (t - 0.6) * 1.5)
                        m.set(f * fh + i, j, false);
        Paint(c, m, ramp, PaintStyle{true, true, false, false});
    }
}

void FlameStrip(Canvas &c, int frames, Rgb colour)
{
    // Unlike SmokeStrip, the frame width comes from the frame count passed in, not from the
    // height; burnup asks for 5 frames.
    const int fw = c.width() / frames, fh = c.height();
    for (int f = 0; f < frames; f++) {
        // The max keeps the divisor at 1 or more, so a one-frame strip gets t = 0.
        const double t = double(f) / std::max(1, frames - 1);
        Mask m(c.width(), c.height());
        const int cx = f * fw + fw / 2;
        // The flame shrinks from 90% to 40% of the strip height: for fh 32, h is 28 on the first
        // frame and 12 on the last.
        const int h = static_cast<int>(fh * (0.9 - 0.5 * t));
        m.oval(cx - fw / 3, fh - h / 2 - 2, fw * 2 / 3, h / 2);
        // The triangle's tip reaches fh - h and leans 2 px left on even frames and 2 px right on
        // odd ones, which makes the flame flicker.
        m.polygon({{cx - fw / 3, fh - h / 4}, {cx + (f % 2 ? 2 : -2), fh - h}, {cx + fw / 3, fh - h / 4}});
        Paint(c, m, MakeRamp(colour), PaintStyle{true, true, true, false});
    }
}

// Two frames of 192 x 128: the explosion objects cut the sheet in two and
// centre it on the blast (96, 64).
void Explosion(Canvas &c)
{
    // The frame width is fixed at 192 whatever the canvas width, so the centres land at (96, 64)
    // and (288, 64).
    const int fw = 192;
    for (int f = 0; f < 2; f++) {
        const int cx = f * fw + 96, cy = 64;
        // The second frame is the larger burst: r is 34, then 48.
        const int r = 34 + f * 14;
        Mask m(c.width(), c.height());
        // Twelve spikes 30 degrees apart; the second frame is turned by a further 0.3 radians.
        for (int k = 0; k < 12; k++) {
            const double a = k * PI / 6 + f * 0.3;
            // Even spikes use the full r, odd ones 60% of it, and each tip lies 14 px beyond rr:
            // with r 34 the two lengths are 34 and 20.
            const int rr = r * ((k % 2) ? 6 : 10) / 10;
            // Each spike is a four-point kite from the centre through two side points at plus and
            // minus 0.3 radians, with the tip in between.
            m.polygon({{cx, cy}, {cx + static_cast<int>(rr * std::cos(a - 0.3)), cy + static_cast<int>(rr * std::sin(a - 0.3))},
                       {cx + static_cast<int>((rr + 14) * std::cos(a)), cy + static_cast<int>((rr + 14) * std::sin(a))},
                       {cx + static_cast<int>(rr * std::cos(a + 0.3)), cy + static_cast<int>(rr * std::sin(a + 0.3))}});
        }
        // A core disc of three quarters of r fills the gaps between the spike roots.
        m.ellipse(cx, cy, r * 3 / 4, r * 3 / 4);
        Paint(c, m, MakeRamp(Rgb(240, 112, 32)), PaintStyle{true, true, false, false});
        // Layers go orange body, then a yellow ball of half the radius, then a small pale
        // highlight offset up and left by r / 6.
        Ball(c, cx, cy, r / 2, r / 2, MakeRamp(Rgb(255, 216, 80)), false);
        c.fillEllipse(cx - r / 6, cy - r / 6, r / 5, r / 5, Rgb(255, 255, 220));
    }
}

void Sparkles(Canvas &c, int frames, int rowY, Rgb colour, int seed)
{
    // Cells are 32 px square; rowY selects the strip row, so shinesparks fills two rows, at 0 and
    // 32.
    const int fs = 32;
    for (int f = 0; f < frames; f++) {
        // t = f / frames never reaches 1; the last frame gets (frames - 1) / frames.
        const double t = double(f) / frames;
        for (int k = 0; k < 3; k++) {
            // Three sparks 2.1 radians apart. seed shifts the starting angle so that strips with
            // different seeds do not match, and t * 2 turns them over the strip.
            const double a = k * 2.1 + seed + t * 2;
            // The distance from the cell centre grows with t and with k: on frame 0, spark 2 sits
            // 8 px out.
            const int rr = static_cast<int>(4 + 10 * t + k * 2);
            const int x = f * fs + 16 + static_cast<int>(rr * std::cos(a)), y = rowY + 16 + static_cast<int>(rr * std::sin(a));
            // The arm length cycles through 1, 2, 3 by f + k, so the three sparks twinkle out of
            // phase.
            const int s = (f + k) % 3 + 1;
            // Each spark is a plus sign with arms 2s + 1 long and a white centre set last.
            c.fillRect(x - s, y, 2 * s + 1, 1, colour);
            c.fillRect(x, y - s, 1, 2 * s + 1, colour);
            c.set(x, y, Rgb(255, 255, 255));
        }
    }
}

void Ghost(Canvas &c, Rgb body)
{
    const Ramp r = MakeRamp(body);
    // Two rows of two frames. The frames sit 33 px apart, and row 1 is row 0 mirrored.
    for (int row = 0; row < 2; row++)
        for (int f = 0; f < 2; f++) {
            // Each ghost is drawn on its own 32 x 32 canvas so it can be mirrored as a whole
            // before the blit.
            Canvas g(32, 32);
            Mask m(32, 32);
            // The oval gives the rounded head, and the rectangle carries the sides straight down
            // to the hem.
            m.oval(3, 2, 26, 22).rect(3, 13, 26, 12);
            for (int k = 0; k < 4; k++) // wavy hem
                m.oval(3 + k * 7 - (f ? 2 : 0), 21, 7, 8);
            Paint(g, m, r, PaintStyle{true, true, true, false});
            // The eyes and mouth sit right of centre; the mirrored row moves them to the left.
            g.fillRect(17, 9, 3, 5, INK);
            g.fillRect(23, 9, 3, 5, INK);
            g.fillRect(19, 17, 5, 2, INK);
            // arms
            Mask a(32, 32);
            // The arm sits at the left edge and rises one pixel on frame 1. It is painted with
            // Paint's default style.
            a.oval(0, 13 - f, 6, 5);
            Paint(g, a, r);
            c.blit(row ? g.mirrored() : g, f * 33, row * 32);
        }
}

void Cloud(Canvas &c)
{
    // Every shape is scaled from the canvas size, so cloud1 and cloud2 share this function and
    // differ only in the size each is given.
    const int w = c.width(), h = c.height();
    Mask m(w, h);
    // A wide base oval over the lower two thirds, plus two overlapping bumps rising from it, make
    // the outline.
    m.oval(2, h / 3, w - 4, h * 2 / 3 - 2);
    m.oval(w / 6, h / 8, w / 2, h * 2 / 3);
    m.oval(w / 2 - 4, 1, w / 2 - 4, h * 3 / 4);
    Paint(c, m, MakeRamp(Rgb(244, 248, 255)), PaintStyle{true, true, false, false});
}

// 16 x 16 digits, row 0 bright, row 16 dim (leading zeros).
void Digits(Canvas &c, int rows, Rgb bright, Rgb dim, int px)
{
    // rows is 1 for race and killsinrownumbers, so only the bright row is drawn and dim is never
    // read.
    for (int row = 0; row < rows; row++) {
        TextStyle st;
        st.pixelSize = px;
        // Row 0 shades from white to the bright colour; later rows shade from dim to a darker dim.
        st.top = row == 0 ? Rgb(255, 255, 255) : dim;
        st.bottom = row == 0 ? bright : Darken(dim, 0.2);
        st.outlineColour = INK;
        // Digit d is centred at x = d * 16 + 8 in its 16 px cell, one pixel below the top of its
        // row.
        for (int d = 0; d < 10; d++)
            TextRenderer::Instance().drawCentred(c, d * 16 + 8, row * 16 + 1, std::to_string(d), st);
    }
}

// 16 x 16 pixel digits that fill their cell (12 x 14 plus the outline), so
// numbers set in 16-pixel columns read as one word: the "1" has a foot as
// wide as the other digits. Row 0 bright, row 16 dim (leading zeros).
void BlockDigits(Canvas &c, Rgb bright, Rgb dim)
{
    // Each glyph is 6 x 7 with '#' marking ink; at scale 2 that becomes the 12 x 14 body the
    // comment above describes.
    static const char *const GLYPHS[10][7] = {
        {".####.", "##..##", "##..##", "##..##", "##..##", "##..##", ".####."},
        {"..##..", ".###..", "..##..", "..##..", "..##..", "..##..", "######"},
        {".####.", "##..##", "....##", "..###.", ".##...", "##....", "######"},
        {".####.", "##..##", "....##", "..###.", "....##", "##..##", ".####."},
        {"..###.", ".####.", "##.##.", "##.##.", "######", "...##.", "...##."},
        {"######", "##....", "#####.", "....##", "....##", "##..##", ".####."},
        {".####.", "##....", "#####.", "##..##", "##..##", "##..##", ".####."},
        {"######", "....##", "...##.", "..##..", "..##..", "..##..", "..##.."},
        {".####.", "##..##", "##..##", ".####.", "##..##", "##..##", ".####."},
        {".####.", "##..##", "##..##", ".#####", "....##", "....##", ".####."}};
    // LEFT 2 centres the 12 px body in its 16 px cell. TOP 1 plus 14 body rows leaves the cell's
    // last row free for the outline below.
    constexpr int CELL = 16, SCALE = 2, LEFT = 2, TOP = 1, ROWS = 7, COLS = 6;
    for (int row = 0; row < 2; row++) {
        // The dim row's top is lightened by 0.15 and its bottom darkened by 0.2, so even the dim
        // digits keep a gradient.
        const Rgb top = row == 0 ? Rgb(255, 255, 255) : Lighten(dim, 0.15);
        const Rgb bottom = row == 0 ? bright : Darken(dim, 0.2);
        for (int d = 0; d < 10; d++) {
            const int x0 = d * CELL + LEFT, y0 = row * CELL + TOP;
            for (int gy = 0; gy < ROWS; gy++)
                for (int gx = 0; gx < COLS; gx++) {
                    if (GLYPHS[d][gy][gx] != '#')
                        continue;
                    // Each glyph row becomes two pixel rows, each coloured on its own, so the
                    // gradient steps once per pixel row rather than per glyph row.
                    for (int sy = 0; sy < SCALE; sy++) {
                        const int py = gy * SCALE + sy;
                        // py runs from 0 to 13 and is divided by 13, so the top pixel row gets
                        // exactly top and the bottom one exactly bottom.
                        const Rgb colour = Mix(top, bottom, py / double(ROWS * SCALE - 1));
                        c.fillRect(x0 + gx * SCALE, y0 + py, SCALE, 1, colour);
                    }
                }
            // The outline is traced over the finished cell, so it must come after the glyph is
            // filled.
            AutoOutline(c, d * CELL, row * CELL, CELL, CELL, INK);
        }
    }
}

void Shade(Canvas &c)
{
    Mask m(c.width(), c.height());
    // The rounded rectangle fills the whole canvas, so the four shade registrations reuse this
    // function at whatever size each is given.
    m.roundRect(0, 0, c.width(), c.height(), 6);
    Paint(c, m, MakeRamp(Rgb(8, 8, 24)), PaintStyle{false, false, false, false});
}

void SpawnEggs(Canvas &c)
{
    // frame 0 hatched open, frame 9 a whole egg; a row per colour
    for (int colour = 0; colour < 4; colour++)
        for (int f = 0; f < 10; f++) {
            const int x = f * 32, y = colour * 32;
            const Ramp shell = MakeRamp(Rgb(248, 244, 232));
            Mask m(c.width(), c.height());
            // The egg is a 20 x 27 oval inset in its 32 px cell; every frame and colour starts
            // from the same shell.
            m.oval(x + 6, y + 3, 20, 27);
            // On frames 0 to 2 a band 10, 8 and then 6 px tall is cleared from the top, so frame 0
            // is the most open.
            if (f < 3) // top broken off
                m.rect(x + 6, y + 3, 20, 10 - f * 2, false);
            Paint(c, m, shell, PaintStyle{true, true, true, false});
            const Ramp spot = TeamRamp(colour);
            // Three team-coloured spots at x offsets 11, 16 and 21; the middle one sits 6 px
            // higher, giving a zigzag.
            for (int k = 0; k < 3; k++)
                c.fillEllipse(x + 11 + k * 5, y + 19 - (k % 2) * 6, 2, 2, spot.base());
            // The crack is 12 px long on frame 0 and 2 px on frame 5, so it shrinks toward the
            // whole egg. Its end drops 3 px on odd frames.
            if (f < 6) // cracks spreading
                c.line(x + 9, y + 14, x + 9 + (6 - f) * 2, y + 11 + (f % 2) * 3, shell.outline());
        }
}

void SpawnDoor(Canvas &c, int colour)
{
    const Ramp r = TeamRamp(colour);
    // frame 0: the door's back (dark frame), frames 1..9: the leaf swinging open
    Bevel(c, 0, 0, 32, 32, MakeRamp(Rgb(64, 56, 72)), 2);
    c.fillRect(4, 4, 24, 28, Rgb(16, 12, 24));
    for (int f = 1; f < 10; f++) {
        // The leaf narrows by 3 px per frame, from 28 on frame 1 to 4 on frame 9; the max keeps it
        // at least 2 wide.
        const int w = std::max(2, 28 - (f - 1) * 3);
        Bevel(c, f * 32 + 2, 2, w, 30, r, 1);
        // The knob, 6 px in from the leaf's right edge, is drawn only while the leaf is wider than
        // 10 px: frames 1 to 6, with widths 28 down to 13.
        if (w > 10)
            Ball(c, f * 32 + 2 + w - 6, 18, 2, 2, MakeRamp(Rgb(248, 208, 64)), false);
    }
}

void Warplock(Canvas &c)
{
    Mask shackle(32, 32);
    // The outer oval minus the inner oval and a lower band leaves only the arch; the next line
    // adds the two legs that reach into the body.
    shackle.oval(8, 2, 16, 18).oval(12, 6, 8, 12, false).rect(8, 12, 16, 8, false);
    shackle.rect(8, 10, 4, 6).rect(20, 10, 4, 6);
    // The shackle is painted before the body, so the body covers the ends of its legs.
    Paint(c, shackle, MakeRamp(Rgb(176, 180, 196)));
    Mask body(32, 32);
    body.roundRect(5, 14, 22, 16, 3);
    Paint(c, body, MakeRamp(Rgb(232, 184, 48)), PaintStyle{true, true, true, false});
    // A dot over a short bar forms the keyhole.
    c.fillEllipse(16, 20, 2, 2, INK);
    c.fillRect(15, 21, 2, 5, INK);
}

void Crown(Canvas &c)
{
    Mask m(16, 12);
    // Three points rise between two dips at (4, 7) and (12, 7); the tallest point is at (8, 1).
    m.polygon({{1, 11}, {1, 3}, {4, 7}, {8, 1}, {12, 7}, {15, 3}, {15, 11}});
    Paint(c, m, MakeRamp(Rgb(248, 200, 48)), PaintStyle{false, true, true, false});
    // The outline is traced after the fill, and the jewel pixel is set after the outline so the
    // outline does not cover it.
    AutoOutline(c, 0, 0, 16, 12, Rgb(96, 56, 8));
    c.set(8, 7, Rgb(232, 48, 64));
}

void Cape(Canvas &c)
{
    // Rows: 0 flowing (four frames), 64 blown up while falling (three), 96 hanging (two).
    // The right half is worn facing right: shoulder at the right edge, cloth behind to the left.
    const Ramp r = MakeRamp(Rgb(216, 40, 56));
    // Each cell is drawn facing right on its own canvas, blitted into the right half at x 128 + f
    // * 32, and blitted mirrored into the left half at f * 32.
    auto cell = [&](int row, int f) {
        Canvas g(32, 32);
        Mask m(32, 32);
        // w alternates between 0 and 1 from frame to frame and nudges a few points, so the cloth
        // wobbles.
        const int w = f % 2;
        if (row == 0)
            m.polygon({{30, 8}, {31, 14}, {20, 24 + w * 2}, {4, 22 - w * 3}, {1, 16 + w}, {10, 12}});
        else if (row == 64)
            m.polygon({{30, 26}, {31, 32}, {22, 28}, {8, 8 + f * 3}, {14, 4 + f * 2}, {24, 16}});
        else
            m.polygon({{27, 6}, {31, 8}, {30, 30}, {22 - w, 31}, {21, 14}});
        Paint(g, m, r, PaintStyle{true, true, true, false});
        // The right half starts at 128 because the widest row, the flowing one, has four 32 px
        // frames.
        c.blit(g, 128 + f * 32, row);
        c.blit(g.mirrored(), f * 32, row);
    };
    for (int f = 0; f < 4; f++)
        cell(0, f);
    for (int f = 0; f < 3; f++)
        cell(64, f);
    for (int f = 0; f < 2; f++)
        cell(96, f);
}

void ShellBounce(Canvas &c)
{
    for (int f = 0; f < 4; f++) {
        // Four bursts 42 px apart whose radius grows 6, 10, 14, 18.
        const int cx = f * 42 + 21, cy = 20, r = 6 + f * 4;
        for (int k = 0; k < 8; k++) {
            // Eight rays 45 degrees apart, each drawn from half the radius out to the full radius;
            // each frame turns them by another 0.2 radians.
            const double a = k * PI / 4 + f * 0.2;
            Mask m(c.width(), c.height());
            m.thickLine(cx + static_cast<int>(r * 0.5 * std::cos(a)), cy + static_cast<int>(r * 0.5 * std::sin(a)),
                        cx + static_cast<int>(r * std::cos(a)), cy + static_cast<int>(r * std::sin(a)), 2);
            Paint(c, m, MakeRamp(Rgb(255, 240, 128)), PaintStyle{true, false, false, false});
        }
    }
}

void AboveArrows(Canvas &c)
{
    for (int colour = 0; colour < 4; colour++) {
        Mask m(c.width(), c.height());
        const int x = colour * 32;
        // An upward arrow: tip at (16, 1), head 26 px wide at y 14, and a 10 px shaft down to y
        // 24.
        m.polygon({{x + 16, 1}, {x + 29, 14}, {x + 21, 14}, {x + 21, 24}, {x + 11, 24}, {x + 11, 14}, {x + 3, 14}});
        Paint(c, m, TeamRamp(colour), PaintStyle{true, true, true, false});
    }
}

// Award icons 16 x 16: a streak medal per kill count.
void AwardIcons(Canvas &c, int count)
{
    for (int i = 0; i < count; i++) {
        const int x = i * 16;
        // Each channel is 80 plus a different multiple of i taken mod 176, so it stays within
        // 80..255; icon 1 gets (147, 211, 109).
        const Rgb col(80 + (i * 67) % 176, 80 + (i * 131) % 176, 80 + (i * 29) % 176);
        Mask m(c.width(), c.height());
        // The shape cycles by i % 3: circle, diamond, five-point star.
        switch (i % 3) {
        case 0: m.oval(x + 2, 2, 12, 12); break;
        case 1: m.polygon({{x + 8, 1}, {x + 15, 8}, {x + 8, 15}, {x + 1, 8}}); break;
        default: {
            std::vector<std::pair<int, int>> pts;
            for (int k = 0; k < 10; k++) {
                // The ten points start at the top and alternate between radius 7.5 and 3.2, 36
                // degrees apart. Rounding with lround keeps the two sides alike.
                const double a = -PI / 2 + k * PI / 5;
                const double r = k % 2 ? 3.2 : 7.5;
                pts.push_back({x + 8 + static_cast<int>(std::lround(r * std::cos(a))), 8 + static_cast<int>(std::lround(r * std::sin(a)))});
            }
            m.polygon(pts);
        }
        }
        Paint(c, m, MakeRamp(col), PaintStyle{true, true, true, false});
    }
}

// Soul icons (16 x 16): 0..3 the victims' team colours, then the enemies
// (4 walker, 5 missile, 6 fish, 7 green shell, 8 anything else, 9 red shell)
// and the ring icons of the spring (10) and the spike (11).
void Souls(Canvas &c)
{
    for (int team = 0; team < 4; team++) { // a soul: a small flame-shaped wisp
        Mask m(c.width(), c.height());
        // A 10 px round body with a triangle pointing up to y 0; the two INK pixels at x 7 and x
        // 10 of each cell are its eyes.
        m.oval(team * 16 + 3, 5, 10, 10).polygon({{team * 16 + 4, 9}, {team * 16 + 8, 0}, {team * 16 + 12, 9}});
        Paint(c, m, MakeRamp(Lighten(TeamRamp(team).base(), 0.3)), PaintStyle{true, true, true, false});
        c.set(team * 16 + 7, 9, INK);
        c.set(team * 16 + 10, 9, INK);
    }
    // Cell 4 starts at x 64: a brown ball centred at 72 with eyes at 69 and 74.
    Ball(c, 64 + 8, 9, 6, 5, MakeRamp(Rgb(168, 104, 56)));
    c.set(69, 8, INK);
    c.set(74, 8, INK);
    Mask bolt(c.width(), c.height());
    // Cell 5, at 80: a rectangle ending in a rounded oval nose.
    bolt.rect(82, 4, 7, 8).oval(84, 4, 10, 8);
    Paint(c, bolt, MakeRamp(Rgb(56, 56, 72)));
    Mask fish(c.width(), c.height());
    // Cell 6, at 96: an oval body with a triangular tail on its left.
    fish.oval(99, 4, 12, 8).polygon({{96, 3}, {100, 8}, {96, 13}});
    Paint(c, fish, MakeRamp(Rgb(232, 88, 64)));
    for (int k : {7, 9}) {
        Canvas shell(32, 32);
        // The shell is drawn at 32 x 32 and halved into its 16 px cell; cell 7 passes 0 and cell 9
        // passes 1 as the fourth argument.
        DrawShell(shell, 0, 0, k == 7 ? 0 : 1, 0);
        c.blit(shell.shrunk(2), k * 16, 0);
    }
    Ball(c, 128 + 8, 8, 5, 5, MakeRamp(Rgb(200, 200, 216)));
    Mask s(c.width(), c.height());
    // Cell 10, at 160: three stacked flat ovals.
    for (int k = 0; k < 3; k++)
        s.oval(161, 3 + k * 4, 14, 4);
    Paint(c, s, MakeRamp(Rgb(216, 216, 232)));
    Ball(c, 184, 8, 4, 4, MakeRamp(Rgb(96, 96, 112)));
    for (int k = 0; k < 4; k++) {
        const double ang = k * PI / 2 + PI / 4;
        c.line(184, 8, 184 + static_cast<int>(std::lround(7 * std::cos(ang))), 8 + static_cast<int>(std::lround(7 * std::sin(ang))), Rgb(224, 224, 240));
    }
}

void SoulSpawn(Canvas &c)
{
    for (int f = 0; f < 7; f++) {
        // The ring's outer radius grows 3, 5, ..., 15 over the seven frames, and the inner radius
        // is always 3 less, so the width stays 3 px.
        const int r = 3 + f * 2;
        Mask m(c.width(), c.height());
        m.ellipse(f * 32 + 16, 16, r, r).ellipse(f * 32 + 16, 16, std::max(0, r - 3), std::max(0, r - 3), false);
        Paint(c, m, MakeRamp(Rgb(200, 220, 255)), PaintStyle{true, false, false, false});
    }
}

void BonusStars(Canvas &c)
{
    for (int row = 0; row < 4; row++)
        for (int f = 0; f < 4; f++) {
            Canvas big(32, 32);
            // Each star is drawn at 32 x 32 and halved into a 16 px cell: one row per team colour,
            // one column per frame.
            DrawStar(big, 0, 0, TeamRamp(row).base(), f, false);
            c.blit(big.shrunk(2), f * 16, row * 16);
        }
}

void ExtraLife(Canvas &c)
{
    // a 38 x 16 label per team colour (column) and number of lives (row: 1, 2, 3, 5)
    const char *labels[4] = {"1UP", "2UP", "3UP", "5UP"};
    for (int row = 0; row < 4; row++)
        for (int colour = 0; colour < 4; colour++) {
            TextStyle st;
            st.pixelSize = 11;
            st.top = Rgb(255, 255, 255);
            st.bottom = TeamRamp(colour).light();
            st.outlineColour = INK;
            // The cells are 38 px wide, so each label is centred at colour * 38 + 19, one pixel
            // below the top of its row.
            TextRenderer::Instance().drawCentred(c, colour * 38 + 19, row * 16 + 1, labels[row], st);
        }
}

void FlagOrTag(Canvas &c, bool base)
{
    for (int colour = 0; colour < 4; colour++) {
        const int x = colour * 48;
        Mask m(c.width(), c.height());
        if (base)
            m.roundRect(x + 2, 2, 44, 44, 10).roundRect(x + 9, 9, 30, 30, 6, false);
        else
            m.oval(x + 2, 2, 44, 44).oval(x + 7, 7, 34, 34, false);
        Paint(c, m, TeamRamp(colour), PaintStyle{true, true, true, false});
    }
}

// The bonus wheel's selector: two 64 x 64 frames side by side, each a ring
// around the 32 x 32 item icon (which sits at (16, 18) in the frame). The
// second frame is lit, so the selector twinkles as it alternates.
void Selector(Canvas &c)
{
    for (int f = 0; f < 2; f++) {
        const int x = f * 64;
        const Ramp r = MakeRamp(f ? Rgb(255, 236, 120) : Rgb(240, 176, 40));
        Mask ring(c.width(), c.height());
        // The ring spans x + 11..53 and y 13..55 outside, and x + 15..49 and y 17..51 inside. The
        // 32 px icon at (16, 18) covers 16..48 and 18..50, so it fits inside with a 1 px margin.
        ring.roundRect(x + 11, 13, 42, 42, 9).roundRect(x + 15, 17, 34, 34, 6, false);
        Paint(c, ring, r, PaintStyle{true, true, false, false});
        // small studs at the four corners
        for (int k = 0; k < 4; k++) {
            // k % 2 picks the left or right column (14 or 49) and k / 2 picks the top or bottom
            // row (16 or 51).
            const int cx = x + (k % 2 ? 49 : 14), cy = k / 2 ? 51 : 16;
            c.fillRect(cx, cy, 2, 2, f ? Rgb(255, 255, 255) : r.shine());
        }
        if (f) // sparkles on the lit frame
            for (int k = 0; k < 2; k++) {
                // The two sparkles sit outside the ring, at the top right (55, 10) and the bottom
                // left (8, 56).
                const int cx = x + (k ? 55 : 8), cy = k ? 10 : 56;
                c.fillRect(cx - 2, cy, 5, 1, Rgb(255, 255, 255));
                c.fillRect(cx, cy - 2, 1, 5, Rgb(255, 255, 255));
            }
    }
}

// Each registration pairs an image path with the function that draws it; the paths that share
// Cloud or Shade differ only by name here.
ArtRegistration cloud1("eyecandy/cloud1.png", Cloud);
ArtRegistration cloud2("eyecandy/cloud2.png", Cloud);
ArtRegistration ghost1("eyecandy/ghost1.png", [](Canvas &c) { Ghost(c, Rgb(236, 236, 248)); });
ArtRegistration ghost2("eyecandy/ghost2.png", [](Canvas &c) { Ghost(c, Rgb(200, 176, 248)); });
ArtRegistration ghost3("eyecandy/ghost3.png", [](Canvas &c) { Ghost(c, Rgb(168, 232, 200)); });
ArtRegistration shade1("eyecandy/shade1.png", Shade);
ArtRegistration shade2("eyecandy/shade2.png", Shade);
ArtRegistration shade3("eyecandy/shade3.png", Shade);
ArtRegistration timershade("eyecandy/timershade.png", Shade);
ArtRegistration spawneggs("eyecandy/spawneggs.png", SpawnEggs);
// The score font uses the block digits; race uses the text renderer with one row, so its black dim
// colour is never read.
ArtRegistration score("fonts/score.png", [](Canvas &c) { BlockDigits(c, Rgb(255, 216, 64), Rgb(120, 120, 136)); });
ArtRegistration race("fonts/race.png", [](Canvas &c) { Digits(c, 1, Rgb(120, 232, 255), Rgb(0, 0, 0), 14); });
ArtRegistration crown("eyecandy/crown.png", Crown);
ArtRegistration cape("eyecandy/cape.png", Cape);
ArtRegistration warplock("eyecandy/warplock.png", Warplock);
ArtRegistration coinsparks("eyecandy/coinsparks.png", [](Canvas &c) { Sparkles(c, 7, 0, Rgb(255, 240, 128), 1); });
// Two rows of 15 frames with different seeds and colours, so the two strips do not match.
ArtRegistration shinesparks("eyecandy/shinesparks.png", [](Canvas &c) {
    Sparkles(c, 15, 0, Rgb(255, 255, 200), 2);
    Sparkles(c, 15, 32, Rgb(200, 232, 255), 3);
});
ArtRegistration shellbounce("eyecandy/shellbounce.png", ShellBounce);
ArtRegistration fireballexplosion("eyecandy/fireballexplosion.png", [](Canvas &c) { SmokeStrip(c, Rgb(232, 232, 240)); });
ArtRegistration frictionsmoke("eyecandy/frictionsmoke.png", [](Canvas &c) { SmokeStrip(c, Rgb(216, 208, 200)); });
ArtRegistration fusekinsmoke("eyecandy/fusekinsmoke.png", [](Canvas &c) { SmokeStrip(c, Rgb(96, 96, 104)); });
ArtRegistration explosion("eyecandy/explosion.png", Explosion);
ArtRegistration burnup("eyecandy/burnup.png", [](Canvas &c) { FlameStrip(c, 5, Rgb(248, 120, 32)); });
ArtRegistration bonus("eyecandy/bonus.png", BonusStars);
ArtRegistration extralife("eyecandy/extralife.png", ExtraLife);
ArtRegistration killsinrow("awards/killsinrow.png", [](Canvas &c) { AwardIcons(c, 15); });
ArtRegistration souls("awards/souls.png", Souls);
ArtRegistration soulspawn("awards/soulspawn.png", SoulSpawn);
ArtRegistration flagbases("modeobjects/flagbases.png", [](Canvas &c) { FlagOrTag(c, true); });
ArtRegistration ownedtags("modeobjects/ownedtags.png", [](Canvas &c) { FlagOrTag(c, false); });
ArtRegistration award("awards/award.png", Selector);
ArtRegistration abovearrows("eyecandy/abovearrows.png", AboveArrows);

// Builds four sets of team-coloured registrations in a loop, with file names numbered 1 to 4. The
// vector is static so the registrations outlive the constructor, which runs when numbered is
// initialised. Each lambda captures i by value, so each keeps its own team index.
struct Numbered {
    Numbered()
    {
        static std::vector<ArtRegistration> regs;
        for (int i = 0; i < 4; i++) {
            regs.emplace_back("eyecandy/spawnsmoke" + std::to_string(i + 1) + ".png",
                              [i](Canvas &c) { SmokeStrip(c, Mix(TeamRamp(i).base(), Rgb(255, 255, 255), 0.4)); });
            regs.emplace_back("eyecandy/spawndoor" + std::to_string(i + 1) + ".png", [i](Canvas &c) { SpawnDoor(c, i); });
            regs.emplace_back("awards/killsinrownumbers" + std::to_string(i + 1) + ".png",
                              [i](Canvas &c) { Digits(c, 1, TeamRamp(i).light(), Rgb(0, 0, 0), 12); });
        }
    }
} numbered;

} // namespace
