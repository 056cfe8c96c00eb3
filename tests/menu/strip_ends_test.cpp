// Every strip the menus draw, in the generated art: the real program builds
// its menus, then every button and field of every screen (and those inside
// the tour stop panel, the key screen and the bonus wheel) draws itself
// alone on a cleared screen, normal and highlighted, and its strip must show
// both rounded ends with an unbroken edge between them, whatever its width.
// The team screen's "Continue" plate, two halves side by side, must read as
// one plate. Runs in a private copy of the data tree (the program saves its
// settings when it closes).

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/loading_testkit.h"
#include "menu/menu.h"
#include "menu/menu_rig.h"
#include "ui/menu_shots.h"
#include "ui/menu_testkit.h"
#include "ui/menustrip.h"
#include "ui/mi_bonuswheel.h"
#include "ui/mi_button.h"
#include "ui/mi_image.h"
#include "ui/mi_imageselectfield.h"
#include "ui/mi_inputcontrolcontainer.h"
#include "ui/mi_inputcontrolfield.h"
#include "ui/mi_mapfield.h"
#include "ui/mi_playerselect.h"
#include "ui/mi_powerupslider.h"
#include "ui/mi_selectfield.h"
#include "ui/mi_teamselect.h"
#include "ui/mi_tourstop.h"
#include "ui/mi_valuefield.h"

namespace {

using namespace menurig;

// A weight slider's strip starts right of its 32 x 32 icon.
constexpr int16_t WEIGHT_SLIDER_STRIP_DX = 38;
constexpr int16_t PLAYER_SELECT_HEIGHT = 64;
// The map field's preview frame starts 30 pixels below its top and covers
// the strip's last rows at the left end; those rows are cleared again
// before the strip is looked at.
constexpr int16_t MAP_PREVIEW_FRAME_DY = 30;
// The "Continue" plate: 200 x 32 at (x + 108, y + 224) of the team screen.
constexpr int16_t PLATE_DX = 108, PLATE_DY = 224, PLATE_WIDTH = 200;

struct Strip {
    std::string where;
    UI_Control *control;
    int16_t x, y, width, height;
    int16_t coveredFrom; // rows from here down belong to another picture (0: none)
};

std::string Describe(const std::string &screen, const UI_Control *c, int16_t width)
{
    return screen + ": control at (" + std::to_string(c->posX) + ", " + std::to_string(c->posY) + "), " +
           std::to_string(width) + " wide";
}

// The strips a control draws, its own or those of the controls it holds.
void Collect(const std::string &screen, UI_Control *c, std::vector<Strip> &out)
{
    auto add = [&](int16_t x, int16_t width, int16_t height, int16_t coveredFrom = 0) {
        out.push_back({Describe(screen, c, width), c, x, c->posY, width, height, coveredFrom});
    };
    if (auto *stop = dynamic_cast<MI_TourStop *>(c)) {
        const std::vector<UI_Control *> children = {stop->startButton, stop->modeField, stop->goalField,
                                                    stop->pointsField, stop->mapField};
        for (UI_Control *child : children)
            Collect(screen, child, out);
    } else if (auto *keys = dynamic_cast<MI_InputControlContainer *>(c)) {
        Collect(screen, keys->deviceField, out);
        Collect(screen, keys->keyPageButton, out);
        for (int k = 0; k < NUM_KEYS; k++) {
            Collect(screen, keys->gameKeyFields[k], out);
            Collect(screen, keys->menuKeyFields[k], out);
        }
        Collect(screen, keys->backButton, out);
    } else if (auto *wheel = dynamic_cast<MI_BonusWheel *>(c)) {
        Collect(screen, wheel->continueButton, out);
    } else if (auto *button = dynamic_cast<MI_Button *>(c)) {
        add(c->posX, button->width, STRIP_HEIGHT);
    } else if (auto *slider = dynamic_cast<MI_PowerupSlider *>(c)) {
        add(static_cast<int16_t>(c->posX + WEIGHT_SLIDER_STRIP_DX),
            static_cast<int16_t>(slider->width - WEIGHT_SLIDER_STRIP_DX), STRIP_HEIGHT);
    } else if (auto *field = dynamic_cast<MI_SelectField *>(c)) {
        add(c->posX, field->width, STRIP_HEIGHT);
    } else if (auto *value = dynamic_cast<MI_ValueField *>(c)) {
        add(c->posX, static_cast<int16_t>(value->width), STRIP_HEIGHT);
    } else if (auto *map = dynamic_cast<MI_MapField *>(c)) {
        add(c->posX, map->width, STRIP_HEIGHT, MAP_PREVIEW_FRAME_DY);
    } else if (auto *key = dynamic_cast<MI_InputControlField *>(c)) {
        add(c->posX, key->width, STRIP_HEIGHT);
    } else if (auto *players = dynamic_cast<MI_PlayerSelect *>(c)) {
        add(c->posX, players->width, PLAYER_SELECT_HEIGHT);
    }
}

// Draws the control alone and returns what is wrong with its strip.
std::string DrawAndCheck(const Strip &s, bool highlighted)
{
    UI_Control &c = *s.control;
    const bool visible = c.isVisible, selected = c.isSelected;
    c.isVisible = true;
    c.isSelected = highlighted;
    menutest::ClearScreen();
    blitdest = screen;
    c.Draw();
    c.isVisible = visible;
    c.isSelected = selected;
    if (s.coveredFrom > 0) {
        SDL_Rect covered = {s.x, static_cast<Sint16>(s.y + s.coveredFrom), static_cast<Uint16>(s.width),
                            static_cast<Uint16>(s.height - s.coveredFrom)};
        SDL_FillRect(screen, &covered, SDL_MapRGB(screen->format, 0, 0, 0));
    }
    return menutest::StripFault(s.x, s.y, s.width, s.height);
}

Script script;

TEST(StripEndsInCopy, EveryStripOfEveryScreen)
{
    SKIP_UNLESS_IN_DATA_COPY();
    script.steps.push_back(Do([] {
        std::vector<Strip> strips;
        for (const MenuScreen &screen : EveryMenuScreen())
            for (UI_Control *c : screen.menu->controls)
                Collect(screen.name, c, strips);
        bool narrow = false, wide = false;
        for (const Strip &s : strips) {
            narrow = narrow || s.width <= STRIP_NARROW_MAX_WIDTH;
            wide = wide || s.width > STRIP_NARROW_MAX_WIDTH;
            for (bool highlighted : {false, true})
                EXPECT_EQ(DrawAndCheck(s, highlighted), "") << s.where << (highlighted ? ", highlighted" : "");
        }
        EXPECT_TRUE(narrow && wide) << "the walk found no narrow or no wide strip";

        // The plate shows once every player is ready; the screen's panel is
        // left out so that only the plate lies behind its rectangle.
        MI_TeamSelect &team = *g_Menu.teamSelect;
        team.allReady = true;
        team.backgroundImage->isVisible = false;
        menutest::ClearScreen();
        team.Draw();
        team.backgroundImage->isVisible = true;
        team.allReady = false;
        EXPECT_EQ(menutest::StripFault(static_cast<int16_t>(team.posX + PLATE_DX),
                                       static_cast<int16_t>(team.posY + PLATE_DY), PLATE_WIDTH, STRIP_HEIGHT),
                  "")
            << "the \"Continue\" plate";
    }));
    EXPECT_EQ(RunGameWith(script), 0);
    EXPECT_EQ(script.next, script.steps.size());
}

TEST(StripEnds, EveryStripOfEveryScreen)
{
    if (loadingtest::InDataCopy())
        GTEST_SKIP();
    menushots::RunHeadless("StripEndsInCopy.EveryStripOfEveryScreen");
}

} // namespace
