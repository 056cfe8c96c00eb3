#pragma once
// MI_SliderField: a select field shown as the stops of a bar with a knob at
// the current one ("Sound" and "Music" volumes, flag "Speed"). Fast Map
// jumps to either end: from anywhere to the first visible stop, from the
// first to the last. The screens build every slider with noWrap set.

#include "ui/mi_selectfield.h"

class MI_SliderField : public MI_SelectField
{
  public:
    MI_SliderField(gfxSprite *sprite, gfxSprite *barSprite, int16_t x, int16_t y, const char *title,
                   int16_t width, int16_t valueIndent, int16_t labelIndent);

    void Draw() override;
    MenuCodeEnum SendInput(CPlayerInput *playerInput) override;

    gfxSprite *barSprite;
    int16_t labelIndent;

  protected:
    // Distance between two stops for a bar `room` pixels long; a bar of
    // fewer than two stops has no steps.
    int16_t StopStep(int room) const;
    // The bar pieces (one per stop, an end cap at the last) and the knob at
    // the current stop; with fewer than two items, the end cap and the knob
    // at the first stop.
    void DrawBar(int16_t barX, int16_t barY, int16_t knobX, int16_t knobY, int16_t step);
};

// The slider sheet: bar piece, end cap, knob, and the number pictures 0..10.
constexpr int16_t SLIDER_BAR_HEIGHT = 13;
constexpr int16_t SLIDER_CAP_SRC_X = 164;
constexpr int16_t SLIDER_CAP_WIDTH = 4;
constexpr int16_t SLIDER_KNOB_SRC_X = 168;
constexpr int16_t SLIDER_KNOB_WIDTH = 8;
constexpr int16_t SLIDER_KNOB_HEIGHT = 16;
constexpr int16_t SLIDER_NUMBER_SIZE = 16;
constexpr int16_t SLIDER_NUMBER_SRC_Y = 16;
