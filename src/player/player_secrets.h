#pragma once
// The hidden inputs' key masks and their matching rule, shared by the
// secret-input step and its tests.

#include <cstdint>

// Bits of a key mask: one per game key a hidden input may use.
enum SecretKeyBit : uint8_t {
    secretkey_jump = 1,
    secretkey_down = 2,
    secretkey_left = 4,
    secretkey_right = 8,
    secretkey_turbo = 16,
    secretkey_useitem = 32
};

// One press of a pressed-mask input: a mask sharing a bit with the expected
// entry moves on, a mask of other keys only starts over, a frame without
// presses changes nothing. True when the progress reached `length`.
bool AdvanceSecretCode(const uint8_t *entries, int16_t length, int16_t &progress, uint8_t pressedMask);

// One frame of a held-mask input (the big fireball): the held mask must
// equal the entry at the progress to move on, may stay on the entry before
// it, and starts over otherwise. True when the progress reached `length`.
bool AdvanceHeldCode(const uint8_t *entries, int16_t length, int16_t &progress, uint8_t heldMask);

// The key of the super kick's count, and the key that with a direction forms
// the star dash's held combination.
constexpr uint8_t SUPER_KICK_KEY = secretkey_turbo;
constexpr uint8_t STAR_DASH_KEY = secretkey_turbo;
// Taps of a direction that arm the star dash.
constexpr int16_t STAR_DASH_TAPS = 3;

// Frames a direction is held before the boomerang inputs count, and frames
// of grace after letting go; the same for Down (spring jump, feather, clock).
constexpr int32_t BOOMERANG_CHARGE_FRAMES = 60;
constexpr int32_t DOWN_CHARGE_FRAMES = 120;
constexpr int32_t CHARGE_GRACE_FRAMES = 14;  // grace ends when exceeded
