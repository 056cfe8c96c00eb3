// Effects that move on their own: ambient clouds and ghosts, thrown texts
// and falling debris.

#include <new>

#include "engine/eyecandy_effects.h"
#include "engine/eyecandy_sheet.h"
#include "engine/gfx_font.h"

using eyecandy_sheet::Pixel;

namespace {
// Clouds and ghosts wrap back by 639 on the right but by 640 on the left.
constexpr float DRIFT_RIGHT_LIMIT = 639.0f;
constexpr float DRIFT_RIGHT_WRAP = 639.0f;
constexpr float DRIFT_LEFT_WRAP = 640.0f;

// The constructor picks this row once, from the sign of velX. A ghost built with a negative speed
// reads its frames from y 32; any other ghost reads from row 0.
constexpr int16_t GHOST_LEFT_ROW_Y = 32;

// Each update adds this to velY after the position has moved. A text thrown up at velY -8
// therefore rises 8, then 7.6, then 7.2 pixels, and so on.
constexpr float TEXT_GRAVITY = 0.4f;
constexpr float DEBRIS_GRAVITY = 0.4f;
// Text dies only once exactY is strictly greater than this. Debris dies as soon as exactY reaches
// it.
constexpr float SCREEN_BOTTOM = 480.0f;
// A text that overhangs either side is drawn a second time, shifted by this full width, so it
// appears on both edges.
constexpr int16_t ARENA_SPAN = 640;
constexpr int16_t ARENA_RIGHT_EDGE = 639;

// Adds velX to x, then wraps at most once per call. For example, x 638 with velX 3 becomes 641,
// which is above 639, so it becomes 641 - 639 = 2. Likewise, x 1 with velX -3 becomes -2, which
// becomes -2 + 640 = 638.
void Drift(float &x, float velX)
{
    x += velX;
    if (x > DRIFT_RIGHT_LIMIT)
        x -= DRIFT_RIGHT_WRAP;
    else if (x < 0.0f)
        x += DRIFT_LEFT_WRAP;
}
}  // namespace

// ---- EC_Cloud ----

EC_Cloud::EC_Cloud(gfxSprite *sprite, float x, float y, float velX)
    : sprite(sprite), exactX(x), exactY(y), velX(velX)
{
}

void EC_Cloud::update()
{
    Drift(exactX, velX);
}

void EC_Cloud::draw()
{
    // update never sets dead here, so a cloud drifts and wraps for as long as it is kept.
    sprite->draw(Pixel(exactX), Pixel(exactY));
}

// ---- EC_Ghost ----

EC_Ghost::EC_Ghost(gfxSprite *sprite, float x, float y, float velX, int16_t frameDelay,
                   int16_t /*frameCount: the sheet always holds two frames*/)
    : sprite(sprite),
      exactX(x),
      exactY(y),
      velX(velX),
      frameWidth(static_cast<int16_t>(eyecandy_sheet::Width(sprite) >> 1)),
      frameHeight(static_cast<int16_t>(eyecandy_sheet::Height(sprite) >> 1)),
      frameY(velX < 0.0f ? GHOST_LEFT_ROW_Y : 0),
      frameDelay(static_cast<int16_t>(frameDelay - 1)),
      tick(0),
      frameX(0),
      imageWidth(eyecandy_sheet::Width(sprite))
{
}

void EC_Ghost::update()
{
    Drift(exactX, velX);

    // The stored delay is one less than the constructor argument. With an argument of 4 it is 3,
    // so tick runs 1, 2, 3, 4, and the frame changes on every fourth update.
    if (++tick > frameDelay) {
        tick = 0;
        // Frames sit one pixel apart. For a sheet 65 wide, frameWidth is 32, so frames start at 0
        // and 33. The next step reaches 66, which is at least 65, so frameX returns to 0.
        frameX += frameWidth + 1;
        if (frameX >= imageWidth)
            frameX = 0;
    }
}

void EC_Ghost::draw()
{
    sprite->draw(Pixel(exactX), Pixel(exactY), frameX, frameY, frameWidth, frameHeight);
}

// ---- EC_GravText ----

EC_GravText::EC_GravText(gfxFont *font, int16_t x, int16_t y, const char *text, float velY)
    : font(font), exactX(0.0f), exactY(y), textWidth(0), velY(velY)
{
    // A null font or font record leaves textWidth at 0, so the text is then positioned from its
    // left edge rather than centred.
    const SFontRecord *record = font ? font->getFont() : nullptr;
    if (record && text)
        textWidth = static_cast<int16_t>(SFont_TextWidth(record, text));
    // Centres the text on x. For example, x 320 and width 60 give exactX 290. This runs even when
    // text is null.
    exactX = static_cast<float>(x - textWidth / 2);

    // Without its text the effect has nothing to show.
    if (!text) {
        dead = true;
        return;
    }
    // Copying the text may throw std::bad_alloc. Catching it marks the effect dead instead of
    // letting the constructor throw.
    try {
        this->text = text;
    } catch (const std::bad_alloc &) {
        dead = true;
    }
}

void EC_GravText::update()
{
    exactY += velY;
    velY += TEXT_GRAVITY;
    if (exactY > SCREEN_BOTTOM)
        dead = true;
}

void EC_GravText::draw()
{
    // text is empty after a failed construction, so a dead text draws nothing even if it is drawn
    // once more.
    if (!font || text.empty())
        return;

    int16_t x = Pixel(exactX);
    int16_t y = Pixel(exactY);
    font->draw(x, y, text);
    // At x -20 the second copy is drawn at 620. At x 600 with width 60, the right end is 660,
    // beyond 639, so the copy is drawn at -40.
    if (x < 0)
        font->draw(x + ARENA_SPAN, y, text);
    else if (x + textWidth > ARENA_RIGHT_EDGE)
        font->draw(x - ARENA_SPAN, y, text);
}

// ---- EC_FallingObject ----

EC_FallingObject::EC_FallingObject(gfxSprite *sprite, int16_t x, int16_t y, float velX, float velY,
                                   int16_t frameCount, int16_t frameDelay, int16_t srcX,
                                   int16_t srcY, int16_t w, int16_t h)
    : sprite(sprite),
      exactX(x),
      exactY(y),
      frameWidth(w != 0 ? w : eyecandy_sheet::FrameWidth(eyecandy_sheet::Width(sprite), frameCount)),
      frameHeight(h != 0 ? h : eyecandy_sheet::Height(sprite)),
      velY(velY),
      velX(velX),
      stripStartX(srcX),
      frameY(srcY),
      frameCount(frameCount),
      frameDelay(frameDelay),
      frameX(srcX),
      tick(0),
      // Measured from the sheet's left edge, not from srcX.
      stripEndX(static_cast<int16_t>(frameCount * frameWidth))
{
}

// This constructor sets frameDelay to 0, so update never advances the frame, and stripEndX is one
// frame wide.
EC_FallingObject::EC_FallingObject(gfxSprite *sprite, int16_t x, int16_t y, float velY,
                                   int16_t srcX, int16_t srcY, int16_t w, int16_t h)
    : sprite(sprite),
      exactX(x),
      exactY(y),
      frameWidth(w != 0 ? w : eyecandy_sheet::Width(sprite)),
      frameHeight(h != 0 ? h : eyecandy_sheet::Height(sprite)),
      velY(velY),
      velX(0.0f),
      stripStartX(srcX),
      frameY(srcY),
      frameCount(1),
      frameDelay(0),
      frameX(srcX),
      tick(0),
      stripEndX(frameWidth)
{
}

void EC_FallingObject::update()
{
    exactY += velY;
    exactX += velX;
    // The test follows the move, so the last position lies at or below 480. On that update velY
    // gets no more gravity.
    if (exactY >= SCREEN_BOTTOM) {
        dead = true;
        return;
    }
    velY += DEBRIS_GRAVITY;

    // tick starts at 0, so a frameDelay of 3 changes the frame on every third update. A frameDelay
    // of 0 or less keeps the first frame.
    if (frameDelay > 0 && ++tick == frameDelay) {
        tick = 0;
        // With srcX 0, frameWidth 16 and 4 frames, stripEndX is 64. frameX then runs 0, 16, 32,
        // 48, and at 64 returns to stripStartX.
        frameX += frameWidth;
        if (frameX >= stripEndX)
            frameX = stripStartX;
    }
}

void EC_FallingObject::draw()
{
    sprite->draw(Pixel(exactX), Pixel(exactY), frameX, frameY, frameWidth, frameHeight);
}
