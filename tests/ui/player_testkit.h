#pragma once
// Helpers for the tests of the player, team and input controls: menu key
// states set directly (pressed this frame, or held), the players' skin
// frames, and skin folders of our own put in place of the generated one.

#include <algorithm>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "content/contentlists.h"
#include "content/loaders.h"
#include "content/skinlist.h"
#include "engine/gfx.h"
#include "engine/gfx_test_util.h"
#include "engine/global.h"
#include "engine/input.h"

namespace playertest {

// ---- Players and keys ----

// Default bindings, every player on its keyboard configuration, no key down.
inline void KeyboardPlayers()
{
    for (int p = 0; p < NUM_PLAYER_SLOTS; p++) {
        for (int d = 0; d < 2; d++) {
            InputConfiguration &config = game_values.inputConfigurations[p][d];
            config.device = d == 0 ? static_cast<int16_t>(inputdevice_keyboard) : static_cast<int16_t>(p - 1);
            for (int set = 0; set < NUM_KEYSETS; set++)
                for (int k = 0; k < NUM_KEYS; k++)
                    config.keys[set][k] = controlkeys[d][set][p][k];
        }
        game_values.playerInput.inputConfig[p] = &game_values.inputConfigurations[p][0];
    }
    game_values.playerInput.ResetKeys();
    game_values.playerInput.mouseUsed = false;
}

// Puts the player on its joystick configuration with the given device.
inline void UseJoystick(int player, int16_t device)
{
    game_values.inputConfigurations[player][1].device = device;
    game_values.playerInput.inputConfig[player] = &game_values.inputConfigurations[player][1];
}

inline void ReleaseAll()
{
    game_values.playerInput.ResetKeys();
}

// The key went down this frame (and is held).
inline void Press(int player, MenuKey key)
{
    KeyState &state = game_values.playerInput.outputControls[player].keys[key];
    state.pressed = true;
    state.down = true;
}

// The key is held from an earlier frame.
inline void Hold(int player, MenuKey key)
{
    game_values.playerInput.outputControls[player].keys[key].down = true;
}

// ---- Skins ----

// The video mode, the palette and the players' frame sets, once.
inline void EnsureSkinSupport()
{
    gfxtest::EnsureVideo();
    static bool done = false;
    if (done)
        return;
    CreatePlayerFrameSets();
    testing::internal::CaptureStdout();
    gfx_loadpalette();
    testing::internal::GetCapturedStdout();
    done = true;
}

// A skin sheet: six frames on magenta with a body in the middle of each.
inline SDL_Surface *MakeSkinSheet(int width = SKIN_SHEET_WIDTH, int height = SKIN_FRAME_SIZE,
                                  int bpp = SKIN_SHEET_BPP)
{
    // Saved BMPs keep 8-bit pictures as they are; deeper ones become 24-bit.
    SDL_Surface *sheet = bpp == 8 ? SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 8, 0, 0, 0, 0)
                                  : gfxtest::MakeSurface(width, height, bpp);
    gfxtest::Fill(sheet, gfxtest::MAGENTA);
    SDL_Rect body = {8, 8, 16, 16};
    for (int f = 0; f * SKIN_FRAME_SIZE < width; f++) {
        body.x = static_cast<Sint16>(f * SKIN_FRAME_SIZE + 8);
        SDL_FillRect(sheet, &body, SDL_MapRGB(sheet->format, 96, 96, 96));
    }
    return sheet;
}

// A skins folder of our own in place of the generated one while it lives.
class SkinFolder
{
  public:
    SkinFolder() = default;
    ~SkinFolder() { Restore(); }
    SkinFolder(const SkinFolder &) = delete;
    SkinFolder &operator=(const SkinFolder &) = delete;

    void AddSheet(const std::string &name, SDL_Surface *sheet)
    {
        gfxtest::SaveAndFree(sheet, folder_.File(name + SKIN_FILE_SUFFIX));
    }

    // Puts the folder's skins (possibly none) in place of the global list's.
    void Install()
    {
        own_ = new SkinList(folder_.File(""));
        std::swap(own_->skins, skinlist.skins);
    }

    void Restore()
    {
        if (!own_)
            return;
        std::swap(own_->skins, skinlist.skins);
        delete own_;
        own_ = nullptr;
    }

  private:
    gfxtest::TempFolder folder_;
    SkinList *own_ = nullptr;
};

} // namespace playertest
