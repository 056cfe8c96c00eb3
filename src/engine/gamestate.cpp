/*
 * Supplies the fresh-start defaults for SharedGameState, two sound presets, the speed caps and the
 * release of the map-filter arrays. SetGameStateDefaults assigns only the members it names; the
 * rest keep whatever they held. It then reallocates the two filter arrays, copies the default
 * powerup weights, sets up teams and per-slot input bindings, and finally fills the mode options.
 * The filter arrays are owned through raw pointers. They must be null or come from new[] before
 * the defaults run, and the free function nulls them so that a later delete[] does nothing.
 */
#include "engine/gamestate.h"

#include <cstring>

namespace {
constexpr float MAX_FALL_VELOCITY = 20.0f;
constexpr float MAX_SIDE_VELOCITY = 20.0f;

constexpr int16_t DEFAULT_FRAME_DELAY_MS = 16;
constexpr int16_t FULL_VOLUME = 128;
constexpr int16_t DEFAULT_SHIELD_FRAMES = 62;
constexpr int16_t DEFAULT_RESPAWN_HALF_SECONDS = 2;
constexpr int16_t DEFAULT_ITEM_SPAWN_FRAMES = 1860;
constexpr int16_t DEFAULT_OUT_OF_BOUNDS_SECONDS = 5;
constexpr int16_t DEFAULT_WARP_LOCK_FRAMES = 186;
constexpr int16_t DEFAULT_BOT_DIFFICULTY = 2;
constexpr int16_t DEFAULT_FIREBALL_LIFETIME = 310;
constexpr int16_t DEFAULT_HAMMER_DELAY = 25;
constexpr int16_t DEFAULT_HAMMER_LIFETIME = 49;
constexpr int16_t DEFAULT_BOOMERANG_LIFETIME = 248;
constexpr int16_t DEFAULT_FEATHER_JUMPS = 1;
constexpr int16_t DEFAULT_SHELL_LIFETIME = 496;
constexpr int16_t DEFAULT_THROW_BLOCK_LIFETIME = 310;
constexpr int16_t DEFAULT_STORED_USE_SPEED = 4;
constexpr int16_t DEFAULT_POINT_SPEED = 20;
} // namespace

const int16_t g_iVersion[NUM_VERSION_PARTS] = {1, 7, 1, 0};

// Twenty entries, exactly NUM_POWERUPS, so the memcpy of sizeof(powerupWeights) copies them all.
const int16_t g_iDefaultPowerupWeights[NUM_POWERUPS] = {
    5, 10, 4, 2, 1, 10, 8, 4, 4, 2, 2, 4, 8, 4, 2, 4, 2, 4, 5, 6
};

// Only positive (downward) speed is capped. For example, 25 becomes 20, while an upward -30 passes
// unchanged.
float CapFallingVelocity(float v)
{
    return v > MAX_FALL_VELOCITY ? MAX_FALL_VELOCITY : v;
}

// Symmetric cap. For example, -25 becomes -20 and 25 becomes 20.
float CapSideVelocity(float v)
{
    if (v > MAX_SIDE_VELOCITY)
        return MAX_SIDE_VELOCITY;
    if (v < -MAX_SIDE_VELOCITY)
        return -MAX_SIDE_VELOCITY;
    return v;
}

SoundSettings DefaultSoundSettings()
{
    // Aggregate order: soundOn, musicOn, soundVolume, musicVolume.
    return SoundSettings{true, true, FULL_VOLUME, FULL_VOLUME};
}

SoundSettings SilentSoundSettings()
{
    return SoundSettings{false, false, 0, 0};
}

void SetSoundSettings(SharedGameState &s, const SoundSettings &sound)
{
    s.soundOn = sound.soundOn;
    s.musicOn = sound.musicOn;
    s.soundVolume = sound.soundVolume;
    s.musicVolume = sound.musicVolume;
}

void SetGameStateDefaults(SharedGameState &s, int filterCount, CGameMode *firstMode)
{
    // Two human slots and two off slots.
    s.playerControl[0] = playercontrol_human;
    s.playerControl[1] = playercontrol_human;
    s.playerControl[2] = playercontrol_none;
    s.playerControl[3] = playercontrol_none;
    s.showFrameRate = false;
    s.frameDelayMs = DEFAULT_FRAME_DELAY_MS;
    SetSoundSettings(s, DefaultSoundSettings());
    s.fullscreen = 1;
    s.gameState = gamestate_menu;
    s.gameMode = firstMode;
    s.spawnStyle = spawnstyle_swirl;
    s.awardStyle = awardstyle_fireworks;
    s.shieldTime = DEFAULT_SHIELD_FRAMES;
    s.paused = false;
    s.exitDialogOpen = false;
    s.exitDialogYes = false;
    s.matchType = 1;
    s.tournamentWinner = -1;
    s.tour = false;
    s.tourStopCurrent = 0;
    s.tourStopCount = 0;
    s.clockTeam = -1;
    s.clockFrames = 0;
    s.clockFreeze = false;
    s.screenCrunch = true;
    s.shakeFrames = 0;
    s.shakePlayer = -1;
    s.shakeTeam = -1;
    s.friendlyFire = false;
    s.frontLayerOverPlayers = true;
    s.scoreBoxPosition = scorebox_top;
    s.teamColors = true;
    s.loadedAnnouncer = -1;
    s.loadedMusicPack = -1;
    s.respawnDelay = DEFAULT_RESPAWN_HALF_SECONDS;
    s.itemSpawnTime = DEFAULT_ITEM_SPAWN_FRAMES;
    s.outOfBoundsTime = DEFAULT_OUT_OF_BOUNDS_SECONDS;
    s.warpLockTime = DEFAULT_WARP_LOCK_FRAMES;
    s.botThinkTurn = -1;
    s.botDifficulty = DEFAULT_BOT_DIFFICULTY;
    s.fireballLifetime = DEFAULT_FIREBALL_LIFETIME;
    s.fireballLimit = 0;
    s.hammerDelay = DEFAULT_HAMMER_DELAY;
    s.hammerLifetime = DEFAULT_HAMMER_LIFETIME;
    s.hammerOneKill = 1;
    s.hammerLimit = 0;
    s.boomerangStyle = boomerangstyle_arc;
    s.boomerangLifetime = DEFAULT_BOOMERANG_LIFETIME;
    s.boomerangLimit = 0;
    s.featherJumps = DEFAULT_FEATHER_JUMPS;
    s.featherLimit = 0;
    s.shellLifetime = DEFAULT_SHELL_LIFETIME;
    s.throwBlockLifetime = DEFAULT_THROW_BLOCK_LIFETIME;
    s.swapStyle = swapstyle_blink;
    s.storedUseSpeed = DEFAULT_STORED_USE_SPEED;
    s.bonusWheelMode = bonuswheel_tournament_win;
    s.keepBonusPowerup = false;
    s.showCrown = false;
    s.playNextMusic = false;
    s.pointSpeed = DEFAULT_POINT_SPEED;
    s.secretsEnabled = true;

    // filterCount 5 gives 13 entries. A negative or zero count gives just the 8 automatic filters.
    int filters = (filterCount > 0 ? filterCount : 0) + NUM_AUTO_FILTERS;
    // Frees any arrays from an earlier call before new ones are allocated.
    delete[] s.mapFilterEnabled;
    delete[] s.mapFilterIcons;
    // The empty () value-initialises the entries, so every filter starts disabled with icon 0.
    s.mapFilterEnabled = new bool[filters]();
    s.mapFilterIcons = new int16_t[filters]();
    s.mapFiltersChanged = false;

    std::memcpy(s.powerupWeights, g_iDefaultPowerupWeights, sizeof(s.powerupWeights));

    SetDefaultTeams(s.teamSizes, s.teamMembers);
    for (int p = 0; p < NUM_PLAYER_SLOTS; p++) {
        s.playerColor[p] = static_cast<int16_t>(p);
        s.randomSkin[p] = 0;
        s.playerSkin[p] = 0;
        s.bonusPowerup[p] = powerup_none;
        s.storedPowerup[p] = powerup_none;
        s.boomerangDetonate[p] = 0;

        // Each slot has two configurations. Index 0 uses the keyboard; index 1 has device 0.
        for (int d = 0; d < 2; d++) {
            InputConfiguration &config = s.inputConfigurations[p][d];
            config.device = d == 0 ? static_cast<int16_t>(inputdevice_keyboard) : 0;
            for (int set = 0; set < NUM_KEYSETS; set++)
                for (int k = 0; k < NUM_KEYS; k++)
                    config.keys[set][k] = controlkeys[d][set][p][k];
        }
        // The pointer targets this object's own array, so a copy of the state would still point
        // into the original.
        s.playerInput.inputConfig[p] = &s.inputConfigurations[p][0];
    }

    // Runs last and touches only modeOptions, zeroing it before its defaults are set.
    SetGameModeOptionDefaults(s.modeOptions);
}

void FreeGameStateFilterArrays(SharedGameState &s)
{
    // Nulling after delete[] lets SetGameStateDefaults or a second free call delete[] a null
    // pointer, which does nothing.
    delete[] s.mapFilterEnabled;
    s.mapFilterEnabled = nullptr;
    delete[] s.mapFilterIcons;
    s.mapFilterIcons = nullptr;
}
