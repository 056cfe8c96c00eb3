#include "player/ai/botdetour.h"

#include <cmath>

#include "engine/gamerandom.h"

void BotDetour::Track(const void *newTarget, int32_t squaredDistance, bool arrived)
{
    const float distance = std::sqrt(static_cast<float>(squaredDistance));
    if (thinksLeft > 0) {
        if (--thinksLeft == 0)
            target = nullptr;  // back to the rules with a fresh count
        return;
    }
    if (arrived) {
        target = newTarget;
        closest = distance;
        stallThinks = 0;
        return;
    }
    // A new target is measured from where the bot stands now, but the time
    // already spent without getting anywhere still counts: two enemies that
    // take turns at being the nearest must not hide a stand-off.
    if (newTarget != target) {
        target = newTarget;
        closest = distance;
    } else if (distance <= closest - CLOSER_PIXELS) {
        closest = distance;
        stallThinks = 0;
        return;
    }
    if (++stallThinks < STALL_THINKS)
        return;
    stallThinks = 0;
    thinksLeft = DETOUR_THINKS;
    right = GameRandom() % 2 == 0;
}

void BotDetour::Reset()
{
    target = nullptr;
    stallThinks = 0;
    thinksLeft = 0;
}
