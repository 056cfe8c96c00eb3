// Enemies, mode objects and projectiles: walking plodkins and carapons,
// flying finflaps, blastbolts, the thudmaws boss, the raptle, crushlocks,
// fizzlets and dragon fire, eggs, stars, flags, coins, cards, zones, goals,
// fireballs, hammers, boomerangs, shells and bombs.

#include <cmath>
#include <string>

#include "art/art_registry.h"
#include "art/shading.h"
#include "art/text.h"
#include "images/items.h"

namespace {

// Angles for card turns, spike rotation, hammers and boomerangs below are in radians, so PI is a
// half turn.
const double PI = 3.14159265358979;
const Rgb INK(16, 16, 32), WHITE(255, 255, 255);

// Gives the tint of a sprite row: rows 0 to 3 take the base of that team's ramp, and rows from 4
// on alternate between two extra colours. For example, row 5 gives extra[(5 - 4) % 2] = extra[1],
// and row 6 gives extra[0].
Rgb RowColour(int row)
{
    static const Rgb extra[2] = {Rgb(232, 232, 240), Rgb(176, 120, 232)};
    return row < 4 ? TeamRamp(row).base() : extra[(row - 4) % 2];
}

// Plodkin: a round, grumpy walker with two feet.
void Plodkin(Canvas &c, int x, int y, int frame, bool flat, bool upsideDown)
{
    // The walker is drawn into its own 32 x 32 canvas so the whole figure can be flipped
    // vertically before it is placed at (x, y).
    Canvas g(32, 32);
    const Ramp body = MakeRamp(Rgb(168, 104, 56));
    // The flat pose is a squashed oval filling rows 22 to 31 with two dark marks on it. It has no
    // feet and no face.
    if (flat) {
        Mask m(32, 32);
        m.oval(3, 22, 26, 10);
        Paint(g, m, body);
        g.fillRect(10, 25, 3, 2, INK);
        g.fillRect(19, 25, 3, 2, INK);
    } else {
        Mask feet(32, 32);
        // A non-zero frame moves each foot 2 pixels inward (left foot 4 to 6, right foot 18 to
        // 16), so two frames give the walking step. The feet are painted before the body oval, so
        // the body lies over their upper part.
        feet.oval(4 + (frame ? 2 : 0), 25, 10, 6).oval(18 - (frame ? 2 : 0), 25, 10, 6);
        Paint(g, feet, MakeRamp(Rgb(64, 40, 32)));
        Mask m(32, 32);
        m.oval(3, 4, 26, 24);
        PaintStyle st;
        st.shine = true;
        Paint(g, m, body, st);
        // angry brows and eyes
        g.fillRect(9, 12, 4, 6, WHITE);
        g.fillRect(19, 12, 4, 6, WHITE);
        g.fillRect(11, 14, 2, 4, INK);
        g.fillRect(19, 14, 2, 4, INK);
        g.line(8, 10, 13, 12, INK);
        g.line(24, 10, 19, 12, INK);
        // The mouth uses the body ramp's outline colour rather than INK, so it stays in the same
        // hue as the body.
        g.fillRect(12, 22, 8, 2, body.outline());
    }
    c.blit(upsideDown ? g.flippedV() : g, x, y);
}

// Carapon: a beetle that walks upright under its shell; 32 x 54 frames.
void Carapon(Canvas &c, int x, int y, int frame, bool facingLeft, Rgb shell)
{
    // The frame is taller than wide (32 x 54) to fit legs, shell and raised head. A non-zero frame
    // spreads the leg ends 3 pixels outward each.
    Canvas g(32, 54);
    const Ramp skin = MakeRamp(Rgb(248, 208, 96));
    Mask legs(32, 54);
    legs.thickLine(12, 42, 10 - (frame ? 3 : 0), 52, 4).thickLine(19, 42, 21 + (frame ? 3 : 0), 52, 4);
    Paint(g, legs, skin);
    Mask sh(32, 54);
    // The shell is painted after the legs and before the head, so it covers the top of the legs
    // and the head overlaps the shell.
    sh.oval(4, 22, 22, 26);
    Paint(g, sh, MakeRamp(shell), PaintStyle{true, true, true, false});
    g.fillRect(7, 38, 17, 2, Rgb(248, 240, 216));
    Mask head(32, 54);
    // The head oval and a small neck rectangle share one mask, so they are shaded as a single
    // shape.
    head.oval(14, 6, 16, 18).rect(18, 20, 6, 6);
    Paint(g, head, skin, PaintStyle{true, true, true, false});
    g.fillRect(23, 10, 3, 5, WHITE);
    g.fillRect(24, 11, 2, 4, INK);
    // The figure is drawn facing right, with the eye near x 23 to 25, so the left-facing pose is a
    // mirror of it.
    c.blit(facingLeft ? g.mirrored() : g, x, y);
}

// Finflap: a flying fish with big fins; 32 x 32.
void Finflap(Canvas &c, int x, int y, int frame, Rgb colour, bool dead)
{
    Canvas g(32, 32);
    const Ramp r = MakeRamp(colour);
    Mask tail(32, 32);
    tail.polygon({{2, 8}, {9, 16}, {2, 24}});
    Paint(g, tail, r);
    Mask body(32, 32);
    body.oval(6, 8, 24, 17);
    Paint(g, body, r, PaintStyle{true, true, true, false});
    g.fillRect(12, 20, 14, 3, Lighten(colour, 0.6));
    Mask fin(32, 32);
    // Odd frames point the fin up to y 1, and even frames point it down to y 26. That alternation
    // is the flapping.
    if (frame % 2)
        fin.polygon({{12, 12}, {22, 12}, {14, 1}});
    else
        fin.polygon({{12, 14}, {22, 14}, {14, 26}});
    Paint(g, fin, MakeRamp(Lighten(colour, 0.3)));
    g.fillRect(23, 12, 4, 4, WHITE);
    // A dead fish gets crossed eye strokes instead of a pupil, and the whole fish is then turned
    // upside down when it is blitted.
    if (dead) {
        g.line(23, 12, 26, 15, INK);
        g.line(26, 12, 23, 15, INK);
    } else {
        g.fillRect(25, 13, 2, 2, INK);
    }
    c.blit(dead ? g.flippedV() : g, x, y);
}

// Blastbolt: a flying rocket with a face; faces right.
void Blastbolt(Canvas &c, int x, int y, int frame, Rgb band, bool left)
{
    Canvas g(32, 32);
    Mask body(32, 32);
    // The hull is a rectangle with an oval overlapping its right end, which gives a round nose on
    // the right side.
    body.rect(6, 7, 16, 18).oval(13, 7, 18, 18);
    Paint(g, body, MakeRamp(Rgb(56, 56, 72)), PaintStyle{true, true, true, false});
    g.fillRect(8, 7, 3, 18, band);
    // The dark rear cap sits just left of the coloured band (x 4 to 7 against the band at 8 to 10)
    // and uses the hull ramp's outline colour.
    g.fillRect(4, 5, 4, 22, MakeRamp(Rgb(56, 56, 72)).outline());
    g.fillRect(22, 11, 4, 5, WHITE);
    g.fillRect(24, 12, 2, 3, INK);
    // exhaust flicker
    const Rgb flame = frame % 2 ? Rgb(255, 200, 64) : Rgb(255, 120, 32);
    // The flame at the tail grows by one pixel of height on odd frames and switches colour with
    // it, so two frames flicker.
    g.fillEllipse(2, 16, 2, 3 + frame % 2, flame);
    c.blit(left ? g.mirrored() : g, x, y);
}

void Thudmaws(Canvas &c, int x, int y, int frame, Rgb colour)
{
    // a big horned head with a snapping jaw, drawn at 64 x 64 and narrowed to a 48 x 64 cell
    Canvas g(64, 64);
    const Ramp r = MakeRamp(colour);
    // The jaw has three states, 0 to 2. Each step lowers the jaw oval by 4 and deepens the dark
    // mouth by 3. For example, open = 2 puts the jaw top at 38 and makes the mouth 8 pixels tall.
    const int open = frame % 3;
    Mask horns(64, 64);
    horns.polygon({{14, 14}, {6, 0}, {22, 10}}).polygon({{46, 12}, {56, 0}, {40, 8}});
    Paint(g, horns, MakeRamp(Rgb(240, 232, 208)));
    Mask head(64, 64);
    head.oval(6, 6, 52, 34);
    Paint(g, head, r, PaintStyle{true, true, true, false});
    Mask jaw(64, 64);
    jaw.oval(10, 30 + open * 4, 44, 24);
    Paint(g, jaw, r);
    g.fillRect(14, 34 + open * 2, 36, 2 + open * 3, Rgb(96, 16, 24));
    // Six teeth start at x 15 and are spaced 6 apart, so they run from 15 to 47 along the top of
    // the mouth.
    for (int k = 0; k < 6; k++)
        g.fillRect(15 + k * 6, 34 + open * 2, 3, 3, WHITE);
    g.fillRect(18, 16, 8, 7, WHITE);
    g.fillRect(38, 16, 8, 7, WHITE);
    g.fillRect(21, 18, 4, 5, INK);
    g.fillRect(41, 18, 4, 5, INK);
    g.line(16, 13, 27, 17, INK);
    g.line(48, 13, 37, 17, INK);
    // Scaling 64 x 64 down to 48 x 64 narrows the head to three quarters of its width and leaves
    // the height unchanged.
    c.blit(g.scaled(48, 64), x, y);
}

// The y position is fixed at 0, so each call fills one 64-pixel-tall cell in the top row at column
// x. Frame 1 spreads the leg ends 3 pixels further apart than frame 0.
void Raptle(Canvas &c, int x, int frame)
{
    // a small green dinosaur, 64 x 64
    Canvas g(64, 64);
    const Ramp r = MakeRamp(Rgb(88, 184, 72));
    Mask legs(64, 64);
    legs.thickLine(24, 44, 20 - frame * 3, 60, 6).thickLine(36, 44, 40 + frame * 3, 60, 6);
    Paint(g, legs, r);
    Mask body(64, 64);
    // The body oval and a tail triangle pointing left share one mask, so they shade as one piece.
    body.oval(12, 24, 36, 28).polygon({{14, 38}, {0, 46}, {16, 46}});
    Paint(g, body, r, PaintStyle{true, true, true, false});
    g.fillRect(22, 34, 16, 14, Rgb(248, 240, 200));
    Mask head(64, 64);
    head.oval(30, 4, 30, 24).rect(34, 20, 10, 10);
    Paint(g, head, r, PaintStyle{true, true, true, false});
    g.fillRect(46, 9, 5, 6, WHITE);
    g.fillRect(48, 11, 3, 4, INK);
    g.fillRect(50, 21, 9, 2, r.outline());
    // Three red back spikes sit at x 20, 28 and 36, and the middle one is one pixel lower.
    for (int k = 0; k < 3; k++)
        g.fillEllipse(20 + k * 8, 22 + (k % 2), 3, 2, Rgb(232, 72, 56));
    c.blit(g, x, 0);
}

void Crushlock(Canvas &c)
{
    // Draws straight into c at the origin with a 48 x 48 bevel, so the target must be at least 48
    // x 48. The caller scales it afterwards if a smaller icon is wanted.
    Bevel(c, 0, 0, 48, 48, MakeRamp(Rgb(136, 144, 168)), 3);
    // The rim spikes sit at x 4, 16, 28 and 40, on the top two rows and the bottom two rows.
    for (int k = 0; k < 4; k++) { // spikes on the rim
        c.fillRect(4 + k * 12, 0, 4, 2, Rgb(240, 240, 248));
        c.fillRect(4 + k * 12, 46, 4, 2, Rgb(240, 240, 248));
    }
    c.fillRect(10, 14, 10, 9, WHITE);
    c.fillRect(28, 14, 10, 9, WHITE);
    c.fillRect(14, 17, 5, 6, INK);
    c.fillRect(29, 17, 5, 6, INK);
    c.line(8, 10, 20, 14, INK);
    c.line(40, 10, 28, 14, INK);
    c.fillRect(12, 32, 24, 6, INK);
    for (int k = 0; k < 4; k++)
        c.fillRect(13 + k * 6, 32, 3, 3, WHITE);
}

void Jail(Canvas &c)
{
    const Ramp r = MakeRamp(Rgb(120, 120, 136));
    // The mask is fixed at 44 x 44, whatever the size of c. It holds top and bottom rails plus
    // five vertical bars at x 2, 11, 20, 29 and 38.
    Mask m(44, 44);
    m.rect(1, 1, 42, 4).rect(1, 39, 42, 4);
    for (int k = 0; k < 5; k++)
        m.rect(2 + k * 9, 1, 4, 42);
    Paint(c, m, r, PaintStyle{true, true, true, false});
}

void Coin(Canvas &c)
{
    // Four frames of a spinning coin: the horizontal size shrinks from 12 to 3 and grows back to
    // 9. The pale shine stripe is drawn only when the width is above 6, so the edge-on frame 2 has
    // none.
    static const int widths[4] = {12, 9, 3, 9};
    for (int f = 0; f < 4; f++) {
        const int w = widths[f];
        Ball(c, f * 32 + 16, 16, w, 13, MakeRamp(Rgb(248, 200, 48)));
        if (w > 6)
            c.fillRect(f * 32 + 15, 9, 3, 14, Rgb(255, 244, 176));
    }
}

void Egg(Canvas &c)
{
    for (int f = 0; f < 3; f++) {
        Mask m(c.width(), c.height());
        // The middle egg frame sits one pixel lower, which gives a small wobble across the three
        // frames.
        m.oval(f * 32 + 6, 2 + (f == 1 ? 1 : 0), 20, 28);
        Paint(c, m, MakeRamp(Rgb(248, 244, 232)), PaintStyle{true, true, true, false});
        for (int k = 0; k < 3; k++)
            c.fillEllipse(f * 32 + 11 + k * 5, 12 + (k % 2) * 7, 2, 2, Rgb(72, 176, 72));
    }
}

void Flags(Canvas &c)
{
    // a row pair per colour: a flag on a pole waving over four frames
    for (int colour = 0; colour < 4; colour++)
        for (int row = 0; row < 2; row++)
            for (int f = 0; f < 4; f++) {
                // Each flag colour takes two 32-pixel rows. The flag top waves with a sine whose
                // phase shifts by 5 per frame and by 3 per row.
                const int x = f * 32, y = (colour * 2 + row) * 32;
                c.fillRect(x + 6, y + 2, 3, 30, Rgb(96, 80, 64));
                c.fillRect(x + 7, y + 2, 1, 30, Rgb(160, 144, 120));
                Ball(c, x + 7, y + 2, 2, 2, MakeRamp(Rgb(248, 208, 64)), false);
                Mask m(c.width(), c.height());
                std::vector<std::pair<int, int>> pts;
                // The polygon runs along the top edge left to right and back along the bottom edge
                // right to left. This closes a 20 x 14 cloth that keeps its wave on both edges.
                for (int i = 0; i <= 20; i += 4)
                    pts.push_back({x + 9 + i, y + 4 + static_cast<int>(std::lround(2 * std::sin((i + f * 5 + row * 3) * 0.4)))});
                for (int i = 20; i >= 0; i -= 4)
                    pts.push_back({x + 9 + i, y + 18 + static_cast<int>(std::lround(2 * std::sin((i + f * 5 + row * 3) * 0.4)))});
                m.polygon(pts);
                Paint(c, m, TeamRamp(colour), PaintStyle{true, true, true, false});
            }
    // the second row of a colour is the flag of a carrier facing right: mirrored
    for (int colour = 0; colour < 4; colour++)
        for (int f = 0; f < 4; f++) {
            const Canvas cell = c.crop(f * 32, colour * 64, 32, 32).mirrored();
            c.fillRect(f * 32, colour * 64 + 32, 32, 32, KEY_MAGENTA);
            c.blit(cell, f * 32, colour * 64 + 32);
        }
}

void FrenzyCards(Canvas &c)
{
    // 12 kinds (rows), 12 frames of a card turning round
    for (int kind = 0; kind < 12; kind++)
        for (int f = 0; f < 12; f++) {
            // The card's width follows |cos(f * PI / 12)|. For example, f = 0 gives 22 pixels, f =
            // 3 gives 15, and f = 6 gives the minimum of 2, when the card is edge-on.
            const double w = std::fabs(std::cos(f * PI / 12));
            const int cw = std::max(2, static_cast<int>(22 * w));
            const int x = f * 32 + 16 - cw / 2, y = kind * 32 + 3;
            // Frames 3 to 8 show the blue back. The item icon appears only on face frames wider
            // than 14 pixels, which are frames 0 to 2 and 9 to 11.
            const bool back = f >= 3 && f < 9;
            Bevel(c, x, y, cw, 26, back ? MakeRamp(Rgb(64, 96, 200)) : MakeRamp(Rgb(248, 248, 240)), 1);
            if (!back && cw > 14) {
                Canvas icon(32, 32);
                // The icon is the item of the same index as the card row, drawn full size and then
                // shrunk into the card.
                DrawItem(icon, 0, 0, kind, 0);
                c.blit(icon.shrunk(2), f * 32 + 8, y + 5);
            }
        }
}

void Zone(Canvas &c, int size)
{
    // Five squares side by side: index 0 is a neutral grey zone, and indexes 1 to 4 use team ramps
    // 0 to 3.
    for (int k = 0; k < 5; k++) {
        const Ramp r = k == 0 ? MakeRamp(Rgb(200, 200, 208)) : TeamRamp(k - 1);
        const int x = k * size;
        // The three-pixel border goes outline, light, outline from the outside in.
        for (int t = 0; t < 3; t++)
            c.frameRect(x + t, t, size - 2 * t, size - 2 * t, t == 1 ? r.light() : r.outline());
        // Inside the border, diagonal bands 4 pixels wide alternate. Only bands where ((i + j) /
        // 4) is even get the base colour, and the rest are left as they were.
        for (int j = 3; j < size - 3; j++)
            for (int i = 3; i < size - 3; i++)
                if (((i + j) / 4) % 2 == 0)
                    c.set(x + i, j, r.base());
    }
}

void RaceGoal(Canvas &c)
{
    // two frames of a chequered gate (68 x 54); row 54 is the lap's last goal, lit gold
    for (int row = 0; row < 2; row++)
        for (int f = 0; f < 2; f++) {
            // Each gate cell is 68 x 54. Row 1 swaps the red post knobs and white checks for gold.
            const int x = f * 68, y = row * 54;
            const Ramp post = MakeRamp(Rgb(120, 120, 136));
            Mask posts(c.width(), c.height());
            posts.rect(x + 10, y + 8, 5, 46).rect(x + 53, y + 8, 5, 46);
            Paint(c, posts, post);
            Ball(c, x + 12, y + 7, 4, 4, MakeRamp(row ? Rgb(255, 216, 64) : Rgb(232, 64, 64)));
            Ball(c, x + 55, y + 7, 4, 4, MakeRamp(row ? Rgb(255, 216, 64) : Rgb(232, 64, 64)));
            for (int j = 0; j < 3; j++)
                for (int i = 0; i < 9; i++) {
                    // The banner ripple comes from lround(1.5 * sin(...)), which offsets each
                    // check column by -2 to 2 pixels. The check colours also swap with f, so the
                    // two frames alternate.
                    const int wave = static_cast<int>(std::lround(1.5 * std::sin((i + f * 2) * 0.9)));
                    c.fillRect(x + 16 + i * 4, y + 12 + j * 4 + wave, 4, 4,
                               ((i + j + f) % 2) ? INK : (row ? Rgb(255, 232, 96) : WHITE));
                }
        }
}

void Statue(Canvas &c)
{
    const Ramp stone = MakeRamp(Rgb(160, 160, 168));
    Mask m(32, 58);
    // Head, rounded torso and two legs share one mask above a bevelled pedestal that starts at y
    // 42.
    m.oval(9, 2, 14, 14).roundRect(8, 16, 16, 16, 3).rect(9, 32, 5, 10).rect(18, 32, 5, 10);
    Paint(c, m, stone, PaintStyle{true, true, true, true});
    Bevel(c, 2, 42, 28, 16, MakeRamp(Rgb(128, 120, 112)), 2);
}

void Spring(Canvas &c)
{
    // Spring heights go 28, 22, 16, 22, which is a squash and a release. The top plate moves down
    // with height, while the bottom plate stays at y 27.
    static const int heights[4] = {28, 22, 16, 22};
    for (int f = 0; f < 4; f++) {
        const int h = heights[f], x = f * 32, top = 32 - h;
        const int coils = 4;
        for (int k = 0; k < coils; k++) {
            Mask coil(c.width(), c.height());
            // Coil offsets use integer division. For example, with h = 16 the four coils sit at
            // top + 4 + 0, 2, 4 and 6.
            coil.oval(x + 5, top + 4 + k * (h - 8) / coils, 22, 5).oval(x + 8, top + 5 + k * (h - 8) / coils, 16, 3, false);
            Paint(c, coil, MakeRamp(Rgb(200, 200, 216)));
        }
        Bevel(c, x + 3, top, 26, 5, MakeRamp(Rgb(232, 64, 56)), 1);
        Bevel(c, x + 3, 27, 26, 5, MakeRamp(Rgb(232, 64, 56)), 1);
    }
}

void SpikeBall(Canvas &c)
{
    for (int f = 0; f < 4; f++) {
        const int cx = f * 32 + 16, cy = 16;
        Mask m(c.width(), c.height());
        for (int k = 0; k < 8; k++) {
            // Eight spikes 45 degrees apart, each with its base at radius 8 and its tip at radius
            // 15. Each frame turns the ball by PI / 16, so frame 4 would equal frame 0 and the
            // four frames loop without a jump.
            const double a = k * PI / 4 + f * PI / 16;
            m.polygon({{cx + static_cast<int>(8 * std::cos(a - 0.4)), cy + static_cast<int>(8 * std::sin(a - 0.4))},
                       {cx + static_cast<int>(15 * std::cos(a)), cy + static_cast<int>(15 * std::sin(a))},
                       {cx + static_cast<int>(8 * std::cos(a + 0.4)), cy + static_cast<int>(8 * std::sin(a + 0.4))}});
        }
        Paint(c, m, MakeRamp(Rgb(224, 224, 236)));
        // The central ball is drawn after the spikes and covers their bases.
        Ball(c, cx, cy, 9, 9, MakeRamp(Rgb(96, 96, 120)));
    }
}

// Calls draw once per whole cell, passing the cell's pixel origin and its column and row. Cell
// counts use integer division, so a partial cell at the right or bottom edge is skipped, and a
// canvas smaller than one cell gets no calls.
void Grid(Canvas &c, int fw, int fh, const std::function<void(Canvas &, int, int, int, int)> &draw)
{
    for (int row = 0; row < c.height() / fh; row++)
        for (int col = 0; col < c.width() / fw; col++)
            draw(c, col * fw, row * fh, col, row);
}

void ModeIcons(Canvas &c, bool stomp)
{
    // The stomp icons are composed in a 96 x 32 strip with three 32-pixel slots.
    Canvas big(96, 32);
    if (stomp) {
        Plodkin(big, 0, 0, 0, false, false);
        Carapon(c, 32, 0, 0, false, Rgb(64, 176, 72)); // drawn then cropped below
        Finflap(big, 64, 0, 0, Rgb(232, 88, 64), false);
        c.blit(big, 0, 0);
        Canvas tall(32, 54);
        Carapon(tall, 0, 0, 0, false, Rgb(64, 176, 72));
        // The middle slot is cleared to the key colour before the tall beetle, reduced to 20 x 32,
        // is placed there, so nothing drawn earlier in that slot remains.
        c.fillRect(32, 0, 32, 32, KEY_MAGENTA);
        c.blit(tall.scaled(20, 32), 38, 0);
    } else {
        Canvas cr(48, 48);
        Crushlock(cr);
        // The survival strip has the crusher reduced to 30 x 30, then a fireball centred at x 48,
        // then an orange flame oval spanning x 66 to 94.
        c.blit(cr.scaled(30, 30), 1, 1);
        DrawFireball(c, 48, 16, 10, Rgb(240, 96, 32), 0);
        Mask fire(c.width(), c.height());
        fire.oval(66, 8, 28, 16);
        Paint(c, fire, MakeRamp(Rgb(248, 160, 48)), PaintStyle{true, true, true, false});
    }
}

// Builds every art registration for this file when the static object below is initialised and
// keeps them in a vector. The grid lambdas take their frame and row counts from the canvas size
// set for each path.
struct Registrations {
    std::vector<ArtRegistration> regs;
    void add(const char *path, ArtDrawer d) { regs.emplace_back(path, std::move(d)); }
    Registrations()
    {
        add("modeobjects/menu_survival.png", [](Canvas &c) { ModeIcons(c, false); });
        add("modeobjects/menu_stomp.png", [](Canvas &c) { ModeIcons(c, true); });
        add("powerups/spring.png", Spring);
        add("powerups/spike.png", SpikeBall);
        add("projectiles/statue.png", Statue);
        add("modeobjects/egg.png", Egg);
        add("modeobjects/star.png", [](Canvas &c) {
            for (int f = 0; f < 8; f++) {
                // Eight star frames, with a grey row above a gold row.
                DrawStar(c, f * 32, 0, Rgb(200, 200, 216), f, true);
                DrawStar(c, f * 32, 32, Rgb(255, 216, 48), f, true);
            }
        });
        add("modeobjects/flags.png", Flags);
        add("modeobjects/frenzycards.png", FrenzyCards);
        add("modeobjects/raptle.png", [](Canvas &c) {
            Raptle(c, 0, 0);
            Raptle(c, 64, 1);
        });
        add("modeobjects/coin.png", Coin);
        add("modeobjects/crushlock.png", Crushlock);
        add("modeobjects/fizzlet.png", [](Canvas &c) {
            Grid(c, 32, 32, [](Canvas &cc, int x, int y, int col, int row) {
                // Rows 0 and 1 are plain orange. Later rows mix team row / 2 - 1 into the orange,
                // so rows 2 and 3 use team 0 and rows 4 and 5 use team 1. Odd rows are flipped
                // upside down.
                const Rgb colour = row < 2 ? Rgb(240, 96, 32) : Mix(TeamRamp(row / 2 - 1).base(), Rgb(240, 96, 32), 0.4);
                Canvas g(32, 32);
                DrawFireball(g, 16, 16, 11, colour, 1 + (col % 2) * 2); // trail below while it rises
                cc.blit(row % 2 ? g.flippedV() : g, x, y);
            });
        });
        add("modeobjects/drakhornfire.png", [](Canvas &c) {
            Grid(c, 54, 32, [](Canvas &cc, int x, int y, int col, int row) {
                // a fire jet flying left: round head at the left, flickering tail to the right
                Canvas g(54, 32);
                Mask m(54, 32);
                // The tail grows by 4 pixels per column but its tip is clamped to x 53. Column 0
                // reaches 52, and every later column stops at 53. The tip's height alternates
                // between 14 and 18.
                const int len = 40 + col * 4;
                m.oval(2, 7, 22, 18).polygon({{12, 8}, {std::min(53, 12 + len), 16 + (col % 2 ? -2 : 2)}, {12, 24}});
                const Rgb base = row < 2 ? Rgb(248, 128, 32) : Mix(TeamRamp(row / 2 - 1).base(), Rgb(255, 160, 32), 0.5);
                Paint(g, m, MakeRamp(base), PaintStyle{true, true, true, false});
                g.fillEllipse(11, 16, 6, 4, Rgb(255, 240, 160));
                // Odd rows are mirrored, so each colour has a left-flying row and a right-flying
                // row.
                cc.blit(row % 2 ? g.mirrored() : g, x, y);
            });
        });
        // The same zone drawing is used with 32-pixel and 96-pixel squares.
        add("modeobjects/areas.png", [](Canvas &c) { Zone(c, 32); });
        add("modeobjects/kingofthehill.png", [](Canvas &c) { Zone(c, 96); });
        add("modeobjects/jail.png", Jail);
        add("modeobjects/plodkin.png", [](Canvas &c) {
            Plodkin(c, 0, 0, 0, false, false);
            Plodkin(c, 32, 0, 1, false, false);
        });
        add("eyecandy/plodkindead.png", [](Canvas &c) { Plodkin(c, 0, 0, 0, true, false); });
        add("eyecandy/plodkindeadflying.png", [](Canvas &c) { Plodkin(c, 0, 0, 0, false, true); });
        add("modeobjects/carapon.png", [](Canvas &c) {
            // Two frames across and two directions down, each 54 pixels tall. The second row faces
            // left.
            for (int f = 0; f < 2; f++)
                for (int d = 0; d < 2; d++)
                    Carapon(c, f * 32, d * 54, f, d == 1, Rgb(64, 176, 72));
        });
        add("modeobjects/redcarapon.png", [](Canvas &c) {
            for (int f = 0; f < 2; f++)
                for (int d = 0; d < 2; d++)
                    Carapon(c, f * 32, d * 54, f, d == 1, Rgb(216, 56, 48));
        });
        add("modeobjects/thudmaws.png", [](Canvas &c) {
            static const Rgb colours[3] = {Rgb(96, 168, 72), Rgb(216, 72, 48), Rgb(96, 112, 200)};
            // The column is passed as the frame, so the jaw state cycles with col % 3. The row
            // picks the colour through row % 3.
            Grid(c, 48, 64, [](Canvas &cc, int x, int y, int col, int row) { Thudmaws(cc, x, y, col, colours[row % 3]); });
        });
        add("eyecandy/thudmawsdead.png", [](Canvas &c) {
            static const Rgb colours[3] = {Rgb(96, 168, 72), Rgb(216, 72, 48), Rgb(96, 112, 200)};
            for (int row = 0; row < 3; row++) {
                Canvas g(48, 64);
                // The dead version uses jaw state 2, the widest open, flipped upside down, with
                // one row per colour.
                Thudmaws(g, 0, 0, 2, colours[row]);
                c.blit(g.flippedV(), 0, row * 64);
            }
        });
        add("modeobjects/finflap.png", [](Canvas &c) {
            Grid(c, 32, 32, [](Canvas &cc, int x, int y, int col, int row) {
                static const Rgb kinds[3] = {Rgb(232, 88, 64), Rgb(64, 160, 232), Rgb(96, 192, 88)};
                Canvas g(32, 32);
                // Each pair of rows shares a fish colour. Even rows are mirrored to face left, and
                // odd rows keep the right-facing drawing.
                Finflap(g, 0, 0, col, kinds[row / 2], false);
                cc.blit(row % 2 ? g : g.mirrored(), x, y);
            });
        });
        add("eyecandy/finflapdead.png", [](Canvas &c) {
            static const Rgb kinds[3] = {Rgb(232, 88, 64), Rgb(64, 160, 232), Rgb(96, 192, 88)};
            for (int row = 0; row < 6; row++) {
                Canvas g(32, 32);
                Finflap(g, 0, 0, 0, kinds[row / 2], true);
                c.blit(row % 2 ? g : g.mirrored(), 0, row * 32);
            }
        });
        add("projectiles/blastbolt.png", [](Canvas &c) {
            Grid(c, 32, 32, [](Canvas &cc, int x, int y, int col, int row) {
                // Even rows face left. Each pair of rows shares the band colour RowColour(row /
                // 2).
                Blastbolt(cc, x, y, col, RowColour(row / 2), row % 2 == 0);
            });
        });
        add("eyecandy/blastboltdead.png", [](Canvas &c) {
            Grid(c, 32, 32, [](Canvas &cc, int x, int y, int col, int row) {
                Canvas g(32, 32);
                // The dead sheet uses one row per colour, with the column choosing direction
                // (column 1 faces left) and frame 0, flipped upside down.
                Blastbolt(g, 0, 0, 0, RowColour(row), col == 1);
                cc.blit(g.flippedV(), x, y);
            });
        });
        add("modeobjects/chicken.png", [](Canvas &c) {
            Canvas g(32, 32);
            Mask body(32, 32);
            body.oval(4, 10, 22, 18).oval(16, 3, 12, 12);
            Paint(g, body, MakeRamp(Rgb(244, 244, 248)), PaintStyle{true, true, true, false});
            Mask comb(32, 32);
            comb.oval(19, 0, 5, 5).oval(22, 1, 4, 4);
            Paint(g, comb, MakeRamp(Rgb(232, 48, 48)));
            g.fillRect(27, 7, 4, 3, Rgb(248, 176, 32));
            g.fillRect(22, 6, 2, 2, INK);
            g.line(12, 27, 10, 31, Rgb(232, 148, 24));
            g.line(17, 27, 19, 31, Rgb(232, 148, 24));
            // The bird is drawn at 32 x 32 and doubled to 64 x 64.
            c.blit(g.scaled(64, 64), 0, 0);
        });
        add("modeobjects/racegoal.png", RaceGoal);
        add("projectiles/fireball.png", [](Canvas &c) {
            Grid(c, 18, 18, [](Canvas &cc, int x, int y, int col, int row) {
                Canvas g(18, 18);
                // Each 18 x 18 cell mixes team row / 2 into orange at 0.45. Odd rows are mirrored,
                // and the column is the fireball frame.
                DrawFireball(g, 9, 9, 6, Mix(TeamRamp(row / 2).base(), Rgb(255, 160, 48), 0.45), col);
                cc.blit(row % 2 ? g.mirrored() : g, x, y);
            });
        });
        add("projectiles/superfire.png", [](Canvas &c) {
            Grid(c, 32, 32, [](Canvas &cc, int x, int y, int col, int row) {
                const Rgb colour = row < 2 ? Rgb(248, 96, 32) : Mix(TeamRamp(row / 2 - 1).base(), Rgb(255, 96, 32), 0.4);
                Canvas g(32, 32);
                // Even rows are mirrored and fly left. Rows 0 and 1 are plain, and later rows
                // blend in team row / 2 - 1.
                DrawFireball(g, 16, 16, 12, colour, 0); // trail to the left: flying right
                cc.blit(row % 2 ? g : g.mirrored(), x, y);
            });
        });
        add("projectiles/hammer.png", [](Canvas &c) {
            Grid(c, 28, 28, [](Canvas &cc, int x, int y, int col, int row) {
                // Each column turns the hammer by PI / 3, so six columns make a full turn.
                DrawHammer(cc, x + 14, y + 14, 24, col * PI / 3, Mix(RowColour(row), Rgb(168, 176, 192), 0.5));
            });
        });
        add("projectiles/sledgehammer.png", [](Canvas &c) {
            Grid(c, 32, 32, [](Canvas &cc, int x, int y, int col, int row) {
                // Row 0 is plain grey. Row r is tinted with RowColour(r - 1), and each column
                // turns the hammer by PI / 4.
                DrawHammer(cc, x + 16, y + 16, 30, col * PI / 4, row == 0 ? Rgb(120, 120, 136) : Mix(RowColour(row - 1), Rgb(120, 120, 136), 0.5));
            });
        });
        add("projectiles/boomerang.png", [](Canvas &c) {
            Grid(c, 32, 32, [](Canvas &cc, int x, int y, int col, int row) {
                // Odd rows negate the angle, so that row spins the other way. Each column is a
                // quarter turn.
                DrawBoomerang(cc, x + 16, y + 16, (row % 2 ? -col : col) * PI / 2, Mix(RowColour(row / 2), Rgb(232, 160, 48), 0.5));
            });
        });
        add("projectiles/shell.png", [](Canvas &c) {
            // The row and the column are passed straight to DrawShell as its two selectors.
            Grid(c, 32, 32, [](Canvas &cc, int x, int y, int col, int row) { DrawShell(cc, x, y, row, col); });
        });
        add("eyecandy/shelldead.png", [](Canvas &c) {
            for (int k = 0; k < 4; k++) {
                Canvas g(32, 32);
                // The dead sheet has the four shell rows at their first frame, flipped upside down
                // and laid out side by side.
                DrawShell(g, 0, 0, k, 0);
                c.blit(g.flippedV(), k * 32, 0);
            }
        });
        add("projectiles/bomb.png", [](Canvas &c) {
            Grid(c, 28, 38, [](Canvas &cc, int x, int y, int col, int row) {
                // Cells are 28 x 38 with the ball centred at (14, 25). Row 0 is grey, row r uses
                // RowColour(r - 1), and the column is the frame.
                DrawBombBall(cc, x + 14, y + 25, 11, row == 0 ? Rgb(160, 160, 176) : RowColour(row - 1), col);
            });
        });
    }
} registrations;

} // namespace
