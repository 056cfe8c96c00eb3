/*
 * Holds the single per-frame hook pointer, null until a tool sets it.
 */
#include "match/framehook.h"

MatchFrameHook g_matchFrameHook = nullptr;
