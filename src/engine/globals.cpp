// Definitions of the engine's long-lived objects, in construction order.

#include "engine/global.h"

#include "engine/eyecandy.h"
#include "engine/gfx_font.h"
#include "engine/gfx_sprite.h"
#include "engine/sfx.h"

// The extern declaration from global.h, included above, is what gives these const pointers
// external linkage. Without it, a const at namespace scope would be private to this file, and
// other files referring to them would fail to link.
const char *const GAME_NAME = "Brawlbit";
const char *const GAME_VERSION = "1.7";

// The sprites and fonts come before the effect containers and the awards
// table that point at them.
gfxSprite spr_rakkun;
// Within one file, objects are constructed in the order they are defined and destroyed in reverse.
// Everything defined after this point is therefore torn down before these sprites and fonts.
gfxSprite spr_statue;
// Static storage starts zeroed, so every slot's table pointer is null until code assigns it.
gfxSprite **spr_player[NUM_PLAYER_SLOTS];
gfxSprite **spr_kwekbird[NUM_PLAYER_SLOTS];
gfxSprite **spr_fusekin[NUM_PLAYER_SLOTS];
gfxSprite spr_clouds[2];
gfxSprite spr_ghosts[3];
gfxSprite spr_background;
gfxSprite spr_backmap;
gfxSprite spr_frontmap;
gfxSprite menu_backdrop;
gfxFont menu_font_small;
gfxFont menu_font_large;
gfxFont game_font_small;
gfxFont game_font_large;
gfxSprite menu_shade;
gfxSprite menu_brx;
gfxSprite menu_version;
gfxSprite menu_plain_field;
gfxSprite menu_player_select;
gfxSprite menu_map_filter;
gfxSprite menu_dialog;
gfxSprite menu_slider_bar;
gfxSprite menu_stomp;
gfxSprite menu_survival;
gfxSprite menu_mode_small;
gfxSprite menu_mode_large;
gfxSprite spr_dialog;
gfxSprite spr_dialogbutton;
gfxSprite spr_tournament_background;
gfxSprite spr_tournament_powerup_splash;
gfxSprite spr_player_select_background;
gfxSprite spr_player_select_ready;
gfxSprite spr_ipfield;
gfxSprite spr_selectfield;
gfxSprite spr_selectfielddisabled;
gfxSprite spr_map_filter_icons;
gfxSprite spr_tour_markers;
gfxSprite spr_menu_boxed_numbers;
gfxSprite spr_thumbnail_platformarrows;
gfxSprite spr_thumbnail_warps[2];
gfxSprite spr_noteblock;
gfxSprite spr_breakableblock;
gfxSprite spr_powerupblock;
gfxSprite spr_donutblock;
gfxSprite spr_flipblock;
gfxSprite spr_bounceblock;
gfxSprite spr_throwblock;
gfxSprite spr_switchblocks;
gfxSprite spr_viewblock;
gfxSprite spr_brokenyellowblock;
gfxSprite spr_brokenflipblock;
gfxSprite spr_brokenblueblock;
gfxSprite spr_maplava;
gfxSprite spr_mapwater;
gfxSprite spr_mapwaterfall;
gfxSprite spr_maplamp;
gfxSprite spr_starpowerup;
gfxSprite spr_1uppowerup;
gfxSprite spr_2uppowerup;
gfxSprite spr_3uppowerup;
gfxSprite spr_5uppowerup;
gfxSprite spr_firepowerup;
gfxSprite spr_hammerpowerup;
gfxSprite spr_sledgehammerpowerup;
gfxSprite spr_fizzletpowerup;
gfxSprite spr_poisonpowerup;
gfxSprite spr_mysterymushroompowerup;
gfxSprite spr_boomerangpowerup;
gfxSprite spr_clockpowerup;
gfxSprite spr_fusekinpowerup;
gfxSprite spr_powpowerup;
gfxSprite spr_modpowerup;
gfxSprite spr_blastboltpowerup;
gfxSprite spr_featherpowerup;
gfxSprite spr_bombpowerup;
gfxSprite spr_shade[3];
gfxSprite spr_timershade;
gfxSprite spr_spawneggs;
gfxSprite spr_scoretext;
gfxSprite spr_racetext;
gfxSprite spr_crown;
gfxSprite spr_warplock;
gfxSprite spr_cape;
gfxSprite spr_coinsparkle;
gfxSprite spr_shinesparkle;
gfxSprite spr_shellbounce;
gfxSprite spr_coin;
gfxSprite spr_egg;
gfxSprite spr_star;
gfxSprite spr_frenzycards;
gfxSprite spr_flags;
gfxSprite spr_raptle;
gfxSprite spr_crushlock;
gfxSprite spr_fizzlet;
gfxSprite spr_drakhornfire;
gfxSprite spr_areas;
gfxSprite spr_kingofthehillarea;
gfxSprite spr_jail;
gfxSprite spr_racegoal;
gfxSprite spr_chicken;
gfxSprite spr_plodkin;
gfxSprite spr_plodkindead;
gfxSprite spr_plodkindeadflying;
gfxSprite spr_carapon;
gfxSprite spr_thudmaws;
gfxSprite spr_thudmawsdead;
gfxSprite spr_redcarapon;
gfxSprite spr_finflap;
gfxSprite spr_finflapdead;
gfxSprite spr_blastbolt;
gfxSprite spr_blastboltdead;
gfxSprite spr_fireball;
gfxSprite spr_superfireball;
gfxSprite spr_hammer;
gfxSprite spr_sledgehammer;
gfxSprite spr_boomerang;
gfxSprite spr_shell;
gfxSprite spr_shelldead;
gfxSprite spr_blueblock;
gfxSprite spr_spring;
gfxSprite spr_spike;
gfxSprite spr_bomb;
gfxSprite spr_fireballexplosion;
gfxSprite spr_frictionsmoke;
gfxSprite spr_fusekinsmoke;
gfxSprite spr_explosion;
gfxSprite spr_burnup;
gfxSprite spr_spawnsmoke[4];
gfxSprite spr_spawndoor[4];
gfxSprite spr_bonus;
gfxSprite spr_extralife;
gfxSprite spr_award;
gfxSprite spr_awardsolid;
gfxSprite spr_awardsouls;
gfxSprite spr_awardsoulspawn;
gfxSprite spr_awardkillsinrow[4];
gfxSprite spr_flagbases;
gfxSprite spr_ownedtags;
gfxSprite spr_storedpowerupsmall;
gfxSprite spr_storedpoweruplarge;
gfxSprite spr_powerupselector;
gfxSprite spr_scoreboard;
gfxSprite spr_abovearrows;

// True from program start, so load messages are drawn until something sets it false.
bool g_fLoadMessages = true;

// Placed after every sprite and font, so each container is built after them and destroyed before
// them.
CEyecandyContainer eyecandyback;
CEyecandyContainer eyecandyfront;

// The table is built only from string literals and addresses of objects defined here, so it is
// filled by constant initialization, before any constructor runs. Entries 0 to 4 use
// game_font_small and 5 to 8 use game_font_large. The nine entries must match NUM_STREAK_AWARDS:
// fewer would leave the tail as null pointers, and more would not compile.
StreakAward awards[NUM_STREAK_AWARDS] = {
    {"Double Kill", &game_font_small},
    {"Triple Kill", &game_font_small},
    {"Killing Spree", &game_font_small},
    {"Killing Spree x 2", &game_font_small},
    {"Killing Spree x 3", &game_font_small},
    {"Dominating", &game_font_large},
    {"Dominating x 2", &game_font_large},
    {"Dominating x 3", &game_font_large},
    {"Unstoppable!", &game_font_large},
};

// The sounds and music come after the awards table, and nothing above points at them. Each of them
// is destroyed before any sprite.
sfxSound sfx_announcer[NUM_ANNOUNCER_SOUNDS];
sfxSound sfx_mip;
sfxSound sfx_deathsound;
sfxSound sfx_jump;
sfxSound sfx_skid;
sfxSound sfx_capejump;
sfxSound sfx_invinciblemusic;
sfxSound sfx_extraguysound;
sfxSound sfx_sprout;
sfxSound sfx_collectpowerup;
sfxSound sfx_collectfeather;
sfxSound sfx_storepowerup;
sfxSound sfx_breakblock;
sfxSound sfx_bump;
sfxSound sfx_coin;
sfxSound sfx_fireball;
sfxSound sfx_springjump;
sfxSound sfx_timewarning;
sfxSound sfx_hit;
sfxSound sfx_chicken;
sfxSound sfx_transform;
sfxSound sfx_raptle;
sfxSound sfx_pause;
sfxSound sfx_fusekinsound;
sfxSound sfx_areatag;
sfxSound sfx_cannon;
sfxSound sfx_burnup;
sfxSound sfx_pipe;
sfxSound sfx_thunder;
sfxSound sfx_slowdownmusic;
sfxSound sfx_storedpowerupsound;
sfxSound sfx_kicksound;
sfxSound sfx_racesound;
sfxSound sfx_blastboltsound;
sfxSound sfx_boomerang;
sfxSound sfx_spit;
sfxSound sfx_starwarning;
sfxSound sfx_powerdown;
sfxSound sfx_switchpress;
sfxSound sfx_superspring;
sfxSound sfx_secret;
sfxSound sfx_drakhornlaugh;
sfxSound sfx_gameover;
sfxSound sfx_stun;
sfxMusic backgroundmusic[NUM_BACKGROUND_MUSIC];

// list_players through g_iWinningPlayer are plain pointers and integers with no constructors. They
// are zeroed before any code runs, so list_players starts all null and list_players_cnt starts at
// 0. Their place in this list changes nothing.
CPlayer *list_players[NUM_PLAYER_SLOTS];
int16_t list_players_cnt;

int16_t respawn[NUM_PLAYER_SLOTS];
int16_t projectiles[NUM_PLAYER_SLOTS];

CScore *score[NUM_TEAMS];
int16_t score_cnt;

// bossgamemode and every gamemodes entry stay null until code assigns them.
CGameMode *bossgamemode;
CGameMode *gamemodes[NUM_GAME_MODES];
int16_t currentgamemode;
int16_t g_iWinningPlayer;
// Zero, the same value static storage would hold without the initializer.
int32_t g_rakkunFlag = 0;

// Constructed after every sprite, font, container and sound above, and destroyed before them.
SharedGameState game_values;

// Null and 0 until OpenJoysticks fills them.
SDL_Joystick **joysticks;
int16_t joystickcount;
