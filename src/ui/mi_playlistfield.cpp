/*
 * Steps musiclist's current pack with the direction keys, or jumps to a random pack on Random, and
 * after each of these keys restarts the menu track from the now current pack. Select or Cancel
 * clear modify mode through SetFieldModifying and end the edit. Any other key changes nothing.
 * ValueText checks currentPack's range before reading a pack name.
 */
#include "ui/mi_playlistfield.h"

#include <cstdlib>

#include "content/contentlists.h"
#include "engine/global.h"
#include "engine/sfx.h"
#include "ui/menukeys.h"
#include "ui/mi_image.h"
#include "ui/valuefield.h"

namespace {

// The slot of backgroundmusic that holds the menu track.
constexpr int MENU_MUSIC_SLOT = 2;

} // namespace

MI_PlaylistField::MI_PlaylistField(gfxSprite *sprite, int16_t x, int16_t y, const char *title, int16_t width,
                                   int16_t valueIndent)
    : MI_ValueField(sprite, x, y, title, width, valueIndent)
{
}

void MI_PlaylistField::RestartMenuMusic()
{
    sfxMusic &menuMusic = backgroundmusic[MENU_MUSIC_SLOT];
    menuMusic.stop();
    menuMusic.load(musiclist.GetMusic(specialtrack_menu));
    if (game_values.musicOn)
        menuMusic.play(false, false);
}

MenuCodeEnum MI_PlaylistField::SendInput(CPlayerInput *playerInput)
{
    MenuKeyPress press = FirstPressedMenuKey(playerInput, {menukey_right, menukey_down, menukey_left, menukey_up,
                                                           menukey_random, menukey_select, menukey_cancel});
    switch (press.key) {
    case menukey_right:
    case menukey_down:
        musiclist.next();
        break;
    case menukey_left:
    case menukey_up:
        musiclist.prev();
        break;
    case menukey_random:
        if (!musiclist.packs.empty())
            musiclist.currentPack = static_cast<int32_t>(rand() % musiclist.packs.size());
        break;
    case menukey_select:
    case menukey_cancel:
        SetFieldModifying(*this, leftArrow, rightArrow, false);
        return menucode_control_done;
    default:
        return menucode_none;
    }
    // Reached only after a stepping or random key, because every other case returns first.
    RestartMenuMusic();
    return menucode_none;
}

const char *MI_PlaylistField::ValueText() const
{
    const size_t pack = static_cast<size_t>(musiclist.currentPack);
    // A negative or too-large currentPack shows an empty label instead of indexing past the
    // vector.
    return musiclist.currentPack >= 0 && pack < musiclist.packs.size() ? musiclist.packs[pack]->name.c_str() : "";
}
