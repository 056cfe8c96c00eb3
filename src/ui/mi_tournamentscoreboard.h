#pragma once
// MI_TournamentScoreboard: the standings between the games of a tournament
// and the stops of a tour. One row per team (background, the members'
// skins, one marker per game won or stop played); a tour adds each team's
// points, the points of each stop and a mark over the stops followed by the
// bonus wheel, and orders the rows by rank. Once the tournament or tour is
// decided the winner's row flashes and, while the screen shows, bursts of
// falling items (with the cannon sound) and rising winner texts go off.
// A display control: it never takes input.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/gamestate.h"
#include "ui/uicontrol.h"

class gfxSprite;
class MI_Image;
class MI_ScoreText;

// Member image x offsets from a row's left edge, row k - 1 for k members.
extern const int16_t iScoreboardPlayerOffsetsX[MAX_TEAM_MEMBERS][MAX_TEAM_MEMBERS];

class MI_TournamentScoreboard : public UI_Control
{
  public:
    MI_TournamentScoreboard(gfxSprite *background, int16_t x, int16_t y);
    ~MI_TournamentScoreboard() override;

    void Update() override;
    void Draw() override;

    // Rebuilds the rows for `teams` sides and `games` markers each (the
    // wins a tournament needs, or a tour's stops), from game_values' teams.
    void CreateScoreboard(int16_t teams, int16_t games, gfxSprite *markers, bool tour);
    // Tournament, after a game won by `team`.
    void RefreshScores(int16_t team);
    // Tour, after every stop.
    void RefreshScores();
    void StopSwirl();
    void FreeScoreboard();

    // Layout, also read by tests.
    int16_t RowsTop() const;
    int16_t MarkerX(int16_t column) const;
    int16_t RowX() const;

    bool isBuilt;
    bool isTour;
    std::vector<std::unique_ptr<MI_Image>> rowImages;
    std::vector<std::vector<std::unique_ptr<MI_Image>>> gameMarkers;
    std::vector<std::vector<std::unique_ptr<MI_Image>>> playerImages;
    int16_t teamCount;
    int16_t gameCount;
    int16_t winnerTeam;
    int16_t lastGameWinner;
    int16_t swirlTeam, swirlGame;
    int16_t fireworksDelay;
    int16_t winTextDelay;
    gfxSprite *backgroundSprite;
    gfxSprite *markerSprite;
    int16_t teamMembers[NUM_TEAMS][MAX_TEAM_MEMBERS];
    int16_t teamSizes[NUM_TEAMS];
    std::unique_ptr<MI_ScoreText> pointsTexts[NUM_TEAMS];
    std::unique_ptr<MI_ScoreText> stopPointsTexts[MAX_TOUR_STOPS];
    std::unique_ptr<MI_Image> headerImage;
    std::unique_ptr<MI_Image> bonusMarks[MAX_TOUR_STOPS];

  private:
    void Celebrate();
    void SetRowFlashing(int16_t team);
};

// A decided row alternates its two looks every this many frames.
constexpr int16_t SCOREBOARD_FLASH_FRAMES = 20;
// A new tournament marker swirls in from this radius, 3 pixels a frame.
constexpr float SCOREBOARD_SWIRL_RADIUS = 250.0f;
