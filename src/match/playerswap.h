#pragma once
// The mystery item's position swap: every playing player takes the place,
// the movement state and the stored item of another, at once or in a short
// animation during which the match runs only the swap step.

#include <cstdint>

class CPlayer;
class MovingPlatform;

// What a player hands over with his place: where he stood and how he moved,
// his stored item and where its icon stands in his score box.
struct MysteryMushroomTempPlayer {
    bool used = false;
    float exactX = 0.0f, exactY = 0.0f;
    float prevX = 0.0f, prevY = 0.0f;
    float velX = 0.0f, velY = 0.0f;
    int16_t fallCapFrames = 0;
    int16_t burnFrames = 0;
    bool inAir = false, onIce = false;
    MovingPlatform *platform = nullptr;  // not owned
    int16_t storedPowerup = -1;
    int16_t itemDisplayX = 0, itemDisplayY = 0;

    // Saves p's place and movement with the given stored item.
    void SetPlayer(CPlayer *p, short storedItem);
    // Hands the saved place (as p's swap target), movement and stored item
    // over to p.
    void GetPlayer(CPlayer *p, short *storedItemOut);
};

// How long a player swapped into the user's place counts a hazard death as
// the user's kill.
constexpr int16_t SWAP_CREDIT_FRAMES = 62;

// The player at list index usingPlayer used the item. False when nothing
// was swapped (fewer than two players ready).
bool SwapPlayers(int16_t usingPlayer);
// The swap step of the match loop: the players stand where the animation
// has them.
void UpdateSwap();
// The swap overlay, drawn last in a frame while the swap runs; it advances
// the animation and ends it.
void DrawSwapOverlay();
// Where player p's stored-item icon stands in its team's score box.
void StoredItemIconPlace(const CPlayer &p, int16_t *x, int16_t *y);
