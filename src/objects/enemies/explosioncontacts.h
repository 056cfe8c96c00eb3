#pragma once
// What an explosion does to the moving objects it touches: enemies, fish
// and missiles are destroyed (credited to its owner in Stomp mode), shells
// and throw blocks break, the boss takes a hit for the owner.

class OMO_Explosion;
class IO_MovingObject;

void ExplosionHitsObject(OMO_Explosion &blast, IO_MovingObject &object);
