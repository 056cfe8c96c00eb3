#pragma once
// The frame-hash test's matches beyond the benchmark's four bots with
// default settings: two and three players, teams with and without team
// colours, every score-box position, the front tiles behind the players,
// King of the Hill zones of every size, the pause box, the exit dialog, the
// result display with its sliding score boxes, both screen shakes and a boss
// fought by two. Situations that do not hide each other share a match, so
// that the run stays short.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/global.h"
#include "match/benchmatches.h"
#include "match/gamemode.h"
#include "match/headlessmatch.h"
#include "support/scripted_match.h"

namespace framehash {

// Settings a case changes for its match, put back afterwards so that no
// case depends on the order the cases run in; -1 keeps the setting as the
// game starts with it.
struct Settings {
    int16_t scoreBoxPosition = -1; // a ScoreBoxPosition
    int16_t topLayer = -1;         // the front tiles over the players (1) or behind them (0)
    int16_t hillSize = -1;         // King of the Hill's zone, tiles a side
    int16_t frenzyCards = -1;      // Frenzy's cards out at once
};

// Input at a frame: a key tapped on slot 0's keyboard (Return pauses and
// selects, Escape exits, the arrows choose), or a stored item given to a
// player, whose Use Item key is then held, as a bot's controller holds it,
// until the item is taken.
struct Cue {
    uint32_t frame;
    SDLKey key; // SDLK_UNKNOWN for an item
    int16_t slot;
    int16_t item;
};

inline Cue Tap(uint32_t frame, SDLKey key)
{
    return {frame, key, -1, powerup_none};
}

inline Cue GiveItem(uint32_t frame, int16_t slot, int16_t item)
{
    return {frame, SDLK_UNKNOWN, slot, item};
}

// What a situation shows on the way, as a set of bits: the bots play their
// part, so the test checks that it still happens within the compared frames.
enum Sight : uint32_t {
    sight_pause = 1 << 0,
    sight_exitDialog = 1 << 1,
    sight_result = 1 << 2, // the score boxes have slid to their places
    sight_sidewaysShake = 1 << 3,
    sight_downwardShake = 1 << 4,
    sight_boss = 1 << 5,
};

// The sights of the match state at a frame.
inline uint32_t SightsNow()
{
    const SharedGameState &g = game_values;
    uint32_t seen = 0;
    if (g.paused)
        seen |= sight_pause;
    if (g.exitDialogOpen)
        seen |= sight_exitDialog;
    if (g.scoreboardShown && g.scoreboardProgress >= 1.0f)
        seen |= sight_result;
    if (x_shake != 0)
        seen |= sight_sidewaysShake;
    if (y_shake > 0)
        seen |= sight_downwardShake;
    if (g.gameMode && g.gameMode->modeType == mode_boss)
        seen |= sight_boss;
    return seen;
}

// A match whose every drawn frame is hashed: its options (frame cap and
// sampler are the test's), settings and scripted input, the sights it must
// show, and how many frames are compared by default and how many are
// recorded.
struct HashCase {
    std::string name;
    HeadlessMatchOptions options;
    Settings settings;
    std::vector<Cue> cues;
    uint32_t sights = 0;
    uint32_t shortFrames = 0;
    uint32_t fullFrames = 0;
};

// gtest names a failing case by its name.
inline void PrintTo(const HashCase &c, std::ostream *os)
{
    *os << c.name;
}

// The cues of a frame: their keys tapped, and the Use Item key of an item
// cue held while its item waits in the slot, let go once it is taken. held
// keeps, per cue, whether the key is held.
inline void PlayCues(const std::vector<Cue> &cues, std::vector<bool> &held, uint32_t frame)
{
    held.resize(cues.size(), false);
    for (size_t i = 0; i < cues.size(); i++) {
        const Cue &cue = cues[i];
        if (cue.key != SDLK_UNKNOWN) {
            if (frame == cue.frame)
                testsupport::TapKey(cue.key);
            continue;
        }
        if (frame < cue.frame || cue.slot < 0 || cue.slot >= NUM_PLAYER_SLOTS)
            continue;
        if (frame == cue.frame)
            game_values.storedPowerup[cue.slot] = cue.item;
        const bool waiting = game_values.storedPowerup[cue.slot] == cue.item;
        if (waiting || held[i])
            game_values.playerInput.outputControls[cue.slot].keys[gamekey_useitem].down = waiting;
        held[i] = waiting;
    }
}

// The settings of a case for the length of its match.
class AppliedSettings
{
  public:
    explicit AppliedSettings(const Settings &s)
    {
        SharedGameState &g = game_values;
        if (s.scoreBoxPosition >= 0)
            g.scoreBoxPosition = s.scoreBoxPosition;
        if (s.topLayer >= 0)
            g.frontLayerOverPlayers = s.topLayer != 0;
        if (s.hillSize >= 0)
            g.modeOptions.kingOfTheHill.areaSize = s.hillSize;
        if (s.frenzyCards >= 0)
            g.modeOptions.frenzy.quantity = s.frenzyCards;
    }

    ~AppliedSettings()
    {
        SharedGameState &g = game_values;
        g.scoreBoxPosition = scoreBoxPosition;
        g.frontLayerOverPlayers = topLayer;
        g.modeOptions = modeOptions;
    }

    AppliedSettings(const AppliedSettings &) = delete;
    AppliedSettings &operator=(const AppliedSettings &) = delete;

  private:
    const int16_t scoreBoxPosition = game_values.scoreBoxPosition;
    const bool topLayer = game_values.frontLayerOverPlayers;
    const GameModeOptions modeOptions = game_values.modeOptions;
};

constexpr int16_t CLASSIC = 0;
constexpr int16_t KING_OF_THE_HILL = 12;
constexpr int16_t BOSS_HILLS = 1;
// The pillars of this map stand in front of the players, where the Top
// Layer setting shows.
constexpr const char *FRONT_TILES_MAP = "data/maps/bo_Pillars.map";

// Frames compared, the same by default and in full: every situation shows
// within them. A boss fight starts about 200 frames in.
constexpr uint32_t FRAMES = 300;
constexpr uint32_t BOSS_FRAMES = 460;
// The scripted moments, after the start fade and the players' arrival. A
// POW's ring closes, and the ground shakes, 53 frames after it is given;
// the bots' moves decide whom it catches on the ground.
constexpr uint32_t PAUSE_AT = 100;
constexpr uint32_t PAUSE_FRAMES = 12;
constexpr uint32_t POW_AT = 140;
constexpr uint32_t EXIT_AT = 100;
constexpr uint32_t DIALOG_STEP = 8; // frames between the keys in the exit dialog
constexpr uint32_t TEAM_POW_AT = 130;
constexpr uint32_t DUEL_POW_AT = 80;
// The score boxes slide for 100 frames after game over; the match is left
// once they have stood still a while (the team match is decided at frame
// 188 and left at 318).
constexpr uint32_t RESULT_FRAMES = 130;
constexpr uint32_t TEAM_RESULT_FRAMES = 320;

// Bots, one a team, on the benchmark's map and seed with an unlimited goal.
inline HashCase Situation(const char *name, int16_t mode, int16_t bots)
{
    HashCase c;
    c.name = name;
    c.options = benchmatches::Options({name, mode, benchmatches::NO_BOSS}, benchmatches::MAP, 0, nullptr);
    c.options.bots = bots;
    c.shortFrames = c.fullFrames = FRAMES;
    return c;
}

inline std::vector<HashCase> Situations()
{
    std::vector<HashCase> cases;

    // Teams of two in their slots' colours, the score boxes below, the
    // pillars behind the players and the smallest hill. A pause; later a
    // POW shakes the ground sideways, and its kills shake the picture down
    // (as the deaths before it do on their own).
    HashCase c = Situation("teams-2-2", KING_OF_THE_HILL, 4);
    c.options.mapPath = FRONT_TILES_MAP;
    c.options.teams = {2, 2};
    c.settings.scoreBoxPosition = scorebox_bottom;
    c.settings.topLayer = 0;
    c.settings.hillSize = 2;
    c.cues = {Tap(PAUSE_AT, SDLK_RETURN), Tap(PAUSE_AT + PAUSE_FRAMES, SDLK_RETURN), GiveItem(POW_AT, 0, powerup_pow)};
    c.sights = sight_pause | sight_sidewaysShake | sight_downwardShake;
    cases.push_back(c);

    // Three against one in team colours, one life a team. The exit dialog:
    // opened on "No", "Yes" chosen, "No" again, and closed by selecting it.
    // Then a POW ends the match: the teams' result shows, their score boxes
    // slide to their places and the match is left.
    c = Situation("teams-3-1", CLASSIC, 4);
    c.options.teams = {3, 1};
    c.options.teamColors = true;
    c.options.goal = 1;
    c.options.leaveAfter = RESULT_FRAMES;
    c.cues = {Tap(EXIT_AT, SDLK_ESCAPE), Tap(EXIT_AT + DIALOG_STEP, SDLK_LEFT),
              Tap(EXIT_AT + 2 * DIALOG_STEP, SDLK_RIGHT), Tap(EXIT_AT + 3 * DIALOG_STEP, SDLK_RETURN),
              GiveItem(TEAM_POW_AT, 0, powerup_pow)};
    c.sights = sight_exitDialog | sight_sidewaysShake | sight_result;
    c.shortFrames = c.fullFrames = TEAM_RESULT_FRAMES;
    cases.push_back(c);

    // Three players, the pillars over them, a hill of 4.
    c = Situation("three", KING_OF_THE_HILL, 3);
    c.options.mapPath = FRONT_TILES_MAP;
    c.settings.topLayer = 1;
    c.settings.hillSize = 4;
    cases.push_back(c);

    // Four boxes in the four corners, the largest hill.
    c = Situation("corners", KING_OF_THE_HILL, 4);
    c.settings.scoreBoxPosition = scorebox_corners;
    c.settings.hillSize = 5;
    cases.push_back(c);

    // Two players with one life each: a POW shakes the picture until the
    // other lands and dies; "Winner!" rises, the result shows and the score
    // boxes slide to their places; then the match is left.
    c = Situation("duel", CLASSIC, 2);
    c.options.goal = 1;
    c.options.leaveAfter = RESULT_FRAMES;
    c.cues = {GiveItem(DUEL_POW_AT, 0, powerup_pow)};
    c.sights = sight_sidewaysShake | sight_result;
    cases.push_back(c);

    // A boss fought by two.
    c = Situation("boss-two", CLASSIC, 2);
    c.options.bossType = BOSS_HILLS;
    c.sights = sight_boss;
    c.shortFrames = c.fullFrames = BOSS_FRAMES;
    cases.push_back(c);

    return cases;
}

} // namespace framehash
