/*
 * Builds the tour stop panel from a start button, four fields the user cannot change and a title
 * strip in two halves, and passes each frame's Update and Draw on to all eight parts in one fixed
 * order. Refresh refills the mode, goal and points fields with a single item each from the chosen
 * stop, moves the map catalogue to the stop's map for the map field, and sets the title to the
 * stop's name. Modify hands Select straight to the start button, so the panel answers whatever the
 * button answers. The panel owns all eight parts and deletes them in its destructor.
 */
#include "ui/mi_tourstop.h"

#include <string>

#include "content/contentlists.h"
#include "engine/global.h"
#include "match/gamemode.h"
#include "menu/tourstop.h"
#include "ui/mi_button.h"
#include "ui/mi_image.h"
#include "ui/mi_imageselectfield.h"
#include "ui/mi_mapfield.h"
#include "ui/mi_selectfield.h"
#include "ui/mi_text.h"

namespace {

constexpr int16_t PANEL_X = 70, PANEL_WIDTH = 500, LABEL_COLUMN = 120;
constexpr int16_t START_Y = 45, MODE_Y = 85, GOAL_Y = 125, MAP_Y = 165;
// Points shares the Goal row: Goal spans 70 to 316, Points starts at 324 and ends at 324 + 246 =
// 570, the panel's right edge (70 + 500).
constexpr int16_t POINTS_X = 324, HALF_FIELD_WIDTH = 246;
constexpr int16_t MODE_ICON_SIZE = 16;
// The title is two 320-pixel halves side by side: the left one is drawn at x 0 from source x 0,
// the right one at x 320 from source x 192.
constexpr int16_t TITLE_HALF_WIDTH = 320, TITLE_HEIGHT = 32, TITLE_RIGHT_SRC_X = 192;
constexpr int16_t TITLE_X = 320, TITLE_Y = 5, LARGE_FONT = 1;

} // namespace

MI_TourStop::MI_TourStop(int16_t x, int16_t y) : UI_Control(x, y)
{
    startButton = new MI_Button(&spr_selectfield, PANEL_X, START_Y, "Start", PANEL_WIDTH, justify_left);
    startButton->activateCode = menucode_start_tour_stop;
    // Marked selected from the start, so the button draws highlighted; it is the only part that
    // reacts to Select.
    startButton->isSelected = true;

    modeField = new MI_ImageSelectField(&spr_selectfielddisabled, &menu_mode_small, PANEL_X, MODE_Y, "Mode",
                                        PANEL_WIDTH, LABEL_COLUMN, MODE_ICON_SIZE, MODE_ICON_SIZE);
    // The three value fields and the map field only display the stop: disabled, or read-only for
    // the map field, and drawn from the disabled sheet.
    modeField->isDisabled = true;
    goalField = new MI_SelectField(&spr_selectfielddisabled, PANEL_X, GOAL_Y, "Goal", HALF_FIELD_WIDTH, LABEL_COLUMN);
    goalField->isDisabled = true;
    pointsField =
        new MI_SelectField(&spr_selectfielddisabled, POINTS_X, GOAL_Y, "Points", HALF_FIELD_WIDTH, LABEL_COLUMN);
    pointsField->isDisabled = true;
    mapField = new MI_MapField(&spr_selectfielddisabled, PANEL_X, MAP_Y, "Map", PANEL_WIDTH, LABEL_COLUMN, false);
    mapField->isReadOnly = true;

    headerLeft = new MI_Image(&menu_plain_field, 0, 0, 0, 0, TITLE_HALF_WIDTH, TITLE_HEIGHT, 1, 1, 0);
    headerRight = new MI_Image(&menu_plain_field, TITLE_HALF_WIDTH, 0, TITLE_RIGHT_SRC_X, 0, TITLE_HALF_WIDTH,
                               TITLE_HEIGHT, 1, 1, 0);
    titleText = new MI_Text("Tour Stop", TITLE_X, TITLE_Y, 0, LARGE_FONT, text_center);
}

MI_TourStop::~MI_TourStop()
{
    delete startButton;
    delete modeField;
    delete goalField;
    delete pointsField;
    delete mapField;
    delete headerLeft;
    delete headerRight;
    delete titleText;
}

void MI_TourStop::Refresh(int16_t stop)
{
    // A stop out of range or an empty slot returns at once, so every field keeps showing the
    // previous stop.
    if (stop < 0 || static_cast<size_t>(stop) >= game_values.tourStops.size() || !game_values.tourStops[stop])
        return;
    const TourStop &s = *game_values.tourStops[stop];
    // A mode index outside 0 to NUM_GAME_MODES - 1 gives no mode: the mode field then shows an
    // empty name and the goal field falls back to the title "Goal".
    const CGameMode *mode =
        s.modeIndex >= 0 && s.modeIndex < NUM_GAME_MODES ? gamemodes[s.modeIndex] : nullptr;

    // Each field is cleared before its one item is added, so it never keeps an item left from an
    // earlier stop.
    modeField->ClearItems();
    modeField->Add(mode ? mode->modeName : "", s.modeIndex, "", false, false);

    goalField->ClearItems();
    goalField->Add(std::to_string(s.goal), 0, "", false, false);
    goalField->SetTitle(mode ? mode->goalName : "Goal");

    pointsField->ClearItems();
    pointsField->Add(std::to_string(s.points), 0, "", false, false);

    // The order matters: findexact moves the catalogue's current map first, and LoadCurrentMap
    // then reads that map into the preview.
    maplist.findexact(s.mapName);
    mapField->LoadCurrentMap();

    titleText->SetText(s.name);
}

MenuCodeEnum MI_TourStop::Modify(bool modify)
{
    return startButton->Modify(modify);
}

void MI_TourStop::Update()
{
    startButton->Update();
    modeField->Update();
    goalField->Update();
    pointsField->Update();
    mapField->Update();
    headerLeft->Update();
    headerRight->Update();
    titleText->Update();
}

void MI_TourStop::Draw()
{
    // The title halves and the title text are drawn after the fields, the text last so it lies on
    // top of its strip.
    startButton->Draw();
    modeField->Draw();
    goalField->Draw();
    pointsField->Draw();
    mapField->Draw();
    headerLeft->Draw();
    headerRight->Draw();
    titleText->Draw();
}
