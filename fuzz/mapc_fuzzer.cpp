// libFuzzer target: any bytes as map compiler source text. The compiler
// either refuses the text with a message or writes a map that the game's
// reader loads back whole.

#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "map/map.h"
#include "map/movingplatform.h"
#include "mapcompiler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string out = fuzz::ScratchDir() + "/compiled.map";
    remove(out.c_str());
    const std::string text(reinterpret_cast<const char *>(data), size);
    std::string error;
    if (!CompileMapText(text, out, error)) {
        fuzz::Check(!error.empty(), "a refusal says why");
        return 0;
    }
    fuzz::Check(g_map.loadMap(out, read_full), "a compiled map loads");
    fuzz::Check(g_map.platformCount >= 0 && g_map.platformCount <= MAX_PLATFORMS, "platform count");
    fuzz::Check(g_map.spawnAreaCount[spawnarea_player] > 0, "somewhere for players to appear");
    g_map.clearPlatforms();
    return 0;
}
