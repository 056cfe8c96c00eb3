// The headless match's lineups and its leaving: bots in the teams asked for,
// in their team's or their slot's colour; a lineup the team screen could not
// make falls back to one bot a team; a decided match plays on as long as
// asked before it is left.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/global.h"
#include "match/headlessmatch.h"

namespace {

const char *const MAP = "data/maps/kit_Greenway.map";
constexpr uint32_t SEED = 9;
constexpr int16_t CLASSIC = 0;
constexpr uint32_t SET_UP_ONLY = 1; // frames: the lineup is made before the first

struct Lineup {
    const char *name;
    int16_t bots;
    std::vector<int16_t> teams;
    bool teamColors;
    std::vector<std::vector<int16_t>> members; // per team, the slots in it
    std::vector<int16_t> colours;              // per slot
};

void PrintTo(const Lineup &l, std::ostream *os)
{
    *os << l.name;
}

class HeadlessLineup : public ::testing::TestWithParam<Lineup>
{
  protected:
    static void SetUpTestSuite() { ASSERT_TRUE(InitHeadlessGame()); }
};

TEST_P(HeadlessLineup, TeamsAndColoursAsAsked)
{
    const Lineup &l = GetParam();
    HeadlessMatchOptions options;
    options.mapPath = MAP;
    options.seed = SEED;
    options.bots = l.bots;
    options.teams = l.teams;
    options.teamColors = l.teamColors;
    options.frameCap = SET_UP_ONLY;
    RunHeadlessMatch(options);

    ASSERT_EQ(score_cnt, static_cast<int16_t>(l.members.size()));
    for (size_t t = 0; t < l.members.size(); t++) {
        ASSERT_EQ(game_values.teamSizes[t], static_cast<int16_t>(l.members[t].size())) << "team " << t;
        for (size_t k = 0; k < l.members[t].size(); k++)
            EXPECT_EQ(game_values.teamMembers[t][k], l.members[t][k]) << "team " << t << " member " << k;
    }
    for (size_t p = 0; p < l.colours.size(); p++)
        EXPECT_EQ(game_values.playerColor[p], l.colours[p]) << "slot " << p;
}

const Lineup LINEUPS[] = {
    {"OneATeam", 3, {}, true, {{0}, {1}, {2}}, {0, 1, 2}},
    {"TwoAndTwoInSlotColours", 4, {2, 2}, false, {{0, 1}, {2, 3}}, {0, 1, 2, 3}},
    {"ThreeAndOneInTeamColours", 4, {3, 1}, true, {{0, 1, 2}, {3}}, {0, 0, 0, 1}},
    {"OneAndTwoInTeamColours", 3, {1, 2}, true, {{0}, {1, 2}}, {0, 1, 1}},
    // Lineups the team screen could not make: one bot a team.
    {"MoreThanTheBots", 3, {2, 2}, true, {{0}, {1}, {2}}, {0, 1, 2}},
    {"ATeamOfFour", 4, {4}, true, {{0}, {1}, {2}, {3}}, {0, 1, 2, 3}},
    {"AnEmptyTeam", 2, {2, 0}, true, {{0}, {1}}, {0, 1}},
};

INSTANTIATE_TEST_SUITE_P(Lineups, HeadlessLineup, ::testing::ValuesIn(LINEUPS),
                         [](const ::testing::TestParamInfo<Lineup> &info) { return std::string(info.param.name); });

// Two bots with one life each: the first death decides the match.
HeadlessMatchResult PlayDecided(uint32_t leaveAfter)
{
    HeadlessMatchOptions options;
    options.mapPath = MAP;
    options.seed = SEED;
    options.mode = CLASSIC;
    options.goal = 1;
    options.bots = 2;
    options.leaveAfter = leaveAfter;
    return RunHeadlessMatch(options);
}

TEST(HeadlessLeaving, DecidedMatchPlaysOnAsLongAsAsked)
{
    ASSERT_TRUE(InitHeadlessGame());
    constexpr uint32_t RESULT_SHOWN = 120;
    for (const uint32_t leaveAfter : {0u, RESULT_SHOWN}) {
        const HeadlessMatchResult result = PlayDecided(leaveAfter);
        ASSERT_TRUE(result.decided) << "leaveAfter " << leaveAfter;
        EXPECT_EQ(result.finalState, gamestate_menu) << "left by Escape, not quit at the frame cap";
        // Escape goes out in the frame the wait ends and is read in it.
        EXPECT_EQ(result.frames, result.decidedFrame + leaveAfter + 1) << "leaveAfter " << leaveAfter;
    }
}

} // namespace
