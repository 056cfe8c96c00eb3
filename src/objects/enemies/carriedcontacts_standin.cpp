// Stand-in until the shells, throw blocks and bombs land: a shell is told
// apart only by its kind code and state, nobody is credited as its kicker,
// breaking just ends the object, and no shell or bomb is made.

#include "objects/enemies/carriedcontacts.h"

#include "objects/object.h"

namespace {
constexpr int16_t SHELL_RESTING_STATE = 2;
}

bool IsRestingShell(IO_MovingObject &object)
{
    return object.movingObjectType == movingobject_shell && object.state == SHELL_RESTING_STATE;
}

int16_t KickerOf(IO_MovingObject &)
{
    return -1;
}

void ShellAddMovingKill(IO_MovingObject &, CPlayer &) {}

void ShellCheckAndDie(IO_MovingObject &) {}

void ShellDie(IO_MovingObject &shell)
{
    shell.dead = true;
}

void ThrowBlockDie(IO_MovingObject &block)
{
    block.dead = true;
}

void LeaveRestingShell(int16_t, int16_t, int16_t) {}

void LaunchBossBomb(int16_t, int16_t, float, float, int16_t) {}
