/*
 * Draws the animated map blocks into 32 x 32 cells and registers each sprite sheet with the art
 * registry under its output path. Each exported Draw function paints one cell at (x, y) from
 * shared helpers: Bevel and Rivets for the body, Glint for a moving highlight, and masks painted
 * with colour ramps for shapes. Sheet lays out four frames of one drawer in a row. Registration
 * lambdas call the drawers directly when a sheet has extra rows, such as used blocks under item
 * blocks or one column per team colour. Shards cuts 16 x 16 debris pieces for the broken-block
 * sheets.
 */
#include "images/block_art.h"

#include <cmath>

#include "art/art_registry.h"
#include "art/shading.h"
#include "art/text.h"

namespace {

// Side length of one block cell in pixels; every drawer and sheet layout steps by it.
const int CELL = 32;
// Ramps are built once from a base colour, and the drawers take their outline, shadow, base, light
// and shine shades from them.
const Ramp GOLD = MakeRamp(Rgb(240, 176, 40));
const Ramp BROWN = MakeRamp(Rgb(150, 96, 56));
const Ramp BRICK = MakeRamp(Rgb(236, 192, 48));
const Ramp WHITE = MakeRamp(Rgb(236, 236, 244));
const Ramp BLUE = MakeRamp(Rgb(72, 128, 232));
const Ramp RED = MakeRamp(Rgb(224, 64, 48));
const Ramp TAN = MakeRamp(Rgb(212, 164, 104));
const Ramp PURPLE = MakeRamp(Rgb(168, 96, 216));

// Marks the four corners with 2 x 2 studs inset 4 pixels. Bit 0 of i picks the right column (x +
// 26) and bit 1 the bottom row (y + 26), so i = 3 is the bottom-right stud. The top-left pixel of
// each stud gets the shine shade.
void Rivets(Canvas &c, int x, int y, const Ramp &r)
{
    for (int i = 0; i < 4; i++) {
        const int rx = x + (i & 1 ? 26 : 4), ry = y + (i & 2 ? 26 : 4);
        c.fillRect(rx, ry, 2, 2, r.outline());
        c.set(rx, ry, r.shine());
    }
}

// A diagonal glint that moves over the face from frame to frame.
void Glint(Canvas &c, int x, int y, int frame, const Ramp &r)
{
    const int off = frame * 10 - 6;
    for (int i = 0; i < 30; i++) {
        const int px = x + 1 + i, py = y + 1 + (off + 14 - i);
        // The line is two rows thick. Pixels outside the inner area x + 3..x + 28, y + 3..y + 28,
        // or for which isKey is true, keep their colour; the rest are mixed with the shine shade
        // at 0.6.
        for (int t = 0; t < 2; t++)
            if (py + t > y + 2 && py + t < y + 29 && px > x + 2 && px < x + 29 && !c.isKey(px, py + t))
                c.set(px, py + t, Mix(c.get(px, py + t), r.shine(), 0.6));
    }
}

// Maps a team colour index to its ramp; the switch sheet passes indices 0 to 3.
Ramp SwitchRamp(int colour)
{
    return TeamRamp(colour);
}

} // namespace

void DrawBreakableBlock(Canvas &c, int x, int y, int frame)
{
    // Yellow bricks in four staggered courses, dark mortar, each brick lit on top.
    c.fillRect(x, y, CELL, CELL, BRICK.outline());
    // Each course is 8 rows high and each brick 15 x 7 on a 16-pixel pitch, so one pixel of mortar
    // shows between neighbours. Odd courses shift 8 pixels right. k starts at -1 so that the brick
    // poking in from the left of a shifted course is drawn: for row 1, k = -1 gives bx = x - 8,
    // which fills x + 1..x + 6.
    for (int row = 0; row < 4; row++)
        for (int k = -1; k < 3; k++) {
            const int bx = x + k * 16 + (row % 2) * 8, by = y + row * 8;
            for (int j = 0; j < 7; j++)
                for (int i = 0; i < 15; i++) {
                    const int px = bx + i;
                    // Clip to the cell minus a 1-pixel border so the mortar-coloured fill stays as
                    // the outline.
                    if (px < x + 1 || px >= x + CELL - 1 || by + j < y + 1 || by + j >= y + CELL - 1)
                        continue;
                    Rgb col = BRICK.base();
                    // Each brick's top and left edges are lit and its bottom and right edges
                    // shaded; the top-left inner pixel gets the shine.
                    if (j == 0 || i == 0)
                        col = BRICK.light();
                    else if (j == 6 || i == 14)
                        col = BRICK.shadow();
                    else if (j == 1 && i == 1)
                        col = BRICK.shine();
                    c.set(px, by + j, col);
                }
        }
    // The glint runs last so it blends over the finished bricks.
    Glint(c, x, y, frame, BRICK);
}

void DrawItemBlock(Canvas &c, int x, int y, int frame)
{
    Bevel(c, x, y, CELL, CELL, GOLD, 2);
    Rivets(c, x, y, GOLD);
    TextStyle st;
    st.pixelSize = 22;
    st.top = Rgb(255, 255, 255);
    st.bottom = Rgb(255, 232, 176);
    st.outlineColour = GOLD.outline();
    st.shadow = 1;
    st.shadowColour = GOLD.shadow();
    // The question mark drops one pixel in frames 1 and 2 and sits up in frames 0 and 3.
    const int bob = (frame == 1 || frame == 2) ? 1 : 0;
    TextRenderer::Instance().drawCentred(c, x + 16, y + 2 + bob, "?", st);
    Glint(c, x, y, frame, GOLD);
}

// Shows the item block after it is used: the same bevel and rivets in brown with no mark. The
// powerup and view sheets also draw it under other blocks.
void DrawUsedBlock(Canvas &c, int x, int y)
{
    Bevel(c, x, y, CELL, CELL, BROWN, 2);
    Rivets(c, x, y, BROWN);
}

void DrawNoteBlock(Canvas &c, int x, int y, int frame)
{
    Bevel(c, x, y, CELL, CELL, WHITE, 2);
    Rivets(c, x, y, WHITE);
    // The note rides up one pixel in frame 1 and down one in frame 3.
    const int bob = frame == 1 ? -1 : (frame == 3 ? 1 : 0);
    const Rgb ink(40, 40, 64);
    // an eighth note
    Mask head(c.width(), c.height());
    // The head is collected in a full-canvas mask and painted after the stem and flag lines, so it
    // covers the bottom end of the stem.
    head.oval(x + 9, y + 18 + bob, 8, 6);
    c.fillRect(x + 16, y + 7 + bob, 2, 14, ink);
    c.line(x + 17, y + 7 + bob, x + 22, y + 11 + bob, ink);
    c.line(x + 18, y + 7 + bob, x + 22, y + 10 + bob, ink);
    c.line(x + 22, y + 11 + bob, x + 22, y + 13 + bob, ink);
    PaintStyle st;
    st.shine = true;
    Paint(c, head, MakeRamp(Rgb(72, 72, 112)), st);
}

void DrawFlipBlock(Canvas &c, int x, int y, int frame)
{
    // Frames show the block spinning about its vertical axis.
    static const int widths[4] = {32, 20, 6, 20};
    // frame & 3 keeps any frame number inside the table. The strip stays centred; for example w =
    // 20 gives bx = x + 6.
    const int w = widths[frame & 3];
    const int bx = x + (CELL - w) / 2;
    // The edge-on frame uses a darker gold ramp built on the spot.
    const Ramp &r = frame == 2 ? MakeRamp(Rgb(200, 144, 24)) : BRICK;
    // Widths of 8 or more get a bevel, and widths of 20 or more also get two slots near the middle
    // (bx + 12 and bx + 18 at full width). The 6-pixel edge-on frame is an outline around a shadow
    // core 4 pixels wide.
    if (w >= 8) {
        Bevel(c, bx, y, w, CELL, r, 2);
        if (w >= 20) {
            c.fillRect(bx + w / 2 - 4, y + 8, 2, 6, r.outline());
            c.fillRect(bx + w / 2 + 2, y + 8, 2, 6, r.outline());
        }
    } else {
        c.fillRect(bx, y, w, CELL, r.outline());
        c.fillRect(bx + 1, y + 1, w - 2, CELL - 2, r.shadow());
    }
}

void DrawDonutBlock(Canvas &c, int x, int y)
{
    Bevel(c, x, y, CELL, CELL, TAN, 2);
    Mask ring(c.width(), c.height());
    // The outer oval adds the ring; the inner one, passed false, takes out the hole before
    // painting.
    ring.oval(x + 6, y + 6, 20, 20);
    ring.oval(x + 12, y + 12, 8, 8, false);
    PaintStyle st;
    st.shine = true;
    Paint(c, ring, MakeRamp(Rgb(232, 128, 96)), st);
    // sprinkles
    const Rgb s[3] = {Rgb(255, 255, 255), Rgb(96, 200, 255), Rgb(255, 240, 96)};
    const int pts[6][2] = {{9, 10}, {20, 8}, {23, 17}, {10, 20}, {16, 23}, {8, 15}};
    // The six sprinkles cycle through the three colours by i % 3.
    for (int i = 0; i < 6; i++)
        c.set(x + pts[i][0], y + pts[i][1], s[i % 3]);
}

void DrawBounceBlock(Canvas &c, int x, int y)
{
    Bevel(c, x, y, CELL, CELL, PURPLE, 2);
    // a coiled spring drawn into the face
    for (int i = 0; i < 4; i++) {
        Mask coil(c.width(), c.height());
        coil.oval(x + 7, y + 7 + i * 5, 18, 5);
        coil.oval(x + 9, y + 8 + i * 5, 14, 3, false);
        Paint(c, coil, MakeRamp(Rgb(220, 220, 232)));
    }
}

void DrawThrowBlock(Canvas &c, int x, int y, int frame, bool red)
{
    const Ramp &r = red ? RED : BLUE;
    Bevel(c, x, y, CELL, CELL, r, 2);
    // a white grip handle drawn as a swirl that turns over the frames
    Mask ring(c.width(), c.height());
    ring.oval(x + 7, y + 7, 18, 18);
    ring.oval(x + 11, y + 11, 10, 10, false);
    // cut a gap that rotates
    const double a = frame * 1.5708;
    const int gx = x + 16 + static_cast<int>(std::lround(std::cos(a) * 7)) - 2;
    const int gy = y + 16 + static_cast<int>(std::lround(std::sin(a) * 7)) - 2;
    ring.rect(gx, gy, 5, 5, false);
    Paint(c, ring, WHITE);
    Glint(c, x, y, frame, r);
}

void DrawOnOffSwitch(Canvas &c, int x, int y, int colour, bool on)
{
    const Ramp r = SwitchRamp(colour);
    // When off, the bevel uses a ramp built from the team base mixed with grey at 0.55, while the
    // label outline keeps the full team ramp.
    Bevel(c, x, y, CELL, CELL, on ? r : MakeRamp(Mix(r.base(), Rgb(96, 96, 104), 0.55)), 2);
    TextStyle st;
    st.pixelSize = on ? 11 : 10;
    st.top = on ? Rgb(255, 255, 255) : Rgb(200, 200, 208);
    // Top and bottom use the same colour, so the label has no gradient.
    st.bottom = st.top;
    st.outlineColour = r.outline();
    TextRenderer::Instance().drawCentred(c, x + 16, y + 9, on ? "ON" : "OFF", st);
}

void DrawSwitchBlock(Canvas &c, int x, int y, int colour, bool open)
{
    const Ramp r = SwitchRamp(colour);
    // A closed block is bevelled, riveted and marked with a shaded plus sign.
    if (!open) {
        Bevel(c, x, y, CELL, CELL, r, 2);
        Rivets(c, x, y, r);
        c.fillRect(x + 9, y + 14, 14, 4, r.shadow());
        c.fillRect(x + 14, y + 9, 4, 14, r.shadow());
        return;
    }
    // open: only a dashed outline of the block
    for (int i = 0; i < CELL; i++) {
        // Skips every other run of 4 pixels (0..3 drawn, 4..7 skipped, and so on) on all four
        // edges, 2 pixels thick.
        if ((i / 4) % 2)
            continue;
        for (int t = 0; t < 2; t++) {
            c.set(x + i, y + t, r.base());
            c.set(x + i, y + CELL - 1 - t, r.base());
            c.set(x + t, y + i, r.base());
            c.set(x + CELL - 1 - t, y + i, r.base());
        }
    }
}

void DrawViewBlockFrame(Canvas &c, int x, int y)
{
    const Ramp r = MakeRamp(Rgb(96, 200, 232));
    // Four nested 1-pixel frames, each inset by t, run outline, light, base, shadow from the
    // outside in; the middle is never painted.
    for (int t = 0; t < 4; t++)
        c.frameRect(x + t, y + t, CELL - 2 * t, CELL - 2 * t, t == 0 ? r.outline() : (t == 1 ? r.light() : (t == 2 ? r.base() : r.shadow())));
    Rivets(c, x, y, r);
    // glass glints in the clear middle
    c.line(x + 6, y + 10, x + 10, y + 6, r.shine());
    c.line(x + 21, y + 25, x + 25, y + 21, r.shine());
}

namespace {

// Places frames 0 to 3 of one drawer side by side along the top row at 32-pixel steps.
void Sheet(Canvas &c, void (*draw)(Canvas &, int, int, int))
{
    for (int f = 0; f < 4; f++)
        draw(c, f * CELL, 0, f);
}

// Each registration pairs an output path with a lambda that fills the canvas it is given.
ArtRegistration breakable("blocks/breakableblock.png", [](Canvas &c) { Sheet(c, DrawBreakableBlock); });
ArtRegistration note("blocks/noteblock.png", [](Canvas &c) { Sheet(c, DrawNoteBlock); });
ArtRegistration flip("blocks/flipblock.png", [](Canvas &c) { Sheet(c, DrawFlipBlock); });
ArtRegistration powerup("blocks/powerupblock.png", [](Canvas &c) {
    // Row 0 holds the four item-block frames and row 1 repeats the used block under each of them.
    Sheet(c, DrawItemBlock);
    for (int f = 0; f < 4; f++)
        DrawUsedBlock(c, f * CELL, CELL);
});
ArtRegistration donut("blocks/donutblock.png", [](Canvas &c) { DrawDonutBlock(c, 0, 0); });
ArtRegistration bounce("blocks/bounceblock.png", [](Canvas &c) { DrawBounceBlock(c, 0, 0); });
ArtRegistration throwblock("blocks/throwblock.png", [](Canvas &c) {
    // Blue goes on row 0 and red on row 1, four frames each; the projectile sheet below is laid
    // out the same way.
    for (int f = 0; f < 4; f++) {
        DrawThrowBlock(c, f * CELL, 0, f, false);
        DrawThrowBlock(c, f * CELL, CELL, f, true);
    }
});
ArtRegistration thrown("projectiles/throwblock.png", [](Canvas &c) {
    for (int f = 0; f < 4; f++) {
        DrawThrowBlock(c, f * CELL, 0, f, false);
        DrawThrowBlock(c, f * CELL, CELL, f, true);
    }
});
ArtRegistration switches("blocks/switchblock.png", [](Canvas &c) {
    // One column per team colour; from the top, the rows are the off switch, the on switch, the
    // closed block and the open outline.
    for (int colour = 0; colour < 4; colour++) {
        DrawOnOffSwitch(c, colour * CELL, 0, colour, false);
        DrawOnOffSwitch(c, colour * CELL, CELL, colour, true);
        DrawSwitchBlock(c, colour * CELL, 2 * CELL, colour, false);
        DrawSwitchBlock(c, colour * CELL, 3 * CELL, colour, true);
    }
});
ArtRegistration view("blocks/viewblock.png", [](Canvas &c) {
    // Row 0 holds the glass frame and row 1 a used block.
    DrawViewBlockFrame(c, 0, 0);
    DrawUsedBlock(c, 0, CELL);
});

// Pieces of broken blocks: 16 x 16 shards spinning through the frames.
void Shards(Canvas &c, const Ramp &r, int rows)
{
    // The column count comes from the canvas width, one 16-pixel frame per column, so a canvas
    // narrower than 16 gets none.
    const int frames = c.width() / 16;
    for (int row = 0; row < rows; row++)
        for (int f = 0; f < frames; f++) {
            // Row 1 is always red whatever ramp is passed, so only the blue sheet, which has two
            // rows, shows red pieces.
            const Ramp rr = row == 1 ? RED : r;
            Mask m(c.width(), c.height());
            const int x = f * 16, y = row * 16;
            // The shape cycles every four frames: square, diamond, flat bar, diamond.
            switch (f % 4) {
            case 0: m.rect(x + 3, y + 3, 10, 10); break;
            case 1: m.polygon({{x + 8, y + 1}, {x + 15, y + 8}, {x + 8, y + 15}, {x + 1, y + 8}}); break;
            case 2: m.rect(x + 2, y + 5, 12, 6); break;
            default: m.polygon({{x + 8, y + 1}, {x + 15, y + 8}, {x + 8, y + 15}, {x + 1, y + 8}}); break;
            }
            Paint(c, m, rr);
        }
}

ArtRegistration brokenYellow("eyecandy/brokenyellowblock.png", [](Canvas &c) { Shards(c, BRICK, 1); });
ArtRegistration brokenFlip("eyecandy/brokenflipblock.png", [](Canvas &c) { Shards(c, MakeRamp(Rgb(200, 144, 24)), 1); });
ArtRegistration brokenBlue("eyecandy/brokenblueblock.png", [](Canvas &c) { Shards(c, BLUE, 2); });

} // namespace
