#pragma once
// An image drawn on blitdest with the screen shake added, optionally wrapped
// around the arena's sides and cut at a hiding edge.

#include <cstdint>
#include <string>
#include <vector>

#include <SDL.h>

class gfxSprite
{
  public:
    gfxSprite();
    ~gfxSprite();
    gfxSprite(const gfxSprite &) = delete;
    gfxSprite &operator=(const gfxSprite &) = delete;

    bool init(const std::string &path);
    bool init(const std::string &path, uint8_t r, uint8_t g, uint8_t b);
    bool init(const std::string &path, uint8_t r, uint8_t g, uint8_t b, uint8_t alpha);

    void setalpha(uint8_t alpha);

    bool draw(int16_t x, int16_t y);
    bool draw(int16_t x, int16_t y, int16_t srcX, int16_t srcY, int16_t w, int16_t h,
              int16_t hideDirection = -1, int16_t hideValue = -1);
    bool drawStretch(int16_t x, int16_t y, int16_t w, int16_t h, int16_t srcX, int16_t srcY,
                     int16_t srcW, int16_t srcH);

    // Cuts destRect and srcRect at the hiding edge; true when nothing is left.
    bool AdjustHiddenRects(int16_t x, int16_t y, int16_t srcX, int16_t srcY, int16_t w, int16_t h,
                           int16_t hideDirection, int16_t hideValue);

    // This sprite's image becomes a w x h picture of parts[i] of the sheet's
    // image placed at places[i], in the sheet's format with its key and
    // alpha, transparent where no part lands: one draw of it shows what
    // drawing each part at its place shows. False (the image unchanged) when
    // a part lies outside the sheet or the picture.
    bool compose(gfxSprite &sheet, int w, int h, const SDL_Rect *parts, const SDL_Rect *places, int count);

    void freeSurface();
    // Takes ownership of s (freeing the old image) and records its size.
    void setSurface(SDL_Surface *s);
    SDL_Surface *getSurface() const { return surface; }
    // The image's size, 0 without an image.
    int getWidth() const { return surface ? surface->w : 0; }
    int getHeight() const { return surface ? surface->h : 0; }
    void SetWrap(bool w) { wrap = w; }
    bool GetWrap() const { return wrap; }
    // Changes whenever the sprite takes another image (a load, setSurface),
    // so what was drawn from the old one is not taken for the new one.
    uint32_t imageSerial() const { return serial; }

  private:
    // A part of an encoded sheet kept as a picture of its own.
    struct Cut {
        SDL_Rect rect;
        SDL_Surface *surface;
    };

    bool loadImage(const std::string &path);
    SDL_Surface *cutFor(const SDL_Rect &rect);
    void freeCuts();
    bool setColorKey(const std::string &path, uint8_t r, uint8_t g, uint8_t b);
    bool convertToDisplay(const std::string &path, bool keepAlpha);

  public:
    // A loaded keyed or translucent image is run-length encoded from its
    // first draw on: lock it (SDL_LockSurface) before reading its pixels.
    SDL_Surface *surface;
    SDL_Rect destRect;
    SDL_Rect srcRect;
    bool wrap;

  private:
    uint32_t serial;
    std::vector<Cut> cuts;
};
