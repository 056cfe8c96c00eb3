// libFuzzer target: any bytes as a player skin sheet, built into every
// frame for each team colour by the game's skin loader.

#include <cstdint>
#include <string>

#include "image_fixture.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::StartDisplay();
    fuzz::Check(gfx_loadpalettefile(fuzz::SaveStepImage("palette.bmp", 24, PALETTE_MIN_ROWS)), "palette");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string path = fuzz::InputFile("skin.png", data, size);
    fuzz::BuildSkin(path);
    return 0;
}
