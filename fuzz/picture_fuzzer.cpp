// libFuzzer target: any bytes as a pack picture, through the one picture
// reader and the three sprite loaders that packs feed it (plain, keyed,
// translucent at the two kinds of alpha). A picture is either refused by
// every loader or loaded by each, within the size limits, and drawable.

#include <cstdint>
#include <string>

#include "content/loaders.h"
#include "content/skinlist.h"
#include "engine/gfx_imagefile.h"
#include "engine/picture_limits.h"
#include "image_fixture.h"

// The skin loaders beside the sprite loaders read the skin catalogue, which
// the fuzzer never fills.
SkinList skinlist(fuzz::ScratchDir());

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::StartDisplay();
    return 0;
}

namespace {

void CheckSprite(gfxSprite &sprite, bool loaded, bool readable)
{
    fuzz::Check(loaded == readable, "every loader agrees with the reader");
    if (!loaded)
        return;
    const SDL_Surface *s = sprite.getSurface();
    fuzz::Check(s && PictureSizeAllowed(uint64_t(s->w), uint64_t(s->h)), "a loaded sprite has a size in range");
    sprite.draw(0, 0);
    sprite.draw(620, 460, 1, 1, 24, 24, 3, 630);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static gfxSprite sprite;
    const std::string path = fuzz::InputFile("picture.png", data, size);

    SDL_Surface *picture = LoadImageFile(path);
    const bool readable = picture != nullptr;
    if (picture) {
        fuzz::Check(picture->w > 0 && picture->h > 0, "a read picture has pixels");
        fuzz::Check(picture->format->BitsPerPixel > 8 || picture->format->palette,
                    "8 bits or fewer come with a palette");
        SDL_FreeSurface(picture);
    }
    CheckSprite(sprite, __load_gfx(sprite, path), readable);
    CheckSprite(sprite, __load_gfxck(sprite, path), readable);
    CheckSprite(sprite, __load_gfxa(sprite, path, 128), readable);
    CheckSprite(sprite, __load_gfxa(sprite, path, 64), readable);
    return 0;
}
