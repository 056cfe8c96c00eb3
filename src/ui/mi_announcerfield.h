#pragma once
// MI_AnnouncerField: chooses the current entry of a file or folder list
// that lives outside the control (the announcer files) and shows its name.
// It looks like a select field (title, divider, value, arrows while being
// changed) but has no item list of its own. Right/Down and Left/Up step
// with wrapping, Random picks any entry, Select or Cancel finish; Cancel
// keeps the entry chosen meanwhile.

#include <cstdint>
#include <string>

#include "ui/uicontrol.h"

class gfxSprite;
class MI_Image;
class SimpleFileList;

class MI_AnnouncerField : public UI_Control
{
  public:
    MI_AnnouncerField(gfxSprite *sprite, int16_t x, int16_t y, const char *title, int16_t width,
                      int16_t valueIndent, SimpleFileList *list);
    ~MI_AnnouncerField() override;

    void Update() override;
    void Draw() override;
    MenuCodeEnum SendInput(CPlayerInput *playerInput) override;
    MenuCodeEnum Modify(bool modify) override;

    // currentName = the current entry's file or folder name without its
    // last extension; empty when the list is empty.
    void UpdateName();

    gfxSprite *sprite;
    const char *title;
    uint16_t width;
    int16_t valueIndent;
    std::string currentName;
    MI_Image *leftArrow;
    MI_Image *rightArrow;
    SimpleFileList *list;
};
