#pragma once
// What a match frame draws, in its fixed order, and the overlays of the
// match loop itself: the fade, the pause and exit boxes and the frame-rate
// line. Each drawing step is a function of its own so the benchmark can time
// the steps of a frame one by one.

#include <cstdint>

// The pre-drawn back map at (0, 0) with the screen shake: a plain copy of
// the rows, cut at the screen's edges as the blit would cut it.
void DrawBackMap();
// Drops the kept picture of the back layers (the back map with its animated
// tiles, see DrawMatchFrame): the match set-up calls it, and the boss switch
// once it has drawn the boss map's back map.
void ForgetBackLayers();
// Blocks, back effects, items, players, carried objects, platforms.
void DrawMatchObjectsAndPlayers();
// The front tile layer (when it covers the players), warp locks, front
// objects and front effects.
void DrawMatchFront();
// The mode's display, leader, result text, score boxes and arrows.
void DrawMatchDisplay();
// Advances the fade by fadeStep and draws the shade while it is above 0.
void DrawFade();
// Every step of a drawn match frame, in order.
void DrawMatchFrame();

void DrawPauseBox();
void DrawExitBox();
// The full-screen shade laid once over the picture when pause or the exit
// dialog begins.
void DrawDialogShade();
// "Actual:%.1f/%.1f, Flip:%.1f, Potential:%.1f".
void DrawFrameRateLine(float actualRate, float flipRate, uint32_t workMs);
