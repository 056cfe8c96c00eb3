#pragma once
// MI_TourStop: the panel of the tour stop screen. It shows the next stop of
// the tour (mode with its icon, goal under the mode's goal name, tour
// points, map with its live preview, the stop's name as the title) in
// fields the user cannot change, and a "Start" button: Select on the panel
// answers menucode_start_tour_stop.

#include <cstdint>

#include "ui/uicontrol.h"

class MI_Button;
class MI_Image;
class MI_ImageSelectField;
class MI_MapField;
class MI_SelectField;
class MI_Text;

class MI_TourStop : public UI_Control
{
  public:
    MI_TourStop(int16_t x, int16_t y);
    ~MI_TourStop() override;

    void Update() override;
    void Draw() override;
    MenuCodeEnum Modify(bool modify) override;

    // Shows stop `stop` of game_values.tourStops (the caller keeps it below
    // tourStopCount) and makes its map the catalogue's current map.
    void Refresh(int16_t stop);

    MI_ImageSelectField *modeField;
    MI_SelectField *goalField;
    MI_SelectField *pointsField;
    MI_MapField *mapField;
    MI_Button *startButton;
    MI_Image *headerLeft;
    MI_Image *headerRight;
    MI_Text *titleText;
};
