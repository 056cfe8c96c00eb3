// What the enemies and hazards need of shells, throw blocks and bombs,
// answered by the classes themselves. An object that only carries the kind
// code (a test double) is never cast to a class it is not.

#include "objects/enemies/carriedcontacts.h"

#include "engine/global.h"
#include "objects/carried/bomb.h"
#include "objects/carried/shell.h"
#include "objects/carried/throwblock.h"
#include "objects/objectcontainer.h"

namespace {
constexpr int16_t BOSS_BOMB_ANIMATION = 4;
}

bool IsRestingShell(IO_MovingObject &object)
{
    return object.movingObjectType == movingobject_shell && object.state == shell_resting;
}

int16_t KickerOf(IO_MovingObject &object)
{
    if (auto *shell = dynamic_cast<CO_Shell *>(&object))
        return shell->kickerID;
    if (auto *block = dynamic_cast<CO_ThrowBlock *>(&object))
        return block->kickerID;
    return -1;
}

void ShellAddMovingKill(IO_MovingObject &object, CPlayer &killer)
{
    if (auto *shell = dynamic_cast<CO_Shell *>(&object))
        shell->AddMovingKill(&killer);
}

void ShellCheckAndDie(IO_MovingObject &object)
{
    if (auto *shell = dynamic_cast<CO_Shell *>(&object))
        shell->CheckAndDie();
}

void ShellDie(IO_MovingObject &object)
{
    if (auto *shell = dynamic_cast<CO_Shell *>(&object))
        shell->Die();
    else
        object.dead = true;
}

void ThrowBlockDie(IO_MovingObject &object)
{
    if (auto *block = dynamic_cast<CO_ThrowBlock *>(&object))
        block->Die();
    else
        object.dead = true;
}

void LeaveRestingShell(int16_t kind, int16_t x, int16_t y)
{
    CO_Shell *shell = CO_Shell::OfKind(kind, x, y);
    shell->state = shell_resting;
    shell->exactY = y;
    shell->posY = y;
    objectsplayer.add(shell);
}

void LaunchBossBomb(int16_t x, int16_t y, float velX, float velY, int16_t fuseFrames)
{
    // No owner: colour row 0; the first player to take it becomes owner.
    objectsfront.add(new CO_Bomb(&spr_bomb, x, y, velX, velY, BOSS_BOMB_ANIMATION, -1, -1, -1, fuseFrames));
}
