#pragma once
// Screen effects ("eyecandy"): pictures with no part in the game's rules.
// Every effect derives from CEyecandy and lives in a CEyecandyContainer,
// which owns it from `add` on and deletes it once it has set `dead`.
//
// The container has no update or draw of its own: its owner walks
// `effects` itself, re-reading `effectCount` before each step so that an
// effect added during the pass is handled in the same pass:
//
//     for (int16_t i = 0; i < c.effectCount; i++)
//         c.effects[i]->update();
//
// and calls `cleandeadobjects` once per frame.

#include <cstdint>

class CEyecandy
{
  public:
    virtual ~CEyecandy() = default;

    // Every effect overrides both; the base only complains.
    virtual void draw();
    virtual void update();

    // Set by the effect when it has finished; cleared again by
    // CEyecandyContainer::add.
    bool dead = false;

  protected:
    CEyecandy() = default;
    CEyecandy(const CEyecandy &) = delete;
    CEyecandy &operator=(const CEyecandy &) = delete;
};

constexpr int16_t MAX_EYECANDY = 192;

class CEyecandyContainer
{
  public:
    CEyecandyContainer();
    ~CEyecandyContainer();
    CEyecandyContainer(const CEyecandyContainer &) = delete;
    CEyecandyContainer &operator=(const CEyecandyContainer &) = delete;

    // Takes ownership. Returns the new index, or -1 when the effect was
    // null or the container is full (a refused effect is deleted at once).
    int16_t add(CEyecandy *effect);
    // Deletes entry i and fills the hole with the last entry; returns the
    // new count. An index outside the held entries is ignored.
    int16_t remove(int16_t i);
    void cleandeadobjects();
    void clean();

    // Packed at the front: entries 0 .. effectCount - 1 are live.
    CEyecandy *effects[MAX_EYECANDY];
    int16_t effectCount;
};
