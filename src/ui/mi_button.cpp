/*
 * Draws a two-part menu strip with a label and an optional icon. Both Select and Modify answer
 * with activateCode at once, so the owning menu gets the button's code without the button ever
 * holding input. textWidth is measured whenever the label is set and is used only to place the
 * icon beside centered or right-justified text.
 */
#include "ui/mi_button.h"

#include "engine/gfx.h"
#include "engine/global.h"
#include "engine/sfont.h"
#include "ui/menustrip.h"

namespace {
constexpr int16_t IMAGE_GAP = 2;
constexpr int16_t RIGHT_IMAGE_MARGIN = 18;
} // namespace

MI_Button::MI_Button(gfxSprite *sprite, int16_t x, int16_t y, const char *name, int16_t width,
                     int16_t justification)
    : UI_Control(x, y), sprite(sprite), name(name), width(width), justification(justification),
      activateCode(menucode_none), image(nullptr), imageSrcX(0), imageSrcY(0), imageWidth(0),
      imageHeight(0), textWidth(0), rowOffset(StripRowOffset(width)), halfWidth(static_cast<int16_t>(width >> 1))
{
    SetName(name);
}

void MI_Button::SetName(const char *newName)
{
    // Change the label through SetName rather than by assigning name: textWidth, which DrawButton
    // uses to place the icon, is refreshed only here.
    name = newName;
    textWidth = static_cast<int16_t>(SFont_TextWidth(menu_font_large.getFont(), name));
}

void MI_Button::SetImage(gfxSprite *newImage, int16_t srcX, int16_t srcY, int16_t w, int16_t h)
{
    image = newImage;
    imageSrcX = srcX;
    imageSrcY = srcY;
    imageWidth = w;
    imageHeight = h;
}

MenuCodeEnum MI_Button::SendInput(CPlayerInput *)
{
    return activateCode;
}

MenuCodeEnum MI_Button::Modify(bool)
{
    return activateCode;
}

void MI_Button::Draw()
{
    if (!isVisible)
        return;
    DrawButton();
}

void MI_Button::DrawButton()
{
    const int16_t x = posX, y = posY, w = width, h = halfWidth;
    // The strip is drawn as halfWidth pixels from its left end plus width - halfWidth pixels
    // starting at x + halfWidth; for a width of 100 that is 50 + 50.
    DrawStrip(*sprite, x, y, h, static_cast<int16_t>(x + h), static_cast<int16_t>(w - h),
              StripRow(isSelected, rowOffset));

    // With an icon, left-justified text moves right by the icon width plus a 2-pixel gap, and
    // centered text moves by half of that.
    const int16_t o = imageWidth > 0 ? static_cast<int16_t>(imageWidth + IMAGE_GAP) : 0;
    const int16_t textY = static_cast<int16_t>(y + MENU_TEXT_INSET_Y);
    const char *label = name ? name : "";
    if (justification == justify_left)
        menu_font_large.drawChopRight(x + MENU_TEXT_INSET_X + o, textY, w - 2 * MENU_TEXT_INSET_X, label);
    else if (justification == justify_center)
        menu_font_large.drawCentered(x + ((o + w) >> 1), textY, label);
    else
        menu_font_large.drawRightJustified(x + w - MENU_TEXT_INSET_X, textY, "%s", label);

    if (!image)
        return;
    // The icon is centred vertically in the strip whatever its height.
    const int16_t imageY = static_cast<int16_t>(y + (STRIP_HEIGHT >> 1) - (imageHeight >> 1));
    int16_t imageX;
    // Centered: icon and text are centred as one block, so a 16-pixel icon with 60 pixels of text
    // in a 100-wide button starts at x - 1 + 50 - 38 = x + 11.
    if (justification == justify_left)
        imageX = static_cast<int16_t>(x + MENU_TEXT_INSET_X);
    else if (justification == justify_center)
        imageX = static_cast<int16_t>(x - 1 + (w >> 1) - ((imageWidth + textWidth) >> 1));
    else
        imageX = static_cast<int16_t>(x + w - RIGHT_IMAGE_MARGIN - imageWidth - textWidth);
    image->draw(imageX, imageY, imageSrcX, imageSrcY, imageWidth, imageHeight);
}
