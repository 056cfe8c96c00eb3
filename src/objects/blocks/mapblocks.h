#pragma once
// The blocks a map's block grid asks for when a match's objects are loaded.

#include <cstdint>

class IO_Block;

// The block of one block-grid kind at pixel (x, y); switchState is the
// map's switch state of the kind's colour. Null for kinds that make no
// block (mapblock_none and anything unknown).
IO_Block *CreateMapBlock(int16_t kind, int16_t x, int16_t y, int16_t switchState);
