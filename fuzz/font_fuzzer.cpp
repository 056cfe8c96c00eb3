// libFuzzer target: any bytes as a font image of a graphics pack, loaded by
// the game's font loader and, when accepted, measured and drawn.

#include <cstdint>
#include <string>

#include "engine/gfx_font.h"
#include "image_fixture.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::StartDisplay();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static gfxFont font;
    const std::string path = fuzz::InputFile("font.png", data, size);
    if (!font.init(path)) {
        fuzz::Check(font.getFont() == nullptr, "a refused font has no record");
        return 0;
    }
    const char *const texts[] = {"Brawlbit 1.7!", "~{|}", "\x7f\x80\xff", " "};
    for (const char *text : texts) {
        SFont_TextWidth(font.getFont(), text);
        font.draw(0, 0, text);
        font.drawCentered(320, 200, text);
        font.drawRightJustified(639, 470, "%s", text);
        font.drawChopRight(-20, -5, 50, text);
    }
    return 0;
}
