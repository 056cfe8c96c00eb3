/*
 * Runs one match. SetUpMatch creates the players, starts the game mode and resets the shared match
 * state. Each frame then clears pressed keys, calls the frame hook, drains the SDL events, applies
 * the pause and exit rules while no fade runs, updates the match (only the swap step during a
 * swap, nothing while a fade runs) and draws, then flips the downscaled screen and waits out the
 * frame delay. RunGame returns with gameState set when the match goes to the menu or quits, or
 * after SwitchToBoss once the fade into the boss is complete.
 */
#include "match/rungame.h"

#include <cstdio>
#include <string>

#include <SDL.h>

#include "engine/eyecandy.h"
#include "engine/gfx.h"
#include "engine/global.h"
#include "engine/input.h"
#include "engine/path.h"
#include "engine/sfx.h"
#include "engine/wiz.h"
#include "map/map.h"
#include "match/collisionpasses.h"
#include "match/framehook.h"
#include "match/gamemode.h"
#include "match/matchdisplay.h"
#include "match/matcheffects.h"
#include "match/playerswap.h"
#include "match/matchmusic.h"
#include "match/matchservices.h"
#include "match/modes/boss.h"
#include "match/matchstart.h"
#include "match/score.h"
#include "match/scoreboxes.h"
#include "match/standings.h"
#include "objects/objectcontainer.h"
#include "player/ai/playerai.h"
#include "player/player.h"

namespace {

constexpr int16_t FADE_IN_ALPHA = 255;
constexpr int16_t FADE_IN_STEP = -8;
// botThinkTurn cycles 0 .. 3, one step per updated frame.
constexpr int16_t BOT_TURNS = 4;
constexpr int16_t Y_SHAKE_SETTLE = 2;
// The sleep ends 2 ms early; the busy wait finishes the frame.
constexpr uint32_t PACING_MARGIN_MS = 2;
constexpr int16_t BOSS_MODE_TYPE = mode_boss;

// Indexed by the boss mode's bossType 0 .. 2.
const char *const BOSS_MAPS[] = {"maps/special/dungeon.map", "maps/special/hills.map", "maps/special/volcano.map"};
constexpr int NUM_BOSS_MAPS = 3;

// How a frame's input ends the match, or not.
enum class LoopExit { none, toMenu, quit };

bool IsBossMode()
{
    // Without a game mode the match counts as not a boss match.
    return game_values.gameMode && game_values.gameMode->modeType == BOSS_MODE_TYPE;
}

bool GameOver()
{
    return game_values.gameMode && game_values.gameMode->gameOver;
}

void PauseLongSounds()
{
    if (game_values.soundOn)
        sfx_invinciblemusic.sfx_pause();
    if (game_values.soundOn)
        sfx_slowdownmusic.sfx_pause();
}

void CreatePlayers()
{
    // Every slot gets its counters and stored item reset, even a slot that does not play.
    for (int16_t p = 0; p < NUM_PLAYER_SLOTS; p++) {
        projectiles[p] = 0;
        respawn[p] = 0;

        // A slot with a control value of 0 or less does not play; its bonus item is dropped unless
        // it is kept.
        if (game_values.playerControl[p] <= 0) {
            if (!game_values.keepBonusPowerup)
                game_values.bonusPowerup[p] = -1;
        } else {
            int16_t team = -1, slot = -1;
            LookupTeamID(p, &team, &slot);
            // Also stops the player list from overflowing its slots.
            if (team < 0 || list_players_cnt >= NUM_PLAYER_SLOTS) {
                // No team score could count for this player: leave him out.
                printf("Player %d is in no team and sits this match out\n", p + 1);
            } else {
                CPlayerAI *ai = game_values.playerControl[p] == playercontrol_bot ? new CPlayerAI() : nullptr;
                list_players[list_players_cnt] =
                    new CPlayer(p, list_players_cnt, team, slot, game_values.playerColor[p], spr_player[p],
                                score[team], &respawn[p], ai);
                list_players_cnt++;
            }
        }

        // Boss matches start with no stored item.
        game_values.storedPowerup[p] = IsBossMode() ? -1 : game_values.bonusPowerup[p];
        game_values.blastboltBarrageFrames[p] = 0;
        game_values.blastboltBarrageDelay[p] = 0;
        game_values.blastboltBarrageHoming[p] = false;
    }
}

void ResetMatchState()
{
    SharedGameState &g = game_values;
    g.fadeAlpha = FADE_IN_ALPHA;
    g.fadeStep = FADE_IN_STEP;
    g.bossPeekerType = -1;
    g.paused = false;
    g.exitDialogOpen = false;
    g.exitDialogYes = false;
    g.teamsEliminated = 0;
    g.shakeFrames = 0;
    g.clockTeam = -1;
    g.clockFrames = 0;
    g.clockFreeze = false;
    g.scoreboardShown = false;
    g.scoreboardProgress = 0.0f;
    g.playerSkidding = false;
    g.playerInvincible = false;
    g.swapActive = false;
    g.swapProgress = 0.0f;
    g.swapBlinkPhase = false;
    g.swapBlinkCounter = 0;
    g.secretRedShellEnemies = false;
    g.secretRedThrowBlocks = false;
    g.secretViewBlocks = false;
    g.bossRewardPending = false;
    g.hammerKillStreak = 0;
    // The bots' turns start anew, so that a seed plays the same match
    // whatever was played before it. Only the point counters of Chicken, Tag
    // and Owned carry over from one match to the next, as their rules say.
    g.botThinkTurn = -1;
}

void SetUpMatch()
{
    game_values.playerInput.ResetKeys();
    x_shake = 0;
    y_shake = 0;
    // The players exist before the mode's init runs; ResetMatchState comes after it and overwrites
    // any of its fields the init may have set.
    CreatePlayers();
    game_values.gameMode->init();
    ResetMatchState();
    LayoutScoreBoxes();
    AddAmbientEffects();
    ForgetBackLayers(); // the back map was drawn anew
    MatchMusicStart();
}

// Events of one frame. Returns how the match ends, if it does.
LoopExit ReadEvents(int16_t keySet)
{
    SDL_Event event;
    // All pending events are drained each frame; a quit returns at once and leaves the rest.
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT)
            return LoopExit::quit;
        if (event.type == SDL_KEYDOWN) {
            const SDLKey key = event.key.keysym.sym;
            const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
            if (alt && key == SDLK_F4)
                return LoopExit::quit;
            // Alt+Enter toggles fullscreen; blitdest is pointed at screen again and the key is
            // kept from the player input.
            if (alt && key == SDLK_RETURN) {
                game_values.fullscreen = !game_values.fullscreen;
                gfx_setresolution(ARENA_WIDTH, ARENA_HEIGHT, game_values.fullscreen);
                blitdest = screen;
                continue;
            }
            if (key == SDLK_F1)
                game_values.showFrameRate = !game_values.showFrameRate;
            else if (key == SDLK_ESCAPE)
                game_values.playerInput.outputControls[0].keys[gamekey_exit].pressed = true;
            else if (key == SDLK_TAB)
                PlayNextMusicTrack();
        } else if (event.type == SDL_JOYBUTTONDOWN || event.type == SDL_JOYBUTTONUP) {
            // Joystick buttons go through the Wiz keyboard emulation first.
            WIZ_KeyboardEmulation(event.jbutton.button, event.jbutton.state);
        }
        // Every other event reaches the player input, including the keys handled just above.
        game_values.playerInput.Update(event, keySet);
    }
    return LoopExit::none;
}

// Pause, Exit and the exit dialog, for every key block. Only while no fade
// runs.
LoopExit ApplyKeyRules()
{
    SharedGameState &g = game_values;
    for (int p = 0; p < NUM_PLAYER_SLOTS; p++) {
        const KeyState *keys = g.playerInput.outputControls[p].keys;
        const bool pausePressed = keys[gamekey_pause].pressed;

        // Pause cannot toggle while the scoreboard or the exit dialog is shown; the pause sound
        // plays on both toggles.
        if (pausePressed && !g.scoreboardShown && !g.exitDialogOpen) {
            g.paused = !g.paused;
            if (g.paused)
                DrawDialogShade();
            PauseLongSounds();
            if (g.soundOn)
                sfx_pause.play();
        }

        // After the match, pause also leaves it.
        if (keys[gamekey_exit].pressed || (pausePressed && GameOver())) {
            if (!IsExitAllowed()) {
                // The boss's reward waits for a human to pick it up.
            } else if (GameOver()) {
                if (g.tournament)
                    UpdateScoreBoard();
                return LoopExit::toMenu;
            } else if (g.paused) {
                // Exit does nothing while paused.
            } else if (!g.exitDialogOpen) {
                DrawDialogShade();
                g.exitDialogOpen = true;
                PauseLongSounds();
                // Keys are cleared so the press that opened the dialog does not act on it as well.
                g.playerInput.ResetKeys();
            }
        }

        if (g.exitDialogOpen) {
            const KeyState *menu = g.playerInput.outputControls[p].keys;
            // Left chooses yes, right chooses no.
            if (menu[menukey_left].pressed)
                g.exitDialogYes = true;
            else if (menu[menukey_right].pressed)
                g.exitDialogYes = false;
            if (menu[menukey_select].pressed) {
                if (g.exitDialogYes) {
                    g.exitDialogOpen = false;
                    g.exitDialogYes = false;
                    return LoopExit::toMenu;
                }
                // No closes the dialog and clears the keys, and the match goes on.
                g.exitDialogOpen = false;
                PauseLongSounds();
                g.playerInput.ResetKeys();
            }
        }
    }
    return LoopExit::none;
}

void UpdateObjects(CObjectContainer &container)
{
    // objectCount is read at each step, so the loop stops at the container's current count.
    for (int16_t i = 0; i < container.objectCount; i++)
        container.objects[i]->update();
}

void UpdateEffects(CEyecandyContainer &container)
{
    for (int16_t i = 0; i < container.effectCount; i++)
        container.effects[i]->update();
}

// The update of a running frame, in its fixed order. Kept out of line so
// that a profile shows the update apart from the drawing.
__attribute__((noinline)) void UpdateMatch()
{
    SharedGameState &g = game_values;
    UpdateScreenShake();
    UpdateBlastboltBarrages();
    if (++g.botThinkTurn >= BOT_TURNS)
        g.botThinkTurn = 0;

    PlayerToPlayerPass();
    g_map.updatePlatforms();

    g.playerSkidding = false;
    g.playerInvincible = false;
    for (int16_t i = 0; i < list_players_cnt; i++)
        list_players[i]->move();
    // During a swap only the players move; nothing else is updated this frame.
    if (g.swapActive) {
        UpdateSwap();
        return;
    }
    PlaySkidSound();

    UpdateObjects(objectblocks);
    UpdateObjects(objectcollisionitems);
    UpdateObjects(objectsfront);
    UpdateObjects(objectsplayer);

    // When PlayerToObjectPasses returns false the frame ends with a swap step and skips the object
    // passes, the cleanup, the mode's think and the map update.
    if (!PlayerToObjectPasses()) {
        UpdateSwap();
        return;
    }
    ObjectToObjectPasses();

    // Dead objects go after all collision passes and before the effects update and the mode's
    // think.
    eyecandyfront.cleandeadobjects();
    eyecandyback.cleandeadobjects();
    objectsfront.cleandeadobjects();
    objectsplayer.cleandeadobjects();
    objectcollisionitems.cleandeadobjects();
    objectblocks.cleandeadobjects();
    CleanDeadPlayers();

    UpdateEffects(eyecandyfront);
    UpdateEffects(eyecandyback);

    g.gameMode->think();
    UpdateClockEffect();
    g_map.update();

    if (y_shake > 0) {
        // y_shake settles 2 a frame, clamped at 0: 5, 3, 1, 0.
        y_shake = static_cast<int16_t>(y_shake - Y_SHAKE_SETTLE);
        if (y_shake < 0)
            y_shake = 0;
    }
    if (g.scoreboardShown)
        SlideScoreBoxes();
    // A swap begun during this frame gets its first step now.
    if (g.swapActive)
        UpdateSwap();
}

// The fade to the boss is complete: the boss map, its picture, its blocks
// and its music replace the match.
void SwitchToBoss()
{
    CleanUp();
    game_values.gameState = gamestate_match_running;
    game_values.gameMode = bossgamemode;

    const int16_t type = static_cast<CGM_Boss *>(bossgamemode)->bossType;
    // An out-of-range boss type keeps the map that is loaded.
    if (type >= 0 && type < NUM_BOSS_MAPS) {
        const std::string path = convertPath(BOSS_MAPS[type]);
        if (!g_map.loadMap(path, read_full))
            printf("The boss map %s could not be loaded\n", path.c_str());
    }

    // The match goes on with what the loaders left: the map and picture
    // drawing skip what is missing.
    if (!LoadMatchBackground())
        printf("The background of the boss map %s could not be loaded\n", g_map.backgroundFile);
    g_map.predrawbackground(spr_background, spr_backmap);
    g_map.predrawforeground(spr_frontmap);
    // The kept back layers are the arena's; the tiles alone may not tell.
    ForgetBackLayers();
    LoadMapObjects();
    PlayBossMusicTrack();
}

void HalveAndFlip()
{
    // The working screen is downscaled into the real screen, which is then flipped.
    downscale(real_screen, screen);
    SDL_Flip(real_screen);
}

void PaceFrame(uint32_t frameStart)
{
    const int16_t delay = game_values.frameDelayMs;
    // Delay 16 ms and 5 ms of work: d = 16 - 2 - 5 = 9 ms of sleep, capped at the delay, then the
    // busy wait finishes.
    const int16_t d = static_cast<int16_t>(delay - PACING_MARGIN_MS - (SDL_GetTicks() - frameStart));
    if (d > 0)
        SDL_Delay(static_cast<uint32_t>(d < delay ? d : delay));
    // Spins until the full delay has passed; a delay of 0 or less never waits.
    while (SDL_GetTicks() - frameStart < static_cast<uint32_t>(delay > 0 ? delay : 0))
        SDL_Delay(0);
}

} // namespace

void RunGame()
{
    SetUpMatch();

    float actualRate = 0.0f;
    float flipRate = 0.0f;

    // The frame number goes only to the frame hook.
    for (uint32_t frame = 0;; frame++) {
        const uint32_t frameStart = SDL_GetTicks();
        sfx_handlemusicfinished();

        // The dialog reads the menu key set; otherwise the game key set is used.
        const int16_t keySet = game_values.exitDialogOpen ? keyset_menu : keyset_game;
        game_values.playerInput.ClearPressedKeys(keySet);
        // Tests and tools look and push their events here, before the poll.
        if (g_matchFrameHook)
            g_matchFrameHook(frame);

        LoopExit exit = ReadEvents(keySet);
        // Key rules apply only when no fade runs.
        if (exit == LoopExit::none && game_values.fadeAlpha == 0)
            exit = ApplyKeyRules();
        if (exit != LoopExit::none) {
            CleanUp();
            game_values.gameState = exit == LoopExit::quit ? gamestate_quit : gamestate_menu;
            return;
        }

        // Paused or in the dialog nothing updates and the match frame is not drawn again; only the
        // boxes are.
        if (game_values.paused || game_values.exitDialogOpen) {
            if (game_values.paused)
                DrawPauseBox();
            if (game_values.exitDialogOpen)
                DrawExitBox();
        } else {
            if (game_values.swapActive)
                UpdateSwap();
            else if (game_values.fadeAlpha == 0)
                UpdateMatch();

            // The fade into the boss has reached full: the match is replaced and this run ends.
            if (game_values.gameState == gamestate_match_starting && game_values.fadeAlpha == FADE_IN_ALPHA) {
                SwitchToBoss();
                return;
            }
            MatchMusicCheck();
            DrawMatchFrame();
        }

        uint32_t workMs = SDL_GetTicks() - frameStart;
        // At least 1 ms, so the rate below never divides by zero.
        if (workMs == 0)
            workMs = 1;
        if (game_values.showFrameRate)
            DrawFrameRateLine(actualRate, flipRate, workMs);
        HalveAndFlip();
        PaceFrame(frameStart);

        uint32_t duration = SDL_GetTicks() - frameStart;
        if (duration == 0)
            duration = game_values.frameDelayMs > 0 ? static_cast<uint32_t>(game_values.frameDelayMs) : 1;
        // The rates shown on the next frame: 4 ms of work gives 250, a 16 ms frame gives 62.5.
        flipRate = 1000.0f / workMs;
        actualRate = 1000.0f / duration;
    }
}
