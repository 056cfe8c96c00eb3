#pragma once
// Where a map's background picture is looked up. The name comes from the
// map file, and map files come from other people: only a plain file name
// of a regular file inside the backgrounds folder is looked up; anything
// else (another folder, ".", "..", a folder inside the backgrounds folder,
// a named pipe, a file that does not load, a picture smaller than the
// arena) gives the default picture.

#include <string>

#include <SDL.h>

#include "engine/path.h"

class gfxSprite;

// The default background, below the pack folders (for loadPackFile).
constexpr const char *DEFAULT_MAP_BACKGROUND = "gfx/packs/backgrounds/Land_Classic.png";

// True when name names no folder (neither '/' nor '\').
bool IsPlainFileName(const char *name);
// Tries the map's background in the game graphics pack folder `pack`: the
// named picture, when the name is a plain file name other than the
// default's and names a regular file, with loadNamed; then the pack's
// "Land_Classic.png" with loadDefault. Each comes from the "Classic" pack
// when the pack lacks it or its copy is refused (loadPackFile). True when
// a load succeeded.
bool LoadMapBackgroundWith(const char *backgroundFile, const std::string &pack, const PackFileLoader &loadNamed,
                           const PackFileLoader &loadDefault);
// True when the picture loaded from path covers the whole arena; else
// prints an error line with the file and its size. A smaller picture would
// leave part of the match's back picture unpainted and cannot be stretched
// from the arena's rectangle, so it counts as a picture that does not load.
bool BackgroundCoversArena(const SDL_Surface &picture, const std::string &path);
// Loads the map's background into sprite (LoadMapBackgroundWith), the
// default picture when that one does not load or does not cover the arena.
// False when neither will do: the sprite then holds no picture at all,
// never the last map's.
bool LoadMapBackground(gfxSprite &sprite, const char *backgroundFile, const std::string &pack);
// The same in the current game graphics pack.
bool LoadMapBackground(gfxSprite &sprite, const char *backgroundFile);
