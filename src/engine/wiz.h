#pragma once
// The handheld's buttons and volume. Its buttons and direction pad arrive as
// joystick button events; each one is turned into keyboard events pushed into
// SDL's queue, so slot 0's keyboard bindings drive the menus and play. Two
// buttons step the device volume. The same translation runs on every
// platform; only the handheld build writes the volume to a real device.

#include <cstdint>

// Volume in percent, 0..100. Never stored in options.bin.
extern int32_t volume;
// The volume button held: VOLUME_DIRECTION_NONE, _DOWN or _UP.
extern int32_t volume_direction;

constexpr int32_t VOLUME_INITIAL = 40;
constexpr int32_t VOLUME_MAX = 100;
constexpr int32_t VOLUME_DIRECTION_NONE = 0;
constexpr int32_t VOLUME_DIRECTION_DOWN = 1;
constexpr int32_t VOLUME_DIRECTION_UP = 2;

constexpr int WIZ_BUTTON_VOLUME_UP = 16;
constexpr int WIZ_BUTTON_VOLUME_DOWN = 17;

// Hand every joystick button event here: state 1 pressed, anything else
// released. Pushes the equivalent key events, steps the volume while a volume
// button is held, and writes the volume to the mixer on every call.
void WIZ_KeyboardEmulation(int button, int state);

// Takes one volume step (VOLUME_DIRECTION_UP / _DOWN; NONE takes none), then
// writes the volume to the mixer.
void WIZ_AdjustVolume(int direction);

// Where the volume goes. The handheld build writes the PCM volume of its OSS
// mixer; the desktop build writes nothing, so a game pad cannot change the
// machine's volume. Tests install their own writer; null restores the
// platform's.
using MixerVolumeWriter = void (*)(int32_t volume);
void WIZ_SetMixerVolumeWriter(MixerVolumeWriter writer);
void WIZ_WriteMixerVolume(int32_t volume);

// The value the mixer device takes for a volume: both channels at `volume`.
int32_t WIZ_MixerLevels(int32_t volume);

// The device behind the handheld's writer (the OSS ioctl); tests install
// their own to see what reaches it, null restores the platform's. The
// desktop writer never calls it.
using MixerDeviceWriter = void (*)(int32_t levels);
void WIZ_SetMixerDeviceWriter(MixerDeviceWriter writer);
