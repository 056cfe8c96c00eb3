#pragma once
// MI_PlaylistField: chooses the music pack of musiclist and shows its name.
// Every step (even one that stays on the same pack) stops the menu music,
// loads the now current pack's menu track into the menu slot and, while
// music is on, plays it. The new pack's other tracks are taken when the
// next match starts.

#include <cstdint>

#include "ui/uicontrol.h"

class gfxSprite;
class MI_Image;

class MI_PlaylistField : public UI_Control
{
  public:
    MI_PlaylistField(gfxSprite *sprite, int16_t x, int16_t y, const char *title, int16_t width,
                     int16_t valueIndent);
    ~MI_PlaylistField() override;

    void Update() override;
    void Draw() override;
    MenuCodeEnum SendInput(CPlayerInput *playerInput) override;
    MenuCodeEnum Modify(bool modify) override;

    gfxSprite *sprite;
    const char *title;
    uint16_t width;
    int16_t valueIndent;
    MI_Image *leftArrow;
    MI_Image *rightArrow;

  private:
    void RestartMenuMusic();
};
