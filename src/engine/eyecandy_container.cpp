/*
 * A fixed array of up to 192 owned effects kept packed at the front: add appends, remove deletes
 * one and moves the last entry into its hole, so entry order is not kept, and clean or the
 * destructor deletes every entry.
 */
#include "engine/eyecandy.h"

#include <cstdio>

void CEyecandy::draw()
{
    puts("CEyecandy::draw() - NO!");
}

void CEyecandy::update()
{
    puts("CEyecandy::update() - NO!");
}

CEyecandyContainer::CEyecandyContainer() : effectCount(0)
{
    for (CEyecandy *&e : effects)
        e = nullptr;
}

CEyecandyContainer::~CEyecandyContainer()
{
    clean();
}

int16_t CEyecandyContainer::add(CEyecandy *effect)
{
    if (!effect)
        return -1;

    if (effectCount >= MAX_EYECANDY) {
        delete effect;
        puts("eyecandy list full!");
        return -1;
    }

    // Clearing dead lets a finished effect be added again without being dropped by the next
    // cleandeadobjects.
    effect->dead = false;
    effects[effectCount] = effect;
    return effectCount++;
}

int16_t CEyecandyContainer::remove(int16_t i)
{
    if (i < 0 || i >= effectCount)
        return effectCount;

    delete effects[i];
    effectCount--;
    if (i != effectCount)
        effects[i] = effects[effectCount];
    effects[effectCount] = nullptr;
    return effectCount;
}

void CEyecandyContainer::cleandeadobjects()
{
    int16_t i = 0;
    while (i < effectCount) {
        if (effects[i]->dead)
            remove(i);  // the last entry now sits at i: look at it again
        else
            i++;
    }
}

void CEyecandyContainer::clean()
{
    for (int16_t i = 0; i < effectCount; i++) {
        delete effects[i];
        effects[i] = nullptr;
    }
    effectCount = 0;
}
