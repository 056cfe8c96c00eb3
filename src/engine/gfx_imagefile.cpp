/*
 * Reads a picture file into an SDL surface. The file's bytes are read with a size cap, its first
 * bytes choose between the PNG and BMP readers, and the decoded picture is checked before it is
 * returned. Every refusal goes through Refuse, so a caller only ever sees null, with the reason in
 * SDL_GetError.
 */
#include "engine/gfx_imagefile.h"

#include <cstdint>
#include <vector>

#include "engine/filebytes.h"
#include "engine/formatted_text.h"
#include "engine/picture_bmp.h"
#include "engine/picture_limits.h"
#include "engine/picture_png.h"

namespace {

// The reason goes through "%s" so that a '%' in a path or message is not taken as a format
// directive.
SDL_Surface *Refuse(const std::string &reason)
{
    SDL_SetError("%s", reason.c_str());
    return nullptr;
}

// What a decoder may still hand back that the loaders cannot use.
std::string CheckDecoded(const SDL_Surface *picture)
{
    if (picture->w <= 0 || picture->h <= 0)
        return PICTURE_WITHOUT_PIXELS;
    // SDL's conversion to the screen's format crashes on a picture of
    // palette indices without its palette.
    if (picture->format->BitsPerPixel <= PALETTE_MAX_BITS && !picture->format->palette)
        return FormattedText("%d-bit picture without a palette", int(picture->format->BitsPerPixel));
    return std::string();
}

} // namespace

SDL_Surface *LoadImageFile(const std::string &path)
{
    std::vector<uint8_t> bytes;
    std::string reason;
    // A file refused here (not regular, or over MAX_PICTURE_FILE_BYTES) never reaches a decoder;
    // reason comes back filled in.
    if (!ReadRegularFile(path, MAX_PICTURE_FILE_BYTES, bytes, reason))
        return Refuse(reason);

    SDL_Surface *picture = nullptr;
    if (LooksLikePng(bytes.data(), bytes.size()))
        picture = ReadPngPicture(bytes.data(), bytes.size(), reason);
    else if (LooksLikeBmp(bytes.data(), bytes.size()))
        picture = ReadBmpPicture(bytes.data(), bytes.size(), reason);
    else
        reason = "not a PNG or BMP picture";
    if (!picture)
        return Refuse(reason);

    // The decoded surface is freed before refusing, so a rejected picture does not stay allocated.
    reason = CheckDecoded(picture);
    if (!reason.empty()) {
        SDL_FreeSurface(picture);
        return Refuse(reason);
    }
    return picture;
}
