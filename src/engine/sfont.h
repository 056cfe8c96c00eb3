#pragma once
// Bitmap fonts: one image whose top row marks where each glyph of the
// printable ASCII characters from '!' upward begins and ends.

#include <cstdint>

#include <SDL.h>

constexpr int SFONT_MAX_MARKER_EDGES = 512;

struct SFontRecord {
    SDL_Surface *surface;                         // owned, colour key set
    int32_t markerEdges[SFONT_MAX_MARKER_EDGES];  // begin/end x of each marker run
    int32_t scanEnd;                              // last x the marker scan examined
    // Owned: the image in the display's format, keyed, to draw opaque glyphs
    // from, made at the first such draw (sfont.cpp, GlyphSource); null until
    // then, or for good when the image cannot be kept so.
    mutable SDL_Surface *glyphs = nullptr;
    mutable bool glyphsTried = false;
};

// Takes ownership of image; null for a null image.
SFontRecord *SFont_InitFont(SDL_Surface *image);
void SFont_FreeFont(SFontRecord *font);

int SFont_TextWidth(const SFontRecord *font, const char *text);
int SFont_TextHeight(const SFontRecord *font);

void SFont_Write(SDL_Surface *target, const SFontRecord *font, int x, int y, const char *text);
void SFont_WriteCenter(SDL_Surface *target, const SFontRecord *font, int x, int y, const char *text);
void SFont_WriteRight(SDL_Surface *target, const SFontRecord *font, int x, int y, const char *text);
void SFont_WriteChopRight(SDL_Surface *target, const SFontRecord *font, int x, int y, int width,
                          const char *text);
void SFont_WriteChopCenter(SDL_Surface *target, const SFontRecord *font, int x, int y, int width,
                           const char *text);
