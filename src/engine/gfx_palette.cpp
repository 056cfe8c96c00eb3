// The team colour palette: key colours in the top row of the palette image,
// and below them, per team scheme, nine rows of replacement colours.

#include <cstdio>
#include <cstring>
#include <limits>

#include "engine/gfx.h"
#include "engine/gfx_bmporder.h"

// numcolors is set only once every table is filled; between a free and a successful load it is 0
// and every table is null.
int16_t numcolors = 0;
uint8_t *colorcodes[COLOR_BYTES];
uint8_t *colorschemes[NUM_COLOR_SCHEMES][NUM_COLOR_ROWS][COLOR_BYTES];

namespace {

constexpr int PALETTE_BYTES_PER_PIXEL = 3;

// Nulling after delete[] lets gfx_freepalette run any number of times; delete[] on a null pointer
// does nothing.
void FreeTable(uint8_t *&table)
{
    delete[] table;
    table = nullptr;
}

// Allocates 3 + 4 × 9 × 3 = 111 tables of n bytes each, one byte per key colour, which is one
// column of the image.
void AllocateTables(int n)
{
    for (int b = 0; b < COLOR_BYTES; b++)
        colorcodes[b] = new uint8_t[n];
    for (int t = 0; t < NUM_COLOR_SCHEMES; t++)
        for (int r = 0; r < NUM_COLOR_ROWS; r++)
            for (int b = 0; b < COLOR_BYTES; b++)
                colorschemes[t][r][b] = new uint8_t[n];
}

bool IsUsablePalette(const SDL_Surface *image)
{
    // The width must fit int16_t because it becomes numcolors; a 40000-wide image is refused. The
    // height needs 1 + 4 × 9 = 37 rows.
    return image->format->BytesPerPixel == PALETTE_BYTES_PER_PIXEL && image->h >= PALETTE_MIN_ROWS &&
           image->w > 0 && image->w <= std::numeric_limits<int16_t>::max();
}

} // namespace

void gfx_freepalette()
{
    for (int b = 0; b < COLOR_BYTES; b++)
        FreeTable(colorcodes[b]);
    for (int t = 0; t < NUM_COLOR_SCHEMES; t++)
        for (int r = 0; r < NUM_COLOR_ROWS; r++)
            for (int b = 0; b < COLOR_BYTES; b++)
                FreeTable(colorschemes[t][r][b]);
    // Empty tables: skins built from here on keep their sheet's colours.
    numcolors = 0;
}

bool gfx_loadpalettefile(const std::string &path)
{
    // Freeing first is what leaves numcolors 0 and every table null when any later step fails.
    gfx_freepalette();

    SDL_Surface *image = LoadImageFileInBmpByteOrder(path);
    if (!image) {
        printf("Couldn't load color palette: %s: %s\n", path.c_str(), SDL_GetError());
        return false;
    }
    if (!IsUsablePalette(image)) {
        // Reading a smaller or differently packed image would run past its end.
        SDL_SetError("%s is not a 24-bit image with at least %d rows", path.c_str(), PALETTE_MIN_ROWS);
        printf("Couldn't load color palette: %s\n", SDL_GetError());
        SDL_FreeSurface(image);
        return false;
    }

    const int n = image->w;
    AllocateTables(n);

    const bool mustLock = SDL_MUSTLOCK(image);
    if (mustLock)
        SDL_LockSurface(image);

    const Uint8 *pixels = static_cast<const Uint8 *>(image->pixels);
    for (int c = 0; c < n; c++) {
        // Key colours are row 0, so no pitch is needed. Bytes are copied as stored, in 24-bit BMP
        // order, so byte 0 is blue.
        const Uint8 *key = pixels + c * PALETTE_BYTES_PER_PIXEL;
        for (int b = 0; b < COLOR_BYTES; b++)
            colorcodes[b][c] = key[b];
    }
    for (int t = 0; t < NUM_COLOR_SCHEMES; t++) {
        for (int r = 0; r < NUM_COLOR_ROWS; r++) {
            // Row 0 holds the keys, then nine rows per scheme: scheme 2, colour row 4 reads image
            // row 1 + 18 + 4 = 23.
            const Uint8 *row = pixels + (1 + NUM_COLOR_ROWS * t + r) * image->pitch;
            for (int c = 0; c < n; c++)
                for (int b = 0; b < COLOR_BYTES; b++)
                    colorschemes[t][r][b][c] = row[c * PALETTE_BYTES_PER_PIXEL + b];
        }
    }

    if (mustLock)
        SDL_UnlockSurface(image);
    SDL_FreeSurface(image);

    numcolors = static_cast<int16_t>(n);
    return true;
}
