// Travelling through a warp: entering the opening pixel by pixel, the jump
// to an exit of the same connection, and coming out of it.

#include "engine/global.h"
#include "engine/sfx.h"
#include "map/map.h"
#include "player/player.h"
#include "player/player_effects.h"

namespace {
// Frames of the entering move, by the way the player goes in.
constexpr int16_t ENTER_UP_FRAMES = 28;
constexpr int16_t ENTER_SIDEWAYS_FRAMES = 27;
constexpr int16_t ENTER_DOWN_FRAMES = 29;

// Frames of the leaving move, by the way the player comes out.
constexpr int16_t EXIT_UP_FRAMES = 29;
constexpr int16_t EXIT_SIDEWAYS_FRAMES = 27;
constexpr int16_t EXIT_DOWN_FRAMES = 28;

constexpr float ENTER_SIDEWAYS_SPEED = 1.0f;
constexpr float EXIT_UP_VELOCITY = -4.0f;
constexpr float EXIT_SIDEWAYS_SPEED = 1.0f;
constexpr float EXIT_SIDEWAYS_FALL = 1.0f;
constexpr float EXIT_DOWN_VELOCITY = 1.1f;
} // namespace

// The warp's direction is the side its opening faces, so the player moves the other way: an
// opening facing up is entered downwards and one facing right is entered moving left. Only the
// sideways entries get a horizontal speed of 1.
void CPlayer::enterwarp(Warp *warp)
{
    switch (warp->direction) {
    case warp_up:
        state = player_enterwarpdown;
        velX = velY = 0.0f;
        break;
    case warp_right:
        state = player_enterwarpleft;
        velX = -ENTER_SIDEWAYS_SPEED;
        velY = 0.0f;
        break;
    case warp_down:
        state = player_enterwarpup;
        velX = velY = 0.0f;
        break;
    default:
        state = player_enterwarpright;
        velX = ENTER_SIDEWAYS_SPEED;
        velY = 0.0f;
        break;
    }

    // Kept for chooseWarpExit, which picks the exit from this connection and id once the entering
    // move ends.
    warpConnection = warp->connection;
    warpID = warp->exitId;
    // The connection locks only while warp locking is on and the index lies inside warpLocked. An
    // index out of range skips the lock, but the player still enters.
    if (game_values.warpLockTime > 0 && warpConnection >= 0 && warpConnection < NUM_WARP_CONNECTIONS)
        g_map.warpLocked[warpConnection] = true;
    ifSoundOnPlay(sfx_pipe);
}

void CPlayer::updateWarpState()
{
    // prev holds the position before this frame's one-pixel step, and exact is then snapped to the
    // whole-pixel position.
    prevX = exactX;
    prevY = exactY;

    switch (state) {
    case player_enterwarpup:
        posY--;
        exactY = posY;
        increasewarpcounter(ENTER_UP_FRAMES);
        break;
    case player_enterwarpright:
        posX++;
        exactX = posX;
        increasewarpcounter(ENTER_SIDEWAYS_FRAMES);
        break;
    case player_enterwarpdown:
        posY++;
        exactY = posY;
        increasewarpcounter(ENTER_DOWN_FRAMES);
        break;
    case player_enterwarpleft:
        posX--;
        exactX = posX;
        increasewarpcounter(ENTER_SIDEWAYS_FRAMES);
        break;
    case player_exitwarpdown:
        posY++;
        exactY = posY;
        decreasewarpcounter();
        break;
    case player_exitwarpleft:
        posX--;
        exactX = posX;
        decreasewarpcounter();
        break;
    case player_exitwarpup:
        posY--;
        exactY = posY;
        decreasewarpcounter();
        break;
    case player_exitwarpright:
        posX++;
        exactX = posX;
        decreasewarpcounter();
        break;
    default:
        break;
    }
}

void CPlayer::increasewarpcounter(int16_t limit)
{
    // Pre-increment: counting from 0 with limit 28, the exit is chosen on the 29th frame, when the
    // counter reaches 29.
    if (++warpCounter > limit)
        chooseWarpExit();
}

void CPlayer::chooseWarpExit()
{
    const WarpExit *exit = g_map.getRandomWarpExit(warpConnection, warpID);
    if (!exit) {
        // Entry is refused for connections without exits; should the map
        // change under a travelling player, he steps out where he is.
        warpCounter = 0;
        state = player_ready;
        return;
    }

    // prev is set to the exit as well, so this frame does not carry the entrance position as the
    // previous one.
    exactX = prevX = exit->x;
    exactY = prevY = exit->y;
    posX = exit->x;
    posY = exit->y;
    lockJump = false;

    // Each exit starts the counter high and decreasewarpcounter counts it down. warpPlane is the
    // tile edge on the side the player comes out of: a right-facing exit at tileX 5 gives 6 *
    // TILESIZE, the tile's right edge.
    switch (exit->direction) {
    case warp_up:
        warpCounter = EXIT_UP_FRAMES;
        state = player_exitwarpup;
        velY = EXIT_UP_VELOCITY;
        velX = 0.0f;
        warpPlane = int16_t(exit->tileY * TILESIZE);
        break;
    case warp_right:
        warpCounter = EXIT_SIDEWAYS_FRAMES;
        state = player_exitwarpright;
        velX = EXIT_SIDEWAYS_SPEED;
        velY = EXIT_SIDEWAYS_FALL;
        warpPlane = int16_t((exit->tileX + 1) * TILESIZE);
        break;
    case warp_down:
        warpCounter = EXIT_DOWN_FRAMES;
        state = player_exitwarpdown;
        velY = EXIT_DOWN_VELOCITY;
        velX = 0.0f;
        inAir = true;
        warpPlane = int16_t((exit->tileY + 1) * TILESIZE);
        break;
    default:
        warpCounter = EXIT_SIDEWAYS_FRAMES;
        state = player_exitwarpleft;
        velX = -EXIT_SIDEWAYS_SPEED;
        velY = EXIT_SIDEWAYS_FALL;
        warpPlane = int16_t(exit->tileX * TILESIZE);
        break;
    }

    // Leaving a warp grants the full shield time whenever shields are enabled and less than that
    // remains. A timer already at or above it is left alone.
    if (game_values.shieldTime > 0 && shieldTimer < game_values.shieldTime) {
        shield = true;
        shieldTimer = game_values.shieldTime;
    }
}

// Ends the leaving move once the counter drops below 0: an upward exit starting at 29 takes 30
// frames, and so 30 pixels, before the state returns to player_ready with the counter at 0.
void CPlayer::decreasewarpcounter()
{
    if (--warpCounter < 0) {
        warpCounter = 0;
        state = player_ready;
    }
}
