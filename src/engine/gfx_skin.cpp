// Skins (work in progress).
#include "engine/gfx.h"

bool ValidSkinSurface(SDL_Surface *skin) { return false; }
SDL_Surface *gfx_createskinsurface(SDL_Surface *sheet, int16_t frame, uint8_t keyR, uint8_t keyG,
                                   uint8_t keyB, int16_t scheme, bool nineRows, bool mirror) { return nullptr; }
bool gfx_createfullskin(gfxSprite **frames, const std::string &path, uint8_t keyR, uint8_t keyG,
                        uint8_t keyB, int16_t scheme) { return false; }
bool gfx_createmenuskin(gfxSprite **frames, const std::string &path, uint8_t keyR, uint8_t keyG,
                        uint8_t keyB, int16_t scheme) { return false; }
