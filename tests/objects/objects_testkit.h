#pragma once
// Shared set-up of the object tests: sheets of a chosen size made in memory,
// empty containers and map, default options with sound off, a fixed seed.

#include <cstdlib>
#include <cstring>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/eyecandy.h"
#include "engine/gamerandom.h"
#include "engine/global.h"
#include "engine/gfx_sprite.h"
#include "map/map.h"
#include "objects/objectcontainer.h"

namespace objtest {

// Gives the sprite a blank sheet of w x h so constructors size their frames.
inline void MakeSheet(gfxSprite &sprite, int w, int h)
{
    sprite.setSurface(SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, 0xF800, 0x07E0, 0x001F, 0));
}

inline void ClearContainers()
{
    objectblocks.clean();
    objectcollisionitems.clean();
    objectsfront.clean();
    objectsplayer.clean();
    eyecandyfront.clean();
    eyecandyback.clean();
}

inline void ClearMap()
{
    for (int x = 0; x < MAPWIDTH; x++) {
        for (int y = 0; y < MAPHEIGHT; y++) {
            g_map.tileTypeGrid[x][y] = 0;
            g_map.blockGrid[x][y] = nullptr;
        }
    }
    g_map.platformCount = 0;
}

// A moving object posing as a shell, thrown block, egg or shot.
class FakeMover : public IO_MovingObject
{
  public:
    FakeMover(MovingObjectType kind, int16_t state)
        : IO_MovingObject(nullptr, 0, 0, 1, 32000, 16, 16, 0, 0, 0, 0, 16, 16)
    {
        movingObjectType = kind;
        this->state = state;
    }
    void draw() override {}
};

class ObjectsTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ClearContainers();
        ClearMap();
        game_values.soundOn = false;
        game_values.musicOn = false;
        std::memcpy(game_values.powerupWeights, g_iDefaultPowerupWeights,
                    sizeof(game_values.powerupWeights));
        game_values.itemSpawnTime = 1860;
        for (int p = 0; p < NUM_PLAYER_SLOTS; p++) {
            projectiles[p] = 0;
            game_values.storedPowerup[p] = -1;
            game_values.bonusPowerup[p] = -1;
        }
        SeedGameRandom(1234);
    }
    void TearDown() override { ClearContainers(); ClearMap(); }
};

}  // namespace objtest
