/*
 * Exercises the handheld button layer: WIZ_KeyboardEmulation turns a button number and state into
 * SDL key events pushed on SDL's queue, and WIZ_AdjustVolume steps the global volume, prints it
 * and hands it to the mixer volume writer. Both functions share the globals volume and
 * volume_direction: pressing a volume button sets the direction, and every later button event
 * steps the volume again until a volume button is released. The fixture resets those globals,
 * empties the event queue and installs a recording writer before each test, then restores the
 * default writer. SDL's video subsystem is started once per suite so the event queue exists before
 * any event is pushed.
 */
#include <string>
#include <utility>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/wiz.h"

namespace {

// Every value the volume writer received, in call order; cleared before each check so expectations
// count only the writes of the calls under test.
std::vector<int32_t> g_written;

// Installed as the mixer volume writer, so the tests see each write without reaching a sound
// device.
void RecordVolume(int32_t value)
{
    g_written.push_back(value);
}

using Key = std::pair<int, int>; // event type, key symbol

class HandheldButtons : public ::testing::Test
{
  protected:
    static void SetUpTestSuite() { ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
    static void TearDownTestSuite() { SDL_Quit(); }

    void SetUp() override
    {
        // Discards events left by earlier tests, so each later Drain sees only the events of the
        // calls that came before it.
        Drain();
        g_written.clear();
        // These globals outlive each call; resetting them starts every test at VOLUME_INITIAL with
        // no volume button held.
        volume = VOLUME_INITIAL;
        volume_direction = VOLUME_DIRECTION_NONE;
        WIZ_SetMixerVolumeWriter(RecordVolume);
    }

    // Passing nullptr puts the default writer back, the one OnlyTheHandheldWritesTheMixerDevice
    // relies on.
    void TearDown() override { WIZ_SetMixerVolumeWriter(nullptr); }

    // The key events waiting in SDL's queue, in order; the queue is left empty.
    static std::vector<Key> Drain()
    {
        std::vector<Key> keys;
        SDL_Event e;
        // SDL_GETEVENT removes each event as it is read; the loop stops when the queue is empty
        // (0) or on error (a negative result).
        while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_ALLEVENTS) > 0) {
            // Other event types are dropped, but they are still removed from the queue.
            if (e.type != SDL_KEYDOWN && e.type != SDL_KEYUP)
                continue;
            EXPECT_EQ(e.key.state, e.type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED);
            EXPECT_EQ(e.key.keysym.mod, KMOD_NONE);
            EXPECT_EQ(e.key.which, 0);
            keys.push_back({e.type, e.key.keysym.sym});
        }
        return keys;
    }
};

// Buttons 1, 3, 5 and 7 push two keys, in the order listed; 16 and above, and negative numbers,
// push nothing at all.
TEST_F(HandheldButtons, ButtonsPushKeyEvents)
{
    const int D = SDL_KEYDOWN;
    const int U = SDL_KEYUP;
    struct Case {
        int button;
        int state;
        std::vector<Key> keys;
    } cases[] = {
        {0, 1, {{D, SDLK_UP}}},
        {1, 1, {{D, SDLK_UP}, {D, SDLK_LEFT}}},
        {1, 0, {{U, SDLK_UP}, {U, SDLK_LEFT}}},
        {2, 1, {{D, SDLK_LEFT}}},
        {3, 1, {{D, SDLK_DOWN}, {D, SDLK_LEFT}}},
        {4, 1, {{D, SDLK_DOWN}}},
        {5, 0, {{U, SDLK_DOWN}, {U, SDLK_RIGHT}}},
        {6, 1, {{D, SDLK_RIGHT}}},
        {7, 1, {{D, SDLK_UP}, {D, SDLK_RIGHT}}},
        {8, 1, {{D, SDLK_ESCAPE}}},
        {9, 1, {{D, SDLK_RETURN}}},
        {10, 1, {{D, SDLK_1}}},
        {11, 0, {{U, SDLK_2}}},
        {12, 1, {{D, SDLK_PLUS}}},
        {13, 1, {{D, SDLK_MINUS}}},
        {14, 1, {{D, SDLK_UP}}},
        {15, 1, {{D, SDLK_DOWN}}},
        {9, 7, {{U, SDLK_RETURN}}}, // any state but 1 is a release
        {16, 0, {}},
        {17, 0, {}},
        {18, 1, {}},
        {20, 1, {}},
        {-1, 1, {}},
    };
    // Each call writes the volume once even when no key is pushed, so the 23 cases give 23 writes.
    for (const Case &c : cases) {
        WIZ_KeyboardEmulation(c.button, c.state);
        EXPECT_EQ(Drain(), c.keys) << "button " << c.button << " state " << c.state;
    }
    // No volume button was pressed: every call wrote the unchanged volume.
    EXPECT_EQ(g_written, std::vector<int32_t>(sizeof(cases) / sizeof(cases[0]), VOLUME_INITIAL));
    EXPECT_EQ(volume, VOLUME_INITIAL);
}

// Taken together, the cases show a step of 2 above 10 and of 1 at 10 or below, clamped to 0..100:
// 10 up gives 11, 11 down gives 9, and 99 up gives 101, which is clamped to 100.
TEST_F(HandheldButtons, VolumeSteps)
{
    struct Case {
        int32_t from;
        int direction;
        int32_t to;
    } cases[] = {
        {40, VOLUME_DIRECTION_UP, 42},  {10, VOLUME_DIRECTION_UP, 11},   {11, VOLUME_DIRECTION_DOWN, 9},
        {99, VOLUME_DIRECTION_UP, 100}, {100, VOLUME_DIRECTION_UP, 100}, {0, VOLUME_DIRECTION_DOWN, 0},
        {1, VOLUME_DIRECTION_DOWN, 0},  {12, VOLUME_DIRECTION_DOWN, 10},
    };
    for (const Case &c : cases) {
        volume = c.from;
        g_written.clear();
        // The message goes to stdout, so it is captured and compared to the expected level.
        testing::internal::CaptureStdout();
        WIZ_AdjustVolume(c.direction);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "Volume Change: " + std::to_string(c.to) + "\n") << c.from;
        EXPECT_EQ(volume, c.to);
        EXPECT_EQ(g_written, std::vector<int32_t>{c.to});
    }

    // No direction: no step, no message, but the volume is still written.
    volume = 40;
    g_written.clear();
    testing::internal::CaptureStdout();
    WIZ_AdjustVolume(VOLUME_DIRECTION_NONE);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(g_written, std::vector<int32_t>{40});

    // An unknown direction changes nothing but reports the volume.
    testing::internal::CaptureStdout();
    // 7 matches neither direction: the volume stays at 40, yet the message is still printed.
    WIZ_AdjustVolume(7);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Volume Change: 40\n");
    EXPECT_EQ(volume, 40);
}

// Trace from the starting 40: pressing volume up steps to 42, then the Return press, the Return
// release and button 20 step to 44, 46 and 48. Releasing volume up and the last Return press write
// 48 without stepping, which gives six writes but only four messages.
TEST_F(HandheldButtons, HeldVolumeButtonStepsOnEveryButtonEvent)
{
    testing::internal::CaptureStdout();
    WIZ_KeyboardEmulation(WIZ_BUTTON_VOLUME_UP, 1);
    EXPECT_EQ(volume_direction, VOLUME_DIRECTION_UP);
    WIZ_KeyboardEmulation(9, 1);
    WIZ_KeyboardEmulation(9, 0);
    WIZ_KeyboardEmulation(20, 1); // pushes nothing, still steps
    WIZ_KeyboardEmulation(WIZ_BUTTON_VOLUME_UP, 0);
    WIZ_KeyboardEmulation(9, 1); // no volume button held any more
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Volume Change: 42\nVolume Change: 44\nVolume Change: 46\nVolume Change: 48\n");

    // The volume hold does not swallow other buttons: the Return events are still pushed.
    EXPECT_EQ(Drain(), (std::vector<Key>{{SDL_KEYDOWN, SDLK_RETURN}, {SDL_KEYUP, SDLK_RETURN}, {SDL_KEYDOWN, SDLK_RETURN}}));
    EXPECT_EQ(g_written, (std::vector<int32_t>{42, 44, 46, 48, 48, 48}));
    EXPECT_EQ(volume_direction, VOLUME_DIRECTION_NONE);

    // Volume down held from 12; releasing the other volume button also
    // ends the hold.
    volume = 12;
    g_written.clear();
    testing::internal::CaptureStdout();
    WIZ_KeyboardEmulation(WIZ_BUTTON_VOLUME_DOWN, 1);
    WIZ_KeyboardEmulation(4, 1);
    WIZ_KeyboardEmulation(WIZ_BUTTON_VOLUME_UP, 0);
    WIZ_KeyboardEmulation(4, 0);
    // The output is read only to end the capture.
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(g_written, (std::vector<int32_t>{10, 9, 9, 9}));
    // Empties the queue of button 4's key events so they cannot reach later tests.
    Drain();
}

// Levels handed to the device writer, in call order.
std::vector<int32_t> g_deviceLevels;

void RecordDeviceLevels(int32_t levels)
{
    g_deviceLevels.push_back(levels);
}

// With the volume writer cleared, writes go through the default writer. On the handheld that
// writer passes WIZ_MixerLevels of the volume to the device writer, so 42 becomes 42 + 256 * 42 =
// 10794.
TEST_F(HandheldButtons, OnlyTheHandheldWritesTheMixerDevice)
{
    // The platform writer, with a recording device under it: the desktop
    // build must reach no device at all, the handheld writes both channels.
    WIZ_SetMixerVolumeWriter(nullptr);
    WIZ_SetMixerDeviceWriter(RecordDeviceLevels);
    g_deviceLevels.clear();
    testing::internal::CaptureStdout();
    WIZ_KeyboardEmulation(WIZ_BUTTON_VOLUME_UP, 1);
    WIZ_KeyboardEmulation(WIZ_BUTTON_VOLUME_UP, 0);
    WIZ_AdjustVolume(VOLUME_DIRECTION_DOWN);
    testing::internal::GetCapturedStdout();
    WIZ_SetMixerDeviceWriter(nullptr);
    EXPECT_EQ(volume, 40);
    // Nothing reaches RecordVolume, because it was uninstalled at the start.
    EXPECT_TRUE(g_written.empty());
#if BRAWLBIT_HANDHELD
    EXPECT_EQ(g_deviceLevels, (std::vector<int32_t>{42 + 256 * 42, 42 + 256 * 42, 40 + 256 * 40}));
#else
    EXPECT_TRUE(g_deviceLevels.empty());
#endif
}

// The volume goes in the low byte and again in the next byte, one per channel: 40 is 0x28, so
// 0x2828, and VOLUME_MAX gives 0x6464.
TEST(HandheldMixer, LevelsSetBothChannelsToTheVolume)
{
    const struct {
        int32_t volume;
        int32_t levels;
    } cases[] = {{0, 0}, {1, 0x0101}, {40, 0x2828}, {VOLUME_MAX, 0x6464}};
    for (const auto &c : cases)
        EXPECT_EQ(WIZ_MixerLevels(c.volume), c.levels) << c.volume;
}

} // namespace
