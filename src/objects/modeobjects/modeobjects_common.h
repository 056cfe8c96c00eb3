#pragma once
// What the mode objects ask of the running match: whether it is decided,
// and a point for a team.

#include <cstdint>

// The running mode has declared its result (true without a mode: nothing
// scores then).
bool ModeIsOver();
// One point for the team (by team number), unless the number is not a
// team of this match.
void AddTeamPoint(int16_t teamID);
class CPlayer;
// One point for the player's team (through his team score).
void AddPlayerPoint(CPlayer &player);

// The glitter over coins, cards and the star: 15 frames of 32 pixels in
// spr_shinesparkle, each shown 4 updates.
constexpr int16_t SPARKLE_FRAME_SIZE = 32;
constexpr int16_t SPARKLE_FRAME_DELAY = 4;
constexpr int16_t SPARKLE_STRIP_WIDTH = 480;
void StepSparkle(int16_t &timer, int16_t &frameX);

// Loose mode objects that nobody touches move on after this many frames.
constexpr int16_t MODE_OBJECT_RELOCATE_FRAMES = 1501;

// Frames a player keeps the credit for an egg or a flag he let go.
constexpr int16_t CARRIER_MEMORY_FRAMES = 62;

class IO_MovingObject;
// An egg, star or flag destroyed by the map is put back by its own
// placement (true); any other object is not.
bool PutModeObjectBack(IO_MovingObject *object);
// Eggs and flags forget a player who leaves the match as their credited
// carrier.
void ForgetModeObjectCredits(CPlayer *player);
