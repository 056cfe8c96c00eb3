/*
 * Declares, without defining, the state that the engine's files share: the shared game settings,
 * the players, scores and game modes of a match, the open joysticks, the effect containers, every
 * sprite, font, sound and music track, and the streak award table. The classes are only
 * forward-declared, which is enough for these extern declarations and pointers. A file that calls
 * a member of one of these objects must also include that class's own header, as globals.cpp does
 * for the sprite, font, sound and effect classes.
 */
#pragma once
// The engine's global objects. They are defined in one place, in the order
// in which they must be constructed (globals.cpp); everything else reaches
// them through this header.

#include <cstdint>

#include "engine/gamestate.h"

// Repeats the typedef that SDL's headers give SDL_Joystick, so joysticks can be declared without
// including SDL here. C++ accepts the same typedef twice when both name the same type.
struct _SDL_Joystick;
typedef struct _SDL_Joystick SDL_Joystick;

// These are held only through pointers, so a forward declaration is enough.
class CGameMode;
class CScore;
class CPlayer;

// Input decoding reads each slot's controller kind from playerControl, and slot 0's keyboard menu
// bindings from inputConfigurations[0][0]. gfx_setresolution clears its fullscreen flag when no
// full-screen mode can be set.
extern SharedGameState game_values;

// The players of the running match in list order (owned), and their count.
extern CPlayer *list_players[NUM_PLAYER_SLOTS];
extern int16_t list_players_cnt;

extern int16_t respawn[NUM_PLAYER_SLOTS];
extern int16_t projectiles[NUM_PLAYER_SLOTS];

extern CScore *score[NUM_TEAMS];
extern int16_t score_cnt;

// Sizes gamemodes. The boss mode is kept apart in bossgamemode and is outside this count.
constexpr int NUM_GAME_MODES = 17;
extern CGameMode *gamemodes[NUM_GAME_MODES];
extern CGameMode *bossgamemode;
extern int16_t currentgamemode;
extern int16_t g_iWinningPlayer;
// Statue suits waiting for the next item blocks.
extern int32_t g_rakkunFlag;

// OpenJoysticks fills these with every joystick SDL reports, joystickcount handles in all. A
// configuration's device number is compared against the joystick index carried by SDL joystick
// events.
extern SDL_Joystick **joysticks;
extern int16_t joystickcount;

// ---- Screen effects (engine/eyecandy.h) ----
class CEyecandyContainer;

// Drawn behind the players / in front of everything but the mode display.
extern CEyecandyContainer eyecandyback;
extern CEyecandyContainer eyecandyfront;

// ---- Sprites, fonts, sounds and music ----
// Constructed empty; the loaders behind the splash screen fill them, and a
// pack change refills them in place, so pointers to them stay valid.
class gfxSprite;
class gfxFont;
class sfxSound;
class sfxMusic;

// Each of these is a single object whose address stays fixed for the whole run. Holders keep
// pointers or references to it rather than copies, which gfxSprite's deleted copy constructor and
// assignment forbid anyway.
extern gfxSprite spr_rakkun;
extern gfxSprite spr_statue;
// For each slot this holds a pointer to a table of sprite pointers, not a sprite. It has static
// storage, so it starts null, and it must be set before anything reads through it.
extern gfxSprite **spr_player[NUM_PLAYER_SLOTS];
extern gfxSprite **spr_kwekbird[NUM_PLAYER_SLOTS];
extern gfxSprite **spr_fusekin[NUM_PLAYER_SLOTS];
// The array bounds here are repeated in globals.cpp, and the two must match.
extern gfxSprite spr_clouds[2];
extern gfxSprite spr_ghosts[3];
extern gfxSprite spr_background;
extern gfxSprite spr_backmap;
extern gfxSprite spr_frontmap;
extern gfxSprite menu_backdrop;
extern gfxFont menu_font_small;
extern gfxFont menu_font_large;
extern gfxFont game_font_small;
extern gfxFont game_font_large;
extern gfxSprite menu_shade;
extern gfxSprite menu_brx;
extern gfxSprite menu_version;
extern gfxSprite menu_plain_field;
extern gfxSprite menu_player_select;
extern gfxSprite menu_map_filter;
extern gfxSprite menu_dialog;
extern gfxSprite menu_slider_bar;
extern gfxSprite menu_stomp;
extern gfxSprite menu_survival;
extern gfxSprite menu_mode_small;
extern gfxSprite menu_mode_large;
extern gfxSprite spr_dialog;
extern gfxSprite spr_dialogbutton;
extern gfxSprite spr_tournament_background;
extern gfxSprite spr_tournament_powerup_splash;
extern gfxSprite spr_player_select_background;
extern gfxSprite spr_player_select_ready;
extern gfxSprite spr_ipfield;
extern gfxSprite spr_selectfield;
extern gfxSprite spr_selectfielddisabled;
extern gfxSprite spr_map_filter_icons;
extern gfxSprite spr_tour_markers;
extern gfxSprite spr_menu_boxed_numbers;
extern gfxSprite spr_thumbnail_platformarrows;
extern gfxSprite spr_thumbnail_warps[2];
extern gfxSprite spr_noteblock;
extern gfxSprite spr_breakableblock;
extern gfxSprite spr_powerupblock;
extern gfxSprite spr_donutblock;
extern gfxSprite spr_flipblock;
extern gfxSprite spr_bounceblock;
extern gfxSprite spr_throwblock;
extern gfxSprite spr_switchblocks;
extern gfxSprite spr_viewblock;
extern gfxSprite spr_brokenyellowblock;
extern gfxSprite spr_brokenflipblock;
extern gfxSprite spr_brokenblueblock;
extern gfxSprite spr_maplava;
extern gfxSprite spr_mapwater;
extern gfxSprite spr_mapwaterfall;
extern gfxSprite spr_maplamp;
extern gfxSprite spr_starpowerup;
extern gfxSprite spr_1uppowerup;
extern gfxSprite spr_2uppowerup;
extern gfxSprite spr_3uppowerup;
extern gfxSprite spr_5uppowerup;
extern gfxSprite spr_firepowerup;
extern gfxSprite spr_hammerpowerup;
extern gfxSprite spr_sledgehammerpowerup;
extern gfxSprite spr_fizzletpowerup;
extern gfxSprite spr_poisonpowerup;
extern gfxSprite spr_mysterymushroompowerup;
extern gfxSprite spr_boomerangpowerup;
extern gfxSprite spr_clockpowerup;
extern gfxSprite spr_fusekinpowerup;
extern gfxSprite spr_powpowerup;
extern gfxSprite spr_modpowerup;
extern gfxSprite spr_blastboltpowerup;
extern gfxSprite spr_featherpowerup;
extern gfxSprite spr_bombpowerup;
extern gfxSprite spr_shade[3];
extern gfxSprite spr_timershade;
extern gfxSprite spr_spawneggs;
extern gfxSprite spr_scoretext;
extern gfxSprite spr_racetext;
extern gfxSprite spr_crown;
extern gfxSprite spr_warplock;
extern gfxSprite spr_cape;
extern gfxSprite spr_coinsparkle;
extern gfxSprite spr_shinesparkle;
extern gfxSprite spr_shellbounce;
extern gfxSprite spr_coin;
extern gfxSprite spr_egg;
extern gfxSprite spr_star;
extern gfxSprite spr_frenzycards;
extern gfxSprite spr_flags;
extern gfxSprite spr_raptle;
extern gfxSprite spr_crushlock;
extern gfxSprite spr_fizzlet;
extern gfxSprite spr_drakhornfire;
extern gfxSprite spr_areas;
extern gfxSprite spr_kingofthehillarea;
extern gfxSprite spr_jail;
extern gfxSprite spr_racegoal;
extern gfxSprite spr_chicken;
extern gfxSprite spr_plodkin;
extern gfxSprite spr_plodkindead;
extern gfxSprite spr_plodkindeadflying;
extern gfxSprite spr_carapon;
extern gfxSprite spr_thudmaws;
extern gfxSprite spr_thudmawsdead;
extern gfxSprite spr_redcarapon;
extern gfxSprite spr_finflap;
extern gfxSprite spr_finflapdead;
extern gfxSprite spr_blastbolt;
extern gfxSprite spr_blastboltdead;
extern gfxSprite spr_fireball;
extern gfxSprite spr_superfireball;
extern gfxSprite spr_hammer;
extern gfxSprite spr_sledgehammer;
extern gfxSprite spr_boomerang;
extern gfxSprite spr_shell;
extern gfxSprite spr_shelldead;
extern gfxSprite spr_blueblock;
extern gfxSprite spr_spring;
extern gfxSprite spr_spike;
extern gfxSprite spr_bomb;
extern gfxSprite spr_fireballexplosion;
extern gfxSprite spr_frictionsmoke;
extern gfxSprite spr_fusekinsmoke;
extern gfxSprite spr_explosion;
extern gfxSprite spr_burnup;
extern gfxSprite spr_spawnsmoke[4];
extern gfxSprite spr_spawndoor[4];
extern gfxSprite spr_bonus;
extern gfxSprite spr_extralife;
extern gfxSprite spr_award;
extern gfxSprite spr_awardsolid;
extern gfxSprite spr_awardsouls;
extern gfxSprite spr_awardsoulspawn;
extern gfxSprite spr_awardkillsinrow[4];
extern gfxSprite spr_flagbases;
extern gfxSprite spr_ownedtags;
extern gfxSprite spr_storedpowerupsmall;
extern gfxSprite spr_storedpoweruplarge;
extern gfxSprite spr_powerupselector;
extern gfxSprite spr_scoreboard;
extern gfxSprite spr_abovearrows;

// Load messages are drawn on the drawing surface until the splash screen ends.
extern bool g_fLoadMessages;

// Sizes sfx_announcer, whose valid indices are 0 to 11.
constexpr int NUM_ANNOUNCER_SOUNDS = 12;
extern sfxSound sfx_announcer[NUM_ANNOUNCER_SOUNDS];
extern sfxSound sfx_mip;
extern sfxSound sfx_deathsound;
extern sfxSound sfx_jump;
extern sfxSound sfx_skid;
extern sfxSound sfx_capejump;
extern sfxSound sfx_invinciblemusic;
extern sfxSound sfx_extraguysound;
extern sfxSound sfx_sprout;
extern sfxSound sfx_collectpowerup;
extern sfxSound sfx_collectfeather;
extern sfxSound sfx_storepowerup;
extern sfxSound sfx_breakblock;
extern sfxSound sfx_bump;
extern sfxSound sfx_coin;
extern sfxSound sfx_fireball;
extern sfxSound sfx_springjump;
extern sfxSound sfx_timewarning;
extern sfxSound sfx_hit;
extern sfxSound sfx_chicken;
extern sfxSound sfx_transform;
extern sfxSound sfx_raptle;
extern sfxSound sfx_pause;
extern sfxSound sfx_fusekinsound;
extern sfxSound sfx_areatag;
extern sfxSound sfx_cannon;
extern sfxSound sfx_burnup;
extern sfxSound sfx_pipe;
extern sfxSound sfx_thunder;
extern sfxSound sfx_slowdownmusic;
extern sfxSound sfx_storedpowerupsound;
extern sfxSound sfx_kicksound;
extern sfxSound sfx_racesound;
extern sfxSound sfx_blastboltsound;
extern sfxSound sfx_boomerang;
extern sfxSound sfx_spit;
extern sfxSound sfx_starwarning;
extern sfxSound sfx_powerdown;
extern sfxSound sfx_switchpress;
extern sfxSound sfx_superspring;
extern sfxSound sfx_secret;
extern sfxSound sfx_drakhornlaugh;
extern sfxSound sfx_gameover;
extern sfxSound sfx_stun;

// 0 the match track, 1 results, 2 menu, 3 between tournament games, 4 win tune.
constexpr int NUM_BACKGROUND_MUSIC = 5;
extern sfxMusic backgroundmusic[NUM_BACKGROUND_MUSIC];

// The name shown for a kill streak; index = streak - 2, capped at the last.
struct StreakAward {
    // A string literal; it is never freed.
    const char *name;
    gfxFont *font;  // not owned; the font object outlives every reload
};
// With index = streak - 2 capped at 8, a streak of 2 gives 0 (Double Kill), 6 gives 4 (Killing
// Spree x 3), and 10 or more gives 8 (Unstoppable!).
constexpr int NUM_STREAK_AWARDS = 9;
extern StreakAward awards[NUM_STREAK_AWARDS];

// Both the pointer and the text are constant. globals.cpp defines them, and the extern here keeps
// them shared across files despite const.
extern const char *const GAME_NAME;     // "Brawlbit"
extern const char *const GAME_VERSION;  // "1.7"
