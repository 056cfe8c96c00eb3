/*
 * Turns handheld joystick button events into SDL key events and keeps the device volume.
 * WIZ_KeyboardEmulation maps buttons 0..15 through BUTTON_KEYS to one or two pushed key events,
 * while the two volume buttons set volume_direction and step volume through StepVolume. Both paths
 * end in WriteVolume, which sends volume to the writer installed by WIZ_SetMixerVolumeWriter or,
 * while none is set, to WIZ_WriteMixerVolume. The volume and volume_direction globals carry the
 * state from one call to the next.
 */
#include "engine/wiz.h"

#include <cstdio>

#include <SDL.h>

int32_t volume = VOLUME_INITIAL;
int32_t volume_direction = VOLUME_DIRECTION_NONE;

namespace {

// Volume steps are finer at the quiet end.
constexpr int32_t FINE_STEP_LIMIT = 10;
constexpr int32_t FINE_STEP = 1;
constexpr int32_t COARSE_STEP = 2;

MixerVolumeWriter g_writer = nullptr;

void WriteVolume()
{
    (g_writer ? g_writer : WIZ_WriteMixerVolume)(volume);
}

void StepVolume(int32_t direction)
{
    if (direction == VOLUME_DIRECTION_UP || direction == VOLUME_DIRECTION_DOWN) {
        // At or below 10 a step is 1, so 10 up gives 11; above it a step is 2, so 11 down gives 9.
        const int32_t step = volume <= FINE_STEP_LIMIT ? FINE_STEP : COARSE_STEP;
        volume += direction == VOLUME_DIRECTION_UP ? step : -step;
        // Clamped to 0..VOLUME_MAX; for example, 99 stepped up by 2 gives 101 and is held at 100.
        if (volume < 0)
            volume = 0;
        if (volume > VOLUME_MAX)
            volume = VOLUME_MAX;
    }
    printf("Volume Change: %i\n", volume);
}

struct ButtonKeys {
    SDLKey first;
    SDLKey second; // SDLK_UNKNOWN: none
};

// Buttons 0..15: the direction pad (diagonals give two keys, the vertical
// one first) and the face buttons.
const ButtonKeys BUTTON_KEYS[] = {
    {SDLK_UP, SDLK_UNKNOWN},     {SDLK_UP, SDLK_LEFT},        {SDLK_LEFT, SDLK_UNKNOWN},
    {SDLK_DOWN, SDLK_LEFT},      {SDLK_DOWN, SDLK_UNKNOWN},   {SDLK_DOWN, SDLK_RIGHT},
    {SDLK_RIGHT, SDLK_UNKNOWN},  {SDLK_UP, SDLK_RIGHT},       {SDLK_ESCAPE, SDLK_UNKNOWN},
    {SDLK_RETURN, SDLK_UNKNOWN}, {SDLK_1, SDLK_UNKNOWN},      {SDLK_2, SDLK_UNKNOWN},
    {SDLK_PLUS, SDLK_UNKNOWN},   {SDLK_MINUS, SDLK_UNKNOWN},  {SDLK_UP, SDLK_UNKNOWN},
    {SDLK_DOWN, SDLK_UNKNOWN},
};
// With 16 entries, buttons outside 0..15 push no key; 16 and 17 are the volume buttons, handled
// apart.
constexpr int NUM_KEY_BUTTONS = sizeof(BUTTON_KEYS) / sizeof(BUTTON_KEYS[0]);

void PushKey(Uint8 type, Uint8 state, SDLKey sym)
{
    // Zeroed so that every event field not set below reads as zero.
    SDL_Event event = {};
    event.type = type;
    event.key.state = state;
    event.key.keysym.sym = sym;
    event.key.keysym.mod = KMOD_NONE;
    SDL_PushEvent(&event); // a full queue loses the key, as with any device
}

} // namespace

void WIZ_SetMixerVolumeWriter(MixerVolumeWriter writer)
{
    g_writer = writer;
}

void WIZ_AdjustVolume(int direction)
{
    if (direction != VOLUME_DIRECTION_NONE)
        StepVolume(direction);
    WriteVolume();
}

void WIZ_KeyboardEmulation(int button, int state)
{
    const bool pressed = state == 1;
    const Uint8 type = pressed ? SDL_KEYDOWN : SDL_KEYUP;
    const Uint8 keyState = pressed ? SDL_PRESSED : SDL_RELEASED;

    if (button == WIZ_BUTTON_VOLUME_UP || button == WIZ_BUTTON_VOLUME_DOWN) {
        // Only a press sets the held direction and takes one step; a release clears it, so later
        // button events stop stepping.
        if (pressed) {
            volume_direction = button == WIZ_BUTTON_VOLUME_UP ? VOLUME_DIRECTION_UP : VOLUME_DIRECTION_DOWN;
            StepVolume(volume_direction);
        } else {
            volume_direction = VOLUME_DIRECTION_NONE;
        }
    } else {
        if (button >= 0 && button < NUM_KEY_BUTTONS) {
            PushKey(type, keyState, BUTTON_KEYS[button].first);
            if (BUTTON_KEYS[button].second != SDLK_UNKNOWN)
                PushKey(type, keyState, BUTTON_KEYS[button].second);
        }
        // While a volume button is held every other button event steps again.
        if (volume_direction != VOLUME_DIRECTION_NONE)
            StepVolume(volume_direction);
    }
    WriteVolume();
}
