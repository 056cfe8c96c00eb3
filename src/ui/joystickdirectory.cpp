/*
 * Wires the directory to the count of joysticks opened at start-up and to SDL's names. A label
 * falls back to a one-based number when the name is null or empty, so index 0 reads "Joystick 1".
 */
#include "ui/joystickdirectory.h"

#include <SDL.h>

#include "engine/global.h"

namespace {

int16_t OpenedJoystickCount()
{
    return joystickcount;
}

const char *SystemJoystickName(int16_t index)
{
    return SDL_JoystickName(index);
}

} // namespace

JoystickDirectory g_joystickDirectory = {OpenedJoystickCount, SystemJoystickName};

std::string JoystickLabel(int16_t index)
{
    const char *name = g_joystickDirectory.name ? g_joystickDirectory.name(index) : nullptr;
    if (name && *name)
        return name;
    return "Joystick " + std::to_string(index + 1);
}
