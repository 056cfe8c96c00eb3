#pragma once
// The key colours of the palette: skins paint their team-coloured parts in
// these exact colours, and the game swaps them for a team's colour row when
// it builds a player's frames. Nothing else in a skin may use them.

#include "art/shading.h"

// Index in the palette's key row.
enum TeamKey { KEY_OUTLINE, KEY_SHADOW, KEY_BASE, KEY_LIGHT, KEY_SHINE, KEY_ACCENT, KEY_COUNT };

inline Rgb TeamKeyColour(int k)
{
    static const Rgb keys[KEY_COUNT] = {Rgb(0, 64, 0),   Rgb(0, 128, 0),    Rgb(0, 192, 0),
                                        Rgb(0, 255, 0),  Rgb(128, 255, 128), Rgb(0, 96, 96)};
    return keys[k];
}

// The team ramp as key colours, for painting skins.
inline Ramp KeyRamp()
{
    Ramp r;
    for (int i = 0; i < 5; i++)
        r.c[i] = TeamKeyColour(i);
    return r;
}

// The team's second colour (trousers, robes' trim) in key colours: one colour
// in every shade, so it still reads as a separate part.
inline Ramp KeyAccentRamp()
{
    Ramp r = KeyRamp();
    r.c[1] = TeamKeyColour(KEY_ACCENT);
    r.c[2] = TeamKeyColour(KEY_ACCENT);
    r.c[3] = TeamKeyColour(KEY_SHADOW);
    r.c[4] = TeamKeyColour(KEY_BASE);
    return r;
}

// A picture drawn in key colours as the given team sees it (colour row 0).
inline Canvas InTeamColours(const Canvas &keyed, int team)
{
    Canvas out = keyed;
    for (int k = 0; k < KEY_COUNT; k++) {
        const Rgb to = k < 5 ? TeamRamp(team).c[k] : Darken(TeamRamp(team).base(), 0.45);
        Recolour(out, 0, 0, out.width(), out.height(), TeamKeyColour(k), to);
    }
    return out;
}
