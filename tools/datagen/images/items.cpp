/*
 * Draws the power-up item pictures, each in a 32 x 32 cell, and registers the image files built
 * from them. DrawItem picks the drawing for an item kind: some kinds go to shared drawers
 * (mushroom, star, bomb, hammer, boomerang, shell), others are built inline. Most shapes are
 * filled into a Mask, painted with a colour ramp made from one base colour, then given flat
 * details such as eyes. One registers a single cell, and Strip registers a row of cells whose
 * column index becomes the frame number. A static Registrations object registers these paths, and
 * IconStrip lays 24 items out in ICON_ORDER for a full-size and a shrunk icon sheet.
 */
#include "images/items.h"

#include <cmath>

#include "art/art_registry.h"
#include "art/shading.h"
#include "art/text.h"

namespace {
const Rgb INK(16, 16, 32);
const Rgb WHITE(255, 255, 255);
const double PI = 3.14159265358979;

// Centres the text on cx with both gradient ends set to the same fill, so the label is one flat
// colour with an INK outline.
void Label(Canvas &c, int cx, int y, const char *text, int px, Rgb fill)
{
    TextStyle st;
    st.pixelSize = px;
    st.top = st.bottom = fill;
    st.outlineColour = INK;
    TextRenderer::Instance().drawCentred(c, cx, y, text, st);
}
} // namespace

// Paints the stem first so the cap, painted next, overlaps its top edge.
void DrawMushroom(Canvas &c, int x, int y, Rgb cap, const char *label)
{
    Mask stem(c.width(), c.height());
    stem.roundRect(x + 9, y + 16, 14, 14, 4);
    Paint(c, stem, MakeRamp(Rgb(248, 232, 200)));
    c.fillRect(x + 12, y + 20, 2, 4, INK);
    c.fillRect(x + 18, y + 20, 2, 4, INK);
    Mask top(c.width(), c.height());
    // The second shape is passed false and so is cut out of the oval: the rows from y + 18 down
    // are removed, leaving the cap a flat underside.
    top.oval(x + 2, y + 2, 28, 22).rect(x + 2, y + 18, 28, 6, false);
    PaintStyle st;
    st.shine = true;
    Paint(c, top, MakeRamp(cap), st);
    c.fillEllipse(x + 16, y + 8, 4, 3, Rgb(255, 255, 255));
    c.fillEllipse(x + 6, y + 13, 2, 2, Rgb(255, 255, 255));
    c.fillEllipse(x + 26, y + 13, 2, 2, Rgb(255, 255, 255));
    // The label sits at y + 16, over the stem, below the cap's spots.
    if (label)
        Label(c, x + 16, y + 16, label, 9, Rgb(255, 255, 160));
}

// Builds a five-pointed star as a ten-point polygon centred at (x + 16, y + 17), with outer and
// inner points alternating.
void DrawStar(Canvas &c, int x, int y, Rgb colour, int frame, bool face)
{
    Mask m(c.width(), c.height());
    std::vector<std::pair<int, int>> pts;
    const double rot = frame * 0.0;
    for (int k = 0; k < 10; k++) {
        // Starts at -PI / 2, which is straight up on a y-down canvas, and steps 36 degrees per
        // point.
        const double a = -PI / 2 + k * PI / 5 + rot;
        // Odd k are inner points (radius 6.5) and even k are tips (radius 15). On frames where
        // frame % 4 == 2 both radii shrink by 0.92, so a tip reaches 13.8 and rounds to 14 pixels,
        // which gives a pulse.
        const double r = (k % 2 ? 6.5 : 15.0) * (frame % 4 == 2 ? 0.92 : 1.0);
        pts.push_back({x + 16 + static_cast<int>(std::lround(r * std::cos(a))), y + 17 + static_cast<int>(std::lround(r * std::sin(a)))});
    }
    m.polygon(pts);
    PaintStyle st;
    st.shine = true;
    Paint(c, m, MakeRamp(colour), st);
    if (face) {
        c.fillRect(x + 13, y + 13, 2, 5, INK);
        c.fillRect(x + 18, y + 13, 2, 5, INK);
    }
}

// Draws a ball with a tail of three ellipses trailing it.
void DrawFireball(Canvas &c, int cx, int cy, int r, Rgb colour, int frame)
{
    const Ramp ramp = MakeRamp(colour);
    // flickering tail behind, turning with the frame
    const double a = frame * PI / 2;
    // Runs from the farthest tail piece (k = 3) to the nearest, so nearer pieces cover farther
    // ones and the ball covers them all.
    for (int k = 3; k >= 1; k--) {
        // Each piece lies r * 0.6 * k / 2 away from the centre, opposite the frame's angle. For
        // example, r = 8 and k = 3 gives 7.2, so 7 pixels. The angle turns a quarter turn per
        // frame.
        const int tx = cx - static_cast<int>(std::lround(std::cos(a) * r * 0.6 * k / 2));
        const int ty = cy - static_cast<int>(std::lround(std::sin(a) * r * 0.6 * k / 2));
        // Radius r - k is clamped to at least 1, so small balls still get a tail. Only the
        // farthest piece uses the shadow tone.
        c.fillEllipse(tx, ty, std::max(1, r - k), std::max(1, r - k), k == 3 ? ramp.shadow() : ramp.base());
    }
    Ball(c, cx, cy, r, r, ramp);
    // The highlight sits a third of the radius up and left of the centre.
    c.fillEllipse(cx - r / 3, cy - r / 3, std::max(1, r / 3), std::max(1, r / 3), Rgb(255, 255, 220));
}

// A dark ball with a cap and fuse on top. The spark swaps between two colours on odd and even
// frames. Two white marks sit right of the centre.
void DrawBombBall(Canvas &c, int cx, int cy, int r, Rgb accent, int frame)
{
    Ball(c, cx, cy, r, r, MakeRamp(Rgb(56, 52, 72)));
    c.fillRect(cx - 3, cy - r - 3, 7, 4, accent);
    c.frameRect(cx - 3, cy - r - 3, 7, 4, INK);
    c.line(cx, cy - r - 4, cx + 3, cy - r - 7, Rgb(200, 176, 140));
    const Rgb spark = frame % 2 ? Rgb(255, 240, 96) : Rgb(255, 128, 32);
    c.fillEllipse(cx + 4, cy - r - 8, 1, 1, spark);
    c.fillRect(cx + r / 3 - 1, cy - r / 3, 2, 4, WHITE);
    c.fillRect(cx + r / 3 + 3, cy - r / 3, 2, 4, WHITE);
}

void DrawHammer(Canvas &c, int cx, int cy, int size, double angle, Rgb head)
{
    // rot turns a point (u, v) about (cx, cy) by angle, so the shape is laid out unrotated and
    // placed turned.
    const double ca = std::cos(angle), sa = std::sin(angle);
    auto rot = [&](double u, double v) {
        return std::make_pair(cx + static_cast<int>(std::lround(u * ca - v * sa)), cy + static_cast<int>(std::lround(u * sa + v * ca)));
    };
    // Coordinates are given for a 32-pixel hammer and scaled. For example, size 28 gives s =
    // 0.875, so the head spans 18 * 0.875 = 15.75 pixels before rounding.
    const double s = size / 32.0;
    Mask handle(c.width(), c.height());
    handle.polygon({rot(-2 * s, -2 * s), rot(2 * s, -2 * s), rot(2 * s, 12 * s), rot(-2 * s, 12 * s)});
    // The handle is painted before the head so the head covers the join at v = -2s.
    Paint(c, handle, MakeRamp(Rgb(168, 112, 64)));
    Mask top(c.width(), c.height());
    top.polygon({rot(-9 * s, -12 * s), rot(9 * s, -12 * s), rot(9 * s, -2 * s), rot(-9 * s, -2 * s)});
    Paint(c, top, MakeRamp(head), PaintStyle{true, true, true, false});
}

void DrawBoomerang(Canvas &c, int cx, int cy, double angle, Rgb colour)
{
    // Same rotation as DrawHammer, but the seven-point shape keeps a fixed size.
    const double ca = std::cos(angle), sa = std::sin(angle);
    auto rot = [&](double u, double v) {
        return std::make_pair(cx + static_cast<int>(std::lround(u * ca - v * sa)), cy + static_cast<int>(std::lround(u * sa + v * ca)));
    };
    Mask m(c.width(), c.height());
    m.polygon({rot(-13, 9), rot(-3, -11), rot(3, -11), rot(13, 9), rot(7, 12), rot(0, -1), rot(-7, 12)});
    Paint(c, m, MakeRamp(colour), PaintStyle{true, true, true, false});
}

void DrawShell(Canvas &c, int x, int y, int kind, int frame)
{
    static const Rgb colours[4] = {Rgb(64, 176, 72), Rgb(216, 56, 48), Rgb(232, 120, 40), Rgb(72, 96, 200)};
    // kind & 3 keeps the colour index within the four entries for any kind value.
    const Ramp r = MakeRamp(colours[kind & 3]);
    Mask dome(c.width(), c.height());
    dome.oval(x + 2, y + 8, 28, 22).rect(x + 2, y + 26, 28, 6, false);
    Paint(c, dome, r);
    // plates that slide round as it spins
    const int off = (frame % 4) * 3;
    for (int k = 0; k < 3; k++) {
        // Positions wrap within 20 pixels. For example, frame 3 and k = 2 give (16 + 9) % 20 = 5,
        // so x + 11.
        const int px = x + 6 + ((k * 8 + off) % 20);
        c.fillRect(px, y + 12, 1, 12, r.outline());
    }
    c.fillRect(x + 3, y + 24, 26, 3, Rgb(248, 240, 216));
    c.frameRect(x + 3, y + 24, 26, 3, r.outline());
    // Kind 2 is the value ITEM_SHELL_SPIKY gives through DrawItem's default case; it adds four
    // white triangles 7 pixels apart above the dome.
    if (kind == 2) // spiky
        for (int k = 0; k < 4; k++) {
            Mask s(c.width(), c.height());
            s.polygon({{x + 5 + k * 7, y + 11}, {x + 10 + k * 7, y + 11}, {x + 7 + k * 7, y + 2}});
            Paint(c, s, MakeRamp(Rgb(240, 240, 240)));
        }
}

void DrawItem(Canvas &c, int x, int y, int item, int frame)
{
    switch (item) {
    case ITEM_POISON: DrawMushroom(c, x, y, Rgb(136, 56, 168), nullptr);
        // Draws an unlabelled mushroom, then puts a white patch with two INK pixels on the cap.
        c.fillRect(x + 13, y + 6, 6, 5, WHITE); c.set(x + 14, y + 8, INK); c.set(x + 17, y + 8, INK); break;
    case ITEM_1UP: DrawMushroom(c, x, y, Rgb(64, 184, 72), "1"); break;
    case ITEM_2UP: DrawMushroom(c, x, y, Rgb(64, 184, 72), "2"); break;
    case ITEM_3UP: DrawMushroom(c, x, y, Rgb(64, 184, 72), "3"); break;
    case ITEM_5UP: DrawMushroom(c, x, y, Rgb(64, 184, 72), "5"); break;
    case ITEM_MYSTERY: DrawMushroom(c, x, y, Rgb(232, 152, 40), "?"); break;
    case ITEM_FIRE: {
        Mask stem(c.width(), c.height());
        stem.rect(x + 15, y + 16, 3, 14).oval(x + 6, y + 20, 9, 6).oval(x + 18, y + 22, 9, 6);
        Paint(c, stem, MakeRamp(Rgb(64, 168, 56)));
        Mask bloom(c.width(), c.height());
        bloom.oval(x + 4, y + 2, 24, 17);
        Paint(c, bloom, MakeRamp(Rgb(240, 96, 40)));
        Mask in(c.width(), c.height());
        in.oval(x + 9, y + 5, 14, 11);
        Paint(c, in, MakeRamp(Rgb(255, 224, 80)), PaintStyle{false, true, true, false});
        c.fillRect(x + 13, y + 8, 2, 4, INK);
        c.fillRect(x + 18, y + 8, 2, 4, INK);
        break;
    }
    case ITEM_STAR: {
        static const Rgb cycle[4] = {Rgb(255, 216, 48), Rgb(255, 160, 64), Rgb(255, 240, 128), Rgb(255, 192, 48)};
        // frame & 3 cycles the colour every four frames, in step with DrawStar's shrink on frame %
        // 4 == 2.
        DrawStar(c, x, y, cycle[frame & 3], frame, true);
        break;
    }
    case ITEM_CLOCK: {
        Ball(c, x + 16, y + 17, 13, 13, MakeRamp(Rgb(232, 200, 64)));
        c.fillEllipse(x + 16, y + 17, 10, 10, Rgb(252, 248, 236));
        c.line(x + 16, y + 17, x + 16, y + 10, INK);
        c.line(x + 16, y + 17, x + 21, y + 19, INK);
        c.fillRect(x + 13, y + 1, 7, 3, MakeRamp(Rgb(232, 200, 64)).shadow());
        break;
    }
    case ITEM_FUSEKIN: {
        // Frame 0 fixes the spark colour for this icon.
        DrawBombBall(c, x + 16, y + 17, 11, Rgb(232, 72, 56), 0);
        Mask feet(c.width(), c.height());
        feet.oval(x + 6, y + 26, 8, 5).oval(x + 18, y + 26, 8, 5);
        Paint(c, feet, MakeRamp(Rgb(240, 176, 48)));
        break;
    }
    case ITEM_POW: case ITEM_MOD: {
        const bool pow = item == ITEM_POW;
        // Over eight frames pulse runs 0, 1, 2, 3, 4, 3, 2, 1. The bevel grows by pulse and moves
        // back by pulse / 2, so it stays nearly centred.
        const int pulse = (frame % 8 < 4) ? frame % 4 : 4 - frame % 4;
        Bevel(c, x + 2 - pulse / 2, y + 2 - pulse / 2, 28 + pulse, 28 + pulse, MakeRamp(pow ? Rgb(64, 112, 232) : Rgb(200, 64, 200)), 2);
        TextStyle st;
        st.pixelSize = 10;
        st.top = Rgb(255, 255, 255);
        st.bottom = Rgb(255, 240, 160);
        st.outlineColour = INK;
        TextRenderer::Instance().drawCentred(c, x + 16, y + 9, pow ? "POW" : "MOD", st);
        break;
    }
    case ITEM_BLASTBOLT: {
        Mask body(c.width(), c.height());
        body.rect(x + 4, y + 9, 16, 14).oval(x + 12, y + 9, 18, 14);
        Paint(c, body, MakeRamp(Rgb(56, 56, 72)), PaintStyle{true, true, true, false});
        c.fillRect(x + 2, y + 7, 4, 18, MakeRamp(Rgb(56, 56, 72)).outline());
        c.fillRect(x + 21, y + 12, 3, 4, WHITE);
        c.set(x + 23, y + 14, INK);
        break;
    }
    case ITEM_HAMMER: DrawHammer(c, x + 16, y + 17, 28, 0.5, Rgb(160, 168, 184)); break;
    case ITEM_SLEDGE: DrawHammer(c, x + 16, y + 17, 34, 0.5, Rgb(120, 120, 136)); break;
    case ITEM_FIZZLET: {
        Mask f(c.width(), c.height());
        f.oval(x + 7, y + 10, 18, 20).polygon({{x + 8, y + 18}, {x + 16, y + 1}, {x + 24, y + 18}});
        Paint(c, f, MakeRamp(Rgb(240, 96, 32)), PaintStyle{true, true, true, false});
        Mask in(c.width(), c.height());
        in.oval(x + 11, y + 17, 10, 11);
        Paint(c, in, MakeRamp(Rgb(255, 232, 96)), PaintStyle{false, true, false, false});
        break;
    }
    case ITEM_BOMB: DrawBombBall(c, x + 16, y + 18, 11, Rgb(160, 160, 176), frame); break;
    case ITEM_BOOMERANG: DrawBoomerang(c, x + 16, y + 16, 0.0, Rgb(232, 160, 48)); break;
    case ITEM_FEATHER: {
        Mask f(c.width(), c.height());
        f.polygon({{x + 6, y + 28}, {x + 24, y + 3}, {x + 28, y + 7}, {x + 10, y + 28}});
        f.oval(x + 10, y + 4, 16, 22);
        // Frame 0 uses the lighter cream and any other frame the darker one.
        Paint(c, f, MakeRamp(frame ? Rgb(240, 232, 200) : Rgb(252, 248, 236)), PaintStyle{true, true, true, false});
        c.line(x + 6, y + 29, x + 25, y + 5, Rgb(176, 144, 96));
        break;
    }
    case ITEM_RAKKUN: {
        Mask leaf(c.width(), c.height());
        leaf.oval(x + 4, y + 6, 24, 18).polygon({{x + 4, y + 15}, {x + 1, y + 28}, {x + 10, y + 20}});
        Paint(c, leaf, MakeRamp(Rgb(120, 168, 64)), PaintStyle{true, true, true, false});
        c.line(x + 5, y + 22, x + 25, y + 12, MakeRamp(Rgb(120, 168, 64)).outline());
        break;
    }
    // Every kind not listed above, including ones outside the enum, is drawn as a shell with kind
    // item - ITEM_SHELL_GREEN. This gives 0 to 3 for the four shell kinds.
    default: DrawShell(c, x, y, item - ITEM_SHELL_GREEN, 0); break;
    }
}

namespace {

// The static vector keeps each registration alive after the call returns. The lambda copies item
// and draws one cell at the origin.
void One(const char *path, int item)
{
    static std::vector<ArtRegistration> regs;
    regs.emplace_back(path, [item](Canvas &c) { DrawItem(c, 0, 0, item); });
}

void Strip(const char *path, int item)
{
    static std::vector<ArtRegistration> regs;
    regs.emplace_back(path, [item](Canvas &c) {
        // Frame count is the canvas width divided by 32, so a leftover column narrower than 32
        // pixels is left blank.
        for (int f = 0; f < c.width() / 32; f++)
            DrawItem(c, f * 32, 0, item, f);
    });
}

// Order of the stored-item icons: item kind by source x / size.
const int ICON_ORDER[24] = {ITEM_POISON, ITEM_1UP,      ITEM_2UP,      ITEM_3UP,        ITEM_5UP,        ITEM_FIRE,
                            ITEM_STAR,   ITEM_CLOCK,    ITEM_FUSEKIN,  ITEM_POW,        ITEM_BLASTBOLT,  ITEM_HAMMER,
                            ITEM_SHELL_GREEN, ITEM_SHELL_RED, ITEM_SHELL_SPIKY, ITEM_SHELL_BUZZ, ITEM_MOD, ITEM_FEATHER,
                            ITEM_MYSTERY, ITEM_BOOMERANG, ITEM_FIZZLET, ITEM_SLEDGE, ITEM_BOMB, ITEM_RAKKUN};

// Its constructor runs while this file's namespace-scope objects are initialized, so every path is
// registered before anything in this file is drawn.
struct Registrations {
    Registrations()
    {
        One("powerups/rakkun.png", ITEM_RAKKUN);
        One("powerups/1uppowerup.png", ITEM_1UP);
        One("powerups/2uppowerup.png", ITEM_2UP);
        One("powerups/3uppowerup.png", ITEM_3UP);
        One("powerups/5uppowerup.png", ITEM_5UP);
        One("powerups/fireflower.png", ITEM_FIRE);
        One("powerups/hammerpowerup.png", ITEM_HAMMER);
        One("powerups/sledgehammerpowerup.png", ITEM_SLEDGE);
        One("powerups/fizzletpowerup.png", ITEM_FIZZLET);
        One("powerups/poisonpowerup.png", ITEM_POISON);
        One("powerups/mysterymushroom.png", ITEM_MYSTERY);
        One("powerups/boomerangpowerup.png", ITEM_BOOMERANG);
        One("powerups/clockpowerup.png", ITEM_CLOCK);
        One("powerups/fusekinpowerup.png", ITEM_FUSEKIN);
        One("powerups/blastboltpowerup.png", ITEM_BLASTBOLT);
        One("powerups/bombpowerup.png", ITEM_BOMB);
        Strip("powerups/starpowerup.png", ITEM_STAR);
        Strip("powerups/powpowerup.png", ITEM_POW);
        Strip("powerups/modpowerup.png", ITEM_MOD);
        Strip("powerups/featherpowerup.png", ITEM_FEATHER);
    }
} registrations;

Canvas IconStrip()
{
    // 24 cells of 32 pixels make the 768-pixel width. Cell i holds ICON_ORDER[i] at frame 0.
    Canvas c(768, 32);
    for (int i = 0; i < 24; i++)
        DrawItem(c, i * 32, 0, ICON_ORDER[i]);
    return c;
}

ArtRegistration large("powerups/large.png", [](Canvas &c) { c = IconStrip(); });
// Draws the same strip as the large image, then passes it through shrunk(2).
ArtRegistration small("powerups/small.png", [](Canvas &c) { c = IconStrip().shrunk(2); });

} // namespace
