#pragma once
// Player input: the configurations that bind keys to a device, the per-slot
// key states, and the key code space shared by keyboard, mouse and joystick.

#include <cstdint>

union SDL_Event;
struct _SDL_Joystick;

enum InputDevice : int16_t { inputdevice_keyboard = -1 };

enum KeySet : int16_t { keyset_game = 0, keyset_menu = 1 };

enum GameKey : int16_t {
    gamekey_left = 0, gamekey_right, gamekey_jump, gamekey_down,
    gamekey_turbo, gamekey_useitem, gamekey_pause, gamekey_exit
};

enum MenuKey : int16_t {
    menukey_up = 0, menukey_down, menukey_left, menukey_right,
    menukey_select, menukey_cancel, menukey_random, menukey_fastmap
};

constexpr int NUM_KEYS = 8;
constexpr int NUM_KEYSETS = 2;
constexpr int NUM_PLAYER_SLOTS = 4;

// Keyboard configurations: SDL key symbols 1..322, then the mouse codes.
constexpr int16_t KEY_NONE = 0;
constexpr int16_t MOUSE_UP = 323;
constexpr int16_t MOUSE_DOWN = 324;
constexpr int16_t MOUSE_LEFT = 325;
constexpr int16_t MOUSE_RIGHT = 326;
constexpr int16_t MOUSE_BUTTON_START = 327; // 327 + SDL button number
constexpr int16_t MOUSE_WHEEL_UP = 331;
constexpr int16_t MOUSE_WHEEL_DOWN = 332;
constexpr int16_t KEY_CODE_COUNT = 340;

// Joystick configurations.
constexpr int16_t JOY_STICK_1_UP = 0;
constexpr int16_t JOY_STICK_1_DOWN = 1;
constexpr int16_t JOY_STICK_1_LEFT = 2;
constexpr int16_t JOY_STICK_1_RIGHT = 3;
constexpr int16_t JOY_STICK_2_UP = 4;
constexpr int16_t JOY_STICK_2_DOWN = 5;
constexpr int16_t JOY_STICK_2_LEFT = 6;
constexpr int16_t JOY_STICK_2_RIGHT = 7;
constexpr int16_t JOY_HAT_UP = 8;
constexpr int16_t JOY_HAT_DOWN = 9;
constexpr int16_t JOY_HAT_LEFT = 10;
constexpr int16_t JOY_HAT_RIGHT = 11;
constexpr int16_t JOY_BUTTON_START = 12; // 12 + button number
constexpr int16_t JOY_CODE_COUNT = 30;

// A stick direction counts as held only past half of its travel.
constexpr int16_t JOY_AXIS_THRESHOLD = 16384;
// Vertical mouse motion must exceed this many pixels in one event to count;
// any horizontal motion does.
constexpr int MOUSE_VERTICAL_DEADZONE = 5;

// In a match, a slot that no human controls keeps its movement and item keys
// (Left .. Use Item) for its bot; Pause and Exit still follow the device.
constexpr int NUM_BOT_OWNED_GAME_KEYS = 6;

// Stored raw (34 bytes, little-endian) in options.bin.
struct InputConfiguration {
    int16_t device;
    int16_t keys[NUM_KEYSETS][NUM_KEYS];
};
static_assert(sizeof(InputConfiguration) == 34, "InputConfiguration is a file record");

struct KeyState {
    bool down;
    bool pressed;
};

class COutputControl
{
  public:
    KeyState keys[NUM_KEYS];
};

class CPlayerInput
{
  public:
    CPlayerInput();

    // Recomputes mouseUsed from the active configurations of all slots.
    void CheckIfMouseUsed();
    // Start of a frame: forgets what was pressed, and while the mouse is in
    // use releases the keys of keySet bound to codes no event releases.
    void ClearPressedKeys(int16_t keySet);
    // Forgets every key state (a change of context: match start, dialog...).
    void ResetKeys();
    // Decodes one event into the key states of keySet (game or menu keys).
    void Update(SDL_Event event, int16_t keySet);

    InputConfiguration *inputConfig[NUM_PLAYER_SLOTS];
    COutputControl outputControls[NUM_PLAYER_SLOTS];
    int16_t lastKey;
    bool mouseUsed;
};

// Default bindings: [device kind: 0 keyboard, 1 joystick][key set][slot][key].
extern const int16_t controlkeys[2][NUM_KEYSETS][NUM_PLAYER_SLOTS][NUM_KEYS];

// True for the mouse codes that no event releases (directions and wheel).
bool IsTransientMouseCode(int16_t code);

// Opens every joystick SDL reports into joysticks / joystickcount and turns
// joystick events on (start-up).
void OpenJoysticks();
// Where OpenJoysticks finds them: SDL_NumJoysticks and SDL_JoystickOpen.
// Tests install a fake list (a headless machine has no joystick); null
// restores SDL's.
using JoystickCounter = int (*)();
using JoystickOpener = _SDL_Joystick *(*)(int index);
void SetJoystickSource(JoystickCounter count, JoystickOpener open);
