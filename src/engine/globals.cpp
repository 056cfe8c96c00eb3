// Definitions of the engine's long-lived objects, in construction order.

#include "engine/global.h"

const char *const GAME_NAME = "Brawlbit";
const char *const GAME_VERSION = "1.7";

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
