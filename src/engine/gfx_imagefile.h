#pragma once
// The one way the game reads a picture file: sprites, tile sets, map
// backgrounds and thumbnails, fonts, skins and the team palette all come
// through here.
//
// Pack pictures are files players make and share, and the image library's
// decoders were never meant for damaged ones: a cut PNG made it loop for
// ever, other formats under a .png name hung or crashed it. So only PNG and
// BMP are read (every picture the game uses is one of them), only from a
// regular file, and only once the file's structure has been checked against
// its size. The decoder is then handed the file's bytes and nothing past
// them: all it needs lies in the checked part, but it may read a little
// more. Every BMP of 8 bits or fewer gets a 256-colour palette: the entries
// past the colours the file names (two in a 1-bit picture, sixteen in a
// 4-bit one, fewer where the header counts fewer) come from the bytes that
// follow them, and are black past the file's end; see picture_bmp.cpp.

#include <string>

#include <SDL.h>

// The picture at path, or null with the reason in SDL_GetError ("truncated
// PNG", "not a PNG or BMP picture", "not a regular file"...). A picture is
// also refused when it has no pixels, or 8 bits or fewer without a palette.
//
// A grey PNG comes back as an 8-bit grey palette picture without a key,
// whatever transparency its file names (no loader keeps a file's own
// transparency).
SDL_Surface *LoadImageFile(const std::string &path);
