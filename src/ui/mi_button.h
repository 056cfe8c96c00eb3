#pragma once
// MI_Button: a strip with a label that reports its action code when the
// user presses Select on it. It never enters modify mode.

#include <cstdint>

#include "ui/uicontrol.h"

class gfxSprite;

enum ButtonJustification : int16_t { justify_left = 0, justify_center = 1, justify_right = 2 };

class MI_Button : public UI_Control
{
  public:
    // The label is not copied: the caller keeps it alive (screens pass literals).
    MI_Button(gfxSprite *sprite, int16_t x, int16_t y, const char *name, int16_t width,
              int16_t justification);

    void Draw() override;
    MenuCodeEnum SendInput(CPlayerInput *playerInput) override;
    MenuCodeEnum Modify(bool modify) override;

    void SetName(const char *newName);
    void SetImage(gfxSprite *newImage, int16_t srcX, int16_t srcY, int16_t w, int16_t h);

    gfxSprite *sprite;
    const char *name;
    int16_t width;
    int16_t justification;
    MenuCodeEnum activateCode;
    gfxSprite *image;
    int16_t imageSrcX, imageSrcY, imageWidth, imageHeight;
    int16_t textWidth;
    uint16_t rowOffset;
    int16_t halfWidth;

  protected:
    void DrawButton();
};
