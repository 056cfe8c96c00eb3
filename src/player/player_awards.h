#pragma once
// The announcer's part in the kill awards.

#include <cstdint>

constexpr int MAX_ANNOUNCER_CALLS = 2;

// The calls to try for one kill, in order: the first one whose sound starts
// is heard, the rest are skipped. streak is the killer's new streak,
// airKills the kills since leaving the ground, victimStreak the victim's
// streak before this death (0 for an enemy). Returns the number of calls.
int AnnouncerCalls(int16_t streak, int16_t airKills, int16_t victimStreak, int calls[MAX_ANNOUNCER_CALLS]);
