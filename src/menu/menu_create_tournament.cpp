// Menu::CreateMenu, continued: the tour stop screen with its "Exit Tour"
// dialog, the tournament scoreboard and the bonus wheel.

#include "menu/menu.h"

#include "engine/global.h"
#include "menu/menu_build.h"
#include "ui/mi_bonuswheel.h"
#include "ui/mi_button.h"
#include "ui/mi_image.h"
#include "ui/mi_tournamentscoreboard.h"
#include "ui/mi_tourstop.h"

namespace {

constexpr int16_t TOUR_PANEL_X = 70, TOUR_PANEL_Y = 45;
constexpr int16_t SCOREBOARD_X = 70, SCOREBOARD_Y = 98;
constexpr int16_t SCOREBOARD_TITLE_X = 124, SCOREBOARD_TITLE_Y = 12;
constexpr int16_t SCOREBOARD_TITLE_WIDTH = 386, SCOREBOARD_TITLE_HEIGHT = 59;
// The 200-wide Next button is centred: 220 + 100 = 320.
constexpr int16_t NEXT_X = 220, NEXT_Y = 416, NEXT_WIDTH = 200;
constexpr int16_t WHEEL_X = 144, WHEEL_Y = 38;

} // namespace

// Cancel sends menucode_leave_match_setup, which during a tour opens the "Exit Tour" dialog;
// closing that dialog restores tourStopPanel as head and this cancel code.
void Menu::CreateTourStopMenu()
{
    tourStopPanel = new MI_TourStop(TOUR_PANEL_X, TOUR_PANEL_Y);
    tourStopMenu.AddControl(tourStopPanel, nullptr, nullptr, nullptr, nullptr);
    // One line only, so the text sits at the single-line height.
    exitTourDialog = CreateDialog(tourStopMenu, "Exit Tour", nullptr, menucode_exit_tour_yes, menucode_exit_tour_no);
    AddDialogButtons(tourStopMenu, exitTourDialog);
    tourStopMenu.SetHeadControl(tourStopPanel);
    tourStopMenu.cancelCode = menucode_leave_match_setup;
}

// The scoreboard is drawn but cannot be selected. Next is the only control, and cancel sends the
// same code as pressing it.
void Menu::CreateScoreboardMenu()
{
    tournamentScoreboard = new MI_TournamentScoreboard(&spr_tournament_background, SCOREBOARD_X, SCOREBOARD_Y);
    tournamentScoreboardMenu.AddNonControl(tournamentScoreboard);
    scoreboardTitleImage = new MI_Image(&spr_scoreboard, SCOREBOARD_TITLE_X, SCOREBOARD_TITLE_Y, 0, 0,
                                        SCOREBOARD_TITLE_WIDTH, SCOREBOARD_TITLE_HEIGHT, 1, 1, 0);
    tournamentScoreboardMenu.AddNonControl(scoreboardTitleImage);
    scoreboardNextButton = new MI_Button(&spr_selectfield, NEXT_X, NEXT_Y, "Next", NEXT_WIDTH, justify_center);
    scoreboardNextButton->activateCode = menucode_scoreboard_next;
    tournamentScoreboardMenu.AddControl(scoreboardNextButton, nullptr, nullptr, nullptr, nullptr);
    tournamentScoreboardMenu.SetHeadControl(scoreboardNextButton);
    tournamentScoreboardMenu.cancelCode = menucode_scoreboard_next;
}

// Cancel sends the wheel's continue code, so leaving the wheel has the same effect as continuing.
void Menu::CreateBonusWheelMenu()
{
    bonusWheel = new MI_BonusWheel(&spr_tournament_powerup_splash, &spr_storedpoweruplarge, WHEEL_X, WHEEL_Y);
    bonusWheelMenu.AddControl(bonusWheel, nullptr, nullptr, nullptr, nullptr);
    bonusWheelMenu.SetHeadControl(bonusWheel);
    bonusWheelMenu.cancelCode = menucode_bonus_wheel_continue;
}
