// libFuzzer target: any bytes as the team colour palette image. An accepted
// palette has one key colour per column and recolours a skin; a refused
// one leaves no palette.

#include <cstdint>
#include <string>

#include "image_fixture.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::StartDisplay();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string skin = fuzz::SaveStepImage("skin.bmp", SKIN_SHEET_WIDTH, SKIN_FRAME_SIZE);
    const std::string path = fuzz::InputFile("palette.png", data, size);
    if (!gfx_loadpalettefile(path)) {
        fuzz::Check(numcolors == 0, "a refused palette leaves none");
        return 0;
    }
    fuzz::Check(numcolors > 0, "key colours");
    for (int b = 0; b < COLOR_BYTES; b++)
        fuzz::Check(colorcodes[b] != nullptr, "key colour table");
    fuzz::Check(fuzz::BuildSkin(skin), "a skin takes the palette");
    return 0;
}
