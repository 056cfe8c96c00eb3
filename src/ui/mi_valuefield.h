#pragma once
// MI_ValueField: the one-line value field the announcer, pack and playlist
// fields share: a title, the chosen value's name, and the two arrows shown
// while it is being changed. A derived field says which name to show and
// how its keys step the value.

#include <cstdint>

#include "ui/uicontrol.h"

class gfxSprite;
class MI_Image;

class MI_ValueField : public UI_Control
{
  public:
    MI_ValueField(gfxSprite *sprite, int16_t x, int16_t y, const char *title, int16_t width, int16_t valueIndent);
    ~MI_ValueField() override;

    void Update() override;
    void Draw() override;
    MenuCodeEnum Modify(bool modify) override;

    gfxSprite *sprite;
    const char *title;
    uint16_t width;
    int16_t valueIndent;
    MI_Image *leftArrow;
    MI_Image *rightArrow;

  protected:
    // The name shown as the field's value; never null.
    virtual const char *ValueText() const = 0;
};
