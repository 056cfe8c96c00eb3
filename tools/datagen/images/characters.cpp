// The six player characters and the two mode skins (chicken, walking bomb):
// 192 x 32 sheets of six frames facing right (stand, run, jump, skid, dead,
// squashed). Team-coloured parts are painted in the palette's key colours.

#include <cmath>
#include <functional>

#include "art/art_registry.h"
#include "art/sheet_table.h"
#include "art/team_keys.h"
#include "images/characters.h"

namespace {

// One square frame. A sheet holds six of these side by side, and the pose value gives the column.
const int FRAME = 32;
// The enum order is the column order of the sheet: STAND is column 0, SQUASHED column 5, and
// POSE_COUNT is 6, the frame count.
enum Pose { STAND, RUN, JUMP, SKID, DEAD, SQUASHED, POSE_COUNT };

// Fixed ramps for the parts that do not take team colours.
const Ramp SKIN = MakeRamp(Rgb(248, 188, 140));
const Ramp SHOES = MakeRamp(Rgb(120, 64, 32));
const Ramp DENIM = MakeRamp(Rgb(56, 64, 120));
const Ramp STEEL = MakeRamp(Rgb(168, 176, 192));
const Ramp DARK = MakeRamp(Rgb(52, 48, 64));
const Ramp WHITE = MakeRamp(Rgb(236, 236, 240));
const Ramp FROG = MakeRamp(Rgb(96, 184, 64));
const Ramp HAIR = MakeRamp(Rgb(112, 60, 28));
const Rgb EYE_WHITE(255, 255, 255), PUPIL(16, 16, 24);

// Where the parts of a pose go (facing right, feet on row 31).
struct Figure {
    int headX, headY;                // top-left of the 12 x 12 head box
    int bodyX, bodyY, bodyW, bodyH;  // torso
    int legs[2][4];                  // back, front: hip x, y, foot x, y
    int arms[2][4];                  // back, front: shoulder x, y, hand x, y
    bool front;                      // seen from the front (dead)
};

// Returns hand-placed coordinates for each pose; STAND, SQUASHED and any other value fall to the
// default. In RUN, for example, the front leg runs from hip (18, 24) forward to foot (23, 29) and
// the front hand is raised to (24, 18).
Figure Pose(int pose)
{
    switch (pose) {
    case RUN:
        return {15, 5, 11, 17, 10, 8, {{13, 24, 8, 29}, {18, 24, 23, 29}}, {{13, 19, 9, 23}, {19, 19, 24, 18}}, false};
    case JUMP:
        return {14, 3, 11, 15, 10, 8, {{13, 22, 10, 28}, {18, 22, 22, 24}}, {{12, 17, 8, 21}, {19, 17, 23, 8}}, false};
    case SKID:
        return {11, 7, 10, 18, 10, 8, {{12, 25, 14, 29}, {17, 25, 23, 29}}, {{11, 20, 7, 17}, {18, 20, 14, 23}}, false};
    // DEAD is the only pose with front set, which switches the eyes, nose and headgear to the
    // front view.
    case DEAD:
        return {10, 5, 11, 17, 10, 8, {{13, 24, 12, 29}, {18, 24, 19, 29}}, {{11, 18, 6, 11}, {20, 18, 25, 11}}, true};
    default:
        return {14, 6, 11, 18, 10, 8, {{13, 25, 13, 29}, {18, 25, 18, 29}}, {{12, 20, 11, 24}, {19, 20, 20, 24}}, false};
    }
}

// One character: how it paints its clothes, head and headgear.
struct Character {
    // Holds one ramp per body part; Base fills every one of them and each character overrides
    // some.
    Ramp shirt;
    Ramp sleeve;
    Ramp trousers;
    Ramp shoes;
    Ramp face;
    std::function<void(Canvas &, const Figure &, int ox)> headgear; // after the face
    Ramp hat;            // colour of the headgear, for the flattened frame
    bool robe = false;   // long robe hides the legs
    bool bigEyes = false;
};

// Paints a thick line as one limb. Masks in this file are 192 x 32, six frames wide, so the ox of
// the last column still fits.
void Limb(Canvas &c, int ox, int x0, int y0, int x1, int y1, int thick, const Ramp &r)
{
    Mask m(FRAME * 6, FRAME);
    m.thickLine(ox + x0, y0, ox + x1, y1, thick);
    Paint(c, m, r);
}

void Eyes(Canvas &c, int ox, const Figure &f, bool big, bool dead)
{
    // The eyes sit 4 rows below the top of the head box.
    const int y = f.headY + 4;
    auto eye = [&](int x) {
        // A dead eye is a 3 x 3 X of five pupil pixels.
        if (dead) {
            c.set(ox + x, y, PUPIL);
            c.set(ox + x + 2, y, PUPIL);
            c.set(ox + x + 1, y + 1, PUPIL);
            c.set(ox + x, y + 2, PUPIL);
            c.set(ox + x + 2, y + 2, PUPIL);
            return;
        }
        // A living eye is a white box 2 x 3, or 3 x 4 when big, with a pupil 1 x 2 (2 x 3 when
        // big) inset one pixel right and down.
        const int h = big ? 4 : 3;
        c.fillRect(ox + x, y, 2 + (big ? 1 : 0), h, EYE_WHITE);
        c.fillRect(ox + x + 1, y + 1, big ? 2 : 1, h - 1, PUPIL);
    };
    // The front view shows both eyes and an open mouth; the side view shows one eye near the front
    // of the head and a one-row mouth.
    if (f.front) {
        eye(f.headX + 2);
        eye(f.headX + 7);
        c.fillRect(ox + f.headX + 4, f.headY + 9, 4, 2, Rgb(120, 24, 32)); // open mouth
    } else {
        eye(f.headX + 7);
        c.fillRect(ox + f.headX + 8, f.headY + 9, 3, 1, SKIN.outline()); // mouth
    }
}

void DrawFigure(Canvas &c, int ox, int pose, const Character &ch)
{
    // Paint order is depth order, since each Paint covers what came before. Back limbs go first;
    // the front arm and hand go last, over the headgear.
    const Figure f = Pose(pose);
    // back limbs first, in shade
    if (!ch.robe)
        Limb(c, ox, f.legs[0][0], f.legs[0][1], f.legs[0][2], f.legs[0][3], 3, ch.trousers);
    // The back arm is drawn with or without a robe, and a 3 x 3 square in the face's shadow shade
    // stands for its hand.
    Limb(c, ox, f.arms[0][0], f.arms[0][1], f.arms[0][2], f.arms[0][3], 3, ch.sleeve);
    c.fillRect(ox + f.arms[0][2] - 1, f.arms[0][3] - 1, 3, 3, ch.face.shadow());
    // With a robe, the legs and oval shoes are skipped; the robe branch below draws flat shoe
    // strips instead.
    if (!ch.robe) {
        Limb(c, ox, f.legs[1][0], f.legs[1][1], f.legs[1][2], f.legs[1][3], 3, ch.trousers);
        for (int l = 0; l < 2; l++) {
            Mask shoe(FRAME * 6, FRAME);
            shoe.oval(ox + f.legs[l][2] - 2, f.legs[l][3] - 1, 6, 3);
            Paint(c, shoe, ch.shoes);
        }
    }
    // torso (a robe reaches the ground)
    Mask body(FRAME * 6, FRAME);
    // A robe is a trapezoid that starts at the shoulders and widens 3 pixels on each side down to
    // row 31, the ground.
    if (ch.robe)
        body.polygon({{ox + f.bodyX + 1, f.bodyY}, {ox + f.bodyX + f.bodyW - 1, f.bodyY},
                      {ox + f.bodyX + f.bodyW + 3, 31}, {ox + f.bodyX - 3, 31}});
    else
        body.roundRect(ox + f.bodyX, f.bodyY, f.bodyW, f.bodyH, 2);
    PaintStyle st;
    st.shine = true;
    Paint(c, body, ch.shirt, st);
    if (ch.robe) {
        // For robed characters the trousers ramp supplies the hem colour.
        c.fillRect(ox + f.bodyX - 2, 30, f.bodyW + 4, 1, ch.trousers.base()); // hem
        for (int l = 0; l < 2; l++)
            c.fillRect(ox + f.legs[l][2] - 2, 31, 5, 1, ch.shoes.base());
    } else {
        // The belt is one shaded row, two rows above the bottom of the torso.
        c.fillRect(ox + f.bodyX + 1, f.bodyY + f.bodyH - 2, f.bodyW - 2, 1, ch.trousers.shadow()); // belt
    }
    // head
    Mask head(FRAME * 6, FRAME);
    head.oval(ox + f.headX, f.headY, 12, 12);
    // The side view adds a 2 x 3 nose to the head mask so it is painted in the same pass.
    if (!f.front)
        head.rect(ox + f.headX + 10, f.headY + 6, 2, 3); // nose
    Paint(c, head, ch.face, st);
    // Eyes go on before the headgear so hoods and helmets can cover them.
    Eyes(c, ox, f, ch.bigEyes, pose == DEAD);
    if (ch.headgear)
        ch.headgear(c, f, ox);
    // front arm over everything
    Limb(c, ox, f.arms[1][0], f.arms[1][1], f.arms[1][2], f.arms[1][3], 3, ch.sleeve);
    Mask hand(FRAME * 6, FRAME);
    hand.oval(ox + f.arms[1][2] - 2, f.arms[1][3] - 2, 4, 4);
    // The front hand uses the face ramp when dead or when the face is frog green (matched by base
    // colour). Otherwise it uses skin, so a steel-faced character still has a skin-coloured living
    // hand.
    Paint(c, hand, pose == DEAD || ch.face.base() == FROG.base() ? ch.face : SKIN);
}

void DrawSheet(Canvas &c, const Character &ch)
{
    // Poses STAND to DEAD come from DrawFigure. The squashed frame is drawn by hand below and uses
    // ch.hat for the band on top.
    for (int p = STAND; p <= DEAD; p++)
        DrawFigure(c, p * FRAME, p, ch);
    // squashed: pressed flat onto the ground, eyes crossed
    const int ox = SQUASHED * FRAME;
    for (int l = 0; l < 2; l++) {
        Mask shoe(FRAME * 6, FRAME);
        shoe.oval(ox + 4 + l * 17, 28, 9, 4);
        Paint(c, shoe, ch.shoes);
    }
    Mask body(FRAME * 6, FRAME);
    body.roundRect(ox + 5, 24, 22, 6, 2);
    Paint(c, body, ch.shirt);
    Mask head(FRAME * 6, FRAME);
    head.oval(ox + 6, 17, 20, 9);
    Paint(c, head, ch.face);
    Mask hat(FRAME * 6, FRAME);
    hat.oval(ox + 5, 14, 22, 6);
    Paint(c, hat, ch.hat);
    // Each squashed eye is three pupil pixels in a V, with the two eyes 7 pixels apart.
    for (int e = 0; e < 2; e++) {
        const int ex = ox + 11 + e * 7;
        c.set(ex, 20, PUPIL);
        c.set(ex + 2, 20, PUPIL);
        c.set(ex + 1, 21, PUPIL);
    }
    c.fillRect(ox + 14, 23, 4, 1, PUPIL);
}

Character Base()
{
    Character ch;
    // Shirt, sleeves and hat default to the team key ramp. Denim trousers, brown shoes and skin
    // stay fixed unless a character overrides them.
    ch.shirt = KeyRamp();
    ch.sleeve = KeyRamp();
    ch.trousers = DENIM;
    ch.shoes = SHOES;
    ch.face = SKIN;
    ch.hat = KeyRamp();
    return ch;
}

Character Bit()
{
    Character ch = Base();
    ch.trousers = KeyAccentRamp();
    // The cap starts as an oval and loses a band through the eyes. It then gets back a 3 x 3 patch
    // at the back and a brim, which points forward in side view and spans the head in front view.
    ch.headgear = [](Canvas &c, const Figure &f, int ox) {
        Mask cap(FRAME * 6, FRAME);
        cap.oval(ox + f.headX - 1, f.headY - 3, 14, 10);
        cap.rect(ox + f.headX - 2, f.headY + 2, 16, 6, false); // the crown stops above the eyes
        cap.rect(ox + f.headX - 1, f.headY + 2, 3, 3);       // hair at the back
        if (!f.front)
            cap.rect(ox + f.headX + 8, f.headY + 1, 7, 2); // brim forward
        else
            cap.rect(ox + f.headX, f.headY + 1, 13, 2);
        Paint(c, cap, KeyRamp());
        c.fillRect(ox + f.headX - 1, f.headY + 3, 2, 4, HAIR.base());
        c.fillRect(ox + f.headX + 4, f.headY - 2, 3, 2, WHITE.base()); // badge
    };
    return ch;
}

Character Knight()
{
    Character ch = Base();
    // Sleeves, legs and hat are steel; the hat ramp only shows in the squashed frame.
    ch.sleeve = STEEL;
    ch.trousers = STEEL;
    ch.shoes = DARK;
    ch.hat = STEEL;
    ch.headgear = [](Canvas &c, const Figure &f, int ox) {
        Mask helm(FRAME * 6, FRAME);
        // The helmet oval is one pixel larger than the 12 x 12 head on each side, so it hides the
        // face and eyes drawn before it.
        helm.oval(ox + f.headX - 1, f.headY - 1, 14, 14);
        PaintStyle st;
        st.shine = true;
        Paint(c, helm, STEEL, st);
        // visor slit and breathing holes
        if (f.front) {
            c.fillRect(ox + f.headX + 1, f.headY + 5, 10, 2, DARK.outline());
        } else {
            c.fillRect(ox + f.headX + 5, f.headY + 5, 7, 2, DARK.outline());
            c.set(ox + f.headX + 8, f.headY + 9, DARK.outline());
            c.set(ox + f.headX + 10, f.headY + 9, DARK.outline());
        }
        // plume in team colours
        Mask plume(FRAME * 6, FRAME);
        plume.oval(ox + f.headX + 1, f.headY - 5, 8, 6);
        plume.oval(ox + f.headX - 3, f.headY - 3, 6, 5);
        Paint(c, plume, KeyRamp());
    };
    return ch;
}

Character Ninja()
{
    Character ch = Base();
    // The trousers take the team ramp as well, so the outfit is a single colour.
    ch.trousers = KeyRamp();
    ch.shoes = DARK;
    ch.headgear = [](Canvas &c, const Figure &f, int ox) {
        Mask hood(FRAME * 6, FRAME);
        hood.oval(ox + f.headX - 1, f.headY - 1, 14, 14);
        // The hood covers the head except for a 4-row strip cut out over the eyes: 10 wide in
        // front view, 8 wide at the front of the side view.
        hood.rect(ox + f.headX + (f.front ? 1 : 5), f.headY + 3, f.front ? 10 : 8, 4, false); // eye strip
        Paint(c, hood, KeyRamp());
        // headband with tails flying back
        c.fillRect(ox + f.headX - 1, f.headY + 2, 14, 1, DARK.base());
        if (!f.front) {
            c.line(ox + f.headX - 1, f.headY + 2, ox + f.headX - 5, f.headY + 5, DARK.base());
            c.line(ox + f.headX - 1, f.headY + 3, ox + f.headX - 4, f.headY + 7, DARK.shadow());
        }
        // eyes again over the hood edge
        const int y = f.headY + 4;
        if (f.front) {
            c.fillRect(ox + f.headX + 3, y, 2, 2, PUPIL);
            c.fillRect(ox + f.headX + 7, y, 2, 2, PUPIL);
        } else {
            c.fillRect(ox + f.headX + 8, y, 2, 2, EYE_WHITE);
            c.set(ox + f.headX + 9, y + 1, PUPIL);
        }
    };
    return ch;
}

Character Wizard()
{
    Character ch = Base();
    // With robe set, DrawFigure skips the legs and draws the trapezoid robe.
    ch.robe = true;
    ch.trousers = MakeRamp(Rgb(240, 200, 64)); // golden hem
    ch.shoes = DARK;
    ch.headgear = [](Canvas &c, const Figure &f, int ox) {
        // white beard
        Mask beard(FRAME * 6, FRAME);
        if (f.front)
            beard.polygon({{ox + f.headX + 1, f.headY + 8}, {ox + f.headX + 11, f.headY + 8}, {ox + f.headX + 6, f.headY + 16}});
        else
            beard.polygon({{ox + f.headX + 3, f.headY + 8}, {ox + f.headX + 12, f.headY + 8}, {ox + f.headX + 7, f.headY + 16}});
        Paint(c, beard, WHITE);
        // pointed hat, leaning back
        Mask hat(FRAME * 6, FRAME);
        // The apex sits left of the head's middle, which is behind a right-facing figure, and that
        // gives the lean.
        hat.polygon({{ox + f.headX - 3, f.headY + 3}, {ox + f.headX + 15, f.headY + 3}, {ox + f.headX + 2, f.headY - 9}});
        PaintStyle st;
        st.shine = true;
        Paint(c, hat, KeyRamp(), st);
        // The brim, like the frog's neckerchief, uses the single accent key colour rather than a
        // ramp.
        c.fillRect(ox + f.headX - 3, f.headY + 2, 19, 2, TeamKeyColour(KEY_ACCENT)); // brim
        c.set(ox + f.headX + 4, f.headY - 2, Rgb(255, 240, 96));                    // star
        c.set(ox + f.headX + 3, f.headY - 2, Rgb(255, 240, 96));
        c.set(ox + f.headX + 4, f.headY - 3, Rgb(255, 240, 96));
        c.set(ox + f.headX + 4, f.headY - 1, Rgb(255, 240, 96));
    };
    return ch;
}

Character Robot()
{
    Character ch = Base();
    // The face is steel, so the dead pose's front hand is steel too. The headgear paints a rounded
    // steel box over the whole head, nose included.
    ch.face = STEEL;
    ch.sleeve = STEEL;
    ch.trousers = STEEL;
    ch.shoes = DARK;
    ch.hat = STEEL;
    ch.headgear = [](Canvas &c, const Figure &f, int ox) {
        Mask head(FRAME * 6, FRAME);
        head.roundRect(ox + f.headX - 1, f.headY, 14, 12, 3);
        PaintStyle st;
        st.shine = true;
        Paint(c, head, STEEL, st);
        // visor
        const Rgb glow(96, 240, 255);
        if (f.front)
            c.fillRect(ox + f.headX + 1, f.headY + 4, 10, 3, DARK.base());
        else
            c.fillRect(ox + f.headX + 5, f.headY + 4, 7, 3, DARK.base());
        // The side view lights one visor spot near the front; the front view adds a second one 4
        // pixels over.
        c.fillRect(ox + f.headX + (f.front ? 3 : 8), f.headY + 5, 2, 1, glow);
        if (f.front)
            c.fillRect(ox + f.headX + 7, f.headY + 5, 2, 1, glow);
        // antenna with a team-coloured bulb
        c.fillRect(ox + f.headX + 5, f.headY - 3, 1, 3, DARK.shadow());
        Ball(c, ox + f.headX + 5, f.headY - 4, 2, 2, KeyRamp());
        // bolt
        c.set(ox + f.headX, f.headY + 7, DARK.base());
    };
    return ch;
}

Character Frog()
{
    Character ch = Base();
    ch.face = FROG;
    ch.trousers = FROG;
    ch.shoes = FROG;
    ch.hat = FROG;
    // bigEyes enlarges the eyes that Eyes draws on the face, below the eye bumps the headgear adds
    // on top.
    ch.bigEyes = true;
    ch.headgear = [](Canvas &c, const Figure &f, int ox) {
        // eyes on top of the head
        const int y = f.headY - 2;
        for (int e = 0; e < 2; e++) {
            // The eye bumps sit two rows above the head box, starting at headX + 1 and 7 apart in
            // front view, or at headX + 3 and 5 apart in side view.
            const int x = f.front ? f.headX + 1 + e * 7 : f.headX + 3 + e * 5;
            Mask bump(FRAME * 6, FRAME);
            bump.oval(ox + x, y, 5, 5);
            Paint(c, bump, FROG);
            c.fillRect(ox + x + 1, y + 1, 3, 3, EYE_WHITE);
            c.fillRect(ox + x + 2, y + 2, 2, 2, PUPIL);
        }
        // wide smile, a team-coloured neckerchief
        if (!f.front)
            c.fillRect(ox + f.headX + 6, f.headY + 8, 6, 1, FROG.outline());
        // The neckerchief sits across the bottom of the 12-pixel head box, at headY + 11.
        c.fillRect(ox + f.headX + 1, f.headY + 11, 10, 2, TeamKeyColour(KEY_ACCENT));
    };
    return ch;
}

// Chicken: a plump white bird; its comb and wattle take the team colours.
void DrawChicken(Canvas &c)
{
    // The bird draws all six poses itself without Figure, and lift raises the whole bird 4 pixels
    // in JUMP.
    for (int p = 0; p < POSE_COUNT; p++) {
        const int ox = p * FRAME;
        const bool dead = p == DEAD, flat = p == SQUASHED;
        const int lift = p == JUMP ? 4 : 0;
        // The body mask is filled now but painted after the legs, so the body covers the tops of
        // the legs.
        Mask body(FRAME * 6, FRAME);
        // The squashed frame is a wide, low oval. Head, wing, legs and beak are left out, and a
        // small comb lies at the right.
        if (flat)
            body.oval(ox + 4, 24, 24, 8);
        else
            body.oval(ox + 5, 11 - lift, 20, 16);
        Mask head(FRAME * 6, FRAME);
        if (!flat)
            head.oval(ox + 16, 4 - lift, 11, 11);
        // legs
        if (!flat) {
            // The feet spread 4 pixels while running and 1 otherwise. When skidding, a negative
            // spread of 3 crosses the legs.
            const int spread = p == RUN ? 4 : (p == SKID ? -3 : 1);
            c.line(ox + 13, 26 - lift, ox + 13 - spread, 31 - lift, Rgb(232, 148, 24));
            c.line(ox + 17, 26 - lift, ox + 17 + spread, 31 - lift, Rgb(232, 148, 24));
            c.fillRect(ox + 11 - spread, 31 - lift, 4, 1, Rgb(200, 112, 16));
            c.fillRect(ox + 16 + spread, 31 - lift, 4, 1, Rgb(200, 112, 16));
        }
        Paint(c, body, WHITE);
        // wing
        Mask wing(FRAME * 6, FRAME);
        // The wing sits higher in JUMP.
        if (!flat)
            wing.oval(ox + 8, (p == JUMP ? 10 : 15) - lift, 10, 7);
        Paint(c, wing, MakeRamp(Rgb(212, 212, 220)));
        if (!flat) {
            Paint(c, head, WHITE);
            Mask comb(FRAME * 6, FRAME);
            // oval returns the mask, so calls chain: three ovals make the comb and a fourth, at
            // the chin, the wattle.
            comb.oval(ox + 18, 1 - lift, 4, 4).oval(ox + 21, 0 - lift, 4, 5).oval(ox + 23, 2 - lift, 3, 3);
            comb.oval(ox + 25, 11 - lift, 3, 4); // wattle
            Paint(c, comb, KeyRamp());
            // beak and eye
            Mask beak(FRAME * 6, FRAME);
            beak.polygon({{ox + 26, 8 - lift}, {ox + 31, 10 - lift}, {ox + 26, 11 - lift}});
            Paint(c, beak, MakeRamp(Rgb(248, 176, 32)));
            if (dead) {
                // Dead eyes are an X, drawn without lift because only JUMP lifts.
                c.line(ox + 21, 6, ox + 23, 8, PUPIL);
                c.line(ox + 23, 6, ox + 21, 8, PUPIL);
            } else {
                c.fillRect(ox + 22, 6 - lift, 2, 2, PUPIL);
            }
        } else {
            Mask comb(FRAME * 6, FRAME);
            comb.oval(ox + 20, 21, 6, 4);
            Paint(c, comb, KeyRamp());
        }
    }
}

// Walking bomb: a round black bomb on two feet; fuse cap and feet in team colours.
void DrawFusekin(Canvas &c)
{
    // Uses the same six-column layout as the chicken; a jump lifts the bomb by 3.
    for (int p = 0; p < POSE_COUNT; p++) {
        const int ox = p * FRAME;
        const bool flat = p == SQUASHED;
        const int lift = p == JUMP ? 3 : 0;
        // The squashed frame is a flattened bomb with two feet; continue skips the upright
        // drawing.
        if (flat) {
            Ball(c, ox + 16, 27, 12, 4, DARK);
            Mask feet(FRAME * 6, FRAME);
            feet.oval(ox + 3, 28, 8, 4).oval(ox + 21, 28, 8, 4);
            Paint(c, feet, KeyRamp());
            continue;
        }
        // The feet spread 4 pixels outward while running and 2 inward while skidding.
        const int spread = p == RUN ? 4 : (p == SKID ? -2 : 0);
        Mask feet(FRAME * 6, FRAME);
        // The feet go first so the bomb body covers their tops.
        feet.oval(ox + 7 - spread, 26 - lift, 8, 6).oval(ox + 17 + spread, 26 - lift, 8, 6);
        Paint(c, feet, KeyRamp());
        Ball(c, ox + 15, 17 - lift, 10, 10, DARK);
        // fuse cap and fuse
        Mask cap(FRAME * 6, FRAME);
        cap.rect(ox + 18, 4 - lift, 6, 4);
        Paint(c, cap, KeyRamp());
        // The fuse always ends at row 0, so in JUMP it stretches from the lifted cap to the same
        // tip.
        c.line(ox + 21, 3 - lift, ox + 24, 0, Rgb(200, 180, 140));
        c.set(ox + 25, 0, Rgb(255, 220, 64));
        c.set(ox + 24, 1, Rgb(255, 128, 32));
        // eyes
        if (p == DEAD) {
            // Dead eyes are two white X's, 6 pixels apart.
            for (int e = 0; e < 2; e++) {
                const int ex = ox + 11 + e * 6;
                c.line(ex, 14, ex + 2, 16, EYE_WHITE);
                c.line(ex + 2, 14, ex, 16, EYE_WHITE);
            }
        } else {
            c.fillRect(ox + 17, 13 - lift, 3, 5, EYE_WHITE);
            c.fillRect(ox + 21, 13 - lift, 3, 5, EYE_WHITE);
            c.fillRect(ox + 18, 15 - lift, 2, 3, PUPIL);
            c.fillRect(ox + 22, 15 - lift, 2, 3, PUPIL);
        }
    }
}

// Maps an index to its character; any value outside 0..4, negatives included, gives the frog.
Character ByIndex(int i)
{
    switch (i) {
    case 0: return Bit();
    case 1: return Knight();
    case 2: return Ninja();
    case 3: return Wizard();
    case 4: return Robot();
    default: return Frog();
    }
}

// Its single static instance, skins, runs the constructor during static initialisation and
// registers one sheet per skin file name.
struct SkinRegistrations {
    SkinRegistrations()
    {
        // The vector is static so the registrations outlive the constructor. Each lambda captures
        // its index by value and draws that character's sheet.
        static std::vector<ArtRegistration> regs;
        for (size_t i = 0; i < SkinFileNames().size(); i++)
            regs.emplace_back("gfx/skins/" + SkinFileNames()[i],
                              [i](Canvas &c) { DrawSheet(c, ByIndex(static_cast<int>(i))); });
    }
} skins;

// The mode skins are plain functions taking the canvas, so they register without a lambda.
ArtRegistration chicken("modeskins/chicken.bmp", DrawChicken);
ArtRegistration fusekin("modeskins/fusekin.bmp", DrawFusekin);

} // namespace

// The count comes from the same file-name list that drives the registrations above.
int CharacterCount() { return static_cast<int>(SkinFileNames().size()); }

// Returns a new 192 x 32 canvas holding one character's six frames; ByIndex sends out-of-range
// indices to the frog.
Canvas CharacterSheet(int index)
{
    Canvas c(FRAME * POSE_COUNT, FRAME);
    DrawSheet(c, ByIndex(index));
    return c;
}
