#pragma once
// The rules of a match: the base of the seventeen menu modes and the boss
// mode. The base carries what the menu shows and edits (names, goal choices,
// the chosen goal) and the hooks through which the match reports events.

#include <cstdint>

class CPlayer;

enum GameModeType : int32_t {
    mode_frag = 0,
    mode_timelimit = 1,
    mode_coins = 2,
    mode_classic = 3,
    mode_chicken = 4,
    mode_tag = 5,
    mode_frenzy = 6,
    mode_survival = 7,
    mode_eggs = 8,
    mode_domination = 9,
    mode_owned = 10,
    mode_jail = 11,
    mode_stomp = 12,
    mode_race = 13,
    mode_star = 14,
    mode_capturetheflag = 15,
    mode_kingofthehill = 16,
    mode_boss = 18
};

constexpr int GOAL_LABEL_SIZE = 64;
constexpr int MODE_NAME_SIZE = 64;
constexpr int NUM_GOAL_OPTIONS = 21;
constexpr int16_t GOAL_UNLIMITED = -1;

struct GoalOption {
    char label[GOAL_LABEL_SIZE];
    int16_t value;
};

class CGameMode
{
  public:
    CGameMode();
    virtual ~CGameMode();

    virtual void init();
    virtual void think();
    virtual void draw();
    virtual int16_t playerkilledplayer(CPlayer &killer, CPlayer &victim);
    virtual int16_t playerkilledself(CPlayer &player);
    virtual void playerextraguy(CPlayer &player, short lives);
    virtual int16_t CheckWinner(CPlayer &player);

    void SetupModeStrings(const char *modeName, const char *goalName, short step);
    int16_t GetClosestGoal(short value) const;

    // The once-a-match warning that a team nearly reached the goal.
    void playwarningsound();
    // "Winner!" over every player of the winning team.
    void displayplayertext();
    // A listed player of the best (highest) or worst team score, a seeded
    // pick among ties; the first listed player when all are removed, null
    // when nobody is listed.
    CPlayer *GetHighestScorePlayer(bool highest);
    // The end of a match won by `team`: the others leave, the results show.
    void DeclareWinner(int16_t team);

    int16_t winningTeam;
    bool gameOver;
    CPlayer *chickenPlayer;
    CPlayer *taggedPlayer;
    CPlayer *starHolder;
    CPlayer *frenzyCardHolder;
    int32_t modeType;
    bool warningPlayed;
    int16_t goal;
    char modeName[MODE_NAME_SIZE];
    char goalName[MODE_NAME_SIZE];
    GoalOption goalOptions[NUM_GOAL_OPTIONS];
    bool scoresCountUp;
};

class CGM_Classic : public CGameMode
{
  public:
    CGM_Classic();

    void init() override;
    void think() override;
    int16_t playerkilledplayer(CPlayer &killer, CPlayer &victim) override;
    int16_t playerkilledself(CPlayer &player) override;
    void playerextraguy(CPlayer &player, short lives) override;
};

// Take players out of the match; the match loop deletes them at the end of
// the frame.
void RemovePlayersButTeam(int16_t team);
void RemovePlayersButHighestScoring();
// Knocks a team out once, recording how many teams went before it.
void RemoveTeam(int16_t team);

// Creates the seventeen menu modes in menu order and the boss mode.
void CreateGameModes();
// Deletes the seventeen menu modes (the boss mode lives on).
void DeleteGameModes();
