#pragma once
// Whether the map has shut a player in: the open cells he can reach from
// where he stands (through gaps, one-way floors and open blocks) are closed
// all round by solid tiles and solid blocks, with no opening to the air above
// the arena, no drop through the bottom and no warp. No rule of the bots gets
// a player out of there, alone or with an opponent shut in beside him: a
// person would have to wait for a switch to open the blocks too.

class CPlayer;

bool ShutIn(const CPlayer &p);
