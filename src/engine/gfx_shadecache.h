#pragma once
// A translucent picture drawn at one place frame after frame, over a picture
// that mostly stays the same: the shade behind a score box or a clock.
// Blending it through SDL, pixel by pixel, is one of the dearest draws of a
// frame. The cache makes it cheap and leaves the picture as SDL's blend
// makes it, pixel for pixel:
// - row by row it keeps what lay under the shade and what the blend made of
//   it; a row found unchanged the next frame gets the kept result copied in;
// - a shade of one colour and opacity (around its transparent corners) turns
//   each pixel under it into a result that depends on that pixel alone: the
//   cache has SDL blend the shade once over every 16-bit pixel value and then
//   looks the changed pixels of changed rows up in that table (four pixels
//   found unchanged get their kept result);
// - any other shade has its changed rows blended by SDL.

#include <cstdint>
#include <vector>

#include <SDL.h>

class gfxSprite;

class gfxShadeCache
{
  public:
    // Draws shade at (x, y) as gfxSprite::draw(x, y) does.
    bool draw(gfxSprite &shade, int16_t x, int16_t y);
    // Drops what is kept; the next draw starts afresh.
    void forget();

  private:
    // What the kept rows were made from; any change means a fresh start.
    struct Key {
        const SDL_Surface *image = nullptr;
        uint32_t serial = 0;
        Uint32 flags = 0;
        Uint32 colorkey = 0;
        Uint8 alpha = 0;
        Uint8 bytesPerPixel = 0;
        Uint32 rmask = 0, gmask = 0, bmask = 0, amask = 0;
        int x = 0, y = 0, w = 0, h = 0;
        bool operator==(const Key &o) const;
    };
    void start(const Key &now, SDL_Surface *image, const SDL_Surface *target);
    void analyse(SDL_Surface *image, const SDL_Surface *target);
    bool blendRows(SDL_Surface *image, SDL_Surface *target, int first, int end);
    void lookUpRow(uint8_t *row, int r);

    Key key;
    size_t rowBytes = 0;
    std::vector<uint8_t> under;   // the rows under the shade, before it
    std::vector<uint8_t> blended; // the same rows with the shade on them
    std::vector<uint8_t> known;   // per row: under and blended hold it
    // What the shade's picture alone decides, kept while only its place
    // changes (a shake, the results slide).
    Key analysed;
    const std::vector<uint16_t> *table = nullptr; // result by pixel under, one-colour shades
    std::vector<uint8_t> covered; // per pixel of a one-colour shade: it blends there
    struct Span {
        int left, right;              // right is one past the last pixel
    };
    std::vector<Span> spans;          // the runs of covered pixels, row by row
    std::vector<int> rowSpans;        // row r's runs: spans[rowSpans[r] .. rowSpans[r + 1])
};
