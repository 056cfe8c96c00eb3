#pragma once
// MI_PlaylistField: chooses the music pack of musiclist and shows its name.
// Every step (even one that stays on the same pack) stops the menu music,
// loads the now current pack's menu track into the menu slot and, while
// music is on, plays it. The new pack's other tracks are taken when the
// next match starts.

#include <cstdint>

#include "ui/mi_valuefield.h"

class MI_PlaylistField : public MI_ValueField
{
  public:
    MI_PlaylistField(gfxSprite *sprite, int16_t x, int16_t y, const char *title, int16_t width,
                     int16_t valueIndent);
    MenuCodeEnum SendInput(CPlayerInput *playerInput) override;

  protected:
    const char *ValueText() const override;

  private:
    void RestartMenuMusic();
};
