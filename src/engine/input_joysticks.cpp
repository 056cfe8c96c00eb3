#include <cstdio>

#include <SDL.h>

#include "engine/global.h"
#include "engine/input.h"

void OpenJoysticks()
{
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    int count = SDL_NumJoysticks();
    joystickcount = static_cast<int16_t>(count > 0 ? count : 0);
    joysticks = new SDL_Joystick *[joystickcount];
    for (int j = 0; j < joystickcount; j++) {
        printf("Opened joystick %d of %d\n", j, joystickcount);
        // A joystick that cannot be opened keeps a null handle, silently.
        joysticks[j] = SDL_JoystickOpen(j);
    }
    SDL_JoystickEventState(SDL_ENABLE);
}
