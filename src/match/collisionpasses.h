#pragma once
// The frame's contact passes: player with player, players with objects, and
// moving objects with other objects. Detection is one rectangle-overlap rule
// that knows the arena wraps every 640 pixels; what a contact does is up to
// the two parties (collisionhandler_p2p and the objects' collide).

#include <cstdint>

class CPlayer;
class CObject;
class IO_MovingObject;

// Overlap of two spans [ax, ax + aw] and [bx, bx + bw] across the wrap.
bool OverlapX(int ax, int aw, int bx, int bw);

bool coldec_player2player(CPlayer &a, CPlayer &b);
bool coldec_player2obj(CPlayer &p, CObject &o);
bool coldec_obj2obj(CObject &a, CObject &b);
// True when the contact killed the player.
bool collisionhandler_p2o(CPlayer &p, CObject &o);
void collisionhandler_o2o(IO_MovingObject &a, CObject &b);

// Pass 1.
void PlayerToPlayerPass();
// Pass 2. False when a player started the position swap: the frame's update
// then goes on with the swap step instead.
bool PlayerToObjectPasses();
// Pass 3.
void ObjectToObjectPasses();
