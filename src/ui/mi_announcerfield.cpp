/*
 * Keeps currentName in step with the outside list: every key that moves the list's current index
 * calls UpdateName right after, and the constructor fills the name once. Finishing only leaves
 * modify mode, so the list keeps its last entry.
 */
#include "ui/mi_announcerfield.h"

#include <cstdlib>

#include "content/dirlist.h"
#include "engine/path.h"
#include "ui/menukeys.h"
#include "ui/mi_image.h"
#include "ui/valuefield.h"

MI_AnnouncerField::MI_AnnouncerField(gfxSprite *sprite, int16_t x, int16_t y, const char *title, int16_t width,
                                     int16_t valueIndent, SimpleFileList *list)
    : MI_ValueField(sprite, x, y, title, width, valueIndent), list(list)
{
    UpdateName();
}

void MI_AnnouncerField::UpdateName()
{
    // A null list or a negative current index yields an empty name without reading the list.
    const char *entry = list && list->currentIndex >= 0 ? list->GetIndex(static_cast<uint32_t>(list->currentIndex))
                                                        : nullptr;
    currentName = entry ? GetNameFromFileName(std::string(entry)) : std::string();
}

MenuCodeEnum MI_AnnouncerField::SendInput(CPlayerInput *playerInput)
{
    // With two keys down at once, the one earlier in this order acts, so Right beats Left.
    MenuKeyPress press = FirstPressedMenuKey(playerInput, {menukey_right, menukey_down, menukey_left, menukey_up,
                                                           menukey_random, menukey_select, menukey_cancel});
    switch (press.key) {
    case menukey_right:
    case menukey_down:
        list->next();
        UpdateName();
        return menucode_none;
    case menukey_left:
    case menukey_up:
        list->prev();
        UpdateName();
        return menucode_none;
    case menukey_random:
        // On an empty list the index stays as it is and only the name is refreshed.
        if (!list->items.empty())
            list->currentIndex = static_cast<int32_t>(rand() % list->items.size());
        UpdateName();
        return menucode_none;
    case menukey_select:
    case menukey_cancel:
        SetFieldModifying(*this, leftArrow, rightArrow, false);
        return menucode_control_done;
    default:
        return menucode_none;
    }
}

const char *MI_AnnouncerField::ValueText() const
{
    return currentName.c_str();
}
