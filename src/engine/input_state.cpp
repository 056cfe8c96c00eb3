#include "engine/input.h"

#include <cstring>

bool IsTransientMouseCode(int16_t code)
{
    return (code >= MOUSE_UP && code <= MOUSE_RIGHT) || code == MOUSE_WHEEL_UP || code == MOUSE_WHEEL_DOWN;
}

CPlayerInput::CPlayerInput()
{
    // inputConfig is left alone: start-up points it into game_values.
    std::memset(outputControls, 0, sizeof(outputControls));
    lastKey = 0;
    mouseUsed = false;
}
