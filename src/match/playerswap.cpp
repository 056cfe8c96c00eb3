/*
 * Swaps places among the ready players. SwapPlayers records each ready player's current place and
 * icon target, saves another ready player's movement state and stored item into one
 * MysteryMushroomTempPlayer record per list index, and then hands each record to its player. The
 * instant style moves players and carried items at once; the other styles set swapActive, the
 * match loop then runs UpdateSwap each frame, and DrawSwapOverlay advances swapProgress until
 * EndSwap clears the swap state. All of this shared state lives in game_values.
 */
#include "match/playerswap.h"

#include "engine/eyecandy_effects.h"
#include "engine/gamerandom.h"
#include "engine/gfx_sprite.h"
#include "engine/global.h"
#include "engine/path.h"
#include "engine/sfx.h"
#include "match/score.h"
#include "match/scoreboxes.h"
#include "objects/carried/carriedobject.h"
#include "objects/objectcontainer.h"
#include "player/player.h"
#include "player/player_effects.h"

namespace {

constexpr int16_t STORED_ICON_Y = 25;  // below the box's top edge
constexpr int16_t MAX_TEAM_SIZE = 3;
constexpr int16_t SMALL_ICON = 16;
// 0.02 per drawn frame ends the animation after about 50 frames.
constexpr float SWAP_PROGRESS_STEP = 0.02f;
constexpr int16_t BLINK_COUNTER_LIMIT = 10;  // the phase flips every 11 frames

bool IsReady(int16_t i)
{
    return list_players[i]->state == player_ready;
}

void PuffAtFrame(int16_t x, int16_t y)
{
    AddPlayerPuff(static_cast<int16_t>(x - PLAYER_FRAME_OFFSET_X), static_cast<int16_t>(y - PLAYER_FRAME_OFFSET_Y));
}

// The stored item's icon on its way between two score boxes.
void DrawTravellingIcon(const CPlayer &p, int16_t item)
{
    int16_t x, y;
    if (game_values.swapStyle == swapstyle_blink) {
        // Phase false shows the icon at its destination box, phase true at its source; the phase
        // flips as DrawSwapOverlay counts.
        x = game_values.swapBlinkPhase ? p.swapItemFromX : p.swapItemToX;
        y = game_values.swapBlinkPhase ? p.swapItemFromY : p.swapItemToY;
    } else {
        const float t = game_values.swapProgress;
        // Linear travel: at t = 0.5 from x 100 to 200 the icon stands at 150.
        x = static_cast<int16_t>(p.swapItemFromX + static_cast<int>((p.swapItemToX - p.swapItemFromX) * t));
        y = static_cast<int16_t>(p.swapItemFromY + static_cast<int>((p.swapItemToY - p.swapItemFromY) * t));
    }
    // Item n's icon is the 16-pixel cell at source x n * 16.
    spr_storedpowerupsmall.draw(x, y, static_cast<int16_t>(item * SMALL_ICON), 0, SMALL_ICON, SMALL_ICON);
}

void EndSwap()
{
    SharedGameState &g = game_values;
    g.swapProgress = 0.0f;
    g.swapActive = false;
    // A fade of 0 lets the match loop return to the full UpdateMatch.
    g.fadeAlpha = 0;
    if (g.swapStyle == swapstyle_walk && g.soundOn)
        sfx_skid.stop();
    ifSoundOnPlay(sfx_transform);
    // Blinking players jump without in-between frames, so a puff marks each landing; the other
    // styles puffed at the targets when the swap began.
    if (g.swapStyle == swapstyle_blink)
        for (int16_t i = 0; i < list_players_cnt; i++)
            PuffAtFrame(list_players[i]->posX, list_players[i]->posY);
}

} // namespace

void StoredItemIconPlace(const CPlayer &p, int16_t *x, int16_t *y)
{
    const CScore *box = p.teamScore;
    int16_t size = game_values.teamSizes[p.teamID & (NUM_TEAMS - 1)];
    int16_t k = p.subTeamID;
    // A player outside the team table (only in tests) takes the first place.
    if (size < 1 || size > MAX_TEAM_SIZE || k < 0 || k >= size) {
        size = 1;
        k = 0;
    }
    *x = static_cast<int16_t>((box ? box->x : 0) + scorepowerupoffsets[(size - 1) * MAX_TEAM_SIZE + k]);
    *y = static_cast<int16_t>((box ? box->y : 0) + STORED_ICON_Y);
}

void MysteryMushroomTempPlayer::SetPlayer(CPlayer *p, short storedItem)
{
    exactX = p->exactX;
    exactY = p->exactY;
    prevX = p->prevX;
    prevY = p->prevY;
    velX = p->velX;
    velY = p->velY;
    fallCapFrames = p->fallCapFrames;
    burnFrames = p->burnFrames;
    inAir = p->inAir;
    onIce = p->onIce;
    platform = p->platform;
    storedPowerup = storedItem;
    // The icon place of the player whose state is saved becomes the start of the icon's travel.
    StoredItemIconPlace(*p, &itemDisplayX, &itemDisplayY);
}

void MysteryMushroomTempPlayer::GetPlayer(CPlayer *p, short *storedItemOut)
{
    // The saved place is only the target: the instant style copies it into exactX and exactY in
    // SwapPlayers; the other styles leave that to the swap steps.
    p->swapToX = exactX;
    p->swapToY = exactY;
    p->swapItemFromX = itemDisplayX;
    p->swapItemFromY = itemDisplayY;
    p->prevX = prevX;
    p->prevY = prevY;
    p->velX = velX;
    p->velY = velY;
    p->fallCapFrames = fallCapFrames;
    p->burnFrames = burnFrames;
    p->inAir = inAir;
    p->onIce = onIce;
    p->platform = platform;
    *storedItemOut = storedPowerup;
    if (p->carriedItem)
        p->carriedItem->MoveToOwner();
}

bool SwapPlayers(int16_t usingPlayer)
{
    SharedGameState &g = game_values;

    // First pass: every ready player's start and own icon place become the animation's from and to
    // ends.
    int16_t ready = 0;
    for (int16_t i = 0; i < list_players_cnt; i++) {
        if (!IsReady(i))
            continue;
        CPlayer &p = *list_players[i];
        p.swapFromX = p.posX;
        p.swapFromY = p.posY;
        StoredItemIconPlace(p, &p.swapItemToX, &p.swapItemToY);
        ready++;
    }
    // With fewer than two ready players only these from and to values have been changed.
    if (ready < 2)
        return false;

    if (g.swapStyle != swapstyle_instant) {
        g.swapActive = true;
        g.swapProgress = 0.0f;
        if (g.swapStyle == swapstyle_blink) {
            g.swapBlinkPhase = false;
            g.swapBlinkCounter = 0;
        } else {
            // A still shade while the players walk (no fade step).
            g.fadeAlpha = static_cast<int16_t>(GetScreenBackgroundFade());
        }
    }

    // r is 0 .. ready - 2; with two ready players it is always 0.
    const int16_t r = static_cast<int16_t>(GameRandom() % (ready - 1));
    MysteryMushroomTempPlayer temp[NUM_PLAYER_SLOTS];

    for (int16_t i = 0; i < list_players_cnt; i++) {
        if (!IsReady(i))
            continue;
        // Every ready player before this one took one ready record, so a
        // free ready record is always left: the walk ends.
        int16_t j = static_cast<int16_t>(i + r);
        // Walks cyclically from i + r + 1 to the next ready place no one has taken. Three ready
        // players at 0, 1, 2 with r = 1: player 0 takes place 2, player 1 place 0, player 2 place
        // 1.
        do {
            j++;
            if (j >= list_players_cnt)
                j = 0;
        } while (temp[j].used || !IsReady(j));
        temp[j].used = true;

        CPlayer &place = *list_players[j];
        // Record i now holds place j's state and the stored item of that place's player.
        temp[i].SetPlayer(&place, g.storedPowerup[place.globalID]);
        // Only a player who moves into the user's place is credited to him.
        if (j == usingPlayer && i != usingPlayer) {
            list_players[i]->swapCredit = list_players[usingPlayer];
            list_players[i]->swapCreditTimer = SWAP_CREDIT_FRAMES;
        }
    }

    // Second pass, only after every place is saved, so no player's state is overwritten before it
    // was read.
    for (int16_t i = 0; i < list_players_cnt; i++) {
        if (!IsReady(i))
            continue;
        CPlayer &p = *list_players[i];
        temp[i].GetPlayer(&p, &g.storedPowerup[p.globalID]);
        if (g.swapStyle != swapstyle_blink)
            PuffAtFrame(static_cast<int16_t>(p.swapToX), static_cast<int16_t>(p.swapToY));
        if (g.swapStyle == swapstyle_instant) {
            p.exactX = p.swapToX;
            p.exactY = p.swapToY;
            p.posX = static_cast<int16_t>(p.exactX);
            p.posY = static_cast<int16_t>(p.exactY);
            if (p.carriedItem)
                p.carriedItem->MoveToOwner();
        }
    }

    // The picked-up item has just marked itself dead: it goes now, so the
    // animation never draws it.
    objectcollisionitems.cleandeadobjects();
    return true;
}

void UpdateSwap()
{
    // Every listed player gets the step, whatever his state.
    for (int16_t i = 0; i < list_players_cnt; i++)
        list_players[i]->updateswap();
}

void DrawSwapOverlay()
{
    SharedGameState &g = game_values;
    if (!g.swapActive)
        return;

    for (int16_t i = 0; i < list_players_cnt; i++) {
        CPlayer &p = *list_players[i];
        p.drawswap();
        const int16_t item = g.storedPowerup[p.globalID];
        if (item != -1)
            DrawTravellingIcon(p, item);
    }

    // The footstep loop is restarted whenever it has stopped.
    if (g.swapStyle == swapstyle_walk && !sfx_skid.isplaying() && g.soundOn)
        sfx_skid.play();  // footsteps

    // The counter runs through every frame of the animation, whatever the style, but only the
    // blink style reads the phase.
    if (++g.swapBlinkCounter > BLINK_COUNTER_LIMIT) {
        g.swapBlinkCounter = 0;
        g.swapBlinkPhase = !g.swapBlinkPhase;
    }

    g.swapProgress += SWAP_PROGRESS_STEP;
    if (g.swapProgress >= 1.0f)
        EndSwap();
}
