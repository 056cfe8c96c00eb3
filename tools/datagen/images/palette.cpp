// The palette: the key colours in row 0, then for each of the four teams nine
// rows of replacements (normal, three invincibility flashes, shield, tagged,
// two star-holder looks, slowed).

#include "art/art_registry.h"
#include "art/sheet_table.h"
#include "art/team_keys.h"

namespace {

const int COLOUR_ROWS = 9;

// The six replacement colours of one colour row, from a ramp.
void PutRamp(Canvas &c, int row, const Ramp &r)
{
    for (int k = 0; k < 5; k++)
        c.set(k, row, r.c[k]);
    c.set(KEY_ACCENT, row, Darken(r.base(), 0.45));
}

Ramp RowRamp(int team, int row)
{
    const Ramp &t = TeamRamp(team);
    const Rgb base = t.base();
    switch (row) {
    case 0: return t;                                                 // normal
    case 1: return MakeRamp(Lighten(base, 0.55));                     // flash: bright
    case 2: return MakeRamp(Rgb(255 - base.r / 2, 255 - base.g / 2, 255 - base.b / 3)); // flash: inverted
    case 3: return MakeRamp(Rgb(255, 226, 80));                       // flash: gold
    case 4: return MakeRamp(Mix(base, Rgb(200, 236, 255), 0.6));      // shield
    case 5: return MakeRamp(Mix(base, Rgb(40, 40, 48), 0.8));         // tagged
    case 6: return MakeRamp(Rgb(248, 200, 40));                       // star holder
    case 7: return MakeRamp(Rgb(224, 232, 248));                      // star holder, other style
    default: return MakeRamp(Mix(base, Rgb(120, 132, 168), 0.65));   // slowed
    }
}

void DrawPalette(Canvas &c)
{
    for (int k = 0; k < KEY_COUNT; k++)
        c.set(k, 0, TeamKeyColour(k));
    for (int team = 0; team < TEAM_COUNT; team++)
        for (int row = 0; row < COLOUR_ROWS; row++)
            PutRamp(c, 1 + COLOUR_ROWS * team + row, RowRamp(team, row));
}

ArtRegistration pack("palette.bmp", DrawPalette);
ArtRegistration root("gfx/packs/palette.bmp", DrawPalette);

} // namespace
