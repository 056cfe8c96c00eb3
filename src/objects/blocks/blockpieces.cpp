// The pieces of a shattered block, and the grid cell a vanishing block frees.

#include "engine/eyecandy.h"
#include "engine/eyecandy_effects.h"
#include "engine/global.h"
#include "map/map.h"
#include "objects/blocks/mapblocks.h"

namespace {
// The four pieces start in a 2 by 2 layout, 16 pixels apart.
constexpr int16_t PIECE_OFFSET = 16;
constexpr int16_t PIECE_FRAMES = 4;
constexpr int16_t PIECE_FRAME_DELAY = 2;
constexpr float PIECE_SIDE_SPEED = 2.2f;
constexpr float PIECE_HIGH_SPEED = -10.0f;
constexpr float PIECE_LOW_SPEED = -5.5f;
}  // namespace

void AddBlockPieces(gfxSprite *pieces, int16_t x, int16_t y)
{
    struct Piece {
        int16_t dx, dy;
        float velX, velY;
    };
    // The upper pieces fly higher (-10) than the lower ones (-5.5), and the left pieces move left
    // while the right pieces move right.
    static const Piece PIECES[] = {
        {0, 0, -PIECE_SIDE_SPEED, PIECE_HIGH_SPEED},
        {PIECE_OFFSET, 0, PIECE_SIDE_SPEED, PIECE_HIGH_SPEED},
        {0, PIECE_OFFSET, -PIECE_SIDE_SPEED, PIECE_LOW_SPEED},
        {PIECE_OFFSET, PIECE_OFFSET, PIECE_SIDE_SPEED, PIECE_LOW_SPEED},
    };
    for (const Piece &p : PIECES)
        eyecandyfront.add(new EC_FallingObject(pieces, x + p.dx, y + p.dy, p.velX, p.velY,
                                               PIECE_FRAMES, PIECE_FRAME_DELAY, 0, 0, 0, 0));
}

void RemoveBlockFromMap(IO_Block *block)
{
    block->dead = true;
    // This is a reference into the grid, so setting it to null clears the grid cell itself.
    IO_Block *&cell = g_map.blockGrid[block->tileColumn][block->tileRow];
    // The cell is cleared only if it still holds this block, so a block that has since taken the
    // cell is kept. The block is marked dead either way.
    if (cell == block)
        cell = nullptr;
}
