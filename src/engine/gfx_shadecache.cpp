#include "engine/gfx_shadecache.h"

#include <cstdio>
#include <cstring>
#include <list>

#include "engine/gfx.h"

namespace {

constexpr int TABLE_SIDE = 256; // 256 x 256 pixels: every 16-bit value once
constexpr size_t TABLE_SIZE = static_cast<size_t>(TABLE_SIDE) * TABLE_SIDE;

// The cache reads and writes the target's pixels itself: only a target it
// may touch without a lock, a shade that is drawn once (no wrap copy) and
// lands wholly inside the target's clipping rectangle.
bool Cacheable(const gfxSprite &shade, const SDL_Surface *image, const SDL_Surface *target, int x, int y)
{
    if (!image || !target || !target->pixels || shade.GetWrap() || SDL_MUSTLOCK(target))
        return false;
    const SDL_Rect &clip = target->clip_rect;
    return x >= clip.x && y >= clip.y && x + image->w <= clip.x + clip.w && y + image->h <= clip.y + clip.h;
}

Uint32 PixelAt(const SDL_Surface *s, int x, int y)
{
    const uint8_t *p = static_cast<const uint8_t *>(s->pixels) + static_cast<size_t>(y) * s->pitch +
                       static_cast<size_t>(x) * s->format->BytesPerPixel;
    if (s->format->BytesPerPixel == 2) {
        uint16_t v;
        std::memcpy(&v, p, sizeof(v));
        return v;
    }
    Uint32 v;
    std::memcpy(&v, p, sizeof(v));
    return v;
}

// A table of what SDL's blend of one shade pixel value makes of every 16-bit
// pixel under it, for one shade format and target format.
struct BlendTable {
    Uint32 value = 0;
    Uint8 bytesPerPixel = 0;
    Uint32 rmask = 0, gmask = 0, bmask = 0, amask = 0;
    Uint32 flags = 0;
    Uint8 alpha = 0;
    Uint32 targetR = 0, targetG = 0, targetB = 0;
    std::vector<uint16_t> result;
};

// Few shades exist (one colour for the score boxes and the clock): the
// tables are kept for the whole run.
std::list<BlendTable> g_tables;

bool SameBlend(const BlendTable &t, Uint32 value, const SDL_Surface *image, const SDL_Surface *target)
{
    const SDL_PixelFormat *f = image->format;
    const SDL_PixelFormat *d = target->format;
    return t.value == value && t.bytesPerPixel == f->BytesPerPixel && t.rmask == f->Rmask && t.gmask == f->Gmask &&
           t.bmask == f->Bmask && t.amask == f->Amask && t.flags == (image->flags & (SDL_SRCALPHA | SDL_RLEACCELOK)) &&
           t.alpha == f->alpha && t.targetR == d->Rmask && t.targetG == d->Gmask && t.targetB == d->Bmask;
}

// Has SDL draw a surface full of the shade's pixel value, with the shade's
// format and blend settings, over a surface holding every 16-bit value.
const std::vector<uint16_t> *TableFor(Uint32 value, const SDL_Surface *image, const SDL_Surface *target)
{
    for (const BlendTable &t : g_tables)
        if (SameBlend(t, value, image, target))
            return &t.result;

    const SDL_PixelFormat *f = image->format;
    const SDL_PixelFormat *d = target->format;
    SDL_Surface *source =
        SDL_CreateRGBSurface(SDL_SWSURFACE, TABLE_SIDE, TABLE_SIDE, f->BitsPerPixel, f->Rmask, f->Gmask, f->Bmask,
                             f->Amask);
    SDL_Surface *under = SDL_CreateRGBSurface(SDL_SWSURFACE, TABLE_SIDE, TABLE_SIDE, d->BitsPerPixel, d->Rmask,
                                              d->Gmask, d->Bmask, d->Amask);
    const std::vector<uint16_t> *found = nullptr;
    if (source && under) {
        SDL_FillRect(source, nullptr, value);
        const Uint32 encoded = (image->flags & SDL_RLEACCELOK) ? SDL_RLEACCEL : 0;
        SDL_SetAlpha(source, SDL_SRCALPHA | encoded, f->alpha);
        for (int y = 0; y < TABLE_SIDE; y++) {
            auto *row = reinterpret_cast<uint16_t *>(static_cast<uint8_t *>(under->pixels) + y * under->pitch);
            for (int x = 0; x < TABLE_SIDE; x++)
                row[x] = static_cast<uint16_t>(y * TABLE_SIDE + x);
        }
        if (SDL_BlitSurface(source, nullptr, under, nullptr) == 0) {
            BlendTable t;
            t.value = value;
            t.bytesPerPixel = f->BytesPerPixel;
            t.rmask = f->Rmask;
            t.gmask = f->Gmask;
            t.bmask = f->Bmask;
            t.amask = f->Amask;
            t.flags = image->flags & (SDL_SRCALPHA | SDL_RLEACCELOK);
            t.alpha = f->alpha;
            t.targetR = d->Rmask;
            t.targetG = d->Gmask;
            t.targetB = d->Bmask;
            t.result.resize(TABLE_SIZE);
            for (int y = 0; y < TABLE_SIDE; y++)
                std::memcpy(&t.result[static_cast<size_t>(y) * TABLE_SIDE],
                            static_cast<uint8_t *>(under->pixels) + y * under->pitch, TABLE_SIDE * sizeof(uint16_t));
            g_tables.push_back(std::move(t));
            found = &g_tables.back().result;
        }
    }
    SDL_FreeSurface(source);
    SDL_FreeSurface(under);
    return found;
}

} // namespace

bool gfxShadeCache::Key::operator==(const Key &o) const
{
    return image == o.image && serial == o.serial && flags == o.flags && colorkey == o.colorkey && alpha == o.alpha &&
           bytesPerPixel == o.bytesPerPixel && rmask == o.rmask && gmask == o.gmask && bmask == o.bmask &&
           amask == o.amask && x == o.x && y == o.y && w == o.w && h == o.h;
}

void gfxShadeCache::forget()
{
    key = Key();
    analysed = Key();
    table = nullptr;
    covered.clear();
    spans.clear();
    rowSpans.clear();
}

// A fresh start for another shade or place: nothing kept yet.
void gfxShadeCache::start(const Key &now, SDL_Surface *image, const SDL_Surface *target)
{
    Key picture = now;
    picture.x = picture.y = 0;
    if (!(picture == analysed)) {
        analysed = picture;
        analyse(image, target);
    }
    key = now;
    rowBytes = static_cast<size_t>(now.w) * now.bytesPerPixel;
    // Sizes only grow: the buffers stay from frame to frame.
    under.resize(rowBytes * now.h);
    blended.resize(rowBytes * now.h);
    known.assign(static_cast<size_t>(now.h), 0);
}

// A table when the shade is one colour with per-pixel opacity over a 16-bit
// target (its transparent pixels, opacity 0, are left alone by SDL and by
// the table's lookups alike).
void gfxShadeCache::analyse(SDL_Surface *image, const SDL_Surface *target)
{
    table = nullptr;
    covered.clear();
    spans.clear();
    rowSpans.clear();
    const SDL_PixelFormat *f = image->format;
    if (target->format->BytesPerPixel != 2 || !f->Amask || !(image->flags & SDL_SRCALPHA) ||
        (image->flags & SDL_SRCCOLORKEY) || f->BytesPerPixel != 4)
        return;
    if (SDL_LockSurface(image) < 0)
        return;
    covered.assign(static_cast<size_t>(image->w) * image->h, 0);
    rowSpans.assign(1, 0);
    bool oneColour = true;
    bool seen = false;
    Uint32 value = 0;
    for (int y = 0; y < image->h && oneColour; y++) {
        int left = -1;
        for (int x = 0; x <= image->w; x++) {
            const Uint32 p = x < image->w ? PixelAt(image, x, y) : 0;
            if (x == image->w || (p & f->Amask) == 0) {
                if (left >= 0)
                    spans.push_back({left, x});
                left = -1;
                continue;
            }
            if (seen && p != value) {
                oneColour = false;
                break;
            }
            seen = true;
            value = p;
            covered[static_cast<size_t>(y) * image->w + x] = 1;
            if (left < 0)
                left = x;
        }
        rowSpans.push_back(static_cast<int>(spans.size()));
    }
    SDL_UnlockSurface(image);
    if (oneColour && seen)
        table = TableFor(value, image, target);
    if (!table) {
        covered.clear();
        spans.clear();
        rowSpans.clear();
    }
}

namespace {

inline uint16_t Load16(const uint8_t *p)
{
    uint16_t v;
    std::memcpy(&v, p, sizeof(v));
    return v;
}

inline void Store16(uint8_t *p, uint16_t v)
{
    std::memcpy(p, &v, sizeof(v));
}

} // namespace

// One changed row of a one-colour shade: four pixels at a time, those still
// what lay there the frame before get their kept result, the others are
// looked up (and kept for the next frame); a row not kept yet is looked up
// whole.
void gfxShadeCache::lookUpRow(uint8_t *row, int r)
{
    constexpr int GROUP = 4;
    constexpr size_t GROUP_BYTES = GROUP * sizeof(uint16_t);
    const uint16_t *result = table->data();
    const int w = key.w;
    uint8_t *before = &under[r * rowBytes];
    uint8_t *after = &blended[r * rowBytes];
    const uint8_t *blends = &covered[static_cast<size_t>(r) * w];
    auto lookUp = [&](int x, int n) {
        const size_t at = static_cast<size_t>(x) * sizeof(uint16_t);
        const size_t bytes = static_cast<size_t>(n) * sizeof(uint16_t);
        std::memcpy(before + at, row + at, bytes);
        for (int i = 0; i < n; i++)
            if (blends[x + i])
                Store16(row + at + 2 * i, result[Load16(row + at + 2 * i)]);
        std::memcpy(after + at, row + at, bytes);
    };
    if (!known[r]) {
        std::memcpy(before, row, rowBytes);
        for (int i = rowSpans[r]; i < rowSpans[r + 1]; i++)
            for (int x = spans[i].left; x < spans[i].right; x++)
                Store16(row + 2 * x, result[Load16(row + 2 * x)]);
        std::memcpy(after, row, rowBytes);
        known[r] = 1;
        return;
    }
    int x = 0;
    for (; x + GROUP <= w; x += GROUP) {
        const size_t at = static_cast<size_t>(x) * sizeof(uint16_t);
        if (std::memcmp(row + at, before + at, GROUP_BYTES) == 0)
            std::memcpy(row + at, after + at, GROUP_BYTES);
        else
            lookUp(x, GROUP);
    }
    if (x < w)
        lookUp(x, w - x);
}

bool gfxShadeCache::blendRows(SDL_Surface *image, SDL_Surface *target, int first, int end)
{
    SDL_Rect from = {0, static_cast<Sint16>(first), static_cast<Uint16>(key.w), static_cast<Uint16>(end - first)};
    SDL_Rect to = {static_cast<Sint16>(key.x), static_cast<Sint16>(key.y + first), 0, 0};
    if (SDL_BlitSurface(image, &from, target, &to) < 0) {
        fprintf(stderr, "BlitSurface error: %s\n", SDL_GetError());
        return false;
    }
    return true;
}

bool gfxShadeCache::draw(gfxSprite &shade, int16_t x, int16_t y)
{
    SDL_Surface *image = shade.getSurface();
    SDL_Surface *target = blitdest;
    const int px = x + x_shake;
    const int py = y + y_shake;
    if (!Cacheable(shade, image, target, px, py)) {
        forget();
        return shade.draw(x, y);
    }

    const SDL_PixelFormat *f = target->format;
    Key now;
    now.image = image;
    now.serial = shade.imageSerial();
    now.flags = image->flags & (SDL_SRCCOLORKEY | SDL_SRCALPHA);
    now.colorkey = image->format->colorkey;
    now.alpha = image->format->alpha;
    now.bytesPerPixel = f->BytesPerPixel;
    now.rmask = f->Rmask;
    now.gmask = f->Gmask;
    now.bmask = f->Bmask;
    now.amask = f->Amask;
    now.x = px;
    now.y = py;
    now.w = image->w;
    now.h = image->h;
    if (!(now == key))
        start(now, image, target);

    uint8_t *origin = static_cast<uint8_t *>(target->pixels) + static_cast<size_t>(py) * target->pitch +
                      static_cast<size_t>(px) * now.bytesPerPixel;
    auto row = [&](int r) { return origin + static_cast<size_t>(r) * target->pitch; };
    auto unchanged = [&](int r) {
        return known[r] && std::memcmp(row(r), &under[r * rowBytes], rowBytes) == 0;
    };

    int r = 0;
    while (r < now.h) {
        if (unchanged(r)) {
            std::memcpy(row(r), &blended[r * rowBytes], rowBytes);
            r++;
            continue;
        }
        if (table) {
            lookUpRow(row(r), r);
            r++;
            continue;
        }
        // A run of changed rows: keep what lies under it, blend it, keep
        // the result.
        int end = r + 1;
        while (end < now.h && !unchanged(end))
            end++;
        for (int i = r; i < end; i++)
            std::memcpy(&under[i * rowBytes], row(i), rowBytes);
        if (!blendRows(image, target, r, end)) {
            forget();
            return false;
        }
        for (int i = r; i < end; i++) {
            std::memcpy(&blended[i * rowBytes], row(i), rowBytes);
            known[i] = 1;
        }
        r = end;
    }

    // Where the plain draw leaves its destination.
    shade.destRect.x = static_cast<Sint16>(px);
    shade.destRect.y = static_cast<Sint16>(py);
    shade.destRect.w = static_cast<Uint16>(now.w);
    shade.destRect.h = static_cast<Uint16>(now.h);
    return true;
}
