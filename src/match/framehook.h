#pragma once
// A per-frame hook of the match loop, for tests, tools and benchmarks: it is
// called at the top of every frame, before the events are read, with the
// index of the frame (0 for the first frame of a RunGame call). It may look
// at the match state and push SDL events (keys, quit) that this frame then
// reads. The game leaves it null.

#include <cstdint>

using MatchFrameHook = void (*)(uint32_t frame);
extern MatchFrameHook g_matchFrameHook;
