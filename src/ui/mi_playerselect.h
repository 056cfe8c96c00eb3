#pragma once
// MI_PlayerSelect: the main menu's "Players" field. Four slot icons side by
// side, each off, human or bot (game_values.playerControl). In modify mode
// a selector frames the current slot; Left/Right move it, Up/Down step the
// slot's kind, and at least two slots always stay active.

#include <cstdint>

#include "engine/gamestate.h"
#include "ui/uicontrol.h"

class gfxSprite;
class MI_Image;

class MI_PlayerSelect : public UI_Control
{
  public:
    // The title is neither copied nor owned (screens pass literals).
    MI_PlayerSelect(gfxSprite *sprite, int16_t x, int16_t y, const char *title, int16_t width,
                    int16_t valueIndent);
    ~MI_PlayerSelect() override;

    void Update() override;
    void Draw() override;
    MenuCodeEnum SendInput(CPlayerInput *playerInput) override;
    MenuCodeEnum Modify(bool modify) override;

    // Puts the selector over currentSlot.
    void SetImagePosition();

    gfxSprite *sprite;
    const char *title;
    int16_t width;
    int16_t valueIndent;
    int16_t currentSlot;
    int16_t slotOffsets[NUM_PLAYER_SLOTS];
    MI_Image *selector;

  private:
    // Up steps the kind backwards, Down forwards; a step that would leave
    // fewer than two active slots lands on the kind past off instead.
    void StepKind(int16_t direction);
};

// The field sheet's cells.
constexpr int16_t PLAYER_SELECT_HEIGHT = 64;
constexpr int16_t PLAYER_SELECT_ICON_WIDTH = 34;
constexpr int16_t PLAYER_SELECT_ICON_HEIGHT = 32;
