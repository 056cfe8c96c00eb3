// The start and menu pictures: backdrop, title logo, splash logo and credits
// panel, field strips, dialogs, the team screen, icons and the small marker
// sheets of the map previews.

#include <cmath>
#include <string>

#include "art/art_registry.h"
#include "art/shading.h"
#include "art/text.h"
#include "art/team_keys.h"
#include "images/block_art.h"
#include "images/characters.h"
#include "images/items.h"

namespace {

const double TAU = 6.283185307179586;
const Ramp PANEL = MakeRamp(Rgb(56, 72, 136));
const Ramp PANEL_HI = MakeRamp(Rgb(224, 160, 40));
const Ramp PANEL_OFF = MakeRamp(Rgb(96, 96, 112));
const Rgb INK(12, 16, 44);

TextStyle Title(int px, Rgb top, Rgb bottom)
{
    TextStyle st;
    st.pixelSize = px;
    st.top = top;
    st.bottom = bottom;
    st.outlineColour = INK;
    st.shadow = 2;
    st.shadowColour = Rgb(8, 8, 24);
    return st;
}

// Numbers on the small plates (slider values, boxed player numbers, tour
// medals): 3 x 5 digits drawn with 2 x 2 pixels, so that every stroke
// survives the halving of the frame at either pixel parity. No outline: a
// one-pixel line would not; the colour stands against its plate instead.
constexpr int DIGIT_SCALE = 2, DIGIT_WIDTH = 3 * DIGIT_SCALE, DIGIT_HEIGHT = 5 * DIGIT_SCALE, DIGIT_GAP = 2;

// The number centred in the w x h cell at (x, y).
void PixelNumberCentred(Canvas &c, int x, int y, int w, int h, const std::string &digits, Rgb colour)
{
    static const char *const GLYPHS[10] = {"111101101101111", "010110010010111", "111001111100111", "111001111001111",
                                           "101101111001001", "111100111001111", "111100111101111", "111001010010010",
                                           "111101111101111", "111101111001111"};
    const int width = static_cast<int>(digits.size()) * (DIGIT_WIDTH + DIGIT_GAP) - DIGIT_GAP;
    const int x0 = x + (w - width) / 2, y0 = y + (h - DIGIT_HEIGHT) / 2;
    for (size_t k = 0; k < digits.size(); k++) {
        const char *glyph = GLYPHS[(digits[k] - '0') % 10];
        const int gx = x0 + static_cast<int>(k) * (DIGIT_WIDTH + DIGIT_GAP);
        for (int row = 0; row < 5; row++)
            for (int col = 0; col < 3; col++)
                if (glyph[row * 3 + col] == '1')
                    c.fillRect(gx + col * DIGIT_SCALE, y0 + row * DIGIT_SCALE, DIGIT_SCALE, DIGIT_SCALE, colour);
    }
}

// A rounded, bevelled, outlined panel with a slightly darker inside.
void Panel(Canvas &c, int x, int y, int w, int h, const Ramp &r, int radius = 6)
{
    Mask m(c.width(), c.height());
    m.roundRect(x + 1, y + 1, w - 2, h - 2, radius);
    Paint(c, m, r, PaintStyle{true, true, false, false});
    Mask inner(c.width(), c.height());
    inner.roundRect(x + 4, y + 4, w - 8, h - 8, std::max(1, radius - 3));
    const Ramp in = MakeRamp(Darken(r.base(), 0.25));
    Paint(c, inner, in, PaintStyle{false, false, false, false});
    // soft top highlight band
    for (int i = x + 6; i < x + w - 6; i++)
        if (inner.get(i, y + 5))
            c.set(i, y + 5, Mix(in.base(), r.light(), 0.5));
}

constexpr int STRIP_WIDTH = 512;

// A horizontal field strip of 512 x 32 with rounded ends.
void Strip(Canvas &c, int y, const Ramp &r)
{
    Panel(c, 0, y, STRIP_WIDTH, 32, r, 8);
}

void Arrow(Canvas &c, int cx, int cy, int dir, int size, const Ramp &r)
{
    // dir: 0 up, 1 right, 2 down, 3 left
    Mask m(c.width(), c.height());
    const int s = size;
    std::vector<std::pair<int, int>> pts;
    switch (dir) {
    case 0: pts = {{cx, cy - s}, {cx + s, cy + s / 2}, {cx - s, cy + s / 2}}; break;
    case 1: pts = {{cx + s, cy}, {cx - s / 2, cy + s}, {cx - s / 2, cy - s}}; break;
    case 2: pts = {{cx, cy + s}, {cx - s, cy - s / 2}, {cx + s, cy - s / 2}}; break;
    default: pts = {{cx - s, cy}, {cx + s / 2, cy - s}, {cx + s / 2, cy + s}}; break;
    }
    m.polygon(pts);
    Paint(c, m, r, PaintStyle{true, true, false, false});
}

void Backdrop(Canvas &c)
{
    GradientV(c, 0, 0, 640, 480, {Rgb(40, 32, 96), Rgb(88, 72, 176), Rgb(240, 136, 96)}, 6);
    // sun rays from the middle of the title
    for (int y = 0; y < 480; y++)
        for (int x = 0; x < 640; x++) {
            const double a = std::atan2(y - 100.0, x - 320.0);
            if (static_cast<int>(std::floor((a + TAU) / TAU * 24)) % 2 == 0)
                c.set(x, y, Mix(c.get(x, y), Rgb(255, 255, 255), 0.06));
        }
    // hills and a row of blocks along the bottom
    for (int x = 0; x < 640; x++) {
        const int top = 380 - static_cast<int>(30 * std::sin(x * TAU / 640 * 2) + 14 * std::sin(x * TAU / 640 * 5 + 1));
        for (int y = top; y < 480; y++)
            c.set(x, y, y - top < 2 ? Rgb(16, 64, 24) : Dither(Rgb(64, 168, 72), Rgb(40, 128, 56), (y - top) / 100.0, x, y));
    }
    for (int k = 0; k < 20; k++) {
        if (k % 5 == 2)
            DrawItemBlock(c, k * 32, 448, 0);
        else
            DrawBreakableBlock(c, k * 32, 448, 0);
    }
    // stars
    for (int k = 0; k < 80; k++)
        c.set((k * 263) % 640, (k * 137) % 220, Rgb(255, 248, 220));
    // the characters lined up on the blocks, each in a team colour, in poses
    static const int poses[6] = {0, 1, 2, 0, 3, 1};
    const int count = CharacterCount();
    for (int i = 0; i < count; i++) {
        const Canvas sheet = InTeamColours(CharacterSheet(i), i % 4);
        Canvas frame = sheet.crop(poses[i % 6] * 32, 0, 32, 32).scaled(64, 64);
        if (i >= count / 2)
            frame = frame.mirrored();
        const int x = i < count / 2 ? 24 + i * 72 : 640 - 24 - 64 - (count - 1 - i) * 72;
        c.blit(frame, x, 448 - 64 - (poses[i % 6] == 2 ? 16 : 0));
    }
}

void Logo(Canvas &c)
{
    TextRenderer &tr = TextRenderer::Instance();
    // a shadowed plate behind the name
    Panel(c, 4, 20, 364, 104, MakeRamp(Rgb(200, 56, 48)), 20);
    TextStyle st = Title(64, Rgb(255, 248, 160), Rgb(248, 152, 32));
    st.shadow = 4;
    const int w = tr.measure("Brawlbit", st.pixelSize);
    // thicker outline: draw the ink colour around first
    TextStyle thick = st;
    thick.top = thick.bottom = INK;
    thick.shadow = 0;
    for (int dy = -2; dy <= 2; dy += 2)
        for (int dx = -2; dx <= 2; dx += 2)
            tr.draw(c, 186 - w / 2 + dx, 26 + dy, "Brawlbit", thick);
    tr.draw(c, 186 - w / 2, 26, "Brawlbit", st);
    // an item block and a coin as emblems
    DrawItemBlock(c, 12, 2, 0);
    Ball(c, 350, 118, 10, 14, MakeRamp(Rgb(248, 200, 48)));
    c.fillRect(348, 110, 3, 14, Rgb(255, 240, 160));
}

void Version(Canvas &c)
{
    TextRenderer::Instance().drawCentred(c, 29, 4, "1.7", Title(20, Rgb(255, 255, 255), Rgb(200, 220, 255)));
}

void Splash(Canvas &c)
{
    // a kite over a little house, and the studio name
    c.fill(Rgb(0, 0, 0));
    Mask kite(c.width(), c.height());
    kite.polygon({{40, 8}, {62, 30}, {40, 62}, {18, 30}});
    Paint(c, kite, MakeRamp(Rgb(232, 72, 64)), PaintStyle{true, true, true, true});
    c.line(40, 8, 40, 62, Rgb(255, 240, 200));
    c.line(18, 30, 62, 30, Rgb(255, 240, 200));
    for (int k = 0; k < 24; k++) // tail
        c.set(40 + static_cast<int>(4 * std::sin(k * 0.5)), 62 + k, Rgb(255, 220, 96));
    Mask house(c.width(), c.height());
    house.rect(22, 84, 36, 22).polygon({{16, 86}, {40, 68}, {64, 86}});
    Paint(c, house, MakeRamp(Rgb(96, 160, 232)));
    c.fillRect(36, 94, 8, 12, Rgb(80, 48, 24));
    TextRenderer &tr = TextRenderer::Instance();
    tr.draw(c, 84, 22, "Kitehaus", Title(28, Rgb(255, 255, 255), Rgb(176, 208, 255)));
    TextStyle sub = Title(14, Rgb(255, 220, 120), Rgb(255, 176, 64));
    sub.shadow = 0;
    tr.draw(c, 88, 64, "presents", sub);
}

void Credits(Canvas &c)
{
    Panel(c, 0, 0, 186, 200, PANEL, 10);
    TextRenderer &tr = TextRenderer::Instance();
    TextStyle head = Title(20, Rgb(255, 240, 160), Rgb(248, 176, 48));
    // large enough to survive the halving of the frame on the handheld screen
    TextStyle body = Title(14, Rgb(255, 255, 255), Rgb(200, 216, 255));
    body.shadow = 0;
    tr.drawCentred(c, 93, 10, "Credits", head);
    const char *lines[] = {"Made by the", "Brawlbit team", "", "Art, sound and", "arenas made", "by our own tools"};
    int y = 46;
    for (const char *l : lines) {
        if (*l)
            tr.drawCentred(c, 93, y, l, body);
        y += 22;
    }
}

void Scoreboard(Canvas &c)
{
    // the title plate of the standings screen
    Panel(c, 0, 0, 386, 59, PANEL, 10);
    TextRenderer::Instance().drawCentred(c, 193, 10, "Scoreboard", Title(30, Rgb(255, 248, 160), Rgb(248, 152, 32)));
}

void SliderBar(Canvas &c)
{
    // bar piece 164 x 13, end cap 4 x 13, knob 8 x 16, numbers 0..10 below
    const Ramp bar = MakeRamp(Rgb(120, 136, 200));
    c.fillRect(0, 2, 164, 9, bar.base());
    c.fillRect(0, 2, 164, 1, bar.light());
    c.fillRect(0, 10, 164, 1, bar.shadow());
    c.fillRect(0, 1, 164, 1, bar.outline());
    c.fillRect(0, 11, 164, 1, bar.outline());
    for (int x = 0; x < 164; x += 16)
        c.fillRect(x, 0, 2, 13, bar.outline()); // two pixels: the halving keeps one
    c.fillRect(164, 0, 4, 13, bar.outline());
    c.fillRect(165, 1, 2, 11, bar.light());
    Bevel(c, 168, 0, 8, 16, PANEL_HI, 1);
    for (int n = 0; n <= 10; n++) {
        Bevel(c, n * 16, 16, 16, 16, MakeRamp(Rgb(48, 56, 104)), 1);
        PixelNumberCentred(c, n * 16, 16, 16, 16, std::to_string(n), Rgb(255, 255, 255));
    }
}

// The piece between a field's title and its value: the strip's own middle
// with a grooved seam, so title part, divider and value part join into one
// strip.
void Divider(Canvas &c, int y, int stripY, int height = 32)
{
    constexpr int WIDTH = 32, SEAM = 15, SEAM_INSET = 5;
    c.blitRegion(c, STRIP_WIDTH / 2, stripY, WIDTH, height, 0, y, false);
    const Rgb inside = c.get(SEAM, y + height / 2);
    for (int j = SEAM_INSET; j < height - SEAM_INSET; j++) {
        c.set(SEAM, y + j, Darken(inside, 0.45));
        c.set(SEAM + 1, y + j, Lighten(inside, 0.3));
    }
}

// Field strips: rows 0 (normal) and 32 (highlighted), and the narrow rows
// 128 and 160 for controls 256 wide or less. Every row spans the whole
// sheet: a control takes its left piece from the left edge and its right
// piece from the right edge, so both rounded ends show at any width. The
// dividers lie at (0, 64) and (0, 96); beside them the value arrows (left
// at (32, 64), right at (32, 88), four 26 x 24 frames each) and a 24 x 24
// slot frame at (188, 88).
void FieldSheet(Canvas &c, const Ramp &normal, const Ramp &high)
{
    Strip(c, 0, normal);
    Strip(c, 32, high);
    Strip(c, 128, normal);
    Strip(c, 160, high);
    Divider(c, 64, 0);
    Divider(c, 96, 32);
    for (int f = 0; f < 4; f++) {
        const int nudge = f == 1 ? 1 : (f == 3 ? -1 : 0); // the arrows bob sideways
        Arrow(c, 32 + f * 26 + 13 - nudge, 64 + 12, 3, 8, high);
        Arrow(c, 32 + f * 26 + 13 + nudge, 88 + 12, 1, 8, high);
    }
    Bevel(c, 188, 88, 24, 24, MakeRamp(Darken(normal.base(), 0.3)), 1);
    c.frameRect(189, 89, 22, 22, high.light()); // two pixels wide: it survives the halving
    c.frameRect(190, 90, 20, 20, high.light());
}

// The narrow highlighted row doubles as the "Continue" plate of the team
// screen, which joins its left 100 pixels to its right 100: one green strip
// across the sheet gives the left half the left cap and the right half the
// right cap.
void PlainField(Canvas &c)
{
    FieldSheet(c, PANEL, PANEL_HI);
    Strip(c, 160, MakeRamp(Rgb(64, 160, 72)));
}

// The human slot: a player from the chest up, head and shoulders big and
// plain enough to read at half size; the same in every human slot.
void Person(Canvas &c, int x, int y)
{
    const Ramp shirt = MakeRamp(Rgb(248, 216, 64));
    const Ramp skin = MakeRamp(Rgb(248, 196, 148));
    const Ramp hair = MakeRamp(Rgb(112, 64, 32));
    Mask body(c.width(), c.height());
    body.roundRect(x + 7, y + 19, 20, 14, 6);
    for (int j = y + 29; j < y + 33; j++) // the plate's bottom edge cuts the chest
        for (int i = x; i < x + 34; i++)
            body.set(i, j, false);
    Paint(c, body, shirt, PaintStyle{true, true, false, false});
    Mask head(c.width(), c.height());
    head.oval(x + 11, y + 4, 12, 14);
    Paint(c, head, skin, PaintStyle{true, true, false, false});
    Mask cap(c.width(), c.height());
    for (int j = y + 4; j < y + 9; j++)
        for (int i = x + 10; i < x + 24; i++)
            cap.set(i, j, head.get(i, j) || (j == y + 8 && head.get(i, j - 1)));
    Paint(c, cap, hair, PaintStyle{false, true, false, false});
    c.fillRect(x + 14, y + 11, 2, 2, INK); // eyes, 2 x 2 so the halving keeps them
    c.fillRect(x + 18, y + 11, 2, 2, INK);
}

void PlayerSelect(Canvas &c)
{
    Panel(c, 0, 0, 512, 64, PANEL, 10);
    Panel(c, 0, 64, 512, 64, PANEL_HI, 10);
    Divider(c, 128, 0, 64);
    Divider(c, 192, 64, 64);
    // selector animation: a glowing ring in four steps
    for (int f = 0; f < 4; f++) {
        const int x = 32 + f * 78;
        for (int t = 0; t < 3; t++)
            c.frameRect(x + t + f % 2, 128 + t + f % 2, 78 - 2 * (t + f % 2), 78 - 2 * (t + f % 2),
                        t == 1 ? Lighten(PANEL_HI.base(), 0.2 * f) : INK);
    }
    // slot icons: off, human, bot
    TextStyle st = Title(12, Rgb(255, 255, 255), Rgb(200, 220, 255));
    st.shadow = 0;
    const char *labels[3] = {"Off", nullptr, "CPU"};
    const Ramp ramps[3] = {PANEL_OFF, MakeRamp(Rgb(64, 160, 72)), MakeRamp(Rgb(200, 72, 64))};
    for (int k = 0; k < 3; k++) {
        Panel(c, 32 + 34 * k, 206, 34, 32, ramps[k], 5);
        if (labels[k])
            TextRenderer::Instance().drawCentred(c, 32 + 34 * k + 17, 213, labels[k], st);
        else
            Person(c, 32 + 34 * k, 206);
    }
}

void DialogFrame(Canvas &c)
{
    // a thick golden frame round a dark body: the filter list and the map
    // browser's highlight draw on the body, the map preview covers it
    c.fillRect(16, 16, 512 - 32, 480 - 32, Darken(PANEL.base(), 0.4));
    const Ramp r = PANEL_HI;
    for (int t = 0; t < 16; t++) {
        const Rgb col = t == 0 || t == 15 ? r.outline() : (t < 4 ? r.light() : (t > 11 ? r.shadow() : r.base()));
        c.frameRect(t, t, 512 - 2 * t, 480 - 2 * t, col);
    }
    for (int k = 0; k < 4; k++) {
        const int x = k % 2 ? 504 : 8, y = k / 2 ? 472 : 8;
        Ball(c, x, y, 4, 4, MakeRamp(Rgb(255, 240, 200)));
        // the outer corners rounded off
        const int cx = k % 2 ? 511 : 0, cy = k / 2 ? 479 : 0, dx = k % 2 ? -1 : 1, dy = k / 2 ? -1 : 1;
        c.set(cx, cy, KEY_MAGENTA);
        c.set(cx + dx, cy, KEY_MAGENTA);
        c.set(cx, cy + dy, KEY_MAGENTA);
    }
}

// Map filter marks: an empty box (0, 0) and the on mark (24, 0), two frames
// of the membership mark at y 24, the edit icon (48, 0) and its armed look
// (48, 32), and the small filter icon at (0, 48).
void MapFilter(Canvas &c)
{
    const Ramp green = MakeRamp(Rgb(64, 160, 72));
    Bevel(c, 2, 2, 20, 20, PANEL_OFF, 1);
    Bevel(c, 26, 2, 20, 20, green, 1);
    Mask tick(c.width(), c.height());
    tick.thickLine(30, 12, 34, 17, 3).thickLine(34, 17, 41, 7, 3);
    Paint(c, tick, MakeRamp(Rgb(248, 248, 255)));
    for (int f = 0; f < 2; f++) {
        Ball(c, f * 24 + 12, 36, 8 - f, 8 - f, MakeRamp(Rgb(248, 200, 48)));
        c.fillRect(f * 24 + 9, 33, 2, 2, Rgb(255, 255, 240));
    }
    for (int look = 0; look < 2; look++) { // a pencil
        const int y = look * 32;
        Mask pencil(c.width(), c.height());
        pencil.polygon({{52, y + 26}, {54, y + 20}, {72, y + 2}, {78, y + 8}, {60, y + 26}});
        Paint(c, pencil, look ? PANEL_HI : MakeRamp(Rgb(216, 176, 96)), PaintStyle{true, true, true, false});
        c.fillRect(52, y + 25, 3, 3, INK);
    }
    Mask funnel(c.width(), c.height());
    funnel.polygon({{1, 49}, {15, 49}, {9, 56}, {9, 63}, {7, 63}, {7, 56}});
    Paint(c, funnel, MakeRamp(Rgb(96, 200, 232)));
}

// The game's modes in the order of its mode list: the icon of mode m lies
// at x = 32 m of the sheet (the Mode field shows the cell of the chosen
// mode, a tournament marker that of the won game's mode); 18 is the boss.
enum ModeIconCell {
    MODE_CLASSIC, MODE_FRAG, MODE_TIME_LIMIT, MODE_JAIL, MODE_COINS, MODE_STOMP, MODE_EGGS,
    MODE_CAPTURE_THE_FLAG, MODE_CHICKEN, MODE_TAG, MODE_STAR, MODE_DOMINATION, MODE_KING_OF_THE_HILL,
    MODE_RACE, MODE_OWNED, MODE_FRENZY, MODE_SURVIVAL, MODE_BOSS = 18
};

// A picture per game mode, drawn at 32 x 32.
void ModeIcon32(Canvas &c, int x, int y, int mode)
{
    const Ramp white = MakeRamp(Rgb(244, 244, 248));
    const Ramp gold = MakeRamp(Rgb(248, 200, 48));
    const Ramp red = MakeRamp(Rgb(224, 56, 56));
    const Ramp grey = MakeRamp(Rgb(150, 150, 166));
    Mask m(c.width(), c.height());
    PaintStyle shiny{true, true, true, false};
    switch (mode) {
    case MODE_FRAG: // fighting: two crossed hammers
        DrawHammer(c, x + 12, y + 16, 26, -0.6, Rgb(176, 180, 196));
        DrawHammer(c, x + 20, y + 16, 26, 0.6, Rgb(176, 180, 196));
        break;
    case MODE_TIME_LIMIT: DrawItem(c, x, y, ITEM_CLOCK); break;
    case MODE_COINS:
        Ball(c, x + 12, y + 18, 8, 11, gold);
        Ball(c, x + 21, y + 14, 8, 11, gold);
        c.fillRect(x + 20, y + 8, 2, 12, gold.shine());
        break;
    case MODE_CLASSIC: // lives: a heart
        m.oval(x + 3, y + 5, 14, 14).oval(x + 15, y + 5, 14, 14).polygon({{x + 4, y + 14}, {x + 28, y + 14}, {x + 16, y + 29}});
        Paint(c, m, red, shiny);
        break;
    case MODE_CHICKEN: {
        m.oval(x + 4, y + 12, 22, 16).oval(x + 15, y + 4, 12, 12);
        Paint(c, m, white, shiny);
        Mask comb(c.width(), c.height());
        comb.oval(x + 18, y + 1, 5, 5).oval(x + 21, y + 2, 4, 4);
        Paint(c, comb, red);
        c.fillRect(x + 26, y + 9, 5, 3, Rgb(248, 176, 32));
        c.fillRect(x + 21, y + 7, 2, 2, INK);
        break;
    }
    case MODE_TAG: { // a label saying "IT"
        m.polygon({{x + 2, y + 9}, {x + 8, y + 4}, {x + 30, y + 4}, {x + 30, y + 28}, {x + 8, y + 28}, {x + 2, y + 23}});
        Paint(c, m, MakeRamp(Rgb(240, 136, 48)), shiny);
        TextStyle st;
        st.pixelSize = 14;
        st.outlineColour = INK;
        TextRenderer::Instance().drawCentred(c, x + 18, y + 8, "IT", st);
        break;
    }
    case MODE_FRENZY: // a card
        Bevel(c, x + 6, y + 2, 20, 28, MakeRamp(Rgb(248, 248, 240)), 1);
        DrawStar(c, x, y, Rgb(232, 72, 160), 0, false);
        break;
    case MODE_SURVIVAL: // a falling stone with a frown
        Bevel(c, x + 3, y + 3, 26, 26, grey, 2);
        c.fillRect(x + 9, y + 10, 4, 4, INK);
        c.fillRect(x + 19, y + 10, 4, 4, INK);
        c.fillRect(x + 10, y + 20, 12, 3, INK);
        break;
    case MODE_EGGS:
        m.oval(x + 8, y + 2, 17, 27);
        Paint(c, m, white, shiny);
        c.fillEllipse(x + 13, y + 12, 2, 2, Rgb(72, 176, 72));
        c.fillEllipse(x + 20, y + 19, 2, 2, Rgb(72, 176, 72));
        break;
    case MODE_DOMINATION: // a zone
        for (int t = 0; t < 3; t++)
            c.frameRect(x + 3 + t, y + 3 + t, 26 - 2 * t, 26 - 2 * t, t == 1 ? MakeRamp(Rgb(64, 112, 232)).light() : INK);
        c.fillRect(x + 10, y + 10, 12, 12, MakeRamp(Rgb(64, 112, 232)).base());
        break;
    case MODE_OWNED: // a ring
        m.oval(x + 3, y + 3, 26, 26).oval(x + 9, y + 9, 14, 14, false);
        Paint(c, m, MakeRamp(Rgb(64, 176, 72)), shiny);
        break;
    case MODE_JAIL: // bars
        m.rect(x + 3, y + 4, 26, 4).rect(x + 3, y + 24, 26, 4);
        for (int k = 0; k < 4; k++)
            m.rect(x + 4 + k * 7, y + 4, 3, 24);
        Paint(c, m, grey, shiny);
        break;
    case MODE_STOMP: // a walker about to be flattened
        m.oval(x + 4, y + 8, 24, 20);
        Paint(c, m, MakeRamp(Rgb(168, 104, 56)), shiny);
        c.fillRect(x + 10, y + 14, 3, 5, Rgb(255, 255, 255));
        c.fillRect(x + 19, y + 14, 3, 5, Rgb(255, 255, 255));
        c.fillRect(x + 11, y + 16, 2, 3, INK);
        c.fillRect(x + 19, y + 16, 2, 3, INK);
        break;
    case MODE_RACE: // a chequered flag
        c.fillRect(x + 5, y + 3, 2, 27, Rgb(96, 80, 64));
        for (int j = 0; j < 4; j++)
            for (int i = 0; i < 5; i++)
                c.fillRect(x + 7 + i * 4, y + 4 + j * 4, 4, 4, ((i + j) % 2) ? INK : Rgb(255, 255, 255));
        break;
    case MODE_STAR: DrawStar(c, x, y, Rgb(255, 216, 48), 0, true); break;
    case MODE_CAPTURE_THE_FLAG:
        c.fillRect(x + 6, y + 3, 3, 27, Rgb(96, 80, 64));
        m.polygon({{x + 9, y + 4}, {x + 28, y + 10}, {x + 9, y + 17}});
        Paint(c, m, red, shiny);
        break;
    case MODE_KING_OF_THE_HILL: // a crown
        m.polygon({{x + 3, y + 26}, {x + 3, y + 8}, {x + 10, y + 16}, {x + 16, y + 5}, {x + 22, y + 16}, {x + 29, y + 8}, {x + 29, y + 26}});
        Paint(c, m, gold, shiny);
        c.fillRect(x + 15, y + 18, 3, 3, Rgb(232, 48, 64));
        break;
    case MODE_BOSS: { // a horned head
        m.oval(x + 4, y + 8, 24, 20);
        Paint(c, m, MakeRamp(Rgb(216, 72, 48)), shiny);
        Mask horns(c.width(), c.height());
        horns.polygon({{x + 8, y + 12}, {x + 4, y + 1}, {x + 13, y + 9}}).polygon({{x + 24, y + 12}, {x + 28, y + 1}, {x + 19, y + 9}});
        Paint(c, horns, white);
        c.fillRect(x + 10, y + 14, 4, 4, Rgb(255, 255, 255));
        c.fillRect(x + 18, y + 14, 4, 4, Rgb(255, 255, 255));
        c.fillRect(x + 11, y + 22, 10, 2, INK);
        break;
    }
    default: { // a mode without a picture of its own
        TextStyle st;
        st.pixelSize = 20;
        st.outlineColour = INK;
        TextRenderer::Instance().drawCentred(c, x + 16, y + 3, "?", st);
        break;
    }
    }
}

Canvas ModeIcons()
{
    Canvas c(19 * 32, 32);
    for (int m = 0; m < 19; m++)
        ModeIcon32(c, m * 32, 0, m);
    return c;
}

void DialogBox(Canvas &c) { Panel(c, 0, 0, 192, 128, PANEL, 12); }

void DialogButton(Canvas &c)
{
    Panel(c, 0, 0, 80, 34, PANEL_OFF, 8);
    Panel(c, 0, 34, 80, 34, PANEL_HI, 8);
}


void PowerupSplash(Canvas &c)
{
    Panel(c, 0, 0, 352, 424, PANEL, 14);
    TextRenderer::Instance().drawCentred(c, 176, 12, "Bonus!", Title(28, Rgb(255, 248, 160), Rgb(248, 152, 32)));
}

void TeamBackground(Canvas &c)
{
    Panel(c, 0, 0, 416, 256, PANEL, 14);
    // random-skin picture: a mystery figure with a "?" in four frames
    TextStyle st = Title(18, Rgb(255, 255, 255), Rgb(220, 220, 255));
    for (int f = 0; f < 4; f++) {
        const int y = f * 32;
        Mask m(c.width(), c.height());
        m.oval(416 + 15, y + 2, 12, 12).roundRect(416 + 13, y + 14, 16, 14, 3);
        Paint(c, m, MakeRamp(Mix(Rgb(96, 96, 120), Rgb(200, 120, 255), f / 3.0)));
        TextRenderer::Instance().drawCentred(c, 416 + 21 + (f % 2), y + 6, "?", st);
    }
}

void ReadyPanel(Canvas &c)
{
    Panel(c, 0, 0, 128, 96, PANEL, 10);
    // marks: not ready, ready human, ready bot
    Panel(c, 128, 0, 34, 32, PANEL_OFF, 6);
    Mask x(c.width(), c.height());
    x.thickLine(138, 8, 152, 22, 3).thickLine(152, 8, 138, 22, 3);
    Paint(c, x, MakeRamp(Rgb(232, 72, 64)));
    for (int k = 1; k <= 2; k++) {
        Panel(c, 128, 32 * k, 34, 32, k == 1 ? MakeRamp(Rgb(64, 160, 72)) : MakeRamp(Rgb(200, 120, 40)), 6);
        Mask tick(c.width(), c.height());
        tick.thickLine(136, 32 * k + 16, 142, 32 * k + 22, 3).thickLine(142, 32 * k + 22, 154, 32 * k + 9, 3);
        Paint(c, tick, MakeRamp(Rgb(248, 248, 255)));
    }
}

void MapFlags(Canvas &c)
{
    // 80 small filter icons: gems of varied shape and colour
    for (int i = 0; i < 80; i++) {
        const int x = (i % 10) * 16, y = (i / 10) * 16;
        const Ramp r = MakeRamp(Rgb(64 + (i * 53) % 192, 64 + (i * 97) % 192, 64 + (i * 31) % 192));
        Mask m(c.width(), c.height());
        switch (i % 4) {
        case 0: m.oval(x + 2, y + 2, 12, 12); break;
        case 1: m.polygon({{x + 8, y + 1}, {x + 15, y + 8}, {x + 8, y + 15}, {x + 1, y + 8}}); break;
        case 2: m.roundRect(x + 2, y + 2, 12, 12, 3); break;
        default: m.polygon({{x + 8, y + 1}, {x + 15, y + 14}, {x + 1, y + 14}}); break;
        }
        Paint(c, m, r, PaintStyle{true, true, true, false});
    }
}

// One row per place (gold, silver, bronze, fourth), four glinting frames.
void TourMarkers(Canvas &c)
{
    const Rgb medals[4] = {Rgb(248, 200, 48), Rgb(200, 204, 216), Rgb(208, 128, 64), Rgb(120, 128, 160)};
    for (int place = 0; place < 4; place++)
        for (int f = 0; f < 4; f++) {
            const int x = f * 32, y = place * 32;
            Ball(c, x + 16, y + 16, 12, 12, MakeRamp(medals[place]));
            c.fillRect(x + 6 + f * 4, y + 7, 2, 2, Rgb(255, 255, 255)); // the glint runs across
            PixelNumberCentred(c, x, y, 32, 32, std::to_string(place + 1), INK);
        }
}

void BoxedNumbers(Canvas &c)
{
    constexpr int YELLOW_TEAM = 2; // white would not stand out on it
    for (int colour = 0; colour < 4; colour++)
        for (int p = 0; p < 4; p++) {
            Bevel(c, p * 16, colour * 16, 16, 16, TeamRamp(colour), 1);
            const Rgb digit = colour == YELLOW_TEAM ? INK : Rgb(255, 255, 255);
            PixelNumberCentred(c, p * 16, colour * 16, 16, 16, std::to_string(p + 1), digit);
        }
}

void PlatformArrows(Canvas &c)
{
    const Rgb a(255, 255, 255), o(24, 24, 48);
    auto head = [&](int x0, int dir) {
        for (int k = 0; k < 4; k++)
            for (int t = -k; t <= k; t++) {
                int px = 0, py = 0;
                switch (dir) {
                case 0: px = x0 + 4 + t; py = 1 + k; break;
                case 2: px = x0 + 4 + t; py = 6 - k; break;
                case 3: px = x0 + 1 + k; py = 4 + t; break;
                default: px = x0 + 6 - k; py = 4 + t; break;
                }
                c.set(px, py, (t == -k || t == k) ? o : a);
            }
    };
    head(0, 0);
    head(8, 2);
    head(16, 3);
    head(24, 1);
    c.fillRect(32 + 3, 0, 2, 8, a);
    c.fillRect(32 + 2, 0, 1, 8, o);
    c.fillRect(32 + 5, 0, 1, 8, o);
    c.fillRect(40, 3, 8, 2, a);
    c.fillRect(40, 2, 8, 1, o);
    c.fillRect(40, 5, 8, 1, o);
}

// Warp markers: column = connection (its own colour and number), row = direction.
void WarpMarkers(Canvas &c, int size)
{
    static const Rgb colours[10] = {Rgb(232, 64, 64),  Rgb(64, 176, 72),  Rgb(240, 200, 40), Rgb(64, 112, 232),
                                    Rgb(232, 120, 40), Rgb(168, 88, 216), Rgb(64, 200, 200), Rgb(232, 96, 176),
                                    Rgb(176, 176, 176), Rgb(144, 104, 56)};
    for (int conn = 0; conn < 10; conn++)
        for (int dir = 0; dir < 4; dir++) {
            const int x = conn * size, y = dir * size;
            const Ramp r = MakeRamp(colours[conn]);
            Bevel(c, x, y, size, size, r, 1);
            if (size >= 16)
                Arrow(c, x + 8, y + 8, dir, 5, MakeRamp(Rgb(255, 255, 255)));
            else {
                const int cx = x + 4, cy = y + 4;
                const int dx = dir == 1 ? 1 : (dir == 3 ? -1 : 0), dy = dir == 2 ? 1 : (dir == 0 ? -1 : 0);
                c.set(cx + dx, cy + dy, Rgb(255, 255, 255));
                c.set(cx, cy, Rgb(255, 255, 255));
                c.set(cx - dx + dy, cy - dy + dx, Rgb(255, 255, 255));
                c.set(cx - dx - dy, cy - dy - dx, Rgb(255, 255, 255));
            }
        }
}

ArtRegistration r1("menu/menu_background.png", Backdrop);
ArtRegistration r2("menu/menu_shade.png", [](Canvas &c) { c.fill(Rgb(0, 0, 0)); });
ArtRegistration r3("menu/menu_brx.png", Logo);
ArtRegistration r4("menu/menu_version.png", Version);
ArtRegistration r5("menu/splash_kitehaus.png", Splash);
ArtRegistration r6("menu/splash_credits.png", Credits);
ArtRegistration r7("menu/scoreboard.png", Scoreboard);
ArtRegistration r8("menu/menu_slider_bar.png", SliderBar);
ArtRegistration r9("menu/menu_plain_field.png", PlainField);
ArtRegistration r10("menu/menu_player_select.png", PlayerSelect);
ArtRegistration r11("menu/menu_dialog.png", DialogFrame);
ArtRegistration r12("menu/menu_map_filter.png", MapFilter);
ArtRegistration r13("menu/menu_mode_small.png", [](Canvas &c) { c = ModeIcons().crop(0, 0, 17 * 32, 32).shrunk(2); });
ArtRegistration r14("menu/menu_mode_large.png", [](Canvas &c) { c = ModeIcons(); });
ArtRegistration r15("menu/dialog.png", DialogBox);
ArtRegistration r16("menu/dialog_button.png", DialogButton);
// The tour scoreboard's bar behind the stop values: 372 x 32 at (0, 128).
void TourHeaderBar(Canvas &c)
{
    Panel(c, 0, 128, 372, 32, MakeRamp(Darken(PANEL.base(), 0.2)), 8);
}

// The mark over a stop that ends with the bonus wheel: two 38 x 31 frames
// from (372, 128). A small prize wheel turning (its wedges swap colours from
// frame to frame) on a gold tab whose dark middle holds the stop's value.
void BonusWheelMarks(Canvas &c)
{
    constexpr int X0 = 372, Y0 = 128, W = 38, H = 31, WEDGES = 8, WHEEL_R = 6, WHEEL_CX = 19, WHEEL_CY = 6;
    const Rgb wedgeColours[2] = {Rgb(232, 64, 64), Rgb(248, 232, 120)};
    for (int f = 0; f < 2; f++) {
        const int x = X0 + f * W;
        Panel(c, x, Y0 + 9, W, H - 9, PANEL_HI, 6);
        c.fillRect(x + 8, Y0 + 12, W - 16, H - 15, Darken(PANEL.base(), 0.35));
        for (int dy = -WHEEL_R; dy <= WHEEL_R; dy++)
            for (int dx = -WHEEL_R; dx <= WHEEL_R; dx++) {
                if (dx * dx + dy * dy > WHEEL_R * WHEEL_R)
                    continue;
                const double a = std::atan2(dy, dx) + TAU;
                const int wedge = static_cast<int>(a / (TAU / WEDGES)) % WEDGES;
                Rgb colour = wedgeColours[(wedge + f) % 2];
                if (dx * dx + dy * dy <= 2)
                    colour = Rgb(255, 255, 255); // the hub
                c.set(x + WHEEL_CX + dx, Y0 + WHEEL_CY + dy, colour);
            }
        AutoOutline(c, x + WHEEL_CX - WHEEL_R - 1, Y0, 2 * WHEEL_R + 3, WHEEL_CY + WHEEL_R + 2, INK);
        // the pointer at the top of the wheel, lit on the second frame
        c.set(x + WHEEL_CX, Y0 + 0, f ? Rgb(255, 255, 255) : PANEL_HI.light());
    }
}

ArtRegistration r17("menu/tournament_background.png", [](Canvas &c) {
    // A row background (y 0) and its flashing look (y 64). A tournament
    // shows the left 500 pixels, a tour all 580: the row's panel, then the
    // box that holds the team's tour points.
    for (int look = 0; look < 2; look++) {
        const Ramp &r = look ? PANEL_HI : PANEL;
        Panel(c, 0, look * 64, 500, 64, r, 10);
        Panel(c, 508, look * 64 + 6, 72, 52, MakeRamp(Darken(r.base(), 0.15)), 8);
    }
    TourHeaderBar(c);
    BonusWheelMarks(c);
});
ArtRegistration r18("menu/tournament_powerup_splash.png", PowerupSplash);
ArtRegistration r19("menu/player_select_background.png", TeamBackground);
ArtRegistration r20("menu/player_select_ready.png", ReadyPanel);
ArtRegistration r21("menu/menu_ipfield.png", [](Canvas &c) {
    // the field (y 0), highlighted (y 51), and four 60 x 61 cursor frames from y 102
    Panel(c, 0, 0, 278, 51, PANEL, 10);
    Panel(c, 0, 51, 278, 51, PANEL_HI, 10);
    for (int f = 0; f < 4; f++)
        for (int t = 0; t < 3; t++)
            c.frameRect(f * 60 + 4 + t + f % 2, 106 + t + f % 2, 52 - 2 * (t + f % 2), 53 - 2 * (t + f % 2),
                        t == 1 ? Lighten(PANEL_HI.base(), 0.15 * f) : INK);
});
ArtRegistration r22("menu/menu_selectfield.png", [](Canvas &c) { FieldSheet(c, PANEL, PANEL_HI); });
ArtRegistration r23("menu/menu_selectfield_disabled.png", [](Canvas &c) { FieldSheet(c, PANEL_OFF, MakeRamp(Rgb(136, 128, 112))); });
ArtRegistration r24("menu/menu_map_flags.png", MapFlags);
ArtRegistration r25("menu/tour_markers.png", TourMarkers);
ArtRegistration r26("menu/menu_boxed_numbers.png", BoxedNumbers);
ArtRegistration r27("menu/menu_platform_arrows.png", PlatformArrows);
ArtRegistration r28("menu/menu_warp_preview.png", [](Canvas &c) { WarpMarkers(c, 16); });
ArtRegistration r29("menu/menu_warp_thumbnail.png", [](Canvas &c) { WarpMarkers(c, 8); });

} // namespace
