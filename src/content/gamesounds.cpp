/*
 * Loads each GAME_SOUNDS row from the current sound pack in table order, but only when the mixer
 * has been opened; soundAvailable becomes true only after every row has loaded.
 */
#include <SDL_mixer.h>

#include "content/contentlists.h"
#include "content/loaders.h"
#include "engine/global.h"
#include "engine/path.h"
#include "engine/sfx.h"

namespace {

const char *const PACK_PREFIX = "sfx/packs/";

// Binds a global sound object to its file name.
struct GameSoundRow {
    sfxSound *sound;
    const char *file; // below "sfx/packs/"
};

// Load order; the first row with no loadable copy stops the list, and later sounds stay unloaded.
const GameSoundRow GAME_SOUNDS[] = {
    {&sfx_mip, "mip.wav"},
    {&sfx_deathsound, "death.wav"},
    {&sfx_jump, "jump.wav"},
    {&sfx_skid, "skid.wav"},
    {&sfx_capejump, "capejump.wav"},
    {&sfx_invinciblemusic, "invincible.wav"},
    {&sfx_extraguysound, "1up.wav"},
    {&sfx_sprout, "sprout.wav"},
    {&sfx_collectpowerup, "collectpowerup.wav"},
    {&sfx_collectfeather, "feather.wav"},
    {&sfx_storepowerup, "storeitem.wav"},
    {&sfx_breakblock, "breakblock.wav"},
    {&sfx_bump, "bump.wav"},
    {&sfx_coin, "coin.wav"},
    {&sfx_fireball, "fireball.wav"},
    {&sfx_springjump, "springjump.wav"},
    {&sfx_timewarning, "timewarning.wav"},
    {&sfx_hit, "hit.wav"},
    {&sfx_chicken, "chicken.wav"},
    {&sfx_transform, "transform.wav"},
    {&sfx_raptle, "raptle.wav"},
    {&sfx_pause, "pause.wav"},
    {&sfx_fusekinsound, "fusekin.wav"},
    {&sfx_areatag, "dcoin.wav"},
    {&sfx_cannon, "cannon.wav"},
    {&sfx_burnup, "burnup.wav"},
    {&sfx_pipe, "warp.wav"},
    {&sfx_thunder, "thunder.wav"},
    {&sfx_slowdownmusic, "clock.wav"},
    {&sfx_storedpowerupsound, "storedpowerup.wav"},
    {&sfx_kicksound, "kick.wav"},
    {&sfx_racesound, "race.wav"},
    {&sfx_blastboltsound, "blastbolt.wav"},
    {&sfx_boomerang, "boomerang.wav"},
    {&sfx_spit, "spit.wav"},
    {&sfx_starwarning, "starwarning.wav"},
    {&sfx_powerdown, "powerdown.wav"},
    {&sfx_switchpress, "switchpress.wav"},
    {&sfx_superspring, "superspring.wav"},
    {&sfx_secret, "secret.wav"},
    {&sfx_drakhornlaugh, "drakhornlaugh.wav"},
    {&sfx_gameover, "gameover.wav"},
    {&sfx_stun, "stun.wav"},
};

} // namespace

bool LoadGameSounds()
{
    // Cleared before any check, so each false return leaves sound marked unavailable.
    game_values.soundAvailable = false;

    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // Mix_QuerySpec returns 0 while the audio device is not open; in that case nothing is loaded.
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0)
        return false;

    // Empty when the sound pack list has no current entry.
    const std::string pack = CurrentPackFolder(soundpacklist);
    for (const GameSoundRow &row : GAME_SOUNDS) {
        auto load = [&row](const std::string &path) { return __load_sfx(*row.sound, path); };
        // The file path is PACK_PREFIX plus the row's name, looked up in the sound pack folder.
        if (!LoadListEntry(std::string(PACK_PREFIX) + row.file, pack, load))
            return false;
    }

    // Reached only when every row has loaded.
    game_values.soundAvailable = true;
    return true;
}
