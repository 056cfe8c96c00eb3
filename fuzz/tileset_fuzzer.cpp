// libFuzzer target: any bytes as the tile-set types file ("tileset.tls").
// A complete file sets every tile's type as stored; a short one changes
// nothing; the type past the last tile stays passable.

#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "map/map.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string noImages[NUM_TILESET_SCALES] = {"/nonexistent/a.png", "/nonexistent/b.png",
                                                             "/nonexistent/c.png"};
    const std::string path = fuzz::InputFile("tileset.tls", data, size);
    g_map.clearTileSet();
    g_map.loadTileSet(path, noImages);

    const bool complete = size >= TILESETSIZE * sizeof(int32_t);
    for (int i = 0; i < TILESETSIZE; i++) {
        const uint8_t *p = data + i * sizeof(int32_t);
        const int32_t stored =
            complete ? int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24)
                     : tile_passable;
        fuzz::Check(g_map.tilesetTypes[i] == stored, "tile type as stored");
    }
    fuzz::Check(g_map.tilesetTypes[TILESETSIZE] == tile_passable, "the empty tile is passable");
    for (SDL_Surface *s : g_map.tilesetSurfaces)
        fuzz::Check(s == nullptr, "no image without its file");
    return 0;
}
