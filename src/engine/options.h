#pragma once
// options.bin: the user's settings between runs, a 565-byte little-endian
// record headed by g_iVersion. The codec works on bytes so it can be tested
// without files; reading and writing the file go through it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/gamestate.h"

class CGameMode;

constexpr size_t OPTIONS_FILE_SIZE = 565;
constexpr size_t OPTIONS_SETTINGS_BLOCK_SIZE = 27;
constexpr int NUM_OPTION_GOALS = 17;

// The current entries of the content lists that options.bin keeps.
struct OptionsListIndices {
    uint8_t announcer;
    uint8_t music;
    uint8_t menuGraphics;
    uint8_t gameGraphics;
    uint8_t sound;
};

// What the writer takes from outside game_values: the goals of the mode
// goal fields and the teams as last arranged on the team screen.
struct OptionsMenuValues {
    int16_t goals[NUM_OPTION_GOALS];
    int16_t teamSizes[NUM_TEAMS];
    int16_t teamMembers[NUM_TEAMS][MAX_TEAM_MEMBERS];
};

enum class OptionsReadResult {
    ok,
    missing,      // no file, or it could not be opened
    wrongVersion, // another version: defaults kept
    tooShort      // shorter than a full record: defaults kept
};

// The file's location: $PWD/options.bin, or the current folder when PWD is
// unset or empty.
std::string OptionsFilePath();

std::vector<uint8_t> EncodeOptions(const SharedGameState &state, const OptionsMenuValues &menu,
                                   const OptionsListIndices &lists);

// Decodes a record into state and the mode goals (modes may hold nulls).
// joystickCount decides which stored devices still exist. Team arrays that
// hold values outside 0..3 are reset to their defaults as a whole.
OptionsReadResult DecodeOptions(const uint8_t *data, size_t size, SharedGameState &state,
                                CGameMode *const *modes, int16_t joystickCount,
                                OptionsListIndices &lists);

// The sound settings of a whole record of this version, into sound; false
// (sound untouched) for anything else.
bool DecodeSoundSettings(const uint8_t *data, size_t size, SoundSettings &sound);
// Puts sound into a record EncodeOptions made (nothing else is one).
void EncodeSoundSettings(const SoundSettings &sound, std::vector<uint8_t> &record);

// Reads the bytes of the options file; false when it cannot be opened.
bool ReadOptionsFileBytes(const std::string &path, std::vector<uint8_t> &bytes);

// Writes through a temporary file renamed over the old one, so a failed or
// interrupted save never destroys the user's settings. False on any failure.
bool WriteOptionsFileBytes(const std::string &path, const std::vector<uint8_t> &bytes);

// Start-up: reads options.bin into game_values, the modes' goals and the
// content lists' current entries, then applies the volumes. False when the
// file was missing or refused (every default stays).
bool ReadGameOptions();
// Writes options.bin from game_values, the given menu values and the
// current entries of the content lists. No message on failure.
// While sound is unavailable this run plays silent with sound and music
// switched off; the file keeps the sound settings it held (the defaults
// when it held none), so the next start with working audio sounds as the
// player left it.
bool WriteGameOptions(const OptionsMenuValues &menu);
