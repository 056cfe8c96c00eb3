// options.bin at start-up and when the menu saves: the byte codec applied to
// game_values, the game modes and the content lists.

#include <cstdio>

#include "content/contentlists.h"
#include "engine/global.h"
#include "engine/options.h"
#include "engine/sfx.h"
#include "match/gamemode.h"

namespace {

// Passes the stored byte to the list's SetCurrent unchanged.
void ApplyListIndex(SimpleFileList &list, uint8_t index)
{
    list.SetCurrent(index);
}

// Each current index is narrowed to a byte, the width of its slot in the settings block.
OptionsListIndices CurrentListIndices()
{
    OptionsListIndices lists{};
    lists.announcer = static_cast<uint8_t>(announcerlist.currentIndex);
    lists.music = static_cast<uint8_t>(musiclist.currentPack);
    lists.menuGraphics = static_cast<uint8_t>(menugraphicspacklist.currentIndex);
    lists.gameGraphics = static_cast<uint8_t>(gamegraphicspacklist.currentIndex);
    lists.sound = static_cast<uint8_t>(soundpacklist.currentIndex);
    return lists;
}

} // namespace

bool ReadGameOptions()
{
    std::vector<uint8_t> bytes;
    // A file that cannot be opened returns false without a message, unlike the version and length
    // refusals below.
    if (!ReadOptionsFileBytes(OptionsFilePath(), bytes))
        return false;

    OptionsListIndices lists{};
    switch (DecodeOptions(bytes.data(), bytes.size(), game_values, gamemodes, joystickcount, lists)) {
    case OptionsReadResult::ok:
        break;
    case OptionsReadResult::wrongVersion:
        puts("Old options.bin detected.  Skipped reading it.");
        return false;
    case OptionsReadResult::tooShort:
        puts("options.bin is too short.  Skipped reading it.");
        return false;
    case OptionsReadResult::missing:
        return false;
    }

    // Saved skins are checked against the loaded skin list. An index past its end, such as 12 with
    // 10 skins, becomes skin 0.
    for (int p = 0; p < NUM_PLAYER_SLOTS; p++) {
        if (game_values.playerSkin[p] < 0 ||
            static_cast<size_t>(game_values.playerSkin[p]) >= skinlist.skins.size())
            game_values.playerSkin[p] = 0;
    }

    ApplyListIndex(announcerlist, lists.announcer);
    // The music pack index is checked against the loaded packs and falls back to pack 0.
    musiclist.currentPack = lists.music < musiclist.packs.size() ? lists.music : 0;
    ApplyListIndex(menugraphicspacklist, lists.menuGraphics);
    ApplyListIndex(gamegraphicspacklist, lists.gameGraphics);
    ApplyListIndex(soundpacklist, lists.sound);

    // Volumes are applied only after a successful decode; a refused file leaves the mixer as it
    // was.
    sfx_setmusicvolume(game_values.musicVolume);
    sfx_setsoundvolume(game_values.soundVolume);
    return true;
}

bool WriteGameOptions(const OptionsMenuValues &menu)
{
    const std::string path = OptionsFilePath();
    std::vector<uint8_t> record = EncodeOptions(game_values, menu, CurrentListIndices());
    // Instead of this run's forced-off sound state, the record takes the sound settings already in
    // the file. If the file is missing, of another version or too short, it takes the defaults.
    if (!game_values.soundAvailable) {
        // Sound is off only because it cannot play in this run (no audio
        // device, a sound pack that did not load).
        SoundSettings kept = DefaultSoundSettings();
        std::vector<uint8_t> stored;
        if (ReadOptionsFileBytes(path, stored))
            DecodeSoundSettings(stored.data(), stored.size(), kept);
        EncodeSoundSettings(kept, record);
    }
    return WriteOptionsFileBytes(path, record);
}
