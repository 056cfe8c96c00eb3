// Bitmap fonts (work in progress).
#include "engine/sfont.h"

SFontRecord *SFont_InitFont(SDL_Surface *image) { return nullptr; }
void SFont_FreeFont(SFontRecord *font) {}
int SFont_TextWidth(const SFontRecord *font, const char *text) { return 0; }
int SFont_TextHeight(const SFontRecord *font) { return 0; }
void SFont_Write(SDL_Surface *target, const SFontRecord *font, int x, int y, const char *text) {}
void SFont_WriteCenter(SDL_Surface *target, const SFontRecord *font, int x, int y, const char *text) {}
void SFont_WriteRight(SDL_Surface *target, const SFontRecord *font, int x, int y, const char *text) {}
void SFont_WriteChopRight(SDL_Surface *target, const SFontRecord *font, int x, int y, int width,
                          const char *text) {}
void SFont_WriteChopCenter(SDL_Surface *target, const SFontRecord *font, int x, int y, int width,
                           const char *text) {}
