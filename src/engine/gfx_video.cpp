// Video mode and drawing surface.

#include <cstdio>
#include <cstdlib>

#include "engine/gfx.h"
#include "engine/global.h"

SDL_Surface *screen = nullptr;
SDL_Surface *real_screen = nullptr;
SDL_Surface *blitdest = nullptr;
int16_t x_shake = 0;
int16_t y_shake = 0;

namespace {

const Uint32 VIDEO_FLAGS = SDL_HWSURFACE | SDL_DOUBLEBUF;

// Replaces screen with a fresh display-format surface of width x height.
void CreateDrawingSurface(int width, int height)
{
    if (screen) {
        SDL_FreeSurface(screen);
        screen = nullptr;
    }
    SDL_Surface *temp = SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, VIDEO_BPP, 0, 0, 0, 0);
    if (!temp)
        return;
    screen = SDL_DisplayFormat(temp);
    SDL_FreeSurface(temp);
}

VideoModeSetter g_setVideoMode = nullptr;

SDL_Surface *SetVideoMode(bool fullscreen)
{
    return (g_setVideoMode ? g_setVideoMode : SDL_SetVideoMode)(
        VIDEO_WIDTH, VIDEO_HEIGHT, VIDEO_BPP, VIDEO_FLAGS | (fullscreen ? SDL_FULLSCREEN : 0));
}

} // namespace

void gfx_setvideomodesetter(VideoModeSetter setter)
{
    g_setVideoMode = setter;
}

bool gfx_init(int width, int height, bool fullscreen)
{
    puts("init SDL");

    if (SDL_Init(SDL_INIT_VIDEO) < 0) {
        printf("Couldn't initialize SDL: %s\n", SDL_GetError());
        return false;
    }
    atexit(SDL_Quit);

    real_screen = SetVideoMode(fullscreen);
    CreateDrawingSurface(width, height);

    if (!screen || !real_screen) {
        printf("Couldn't set video mode %dx%d: %s\n", width, height, SDL_GetError());
        return false;
    }

    printf(" running @ %dx%d %dbpp (done)\n", width, height, screen->format->BitsPerPixel);

    // No palette until one is loaded.
    gfx_freepalette();
    return true;
}

void gfx_setresolution(int width, int height, bool fullscreen)
{
    real_screen = SetVideoMode(fullscreen);
    if (!real_screen && fullscreen) {
        // No full-screen mode here: stay in a window and remember that.
        real_screen = SetVideoMode(false);
        game_values.fullscreen = false;
    }
    if (real_screen)
        CreateDrawingSurface(width, height);

    // Nothing can be drawn from here on: stop like a failed start-up.
    if (!real_screen || !screen) {
        printf("Couldn't set video mode %dx%d: %s\n", width, height, SDL_GetError());
        exit(EXIT_FAILURE);
    }
}

void gfx_close()
{
    gfx_freepalette();
}
