/*
 * Draws single 32-pixel frames of water, waterfall, lamp and lava tiles at any offset on a Canvas.
 * The four ArtRegistrations at the bottom lay these frames side by side, with frame f at x = f·32.
 * The waterfall and lava sheets add a second row for their other variant. Each frame depends only
 * on its index, and every moving term returns to its start after the last frame, so the strips
 * loop without a jump.
 */
#include "images/animated_tiles.h"

#include <cmath>

#include "art/art_registry.h"
#include "art/shading.h"

namespace {
const int CELL = 32;
const double PI = 3.14159265358979;
const Rgb WATER_DEEP(24, 88, 200), WATER_MID(48, 128, 232), WATER_LIGHT(120, 192, 255), FOAM(232, 248, 255);
const Rgb LAVA_DARK(168, 24, 8), LAVA_MID(232, 80, 16), LAVA_LIGHT(255, 168, 40), LAVA_HOT(255, 240, 136);
} // namespace

void DrawWaterFrame(Canvas &c, int x, int y, int frame)
{
    for (int j = 0; j < CELL; j++)
        for (int i = 0; i < CELL; i++) {
            // a wave of one tile's period that moves a quarter tile per frame
            const double phase = (i + frame * 8) * 2 * PI / CELL;
            // The crest row swings from 3 to 7 as 5 ± 2, and rows above it keep the key colour so
            // the surface stays see-through there. For example, frame 0 with i = 8 gives phase
            // π/2, sin 1 and crest 7. Each frame adds 8 to i, so after four frames the wave has
            // moved exactly one 32-pixel period.
            const int crest = 5 + static_cast<int>(std::lround(2.0 * std::sin(phase)));
            Rgb col;
            if (j < crest)
                col = KEY_MAGENTA;
            else if (j == crest)
                col = FOAM;
            else if (j < crest + 3)
                col = WATER_LIGHT;
            else
                col = Dither(WATER_MID, WATER_DEEP, (j - crest) / 28.0, x + i, y + j);
            // glints drifting in the water
            if (j > 12 && ((i * 7 + j * 3 + frame * 5) % 41) == 0)
                col = WATER_LIGHT;
            c.set(x + i, y + j, col);
        }
}

void DrawWaterfallFrame(Canvas &c, int x, int y, int frame, bool top)
{
    for (int j = 0; j < CELL; j++)
        for (int i = 0; i < CELL; i++) {
            // streaks that move down four pixels a frame (period 16 rows)
            const int streak = (j - frame * 8 + 64) % 16;
            // Offsets the streak pattern column by column so the bright lines do not line up
            // across the fall.
            const int lane = (i * 5) % 7;
            Rgb col = ((streak + lane) % 8 < 2) ? WATER_LIGHT : (i % 6 == 0 ? WATER_DEEP : WATER_MID);
            // The two outer columns on each side override the streaks to frame the fall. The top
            // variant also whitens the third column in from each edge.
            if (i == 0 || i == CELL - 1)
                col = Rgb(16, 56, 136);
            else if (i == 1 || i == CELL - 2)
                col = WATER_DEEP;
            if (top && (i == 2 || i == CELL - 3)) // the top piece is brighter at its rims
                col = FOAM;
            c.set(x + i, y + j, col);
        }
}

void DrawLampFrame(Canvas &c, int x, int y, int frame)
{
    const Ramp metal = MakeRamp(Rgb(72, 72, 88));
    // chain
    c.fillRect(x + 15, y, 2, 6, metal.shadow());
    // lamp body
    Mask body(c.width(), c.height());
    // The lamp cap is a trapezoid from row 6 to row 12, and the base is a 3-row bar at row 24; the
    // chain hangs above the cap.
    body.polygon({{x + 9, y + 6}, {x + 23, y + 6}, {x + 26, y + 12}, {x + 6, y + 12}});
    body.rect(x + 8, y + 24, 16, 3);
    Paint(c, body, metal);
    // glass with a flickering flame
    static const double glow[4] = {1.0, 0.8, 0.95, 0.7};
    // glow lies between 0.7 and 1.0, so the Mix weight lies between 0.2 and 0.5. frame & 3 picks
    // the entry, which matches the four frames drawn.
    const Rgb glass = Mix(Rgb(255, 200, 96), Rgb(255, 248, 200), glow[frame & 3] - 0.5);
    // The outline fill is one pixel wider on each side than the glass drawn next, which leaves a
    // 1-pixel metal edge around the pane.
    c.fillRect(x + 8, y + 13, 16, 11, metal.outline());
    c.fillRect(x + 9, y + 13, 14, 11, glass);
    // The flame height alternates between 5 and 6 from frame to frame, on top of the glow cycle.
    const int fh = 5 + (frame % 2);
    Mask flame(c.width(), c.height());
    flame.oval(x + 13, y + 23 - fh - 2, 6, fh + 2);
    Paint(c, flame, MakeRamp(Rgb(255, 160, 32)), PaintStyle{false, true, true, false});
    c.fillRect(x + 15, y + 20 - fh / 2, 2, 3, Rgb(255, 255, 220));
    c.fillRect(x + 9, y + 13, 14, 1, Rgb(255, 255, 240));
}

void DrawLavaFrame(Canvas &c, int x, int y, int frame, bool surface)
{
    for (int j = 0; j < CELL; j++)
        for (int i = 0; i < CELL; i++) {
            // Each frame adds 32/3 pixels to the phase, so the three lava frames cover exactly one
            // 32-pixel period and the sheet loops.
            const double phase = (i + frame * 32.0 / 3) * 2 * PI / CELL;
            // With a crest of −1 there is no key row and no hot row. Rows 0 and 1 still fall into
            // the LAVA_LIGHT branch, and every deeper row goes to the swirls.
            const int crest = surface ? 6 + static_cast<int>(std::lround(2.0 * std::sin(phase))) : -1;
            Rgb col;
            if (j < crest)
                col = KEY_MAGENTA;
            else if (j == crest)
                col = LAVA_HOT;
            else if (j < crest + 3)
                col = LAVA_LIGHT;
            else {
                // slow swirls of hotter rock
                // periodic over one tile both ways, and over the three frames
                const double k = 2 * PI / CELL;
                // The sum of the two sines lies in −2..2. Above 1.2 is light, above 0.2 is mid,
                // and below that is a dither of mid and dark. The frame terms of ±2π/3 return to
                // zero after three frames.
                const double s = std::sin(i * 2 * k + frame * 2 * PI / 3) + std::sin(j * 2 * k + i * k - frame * 2 * PI / 3);
                col = s > 1.2 ? LAVA_LIGHT : (s > 0.2 ? LAVA_MID : Dither(LAVA_MID, LAVA_DARK, 0.6, x + i, y + j));
            }
            c.set(x + i, y + j, col);
        }
    if (surface) { // a bubble rising and popping over the three frames
        // The bubble moves 7 pixels right and 3 up per frame: (x+8, y+14), then (x+15, y+11), then
        // (x+22, y+8).
        const int bx = x + 8 + frame * 7, by = y + 14 - frame * 3;
        c.fillEllipse(bx, by, 2, 2, LAVA_HOT);
        c.set(bx, by, Rgb(255, 255, 255));
    }
}

namespace {

// Four water frames in one row.
ArtRegistration water("map/water.png", [](Canvas &c) {
    for (int f = 0; f < 4; f++)
        DrawWaterFrame(c, f * CELL, 0, f);
});
// Row 0 holds the brighter top piece and row 1 the plain fall below it, both with four frames.
ArtRegistration waterfall("map/waterfall.png", [](Canvas &c) {
    for (int f = 0; f < 4; f++) {
        DrawWaterfallFrame(c, f * CELL, 0, f, true);
        DrawWaterfallFrame(c, f * CELL, CELL, f, false);
    }
});
ArtRegistration lamp("map/lamp.png", [](Canvas &c) {
    for (int f = 0; f < 4; f++)
        DrawLampFrame(c, f * CELL, 0, f);
});
// Only three frames here, which matches the 2π/3 and 32/3 steps inside DrawLavaFrame. Row 0 is the
// body and row 1 the surface.
ArtRegistration lava("map/lava.png", [](Canvas &c) {
    for (int f = 0; f < 3; f++) {
        DrawLavaFrame(c, f * CELL, 0, f, false);
        DrawLavaFrame(c, f * CELL, CELL, f, true);
    }
});

} // namespace
