#pragma once
// The engine's global objects. They are defined in one place, in the order
// in which they must be constructed (globals.cpp); everything else reaches
// them through this header.

#include <cstdint>

#include "engine/gamestate.h"

struct _SDL_Joystick;
typedef struct _SDL_Joystick SDL_Joystick;

class CGameMode;
class CScore;

extern SharedGameState game_values;

extern int16_t respawn[NUM_PLAYER_SLOTS];
extern int16_t projectiles[NUM_PLAYER_SLOTS];

extern CScore *score[NUM_TEAMS];
extern int16_t score_cnt;

constexpr int NUM_GAME_MODES = 17;
extern CGameMode *gamemodes[NUM_GAME_MODES];
extern CGameMode *bossgamemode;
extern int16_t currentgamemode;
extern int16_t g_iWinningPlayer;

extern SDL_Joystick **joysticks;
extern int16_t joystickcount;

// ---- Screen effects (engine/eyecandy.h) ----
class CEyecandyContainer;
class gfxSprite;
class gfxFont;

// Drawn behind the players / in front of everything but the mode display.
extern CEyecandyContainer eyecandyback;
extern CEyecandyContainer eyecandyfront;

// Sprites and fonts that effects reach on their own: the burst every award
// ends in, the souls of a lost streak, and the fonts of the streak names.
extern gfxSprite spr_fireballexplosion;
extern gfxSprite spr_awardsouls;
extern gfxFont game_font_small;
extern gfxFont game_font_large;

// The name shown for a kill streak; index = streak - 2, capped at the last.
struct StreakAward {
    const char *name;
    gfxFont *font;  // not owned; the font object outlives every reload
};
constexpr int NUM_STREAK_AWARDS = 9;
extern StreakAward awards[NUM_STREAK_AWARDS];

extern const char *const GAME_NAME;     // "Brawlbit"
extern const char *const GAME_VERSION;  // "1.7"
