#include "player/ai/botdetour.h"

#include <cmath>

#include "engine/gamerandom.h"

BotDetour::Watched &BotDetour::Watch(const void *newTarget, float distance)
{
    for (int16_t i = 0; i < WATCHED_TARGETS; i++) {
        if (watched[i].target == newTarget) {
            lastWatched = i;
            return watched[i];
        }
    }
    lastWatched = static_cast<int16_t>((lastWatched + 1) % WATCHED_TARGETS);
    watched[lastWatched] = Watched{newTarget, distance};
    return watched[lastWatched];
}

void BotDetour::Forget()
{
    for (Watched &w : watched)
        w = Watched{};
}

void BotDetour::Track(const void *newTarget, int32_t squaredDistance, bool arrived)
{
    const float distance = std::sqrt(static_cast<float>(squaredDistance));
    if (thinksLeft > 0) {
        if (--thinksLeft == 0)
            Forget();  // back to the rules with a fresh count
        return;
    }
    if (arrived) {
        Forget();
        Watch(newTarget, distance);
        stallThinks = 0;
        return;
    }
    // A new target is measured from where the bot stands now, but the time
    // already spent without getting anywhere still counts: two enemies that
    // take turns at being the nearest must not hide a stand-off.
    Watched &w = Watch(newTarget, distance);
    if (distance <= w.closest - CLOSER_PIXELS) {
        w.closest = distance;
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
    Forget();
    stallThinks = 0;
    thinksLeft = 0;
}
