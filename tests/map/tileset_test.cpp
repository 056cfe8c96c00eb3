// The tile set: collision types from the tile-set file, pictures at three
// scales.

#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/gamestate.h"
#include "map/map.h"
#include "map_file_builder.h"
#include "support/png_files.h"
#include "support/process_runner.h"

namespace {

class TileSetTest : public ::testing::Test
{
  protected:
    // A single video mode serves the whole suite: 320 x 240 at 16 bits. The palette test reads the
    // screen's format back as 16-bit pixels.
    static void SetUpTestSuite()
    {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        ASSERT_NE(SDL_SetVideoMode(320, 240, 16, SDL_SWSURFACE), nullptr) << SDL_GetError();
    }
    static void TearDownTestSuite() { SDL_Quit(); }

    // Writes one magenta-filled bitmap per scale, sized for 32 x 32 tiles of 32 >> i pixels each.
    // For i = 0, 1 and 2 that gives sheets of 1024, 512 and 256 pixels square.
    void SetUp() override
    {
        dir = testsupport::MakeTempDir();
        for (int i = 0; i < NUM_TILESET_SCALES; i++) {
            int size = 32 >> i;
            images[i] = dir + "/tileset" + std::to_string(size) + ".bmp";
            SDL_Surface *s = SDL_CreateRGBSurface(SDL_SWSURFACE, 32 * size, 32 * size, 24, 0xFF0000, 0xFF00, 0xFF, 0);
            SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 255, 0, 255));
            SDL_SaveBMP(s, images[i].c_str());
            SDL_FreeSurface(s);
        }
        // Every test starts from a new CMap.
        map.reset(new CMap);
    }
    void TearDown() override { testsupport::RemoveTree(dir); }

    // Writes count 32-bit integers as the type file. Index 0 holds first, index TILESETSIZE - 1
    // holds last, and every other index i holds i % 7. A count below TILESETSIZE leaves the file
    // short, and last is then never written.
    std::string writeTypes(int32_t first, int32_t last, size_t count = TILESETSIZE)
    {
        maptest::Bytes b;
        for (size_t i = 0; i < count; i++)
            b.i(i == 0 ? first : (i == TILESETSIZE - 1 ? last : int32_t(i % 7)));
        std::string path = dir + "/tileset.tls";
        EXPECT_TRUE(testsupport::WriteFile(path, b.data));
        return path;
    }

    std::string dir;
    std::string images[NUM_TILESET_SCALES];
    std::unique_ptr<CMap> map;
};

TEST_F(TileSetTest, LoadsTypesAndImagesAndReloadsThem)
{
    std::string tls = writeTypes(tile_solid, tile_ice);
    map->loadTileSet(tls, images);
    EXPECT_EQ(map->tilesetTypes[0], tile_solid);
    // Index 8 holds 8 % 7 = 1.
    EXPECT_EQ(map->tilesetTypes[8], 8 % 7);
    EXPECT_EQ(map->tilesetTypes[959], tile_ice);
    // This index is one past the last entry in the file, so it keeps tile_passable.
    EXPECT_EQ(map->tilesetTypes[960], tile_passable);
    for (int i = 0; i < NUM_TILESET_SCALES; i++) {
        ASSERT_NE(map->tilesetSurfaces[i], nullptr) << i;
        EXPECT_EQ(map->tilesetSurfaces[i]->w, 32 * (32 >> i));
        // Each scale has to carry a colour key after loading.
        EXPECT_TRUE(map->tilesetSurfaces[i]->flags & SDL_SRCCOLORKEY);
    }

    // Another graphics pack: the images are replaced, the types read anew.
    tls = writeTypes(tile_hazard, tile_one_way);
    // Loading a second time must replace the types and leave a surface at every scale.
    map->loadTileSet(tls, images);
    EXPECT_EQ(map->tilesetTypes[0], tile_hazard);
    EXPECT_EQ(map->tilesetTypes[959], tile_one_way);
    for (SDL_Surface *s : map->tilesetSurfaces)
        EXPECT_NE(s, nullptr);

    // And back through the writer.
    std::string copy = dir + "/copy.tls";
    // Saving must give a file byte-for-byte equal to the one just loaded.
    ASSERT_TRUE(map->saveTileSet(copy));
    EXPECT_EQ(testsupport::ReadFile(copy), testsupport::ReadFile(tls));
}

TEST_F(TileSetTest, MissingOrShortFileLeavesEveryTypePassableAndNoImages)
{
    // Two failing inputs: a file that does not exist, and a file holding only 100 entries. Type 5
    // is made solid before each load, so a reset to passable can be seen.
    for (const std::string &tls : {dir + "/missing.tls", writeTypes(tile_solid, tile_solid, 100)}) {
        map->tilesetTypes[5] = tile_solid;
        testing::internal::CaptureStdout();
        map->loadTileSet(tls, images);
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find(" ERROR: "), std::string::npos) << out;
        // The loop runs up to and including TILESETSIZE, the entry just past the file's range.
        for (int i = 0; i <= TILESETSIZE; i++)
            ASSERT_EQ(map->tilesetTypes[i], tile_passable) << i;
        for (SDL_Surface *s : map->tilesetSurfaces)
            EXPECT_EQ(s, nullptr);
    }
}

TEST_F(TileSetTest, AMissingImageStopsTheLoaderThere)
{
    // Only the middle scale names a picture that does not exist.
    std::string broken[NUM_TILESET_SCALES] = {images[0], dir + "/nothing.png", images[2]};
    testing::internal::CaptureStdout();
    map->loadTileSet(writeTypes(tile_solid, tile_solid), broken);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find(" ERROR: Couldn't load " + dir + "/nothing.png"), std::string::npos) << out;
    // Scale 0 loaded before the failure, so it is kept; the failed scale and the one after it stay
    // null.
    EXPECT_NE(map->tilesetSurfaces[0], nullptr);
    EXPECT_EQ(map->tilesetSurfaces[1], nullptr);
    EXPECT_EQ(map->tilesetSurfaces[2], nullptr);
    // The types read from the file are kept even though an image failed.
    EXPECT_EQ(map->tilesetTypes[0], tile_solid);
}

// Tile pictures saved with a palette: magenta is the key only where the
// palette holds magenta itself, never the entry nearest to it.
TEST_F(TileSetTest, OnlyExactMagentaIsTransparent)
{
    using testsupport::PngColour;
    const PngColour magenta = {255, 0, 255}, purple = {123, 0, 123};
    const struct {
        const char *name;
        std::vector<PngColour> palette; // the last entry fills the left half
    } rows[] = {
        {"without magenta", {{200, 40, 40}, {230, 230, 230}, purple}},
        {"with magenta", {{200, 40, 40}, purple, magenta}},
    };
    constexpr int SIDE = 16;
    // The colour that fills the target before each blit; it shows through only where a pixel is
    // keyed.
    const Uint8 fill[3] = {16, 200, 8};

    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        testsupport::PngPicture picture;
        picture.kind = testsupport::PngPicture::Palette;
        picture.width = picture.height = SIDE;
        picture.palette = row.palette;
        for (int y = 0; y < SIDE; y++)
            for (int x = 0; x < SIDE; x++)
                picture.pixels.push_back(uint8_t(x < SIDE / 2 ? row.palette.size() - 1 : (x + y) % 2));
        std::string pictures[NUM_TILESET_SCALES];
        for (int i = 0; i < NUM_TILESET_SCALES; i++) {
            pictures[i] = dir + "/tiles" + std::to_string(i) + ".png";
            ASSERT_TRUE(testsupport::WritePngFile(pictures[i], picture));
        }
        testing::internal::CaptureStdout();
        map->loadTileSet(writeTypes(tile_solid, tile_solid), pictures);
        testing::internal::GetCapturedStdout();

        // The target has the screen's 16-bit display format. Expected colours are mapped into that
        // same format, so the comparison can be exact.
        SDL_Surface *target = SDL_DisplayFormat(SDL_GetVideoSurface());
        ASSERT_NE(target, nullptr);
        for (SDL_Surface *tiles : map->tilesetSurfaces) {
            ASSERT_NE(tiles, nullptr);
            const Uint32 filled = SDL_MapRGB(target->format, fill[0], fill[1], fill[2]);
            SDL_FillRect(target, nullptr, filled);
            SDL_BlitSurface(tiles, nullptr, target, nullptr);
            int wrong = 0;
            for (int y = 0; y < SIDE; y++)
                for (int x = 0; x < SIDE; x++) {
                    // The pitch is in bytes, so it is halved to index 16-bit pixels.
                    const Uint16 pixel = static_cast<const Uint16 *>(target->pixels)[y * target->pitch / 2 + x];
                    const PngColour &c = picture.palette[picture.pixels[y * SIDE + x]];
                    const bool isMagenta = c.r == magenta.r && c.g == magenta.g && c.b == magenta.b;
                    // A magenta source pixel must show the fill colour. Any other pixel must show
                    // its own palette colour, including the purple in the row without magenta.
                    wrong += pixel != (isMagenta ? filled : SDL_MapRGB(target->format, c.r, c.g, c.b));
                }
            EXPECT_EQ(wrong, 0) << "of " << SIDE * SIDE << " pixels are wrong";
        }
        SDL_FreeSurface(target);
    }
}

TEST(MapModel, MapFilesCarryTheGameVersion)
{
    // Each of the four version numbers of the map file must equal the game's.
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(MAP_FILE_VERSION[i], g_iVersion[i]);
}

TEST(MapModel, FreshMapAndClearMap)
{
    std::unique_ptr<CMap> m(new CMap);
    EXPECT_EQ(m->platforms, nullptr);
    EXPECT_EQ(m->platformCount, 0);
    for (int16_t s : m->switchStates)
        EXPECT_EQ(s, 0);
    // In a sheet 32 tiles wide, tile 33 is at column 1, row 1. That puts it at 32 pixels at scale
    // 32, 16 at scale 16 and 8 at scale 8.
    EXPECT_EQ(m->tileSrcX32[33], 32);
    EXPECT_EQ(m->tileSrcY32[33], 32);
    EXPECT_EQ(m->tileSrcX16[33], 16);
    EXPECT_EQ(m->tileSrcY16[33], 16);
    EXPECT_EQ(m->tileSrcX8[33], 8);
    EXPECT_EQ(m->tileSrcY8[33], 8);
    // Tile 959 = 29 * 32 + 31 is at column 31, row 29, which is 992, 928 at scale 32.
    EXPECT_EQ(m->tileSrcX32[959], 992);
    EXPECT_EQ(m->tileSrcY32[959], 928);

    m->layerTiles[1][2][3] = 7;
    m->tileTypeGrid[1][2] = tile_solid;
    m->blockKindGrid[1][2] = mapblock_flip;
    m->noSpawnGrid[1][1][2] = true;
    m->warpGrid[1][2] = {warp_up, 4, 6};
    m->spawnAreaCount[0] = 3;
    m->warpExitCount = 2;
    m->drawAreaCount = 1;
    // clearMap resets every cell grid it touches but keeps the counts. A warp cell keeps its
    // exitId while its direction and connection are reset.
    m->clearMap();
    EXPECT_EQ(m->layerTiles[1][2][3], TILESET_EMPTY);
    EXPECT_EQ(m->tileTypeGrid[1][2], tile_passable);
    EXPECT_EQ(m->blockKindGrid[1][2], mapblock_none);
    EXPECT_FALSE(m->noSpawnGrid[1][1][2]);
    EXPECT_EQ(m->warpGrid[1][2].direction, warp_none);
    EXPECT_EQ(m->warpGrid[1][2].connection, -1);
    EXPECT_EQ(m->warpGrid[1][2].exitId, 6);
    EXPECT_EQ(m->spawnAreaCount[0], 3);
    EXPECT_EQ(m->warpExitCount, 2);
    EXPECT_EQ(m->drawAreaCount, 1);
}

TEST(MapModel, EditingAids)
{
    std::unique_ptr<CMap> m(new CMap);
    // optimize: a solid tile in layer 2 sinks into the empty layers below.
    m->tilesetTypes[40] = tile_solid;
    // A one-way tile in layer 2 must stay where it is; only the solid tile sinks.
    m->tilesetTypes[41] = tile_one_way;
    m->layerTiles[0][0][2] = 40;
    m->layerTiles[1][0][2] = 41;
    m->optimize();
    EXPECT_EQ(m->layerTiles[0][0][0], 40);
    EXPECT_EQ(m->layerTiles[0][0][2], TILESET_EMPTY);
    EXPECT_EQ(m->layerTiles[1][0][2], 41);

    // convertMap only touches maps with no empty cell or no "no block".
    m->convertMap();
    // The first call leaves the map alone because it still has empty cells.
    EXPECT_EQ(m->layerTiles[0][0][0], 40);
    // With tile 16 in every cell of every layer no cell is empty, so the second call rewrites
    // cells.
    for (int c = 0; c < MAPWIDTH; c++)
        for (int r = 0; r < MAPHEIGHT; r++)
            for (int l = 0; l < MAPLAYERS; l++)
                m->layerTiles[c][r][l] = 16;
    m->convertMap();
    EXPECT_EQ(m->layerTiles[5][5][2], 575);
}

} // namespace
