#pragma once
// Where a map's background picture is looked up. The name comes from the
// map file, and map files come from other people: only a plain file name
// of a regular file inside the backgrounds folder is looked up; anything
// else (another folder, ".", "..", a folder inside the backgrounds folder,
// a named pipe, a file that does not load, a picture smaller than the
// arena) gives the default picture.

#include <string>

#include <SDL.h>

class gfxSprite;

// True when name names no folder (neither '/' nor '\').
bool IsPlainFileName(const char *name);
// The map's background in the game graphics pack folder `pack` (a file the
// pack lacks is taken from the "Classic" pack), or the pack's
// "Land_Classic.png" when the name is empty, not a plain file name, or names
// no regular file.
std::string MapBackgroundPath(const char *backgroundFile, const std::string &pack);
// The pack's "Land_Classic.png" (from the "Classic" pack when it lacks one).
std::string DefaultMapBackgroundPath(const std::string &pack);
// True when the picture loaded from path covers the whole arena; else
// prints an error line with the file and its size. A smaller picture would
// leave part of the match's back picture unpainted and cannot be stretched
// from the arena's rectangle, so it counts as a picture that does not load.
bool BackgroundCoversArena(const SDL_Surface &picture, const std::string &path);
// Loads the map's background (MapBackgroundPath) into sprite, and the
// default picture when that one does not load or does not cover the arena.
// False when neither will do: the sprite then holds no picture at all,
// never the last map's.
bool LoadMapBackground(gfxSprite &sprite, const char *backgroundFile, const std::string &pack);
// The same in the current game graphics pack.
bool LoadMapBackground(gfxSprite &sprite, const char *backgroundFile);
