/*
 * Holds the state every value field shares and hands the work to the shared value-field helpers:
 * the arrows are created hidden in the constructor, shown or hidden with modify mode, animated in
 * Update and drawn with the strip and the texts in Draw. A derived field supplies only ValueText.
 */
#include "ui/mi_valuefield.h"

#include "ui/mi_image.h"
#include "ui/valuefield.h"

MI_ValueField::MI_ValueField(gfxSprite *sprite, int16_t x, int16_t y, const char *title, int16_t width,
                             int16_t valueIndent)
    : UI_Control(x, y), sprite(sprite), title(title), width(static_cast<uint16_t>(width)), valueIndent(valueIndent),
      leftArrow(nullptr), rightArrow(nullptr)
{
    CreateFieldArrows(sprite, x, y, width, valueIndent, leftArrow, rightArrow);
}

MI_ValueField::~MI_ValueField()
{
    delete leftArrow;
    delete rightArrow;
}

MenuCodeEnum MI_ValueField::Modify(bool modify)
{
    SetFieldModifying(*this, leftArrow, rightArrow, modify);
    // Always accepted, so UI_Menu puts the field into modify mode on Select.
    return menucode_modify_accepted;
}

void MI_ValueField::Update()
{
    UpdateFieldArrows(leftArrow, rightArrow);
}

void MI_ValueField::Draw()
{
    // A hidden field draws nothing, though Update still animates its arrows.
    if (!isVisible)
        return;
    DrawValueField(*sprite, posX, posY, static_cast<int16_t>(width), valueIndent, isSelected, title, ValueText(),
                   leftArrow, rightArrow);
}
