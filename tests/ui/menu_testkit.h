#pragma once
// The menu test rig: drive real menu screens (UI_Menu and its controls)
// with key presses, one frame at a time, and look at what they draw.
//
// Video (headless; the test main forces SDL's dummy drivers):
//   menutest::EnsureMenuVideo()   opens the 320 x 240 mode and the 640 x 480
//                                 drawing surface `screen` once, and points
//                                 blitdest at it (SDL_DisplayFormat needs a
//                                 mode, so sheets can be converted).
//   menutest::LoadMenuArt()       loads the menu fonts and sheets and the game
//                                 sheets from the generated data tree, once.
//   menutest::MenuArtTest         a fixture: art loaded, players on the
//                                 keyboard, screen cleared.
//
// Players and keys:
//   menutest::SetMenuPlayers(joy) player 0 on the keyboard; player p = 1..3
//                                 on joystick p when bit p of `joy` is set,
//                                 else on the keyboard. A joystick player's
//                                 Up/Down/Left/Right are stick 1 (axis 1 and
//                                 0), Select/Cancel/Random/Fast Map the hat
//                                 directions up/down/left/right, so every key
//                                 arrives as an axis or hat event (joystick
//                                 buttons would go through the handheld
//                                 emulation, which queues player 0's keys).
//   menutest::PushMenuKey(p, k)   queues the SDL events of player p pressing
//                                 and releasing menu key k (MenuKey).
//   menutest::RunFrame(menu)      one menu-loop frame: ClearPressedKeys,
//                                 poll every event into CPlayerInput::Update,
//                                 menu.SendInput, menu.Update, menu.Draw on
//                                 `screen`; returns SendInput's code.
//   menutest::Press(menu, p, k)   PushMenuKey + RunFrame.
//   menutest::Press(menu, {{p, k}, ...})  several keys in one frame.
//
// Pixel probes: the generated sheets are painted art, so geometry tests put
// a coded sheet in place of the real one (menutest::CodedSheet, any size) in
// which every pixel's colour names its own source position: Probe(x, y) on
// `screen` answers which sheet pixel (exact source x, source y to 16 rows)
// was drawn there, or that nothing was (the screen is cleared to black by
// ClearScreen()). One coded sheet laid out 512 x 192 stands for
// spr_selectfield (strip rows 0/32, divider and arrows at 64/96, narrow rows
// 128/160); one 176 x 32 for menu_slider_bar.
//
// No start-up runs in a test binary: game_values starts zeroed (no
// defaults, no game modes) until a test sets what its screen reads.
//
// A private data tree: tests that may write below data/ (the menu writes
// options, filters and caches) run in loadingtest::DataCopy (see
// tests/content/loading_testkit.h), which re-runs one test in a fresh
// process inside a copy. Widget tests only read the shared tree.

#include <initializer_list>
#include <string>
#include <utility>

#include <SDL.h>
#include <gtest/gtest.h>

#include "content/loaders.h"
#include "engine/gamestate.h"
#include "engine/gfx.h"
#include "engine/global.h"
#include "engine/input.h"
#include "engine/wiz.h"
#include "engine/gfx_test_util.h"
#include "ui/uimenu.h"

namespace menutest {

// ---- Video ----

inline void EnsureMenuVideo()
{
    gfxtest::EnsureVideo();
}

inline void LoadMenuArt()
{
    static bool loaded = false;
    EnsureMenuVideo();
    if (loaded)
        return;
    testing::internal::CaptureStdout();
    bool ok = LoadStartGraphics() && LoadMenuGraphics() && LoadGameGraphics();
    std::string log = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(ok) << log;
    loaded = true;
}

inline void ClearScreen()
{
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
}

// ---- Players and keys ----

// Where a joystick player's keys sit: directions on stick 1, the rest on the hat.
constexpr int16_t JOY_MENU_KEYS[NUM_KEYS] = {JOY_STICK_1_UP,  JOY_STICK_1_DOWN, JOY_STICK_1_LEFT,
                                             JOY_STICK_1_RIGHT, JOY_HAT_UP,     JOY_HAT_DOWN,
                                             JOY_HAT_LEFT,    JOY_HAT_RIGHT};

inline void SetMenuPlayers(unsigned joystickMask = 0)
{
    for (int p = 0; p < NUM_PLAYER_SLOTS; p++) {
        for (int d = 0; d < 2; d++) {
            InputConfiguration &config = game_values.inputConfigurations[p][d];
            config.device = d == 0 ? static_cast<int16_t>(inputdevice_keyboard) : static_cast<int16_t>(p);
            for (int set = 0; set < NUM_KEYSETS; set++)
                for (int k = 0; k < NUM_KEYS; k++)
                    config.keys[set][k] = controlkeys[d][set][p][k];
            if (d == 1)
                for (int k = 0; k < NUM_KEYS; k++)
                    config.keys[keyset_menu][k] = JOY_MENU_KEYS[k];
        }
        const bool joystick = p > 0 && (joystickMask >> p & 1u);
        game_values.playerInput.inputConfig[p] = &game_values.inputConfigurations[p][joystick ? 1 : 0];
    }
    game_values.playerInput.mouseUsed = false;
    game_values.playerInput.ResetKeys();
    SDL_Event drain;
    while (SDL_PollEvent(&drain)) {
    }
}

inline void PushEvent(SDL_Event event)
{
    ASSERT_EQ(SDL_PushEvent(&event), 0) << SDL_GetError();
}

inline void PushAxis(int16_t device, Uint8 axis, Sint16 value)
{
    SDL_Event e = {};
    e.type = SDL_JOYAXISMOTION;
    e.jaxis.type = SDL_JOYAXISMOTION;
    e.jaxis.which = static_cast<Uint8>(device);
    e.jaxis.axis = axis;
    e.jaxis.value = value;
    PushEvent(e);
}

inline void PushHat(int16_t device, Uint8 value)
{
    SDL_Event e = {};
    e.type = SDL_JOYHATMOTION;
    e.jhat.type = SDL_JOYHATMOTION;
    e.jhat.which = static_cast<Uint8>(device);
    e.jhat.hat = 0;
    e.jhat.value = value;
    PushEvent(e);
}

inline void PushKeyboardKey(int16_t sym)
{
    SDL_Event e = {};
    e.type = SDL_KEYDOWN;
    e.key.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = static_cast<SDLKey>(sym);
    PushEvent(e);
    e.type = SDL_KEYUP;
    e.key.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    PushEvent(e);
}

// Press and release within the frame: the key counts as pressed this frame.
inline void PushMenuKey(int player, MenuKey key)
{
    const InputConfiguration *config = game_values.playerInput.inputConfig[player];
    ASSERT_NE(config, nullptr);
    const int16_t code = config->keys[keyset_menu][key];
    if (config->device == inputdevice_keyboard) {
        ASSERT_NE(code, KEY_NONE) << "player " << player << " has no keyboard key for menu key " << key;
        PushKeyboardKey(code);
        return;
    }
    constexpr Sint16 FULL = 32767;
    switch (code) {
    case JOY_STICK_1_UP: PushAxis(config->device, 1, -FULL); PushAxis(config->device, 1, 0); break;
    case JOY_STICK_1_DOWN: PushAxis(config->device, 1, FULL); PushAxis(config->device, 1, 0); break;
    case JOY_STICK_1_LEFT: PushAxis(config->device, 0, -FULL); PushAxis(config->device, 0, 0); break;
    case JOY_STICK_1_RIGHT: PushAxis(config->device, 0, FULL); PushAxis(config->device, 0, 0); break;
    case JOY_HAT_UP: PushHat(config->device, SDL_HAT_UP); PushHat(config->device, SDL_HAT_CENTERED); break;
    case JOY_HAT_DOWN: PushHat(config->device, SDL_HAT_DOWN); PushHat(config->device, SDL_HAT_CENTERED); break;
    case JOY_HAT_LEFT: PushHat(config->device, SDL_HAT_LEFT); PushHat(config->device, SDL_HAT_CENTERED); break;
    case JOY_HAT_RIGHT: PushHat(config->device, SDL_HAT_RIGHT); PushHat(config->device, SDL_HAT_CENTERED); break;
    default: FAIL() << "menu key " << key << " of player " << player << " is not on the stick or the hat";
    }
}

// Reads every queued event as the menu loop does, without running a screen.
inline void PollInput()
{
    CPlayerInput &input = game_values.playerInput;
    input.ClearPressedKeys(keyset_menu);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_JOYBUTTONDOWN || event.type == SDL_JOYBUTTONUP)
            WIZ_KeyboardEmulation(event.jbutton.button, event.jbutton.state);
        input.Update(event, keyset_menu);
    }
}

inline MenuCodeEnum RunFrame(UI_Menu &menu)
{
    PollInput();
    MenuCodeEnum code = menu.SendInput(&game_values.playerInput);
    menu.Update();
    if (screen) {
        blitdest = screen;
        menu.Draw();
    }
    return code;
}

inline MenuCodeEnum Press(UI_Menu &menu, int player, MenuKey key)
{
    PushMenuKey(player, key);
    return RunFrame(menu);
}

inline MenuCodeEnum Press(UI_Menu &menu, std::initializer_list<std::pair<int, MenuKey>> keys)
{
    for (const auto &k : keys)
        PushMenuKey(k.first, k.second);
    return RunFrame(menu);
}

// ---- Coded sheets and probes ----

// Red: source y / 16; green: source x / 8; blue: 8 + source x % 8 (never 0,
// so a drawn pixel is never black, and never the magenta colour key).
inline SDL_Surface *MakeCodedSurface(int width, int height)
{
    SDL_Surface *s = SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 16, 0xF800, 0x07E0, 0x001F, 0);
    SDL_LockSurface(s);
    for (int y = 0; y < height; y++) {
        Uint16 *row = reinterpret_cast<Uint16 *>(static_cast<Uint8 *>(s->pixels) + y * s->pitch);
        for (int x = 0; x < width; x++)
            row[x] = static_cast<Uint16>(((y / 16) & 31) << 11 | ((x / 8) & 63) << 5 | (8 + x % 8));
    }
    SDL_UnlockSurface(s);
    return s;
}

// A coded sheet put into a sprite for the length of a test; the sprite's own
// image comes back afterwards.
class CodedSheet
{
  public:
    CodedSheet(gfxSprite &sprite, int width, int height) : sprite_(sprite), saved_(sprite.surface)
    {
        sprite_.surface = nullptr;
        sprite_.setSurface(MakeCodedSurface(width, height));
    }
    ~CodedSheet()
    {
        sprite_.freeSurface();
        sprite_.setSurface(saved_);
    }
    CodedSheet(const CodedSheet &) = delete;
    CodedSheet &operator=(const CodedSheet &) = delete;

  private:
    gfxSprite &sprite_;
    SDL_Surface *saved_;
};

struct ProbeResult {
    bool ink;    // anything but black
    bool coded;  // a pixel of a coded sheet
    int srcX;    // exact source x
    int srcRow;  // source y / 16
};

inline Uint16 ScreenPixel16(int x, int y)
{
    SDL_LockSurface(screen);
    Uint32 v = 0;
    const Uint8 *p = static_cast<const Uint8 *>(screen->pixels) + y * screen->pitch +
                     x * screen->format->BytesPerPixel;
    if (screen->format->BytesPerPixel == 2)
        v = *reinterpret_cast<const Uint16 *>(p);
    else
        v = *reinterpret_cast<const Uint32 *>(p);
    SDL_UnlockSurface(screen);
    Uint8 r, g, b;
    SDL_GetRGB(v, screen->format, &r, &g, &b);
    return static_cast<Uint16>((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
}

inline ProbeResult Probe(int x, int y)
{
    ProbeResult r = {};
    if (x < 0 || y < 0 || x >= screen->w || y >= screen->h)
        return r;
    const Uint16 v = ScreenPixel16(x, y);
    r.ink = v != 0;
    const int blue = v & 31;
    r.coded = blue >= 8 && blue < 16;
    r.srcX = ((v >> 5) & 63) * 8 + (blue - 8);
    r.srcRow = v >> 11;
    return r;
}

// Whether anything but black lies in the rectangle.
inline bool InkIn(int x, int y, int w, int h)
{
    for (int j = y; j < y + h; j++)
        for (int i = x; i < x + w; i++)
            if (Probe(i, j).ink)
                return true;
    return false;
}

// What is wrong with the strip a control drew in the rectangle on a cleared
// screen; empty when it is whole. A whole strip has a rounded end at each
// side (ink reaching the side at mid height, the corners clear) and an
// unbroken top and bottom edge from end to end: half a strip, a gap where a
// piece is missing and a notch where two ends meet all break the edge.
// Labels, icons and arrows keep inside the edges and away from the ends, so
// a control is checked as it draws itself.
inline std::string StripFault(int x, int y, int w, int h)
{
    constexpr int EDGE_ROWS = 4;  // texts and icons start lower
    constexpr int CORNER = 3;     // a rounded end leaves this much clear
    constexpr int END_ZONE = 10;  // where the rounding may thin the edge
    auto inkInColumn = [&](int i, int top, int rows) { return InkIn(x + i, y + top, 1, rows); };
    for (int i = END_ZONE; i < w - END_ZONE; i++) {
        if (!inkInColumn(i, 0, EDGE_ROWS))
            return "no top edge at x + " + std::to_string(i);
        if (!inkInColumn(i, h - EDGE_ROWS, EDGE_ROWS))
            return "no bottom edge at x + " + std::to_string(i);
    }
    for (int side = 0; side < 2; side++) {
        const char *name = side ? "right" : "left";
        const int from = side ? w - CORNER : 0;
        if (!InkIn(x + from, y + h / 2 - 2, CORNER, 4))
            return std::string("no ") + name + " end";
        if (InkIn(x + from, y, CORNER, CORNER) || InkIn(x + from, y + h - CORNER, CORNER, CORNER))
            return std::string("the ") + name + " end is not rounded";
    }
    return "";
}

// ---- A fixture ----

// Real menu art loaded, every player on the keyboard, a black screen.
class MenuArtTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        LoadMenuArt();
        SetMenuPlayers();
        ClearScreen();
    }
};

} // namespace menutest
