#pragma once
// The splash screen: the logo, the title screen, one "Loading..." frame in
// which every resource is loaded, then the credits until a key is pressed.

#include <cstdint>

// False when the user closed the window or pressed Alt+F4, or when an image
// the splash screen itself needs could not be loaded.
bool LoadAndSplashScreen();
// Draws the menu shade into the loaded menu backdrop (it is shown darkened
// behind every menu screen), once for each picture the backdrop loads: a
// call after a load that kept the old picture leaves it as it is. blitdest
// is the screen afterwards.
void DarkenMenuBackdrop();
// After a false result: whether a missing image (not the user) ended it.
bool SplashEndedByError();

enum SplashPhase : int16_t {
    splash_logo_in = 0,
    splash_logo_hold = 1,
    splash_logo_out = 2,
    splash_title_in = 3,
    splash_loading = 4,
    splash_credits = 5
};

struct SplashState {
    int16_t phase = splash_logo_in;
    int16_t alpha = 0;
    int16_t holdFrames = 120;
};

// One frame's key check and step. Returns true when the splash is done (a
// key in the loading or credits phase).
bool SplashFrameStep(SplashState &state, bool keyPressed);

constexpr int NUM_CREDITS = 99;
extern const char *const g_szCredits[NUM_CREDITS];
// A permutation of 0..98 drawn with rand.
void ShuffleCredits(int16_t order[NUM_CREDITS]);
