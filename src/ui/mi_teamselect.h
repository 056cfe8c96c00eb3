#pragma once
// MI_TeamSelect: the team and character screen's one interactive control.
// Every active player picks one of four teams (Left/Right), a skin
// (Up/Down, Random) or a random skin, and marks itself ready (Select). Once
// everyone is ready "Continue" shows and one more Select reports
// menucode_teams_ready; OrganizeTeams then writes the teams, compacted, into
// game_values.
//
// The control keeps its own arrangement, empty teams in place, which the
// settings file stores as it stands.

#include <cstdint>

#include "engine/gamestate.h"
#include "ui/uicontrol.h"

class gfxSprite;
class MI_Image;

class MI_TeamSelect : public UI_Control
{
  public:
    // Copies the arrangement in game_values (the one options.bin held); a
    // damaged one is replaced by one player per team.
    MI_TeamSelect(gfxSprite *sprite, int16_t x, int16_t y);
    ~MI_TeamSelect() override;

    void Update() override;
    void Draw() override;
    MenuCodeEnum SendInput(CPlayerInput *playerInput) override;
    MenuCodeEnum Modify(bool modify) override;

    // Each time the screen opens: fits the teams to the active slots,
    // readies bots and off slots, and builds the players' menu skins.
    void Reset();
    // Moves the player one team on (direction -1 or +1), never into a team
    // that would then hold every active player.
    void FindNewTeam(int16_t player, int16_t direction);
    // The team holding the player, or -1.
    int16_t GetTeam(int16_t player) const;
    // Writes the non-empty teams into game_values; returns their number.
    int16_t OrganizeTeams();

    MI_Image *backgroundImage;
    gfxSprite *sprite;
    int16_t teamMembers[NUM_TEAMS][MAX_TEAM_MEMBERS];
    int16_t teamSizes[NUM_TEAMS];
    int16_t teamCount;
    int16_t animationTimer;
    int16_t skinFrame;
    int16_t randomSkinFrameY;
    bool playerReady[NUM_PLAYER_SLOTS];
    bool allReady;

  private:
    void RemoveMember(int16_t team, int16_t place);
    void AddMember(int16_t team, int16_t player);
    int16_t TeamsWithMembers() const;
    void SetPlayerColor(int16_t player, int16_t color);
    void DrawTeams();
    void DrawPanels();
};

// Sheet cells of the team screen.
constexpr int16_t TEAM_BACKGROUND_WIDTH = 416;
constexpr int16_t TEAM_BACKGROUND_HEIGHT = 256;
constexpr int16_t RANDOM_SKIN_SRC_X = 416;
constexpr int16_t RANDOM_SKIN_WIDTH = 42;
constexpr int16_t RANDOM_SKIN_HEIGHT = 32;
constexpr int16_t RANDOM_SKIN_FRAME_COUNT = 4;
// Updates between two steps of the skin and random-picture animations.
constexpr int16_t TEAM_ANIMATION_TIME = 8;
