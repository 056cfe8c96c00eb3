/*
 * Passes input to the announcer field and compares the list's current index before and after,
 * turning any change into changeCode.
 */
#include "ui/mi_packsfield.h"

#include "content/dirlist.h"

MI_PacksField::MI_PacksField(gfxSprite *sprite, int16_t x, int16_t y, const char *title, int16_t width,
                             int16_t valueIndent, SimpleFileList *list, MenuCodeEnum changeCode)
    : MI_AnnouncerField(sprite, x, y, title, width, valueIndent, list), changeCode(changeCode)
{
}



MenuCodeEnum MI_PacksField::SendInput(CPlayerInput *playerInput)
{
    const int32_t before = list->currentIndex;
    MenuCodeEnum result = MI_AnnouncerField::SendInput(playerInput);
    // Leaving modify mode is answered as the base answered it, before any index comparison.
    if (result == menucode_control_done)
        return result;
    return list->currentIndex != before ? changeCode : menucode_none;
}
