#pragma once
// The shared game state: settings the menus edit and options.bin keeps, and
// the live state of the program and the running match. Every subsystem reads
// and writes its members directly.

#include <cstdint>
#include <vector>

#include "engine/gamemodeoptions.h"
#include "engine/input.h"

class CGameMode;
struct TourStop;

enum GameState : int32_t {
    gamestate_menu = 0,
    gamestate_match_starting = 1,
    gamestate_match_running = 2,
    gamestate_quit = 3
};

enum PlayerControl : int16_t {
    playercontrol_none = 0,
    playercontrol_human = 1,
    playercontrol_bot = 2
};

enum SpawnStyle : int16_t { spawnstyle_instant = 0, spawnstyle_door = 1, spawnstyle_swirl = 2 };

enum AwardStyle : int16_t {
    awardstyle_none = 0, awardstyle_fireworks, awardstyle_spiral,
    awardstyle_ring, awardstyle_souls, awardstyle_text
};

enum ScoreBoxPosition : int16_t { scorebox_top = 0, scorebox_bottom = 1, scorebox_corners = 2 };

enum SwapStyle : int16_t { swapstyle_walk = 0, swapstyle_blink = 1, swapstyle_instant = 2 };

enum BonusWheelMode : int16_t {
    bonuswheel_off = 0, bonuswheel_tournament_win = 1, bonuswheel_every_game = 2
};

enum BoomerangStyle : int16_t {
    boomerangstyle_flat = 0, boomerangstyle_arc, boomerangstyle_returning, boomerangstyle_random
};

enum BossType : int16_t { boss_hammer = 0, boss_bomb = 1, boss_flame = 2 };

enum PowerupItem : int16_t {
    powerup_none = -1,
    powerup_poison = 0, powerup_extralife1, powerup_extralife2, powerup_extralife3,
    powerup_extralife5, powerup_fire, powerup_star, powerup_clock, powerup_fusekin,
    powerup_pow, powerup_blastbolt, powerup_hammer, powerup_shell0, powerup_shell1,
    powerup_shell2, powerup_shell3, powerup_mod, powerup_feather,
    powerup_mysterymushroom, powerup_boomerang,
    powerup_rakkun, powerup_sledgehammer, powerup_fizzlet, powerup_bomb
};

constexpr int NUM_POWERUPS = 20;        // kinds that item blocks can give
constexpr int NUM_TEAMS = 4;
constexpr int MAX_TEAM_MEMBERS = 3;
constexpr int NUM_AUTO_FILTERS = 8;
constexpr int MAX_TOUR_STOPS = 10;

extern const int16_t g_iDefaultPowerupWeights[NUM_POWERUPS];

// The version written at the head of options.bin, map files and filter files.
constexpr int NUM_VERSION_PARTS = 4;
extern const int16_t g_iVersion[NUM_VERSION_PARTS];

struct TeamTournamentRecord {
    int16_t winsOrRank;
    int16_t gameResults[MAX_TOUR_STOPS];
    int16_t tourPoints;
};

class SharedGameState
{
  public:
    int16_t playerControl[NUM_PLAYER_SLOTS];
    bool showFrameRate;
    int16_t frameDelayMs;
    bool soundOn;
    bool musicOn;
    int16_t soundVolume;
    int16_t musicVolume;
    // options.bin keeps these three flags as raw bytes; any non-zero byte is
    // "on", and the byte survives a save unchanged.
    uint8_t fullscreen;
    int32_t gameState;
    CGameMode *gameMode;
    int16_t spawnStyle;
    int16_t awardStyle;
    int16_t shieldTime;
    bool paused;
    bool exitDialogOpen;
    bool exitDialogYes;
    bool scoreboardShown;
    float scoreboardProgress;
    int16_t matchType;
    bool tournament;
    int16_t tournamentWinner;
    bool tour;
    int16_t tourStopCurrent;
    int16_t tourStopCount;
    std::vector<TourStop *> tourStops;
    int16_t clockTeam;
    int16_t clockFrames;
    bool clockFreeze;
    int16_t boomerangDetonate[NUM_PLAYER_SLOTS];
    int16_t bonusPowerup[NUM_PLAYER_SLOTS];
    int16_t storedPowerup[NUM_PLAYER_SLOTS];
    int16_t powerupWeights[NUM_POWERUPS];
    int16_t teamMembers[NUM_TEAMS][MAX_TEAM_MEMBERS];
    int16_t teamSizes[NUM_TEAMS];
    int16_t playerSkin[NUM_PLAYER_SLOTS];
    int16_t playerColor[NUM_PLAYER_SLOTS];
    uint8_t randomSkin[NUM_PLAYER_SLOTS];
    bool screenCrunch;
    int16_t shakeFrames;
    int16_t shakePlayer;
    int16_t shakeTeam;
    bool shakeHitsAirborne;
    int16_t shakeKills;
    int16_t blastboltBarrageFrames[NUM_PLAYER_SLOTS];
    int16_t blastboltBarrageDelay[NUM_PLAYER_SLOTS];
    bool blastboltBarrageHoming[NUM_PLAYER_SLOTS];
    bool friendlyFire;
    bool frontLayerOverPlayers;
    int16_t scoreBoxPosition;
    bool teamColors;
    int16_t loadedAnnouncer;
    int16_t loadedMusicPack;
    int16_t teamsEliminated;
    int16_t respawnDelay;
    int16_t itemSpawnTime;
    int16_t outOfBoundsTime;
    int16_t warpLockTime;
    int16_t botThinkTurn;
    int16_t botDifficulty;
    InputConfiguration inputConfigurations[NUM_PLAYER_SLOTS][2];
    CPlayerInput playerInput;
    TeamTournamentRecord tournamentRecords[NUM_TEAMS];
    GameModeOptions modeOptions;
    int16_t fireballLifetime;
    int16_t fireballLimit;
    int16_t hammerDelay;
    int16_t hammerLifetime;
    uint8_t hammerOneKill;
    int16_t hammerLimit;
    int16_t boomerangStyle;
    int16_t boomerangLifetime;
    int16_t boomerangLimit;
    int16_t featherJumps;
    int16_t featherLimit;
    int16_t shellLifetime;
    int16_t throwBlockLifetime;
    bool playerSkidding;
    bool playerInvincible;
    int16_t swapStyle;
    bool swapActive;
    float swapProgress;
    bool swapBlinkPhase;
    int16_t swapBlinkCounter;
    int16_t fadeAlpha;
    int16_t fadeStep;
    int16_t storedUseSpeed;
    int16_t bonusWheelMode;
    bool keepBonusPowerup;
    bool showCrown;
    bool playNextMusic;
    bool soundAvailable;
    bool *mapFilterEnabled;
    int16_t *mapFilterIcons;
    int16_t browsedMapFilter;
    bool mapFiltersChanged;
    bool mapFilterActive;
    int16_t pointSpeed;
    bool secretRedShellEnemies;
    bool secretRedThrowBlocks;
    bool secretViewBlocks;
    bool secretsEnabled;
    int16_t bossPeekerType;
    bool bossRewardPending;
    int16_t hammerKillStreak;
    // The address the address field publishes (its own text); null until
    // then. Not saved.
    const char *networkHostAddress;
};

// Start-up's defaults for every member that has one (the rest keep zero),
// the per-mode options included.
// filterCount is the number of filter files: the two filter arrays get
// filterCount + 8 entries. gameModes is the first menu mode (or null).
void SetGameStateDefaults(SharedGameState &state, int filterCount, CGameMode *firstMode);

// The sound and music switches and volumes, as the player sets them.
struct SoundSettings {
    bool soundOn;
    bool musicOn;
    int16_t soundVolume;
    int16_t musicVolume;

    bool operator==(const SoundSettings &other) const
    {
        return soundOn == other.soundOn && musicOn == other.musicOn && soundVolume == other.soundVolume &&
               musicVolume == other.musicVolume;
    }
};

// Those of a first start: sound and music on at full volume.
SoundSettings DefaultSoundSettings();
// Those of a run that cannot play sound: both off, volumes 0.
SoundSettings SilentSoundSettings();
void SetSoundSettings(SharedGameState &state, const SoundSettings &sound);

// One player per team: the arrangement of a fresh start and of a damaged
// settings file.
void SetDefaultTeams(int16_t sizes[NUM_TEAMS], int16_t members[NUM_TEAMS][MAX_TEAM_MEMBERS]);
// Team sizes 0..3, members that are player slots, and no slot counted twice
// (the team screen's invariants rely on each slot being in one team only).
bool TeamsValid(const int16_t sizes[NUM_TEAMS], const int16_t members[NUM_TEAMS][MAX_TEAM_MEMBERS]);

// A slot a human or a bot plays; any other value counts as off.
bool PlayerSlotActive(int16_t control);
// Turns a damaged set of player kinds into a playable one: a kind other
// than off, human or bot becomes off, and with fewer than two active slots
// slots 0 and 1 become human (a match needs two players).
void RepairPlayerControls(int16_t control[NUM_PLAYER_SLOTS]);

// Releases the two filter arrays (shutdown).
void FreeGameStateFilterArrays(SharedGameState &state);

float CapFallingVelocity(float v);
float CapSideVelocity(float v);
