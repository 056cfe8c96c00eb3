#pragma once
// The joysticks the controls screen offers: how many there are and what the
// platform calls them. The game reads the joysticks opened at start-up;
// tests replace the two functions to pretend joysticks the dummy video
// driver does not have.

#include <cstdint>
#include <string>

struct JoystickDirectory {
    int16_t (*count)();
    // Null when the platform gives the joystick no name.
    const char *(*name)(int16_t index);
};

extern JoystickDirectory g_joystickDirectory;

// The device list's label: the joystick's name, or "Joystick <index + 1>".
std::string JoystickLabel(int16_t index);
