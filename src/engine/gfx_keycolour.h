#pragma once
// Whether a keyed picture may be kept in the display's 16-bit format: there
// nearby colours fall together, and a colour that falls on the key colour
// would turn transparent.

#include <SDL.h>

// True when no colour of image but its key colour maps to the key colour in
// the display's format (false without a video mode or a colour key).
bool KeyColourStaysApart(SDL_Surface *image);
