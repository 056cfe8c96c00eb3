#pragma once
// The way out of a stand-off. The bot's rules can keep it from ever coming
// closer to its target: a lower bot waits while its enemy is higher and out
// of reach, the higher one hops on solid floor instead of dropping, and both
// hop above each other for the rest of the match; a goal the straight way
// cannot reach is walked at for ever. When a bot steering at its target has
// not come closer for a few seconds, it tries another way for a while (runs
// in a direction drawn from the match's random source), then goes back to its
// rules. The bot turns a detour away from a pit with death tiles at the
// bottom, and ends it where both ways lead into one.
//
// A bot that touches a goal or a jailed team-mate has arrived and is never
// sent away (holding a zone is how King of the Hill is won); touching an
// enemy is no arrival. Only steering at a target is watched: a bot that keeps
// off something or stands still on purpose (flees the tagged player, waits
// without the star) is doing what the rules want, and its think ends the
// watch instead (Reset). A stand-off ends with the life it was found in.

#include <cstdint>

class BotDetour
{
  public:
    // Acting thinks without coming closer before a detour starts (3 s).
    static constexpr int16_t STALL_THINKS = 46;
    // Acting thinks a detour lasts (2 s).
    static constexpr int16_t DETOUR_THINKS = 31;
    // Pixels the bot must gain on its target to count as coming closer.
    static constexpr float CLOSER_PIXELS = 8.0f;

    // One acting think that steers at `target`, `squaredDistance` away;
    // `arrived` when the bot has reached it. Counts a running detour down, or
    // starts one (drawing its direction) once the bot has stalled.
    void Track(const void *target, int32_t squaredDistance, bool arrived);
    // The rules keep the bot off its target or still on purpose: a running
    // detour ends and the stall count starts afresh.
    void Reset();
    bool Active() const { return thinksLeft > 0; }
    bool Right() const { return right; }
    // Runs the other way from now on.
    void TurnAround() { right = !right; }

    // Targets whose nearest approach is remembered at once: a bot that
    // takes turns between two goals or two enemies it cannot reach shows a
    // new target every few turns, and a jump at each must not count as
    // coming closer.
    static constexpr int WATCHED_TARGETS = 2;

  private:
    struct Watched {
        const void *target = nullptr;  // compared, never followed
        float closest = 0.0f;          // pixels: the nearest the bot has come
    };
    // The remembered entry of `target`, or the one it takes over (the entry
    // not used last), measured from `distance`.
    Watched &Watch(const void *target, float distance);
    void Forget();

    Watched watched[WATCHED_TARGETS];
    int16_t lastWatched = 0;
    int16_t stallThinks = 0;
    int16_t thinksLeft = 0;
    bool right = false;
};
