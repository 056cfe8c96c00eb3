#pragma once
// MI_PacksField: an announcer field over a pack folder list (menu graphics,
// game graphics, sound effects) that reports every change of the list's
// current entry with its own code while it stays in modify mode, so the
// menu loop reloads the pack at once.

#include "ui/mi_announcerfield.h"

class MI_PacksField : public MI_AnnouncerField
{
  public:
    MI_PacksField(gfxSprite *sprite, int16_t x, int16_t y, const char *title, int16_t width, int16_t valueIndent,
                  SimpleFileList *list, MenuCodeEnum changeCode);

    // changeCode when the current entry changed, else what the announcer
    // field answers (0, or menucode_control_done on leaving).
    MenuCodeEnum SendInput(CPlayerInput *playerInput) override;

    MenuCodeEnum changeCode;
};
