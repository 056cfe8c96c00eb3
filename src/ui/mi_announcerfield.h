#pragma once
// MI_AnnouncerField: chooses the current entry of a file or folder list
// that lives outside the control (the announcer files) and shows its name.
// It looks like a select field (title, divider, value, arrows while being
// changed) but has no item list of its own. Right/Down and Left/Up step
// with wrapping, Random picks any entry, Select or Cancel finish; Cancel
// keeps the entry chosen meanwhile.

#include <cstdint>
#include <string>

#include "ui/mi_valuefield.h"

class SimpleFileList;

class MI_AnnouncerField : public MI_ValueField
{
  public:
    MI_AnnouncerField(gfxSprite *sprite, int16_t x, int16_t y, const char *title, int16_t width,
                      int16_t valueIndent, SimpleFileList *list);
    MenuCodeEnum SendInput(CPlayerInput *playerInput) override;

    // currentName = the current entry's file or folder name without its
    // last extension; empty when the list is empty.
    void UpdateName();

    std::string currentName;
    SimpleFileList *list;

  protected:
    const char *ValueText() const override;
};
