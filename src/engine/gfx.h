#pragma once
// The video layer: the 320 x 240 video surface, the 640 x 480 drawing surface
// every frame is composed on, the halving copy between them, and the
// team-coloured skins built from the palette of the game graphics pack.
// Sprites and fonts have headers of their own; this one brings them in too.

#include <cstdint>
#include <string>

#include <SDL.h>

#include "engine/gfx_font.h"
#include "engine/gfx_sprite.h"

constexpr int VIDEO_WIDTH = 320;
constexpr int VIDEO_HEIGHT = 240;
constexpr int VIDEO_BPP = 16;
constexpr int ARENA_WIDTH = 640;
constexpr int ARENA_HEIGHT = 480;

// The drawing surface (arena size, display format); owned by the video layer.
extern SDL_Surface *screen;
// The video surface returned by SDL; SDL owns it.
extern SDL_Surface *real_screen;
// Target of every sprite, stretch and font draw.
extern SDL_Surface *blitdest;
// Screen shake, added to the destination of every draw.
extern int16_t x_shake;
extern int16_t y_shake;

// Opens the video mode and creates the drawing surface; prints its own
// message and returns false when either cannot be had.
bool gfx_init(int width, int height, bool fullscreen);
// Re-creates the video mode and the drawing surface. When full screen cannot
// be had it falls back to a window and clears game_values.fullscreen; when no
// mode at all can be set it prints the SDL error and ends the program with a
// non-zero status. Callers set blitdest = screen afterwards.
void gfx_setresolution(int width, int height, bool fullscreen);
// What opens a video mode: SDL_SetVideoMode. Tests install their own to refuse
// modes a headless driver always grants; null restores SDL's.
using VideoModeSetter = SDL_Surface *(*)(int width, int height, int bpp, Uint32 flags);
void gfx_setvideomodesetter(VideoModeSetter setter);
// Frees the palette tables; SDL itself is shut down through atexit.
void gfx_close();

// Halves a 640 x 480 frame of 16-bit pixels into 320 x 240 by keeping the
// top-left pixel of each 2 x 2 block. Both buffers have unpadded rows.
void downscale(uint32_t *dst, const uint32_t *src);
// The same copy between two surfaces: locks them when SDL says they must be
// locked and steps rows by each surface's pitch.
void downscale(SDL_Surface *dst, SDL_Surface *src);

// ---- Team colours and skins ----

constexpr int NUM_COLOR_SCHEMES = 4;
constexpr int NUM_COLOR_ROWS = 9;
constexpr int COLOR_BYTES = 3;
constexpr int PALETTE_MIN_ROWS = 1 + NUM_COLOR_SCHEMES * NUM_COLOR_ROWS;

constexpr int SKIN_FRAME_SIZE = 32;
constexpr int SKIN_FRAMES = 6;
constexpr int SKIN_SHEET_WIDTH = SKIN_FRAME_SIZE * SKIN_FRAMES;
constexpr int SKIN_SHEET_BPP = 24;
constexpr int SKIN_SLOTS = 10;

// Number of key colours of the loaded palette; 0 when none is loaded.
extern int16_t numcolors;
// Byte 0..2 of each key colour.
extern uint8_t *colorcodes[COLOR_BYTES];
// Byte 0..2 of the replacement of each key colour, per scheme and colour row.
extern uint8_t *colorschemes[NUM_COLOR_SCHEMES][NUM_COLOR_ROWS][COLOR_BYTES];

// Loads "gfx/packs/palette.bmp" of the current game graphics pack.
bool gfx_loadpalette();
// Loads the palette from an image file. A refused or failed load leaves
// numcolors 0 and every table null.
bool gfx_loadpalettefile(const std::string &path);
void gfx_freepalette();

bool ValidSkinSurface(SDL_Surface *skin);
// One frame of a skin sheet, recoloured with colour scheme `scheme` into nine
// copies side by side (one copy when nineRows is false), optionally mirrored.
// The sheet stays with the caller; null on failure.
SDL_Surface *gfx_createskinsurface(SDL_Surface *sheet, int16_t frame, uint8_t keyR, uint8_t keyG,
                                   uint8_t keyB, int16_t scheme, bool nineRows, bool mirror);
// All ten slots of a frame set from the skin sheet at path.
bool gfx_createfullskin(gfxSprite **frames, const std::string &path, uint8_t keyR, uint8_t keyG,
                        uint8_t keyB, int16_t scheme);
// Slots 0 and 2 (standing and running, facing right) of a frame set.
bool gfx_createmenuskin(gfxSprite **frames, const std::string &path, uint8_t keyR, uint8_t keyG,
                        uint8_t keyB, int16_t scheme);
