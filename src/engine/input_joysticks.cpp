/*
 * Starts SDL's joystick subsystem and opens one handle per reported joystick into the global
 * joysticks array. SetJoystickSource, if called beforehand, replaces the SDL count and open calls,
 * and a negative count gives zero joysticks.
 */
#include <cstdio>

#include <SDL.h>

#include "engine/global.h"
#include "engine/input.h"

namespace {

JoystickCounter g_count = nullptr;
JoystickOpener g_open = nullptr;

} // namespace

void SetJoystickSource(JoystickCounter count, JoystickOpener open)
{
    g_count = count;
    g_open = open;
}

void OpenJoysticks()
{
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    int count = (g_count ? g_count : SDL_NumJoysticks)();
    joystickcount = static_cast<int16_t>(count > 0 ? count : 0);
    joysticks = new SDL_Joystick *[joystickcount];
    for (int j = 0; j < joystickcount; j++) {
        printf("Opened joystick %d of %d\n", j, joystickcount);
        // A joystick that cannot be opened keeps a null handle, silently.
        joysticks[j] = (g_open ? g_open : SDL_JoystickOpen)(j);
    }
    SDL_JoystickEventState(SDL_ENABLE);
}
