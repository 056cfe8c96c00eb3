#pragma once
// Colour keys of loaded pictures. A key is one exact colour, never the
// nearest one a palette has; a picture loaded without a key shows every
// pixel of its file, whatever transparency the file carries. In the
// display's 16-bit format nearby colours fall together, so a colour may
// still fall on the key there.

#include <SDL.h>

// True when no colour of image but its key colour maps to the key colour in
// the display's format (false without a video mode or a colour key).
bool KeyColourStaysApart(SDL_Surface *image);

// Keys image on exactly (r, g, b), with flags (SDL_SRCCOLORKEY, alone or
// with SDL_RLEACCEL). A palette image is keyed only when one of its entries
// is that very colour: the nearest entry SDL would map it to is a real
// colour of the picture. Without one the image has no key afterwards, not
// even the one its file carried. Returns what SDL_SetColorKey returns.
int SetExactColorKey(SDL_Surface *image, Uint8 r, Uint8 g, Uint8 b, Uint32 flags);

// Drops the key and the alpha that the picture reader takes from the file (a tRNS
// chunk, an alpha channel), so the picture converts to an opaque one in its
// stored colours.
void DropOwnTransparency(SDL_Surface *image);
