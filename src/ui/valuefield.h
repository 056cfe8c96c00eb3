#pragma once
// The look the one-line value fields outside the select field share (the
// map field, the pack and announcer fields, the playlist field): a strip
// with a title at its left, a divider, the value at its right, and an
// animated arrow on each side of the value while the field is being changed.

#include <cstdint>

class gfxSprite;
class MI_Image;
class UI_Control;

// The two arrows of a field of the given width whose value starts at
// valueIndent, cut from the field's own strip sheet; both start hidden and
// belong to the caller.
void CreateFieldArrows(gfxSprite *sheet, int16_t x, int16_t y, int16_t width, int16_t valueIndent,
                       MI_Image *&leftArrow, MI_Image *&rightArrow);

// Shows (modify) or hides both arrows and sets the field's modify mode.
void SetFieldModifying(UI_Control &field, MI_Image *leftArrow, MI_Image *rightArrow, bool modify);
// Animates the arrows (each only while shown), the right one first.
void UpdateFieldArrows(MI_Image *leftArrow, MI_Image *rightArrow);

// The whole field: strip, texts, then the arrows while they show.
void DrawValueField(gfxSprite &sheet, int16_t x, int16_t y, int16_t width, int16_t valueIndent, bool selected,
                    const char *title, const char *value, MI_Image *leftArrow, MI_Image *rightArrow);

// The strip with its divider; the highlighted rows while selected.
void DrawValueFieldStrip(gfxSprite &sheet, int16_t x, int16_t y, int16_t width, int16_t valueIndent, bool selected);
// The title and the value, each cut to its room. A null text draws nothing.
void DrawValueFieldTexts(int16_t x, int16_t y, int16_t width, int16_t valueIndent, const char *title,
                         const char *value);
