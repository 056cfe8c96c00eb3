// The tour file reader over the generated map catalogue: formats by
// version, random fallbacks, limits, line endings and the shipped tours.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/contentlists.h"
#include "match/gamemode.h"
#include "menu/tourfile.h"

namespace {

class TourFile : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // CreateGameModes fills the mode table that GoalChoicesOfGameModes and IsGoalOf read.
        // TearDown undoes it and frees bossgamemode, so each test starts from fresh modes.
        CreateGameModes();
        // Random replacements are checked against Meadow, so the catalogue must hold it and other
        // maps for a draw to land on.
        ASSERT_GE(maplist.maps.size(), 3u);
        ASSERT_TRUE(maplist.findexact("Meadow"));
        // A fixed seed makes every random fallback draw the same in each run, so a failing case
        // repeats.
        srand(7);
    }
    void TearDown() override
    {
        DeleteGameModes();
        delete bossgamemode;
        bossgamemode = nullptr;
    }

    // fmemopen reads the string's bytes in place as a read-only stream. EXPECT is used rather than
    // ASSERT because ASSERT cannot return from a function that returns a value.
    static std::vector<std::unique_ptr<TourStop>> Read(const std::string &text)
    {
        FILE *file = fmemopen(const_cast<char *>(text.data()), text.size(), "r");
        EXPECT_NE(file, nullptr);
        std::vector<std::unique_ptr<TourStop>> stops = ReadTourStops(file, maplist, GoalChoicesOfGameModes());
        std::fclose(file);
        return stops;
    }

    // A null key is never a map, and a name counts only as an exact key of the catalogue.
    static bool IsMap(const char *key) { return key && maplist.maps.count(key) == 1; }

    // Scans the TOUR_GOAL_CHOICES options of the mode, so a drawn goal can be checked against that
    // mode's own list.
    static bool IsGoalOf(int16_t mode, int16_t goal)
    {
        for (int i = 0; i < TOUR_GOAL_CHOICES; i++)
            if (gamemodes[mode]->goalOptions[i].value == goal)
                return true;
        return false;
    }

    // The rules every stop must keep, whether read from its line or drawn at random.
    static void ExpectValid(const TourStop &stop)
    {
        EXPECT_TRUE(IsMap(stop.mapName));
        EXPECT_GE(stop.modeIndex, 0);
        EXPECT_LT(stop.modeIndex, NUM_GAME_MODES);
        EXPECT_GT(stop.goal, 0);
        EXPECT_LE(std::strlen(stop.name), static_cast<size_t>(TOUR_STOP_NAME_MAX));
    }
};

TEST_F(TourFile, VersionDecidesTheFormat)
{
    struct Case {
        const char *version;
        int16_t points;
        bool wheel;
        const char *name;
    };
    const Case cases[] = {
        {"1.7.0.2", 5, true, "Final"},
        {"1.7.0.3", 5, true, "Final"},
        {"1.7.1.0", 1, false, "Tour Stop 1"},    // the game's own version reads as basic
        {"1.7.0.1", 1, true, "Tour Stop 1"},     // basic, wheel on the last stop
        {"1.7.0.0", 1, true, "Tour Stop 1"},
        {"2.0", 1, false, "Tour Stop 1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.version);
        // The leading '#' line is skipped, so the version is the second line here.
        auto stops = Read(std::string("# a tour\n") + c.version + "\nSkyway,3,10,5,1,Final\n");
        ASSERT_EQ(stops.size(), 1u);
        EXPECT_STREQ(stops[0]->mapName, "Skyway");
        EXPECT_EQ(stops[0]->modeIndex, 3);
        EXPECT_EQ(stops[0]->goal, 10);
        EXPECT_EQ(stops[0]->points, c.points);
        EXPECT_EQ(stops[0]->hasBonusWheel, c.wheel);
        EXPECT_STREQ(stops[0]->name, c.name);
    }
}

TEST_F(TourFile, OldVersionGivesOnlyTheLastStopTheWheel)
{
    auto stops = Read("1.7.0.1\nSkyway,0,5,9,1,A\nHaunt,1,5\nDunes,2,30\n");
    ASSERT_EQ(stops.size(), 3u);
    EXPECT_FALSE(stops[0]->hasBonusWheel);
    EXPECT_FALSE(stops[1]->hasBonusWheel);
    EXPECT_TRUE(stops[2]->hasBonusWheel);
    EXPECT_STREQ(stops[2]->name, "Tour Stop 3");

    stops = Read("1.7.0.2\nSkyway,0,5\nHaunt,1,5,2,0\nDunes,2,30,1\n");
    ASSERT_EQ(stops.size(), 3u);
    for (auto &stop : stops)
        EXPECT_FALSE(stop->hasBonusWheel);
    EXPECT_EQ(stops[0]->points, 1);
    EXPECT_EQ(stops[1]->points, 2);
}

TEST_F(TourFile, FirstContentLineIsAlwaysTheVersion)
{
    // The first stop line is taken as the version. It is unparseable, so the basic format applies
    // and only Haunt remains.
    auto stops = Read("Skyway,3,10,5,1,Lost\nHaunt,4,20,5,1,Kept\n");
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_STREQ(stops[0]->mapName, "Haunt");
    EXPECT_EQ(stops[0]->points, 1) << "read in the basic format";
    EXPECT_STREQ(stops[0]->name, "Tour Stop 1");
}

TEST_F(TourFile, BadModesAndGoalsAreDrawnAtRandom)
{
    const char *const lines[] = {"Skyway,17,10", "Skyway,-1,10", "Skyway", "Skyway,5,0", "Skyway,5,-4",
                                 ",,3,,5", "Skyway,99999,10"};
    for (const char *line : lines) {
        SCOPED_TRACE(line);
        auto stops = Read(std::string("1.7.0.2\n") + line + "\n");
        ASSERT_EQ(stops.size(), 1u);
        ExpectValid(*stops[0]);
        EXPECT_TRUE(IsGoalOf(stops[0]->modeIndex, stops[0]->goal) || stops[0]->goal == 10);
    }
    // Runs of commas count as one: map "3", mode 5.
    auto stops = Read("1.7.0.2\n,3,5\n");
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0]->modeIndex, 5);
    // No goal is given, so it is drawn from mode 5's choices.
    EXPECT_TRUE(IsGoalOf(5, stops[0]->goal));
}

TEST_F(TourFile, CarriageReturnsStayInTheLastField)
{
    auto stops = Read("1.7.0.2\r\nSkyway,3,10,5,1,Final\r\nMeadow\r\n");
    ASSERT_EQ(stops.size(), 2u);
    EXPECT_EQ(stops[0]->goal, 10);
    EXPECT_EQ(stops[0]->points, 5);
    EXPECT_STREQ(stops[0]->name, "Final\r");
    // "Meadow\r" is no key: another map than the current (Meadow).
    ExpectValid(*stops[1]);
    EXPECT_STRNE(stops[1]->mapName, "Meadow");

    // A bare CR LF line is content: as the version it reads 0.0.0.0, as a
    // stop it is a random one.
    stops = Read("\r\nSkyway,3,10,5,1,Final\n\r\n");
    ASSERT_EQ(stops.size(), 2u);
    // Points 1 shows that the empty first line chose the basic format.
    EXPECT_EQ(stops[0]->points, 1);
    ExpectValid(*stops[1]);
    EXPECT_STRNE(stops[1]->mapName, "Meadow");
}

// Lines past the tenth stop are dropped. Stop 9 is the tenth line read.
TEST_F(TourFile, AtMostTenStops)
{
    std::string text = "1.7.0.2\n";
    for (int i = 0; i < 12; i++)
        text += "Skyway,0,5,1,0,Stop " + std::to_string(i) + "\n";
    auto stops = Read(text);
    ASSERT_EQ(stops.size(), 10u);
    EXPECT_STREQ(stops[9]->name, "Stop 9");
}

TEST_F(TourFile, LongNamesAreCut)
{
    const std::string longName(200, 'n');
    auto stops = Read("1.7.0.2\nSkyway,0,5,1,0," + longName + "\n");
    ASSERT_EQ(stops.size(), 1u);
    // A 200-character name keeps only its first TOUR_STOP_NAME_MAX characters.
    EXPECT_EQ(std::string(stops[0]->name), longName.substr(0, TOUR_STOP_NAME_MAX));

    // A line longer than 255 characters goes on as a line of its own.
    stops = Read("1.7.0.2\nSkyway,0,5,1,0," + std::string(300, 'x') + "\n");
    // The split-off tail is all x and no map key, so the second stop is drawn at random and only
    // its validity can be checked.
    ASSERT_EQ(stops.size(), 2u);
    ExpectValid(*stops[1]);
}

// A case-insensitive match stores the catalogue's own spelling. Looking names up must not move
// maplist.current.
TEST_F(TourFile, MapNamesMatchInAnyCaseAndUnknownOnesAreReplaced)
{
    const MapList::Position current = maplist.current;
    auto stops = Read("1.7.0.2\nsKyWaY,0,5\nNowhere,0,5\n");
    ASSERT_EQ(stops.size(), 2u);
    EXPECT_STREQ(stops[0]->mapName, "Skyway");
    ExpectValid(*stops[1]);
    EXPECT_STRNE(stops[1]->mapName, "Nowhere");
    EXPECT_EQ(maplist.current, current) << "the menu's current map stays";
}

TEST_F(TourFile, NoStopLineGivesNoStops)
{
    EXPECT_TRUE(Read("# only\n# comments\n").empty());
    // Comment lines, and a line starting with a space or tab, give no stop even after a valid
    // version.
    EXPECT_TRUE(Read("1.7.0.2\n# no stops\n \tindented\n").empty());
}

// Every shipped tour has at least five valid stops. find returning something other than 0 means no
// name begins with the default "Tour Stop".
TEST_F(TourFile, GeneratedToursReadWhole)
{
    ASSERT_GE(tourlist.items.size(), 2u);
    for (const std::string &path : tourlist.items) {
        SCOPED_TRACE(path);
        FILE *file = std::fopen(path.c_str(), "r");
        ASSERT_NE(file, nullptr);
        auto stops = ReadTourStops(file, maplist, GoalChoicesOfGameModes());
        std::fclose(file);
        ASSERT_GE(stops.size(), 5u);
        for (auto &stop : stops) {
            ExpectValid(*stop);
            EXPECT_NE(std::string(stop->name).find("Tour Stop"), 0u) << "every shipped stop has its own name";
        }
    }
}

} // namespace
