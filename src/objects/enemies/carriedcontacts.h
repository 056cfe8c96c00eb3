#pragma once
// What the enemies and hazards need of the carried shells and throw blocks:
// their state, who last kicked them, and how they break. Each function
// checks the object's class, so an object that only carries the kind code
// is never cast to a class it is not.

#include <cstdint>

class CPlayer;
class IO_MovingObject;

// A shell lying still: it touches enemies without effect.
bool IsRestingShell(IO_MovingObject &object);
// globalID of the player who last kicked, threw or held it; -1 none.
int16_t KickerOf(IO_MovingObject &object);
// A sliding shell's kill of an enemy, counted for its kicker.
void ShellAddMovingKill(IO_MovingObject &shell, CPlayer &killer);
// The shell's break rule after it killed an enemy.
void ShellCheckAndDie(IO_MovingObject &shell);
// Breaks a shell or a throw block.
void ShellDie(IO_MovingObject &shell);
void ThrowBlockDie(IO_MovingObject &block);

// A stomped turtle's shell, lying at (x, y) in objectsplayer; nothing when
// the container is full.
void LeaveRestingShell(int16_t kind, int16_t x, int16_t y);
// A bomb thrown by the bomb boss (no owner) into objectsfront.
void LaunchBossBomb(int16_t x, int16_t y, float velX, float velY, int16_t fuseFrames);
