// Definitions of the engine's long-lived objects, in construction order.

#include "engine/global.h"

#include "engine/eyecandy.h"
#include "engine/gfx_font.h"
#include "engine/gfx_sprite.h"

const char *const GAME_NAME = "Brawlbit";
const char *const GAME_VERSION = "1.7";

// The sprites and fonts come before the effect containers that use them.
gfxSprite spr_fireballexplosion;
gfxSprite spr_awardsouls;
gfxFont game_font_small;
gfxFont game_font_large;

CEyecandyContainer eyecandyback;
CEyecandyContainer eyecandyfront;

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

int16_t respawn[NUM_PLAYER_SLOTS];
int16_t projectiles[NUM_PLAYER_SLOTS];

CScore *score[NUM_TEAMS];
int16_t score_cnt;

CGameMode *bossgamemode;
CGameMode *gamemodes[NUM_GAME_MODES];
int16_t currentgamemode;
int16_t g_iWinningPlayer;

SharedGameState game_values;

SDL_Joystick **joysticks;
int16_t joystickcount;
