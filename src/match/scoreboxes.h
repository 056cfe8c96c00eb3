#pragma once
// The teams' score boxes: where they stand during the match, their slide to
// the result places after game over, the leader with the crown, and the
// boxes themselves (the members' icons, stored items and the score digits).

#include <cstdint>

// Box positions of every team at match start (scoreBoxPosition: 0 top,
// 1 bottom, 2 corners); each box's place, slide start and knock-out order
// are reset too.
void LayoutScoreBoxes();
// One frame of the slide to the result places, while the results show.
void SlideScoreBoxes();
// The team leading this frame (g_iWinningPlayer), -1 while nobody leads.
int16_t UpdateLeader();
// "Tie Game", "Player %d Wins!" or "Team %d Wins!".
void DrawResultText();
void DrawScoreBoxes();

// Source x in spr_spawneggs of the egg of a player waiting to respawn: it
// hatches as the counter runs down.
int16_t SpawnEggFrameX(int16_t respawnCounter);
// Source y in spr_scoretext of the hundreds, tens and ones digit: leading
// zeros are dim.
void ScoreDigitRows(int16_t digitHundreds, int16_t digitTens, int16_t rows[3]);

// Source x in spr_storedpowerupsmall of each weapon, weapon_fire first.
extern const int16_t g_iPowerupToIcon[6];
// x of member k's icon in a box.
extern const int16_t scoreoffsets[3];
// x of member k's stored-item icon, index (team size - 1) x 3 + k.
extern const int16_t scorepowerupoffsets[9];
