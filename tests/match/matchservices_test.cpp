// Match services: the map's blocks, removing players (and ending an
// elimination), the team count, the hammer streak, the exit rule and the
// look-ups.

#include <string>

#include <gtest/gtest.h>

#include "engine/eyecandy.h"
#include "map/map.h"
#include "match/matchservices.h"
#include "match/modes/boss.h"
#include "match_testkit.h"
#include "objects/objectcontainer.h"

namespace {

using matchtest::MatchSetup;

// Fixture for LoadMapObjects. SetUp clears the map and sets every block-kind cell to
// mapblock_none, so each test sees only the cells it sets. TearDown empties objectblocks and the
// switch lists and nulls every blockGrid cell, so no cell still points at a block after the
// container is cleaned.
class LoadMapObjectsTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        g_map.clearMap();
        for (auto &column : g_map.blockKindGrid)
            for (int16_t &kind : column)
                kind = mapblock_none;
    }
    void TearDown() override
    {
        objectblocks.clean();
        for (auto &list : g_map.switchBlockLists)
            list.clear();
        for (auto &column : g_map.blockGrid)
            for (IO_Block *&block : column)
                block = nullptr;
    }
};

TEST_F(LoadMapObjectsTest, AnEmptyGridOrUnknownKindsMakeNoBlocks)
{
    // These three kinds (one of them negative) are ones the test expects LoadMapObjects to skip:
    // none may yield an object or a grid entry.
    g_map.blockKindGrid[3][4] = 15;
    g_map.blockKindGrid[5][6] = 99;
    g_map.blockKindGrid[7][8] = -3;
    LoadMapObjects();
    EXPECT_EQ(objectblocks.objectCount, 0);
    for (auto &column : g_map.blockGrid)
        for (IO_Block *block : column)
            EXPECT_EQ(block, nullptr);
}

TEST_F(LoadMapObjectsTest, BlocksGoToTheirCellsTheContainerAndTheSwitchLists)
{
    // Two on/off blocks of the same kind sit at opposite cells, to show that both cells are read
    // and that both go to one switch list.
    g_map.blockKindGrid[0][0] = mapblock_onoffswitch2;
    g_map.blockKindGrid[19][14] = mapblock_onoffswitch2;
    g_map.blockKindGrid[10][5] = mapblock_switch2;
    g_map.blockKindGrid[2][3] = mapblock_powerup;
    LoadMapObjects();

    // One object for each of the four cells set. Both on/off blocks share list 2 and the switch
    // block goes to list 6; the other six lists must stay empty.
    EXPECT_EQ(objectblocks.objectCount, 4);
    EXPECT_EQ(g_map.switchBlockLists[2].size(), 2u);
    EXPECT_EQ(g_map.switchBlockLists[6].size(), 1u);
    for (int list : {0, 1, 3, 4, 5, 7})
        EXPECT_TRUE(g_map.switchBlockLists[list].empty()) << list;

    IO_Block *item = g_map.blockGrid[2][3];
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getBlockType(), block_powerup);
    // The home position is the cell index times 32: column 2 gives x 64 and row 3 gives y 96.
    EXPECT_EQ(item->homeX, 64);
    EXPECT_EQ(item->homeY, 96);
    EXPECT_EQ(g_map.blockGrid[10][5]->getBlockType(), block_switch);

    // Loading again starts over instead of piling up.
    LoadMapObjects();
    // The counts match the first load, so the container and the switch lists are reset before they
    // are refilled.
    EXPECT_EQ(objectblocks.objectCount, 4);
    EXPECT_EQ(g_map.switchBlockLists[2].size(), 2u);
}

TEST(CleanDeadPlayers, RemovedPlayersAreForgottenDeletedAndTheListClosesUp)
{
    CGameMode mode;
    // Four players on teams 0 to 3. Player 1 holds the star and the tag, and player 2 holds the
    // frenzy card and is the chicken, so each removal must clear two mode references.
    MatchSetup match({0, 1, 2, 3}, &mode);
    CPlayer *star = list_players[1];
    CPlayer *card = list_players[2];
    mode.starHolder = star;
    mode.frenzyCardHolder = card;
    mode.taggedPlayer = star;
    mode.chickenPlayer = card;
    star->state = player_removed;
    card->state = player_removed;

    CleanDeadPlayers();
    // Player 2 moved into place 1 and is looked at next frame.
    ASSERT_EQ(list_players_cnt, 3);
    // After the shift the list index and localID agree again, while globalID keeps the player's
    // original number.
    EXPECT_EQ(list_players[1]->globalID, 2);
    EXPECT_EQ(list_players[1]->localID, 1);
    EXPECT_EQ(list_players[2]->localID, 2);
    // The freed last slot is nulled, not left pointing at a deleted player.
    EXPECT_EQ(list_players[3], nullptr);
    EXPECT_EQ(mode.starHolder, nullptr);
    EXPECT_EQ(mode.taggedPlayer, nullptr);
    EXPECT_FALSE(mode.gameOver) << "three teams are left";

    // The second call reaches the player that moved into place 1 and clears the card and chicken
    // references it held.
    CleanDeadPlayers();
    ASSERT_EQ(list_players_cnt, 2);
    EXPECT_EQ(mode.frenzyCardHolder, nullptr);
    EXPECT_EQ(mode.chickenPlayer, nullptr);
    EXPECT_EQ(list_players[1]->globalID, 3);
    EXPECT_EQ(list_players[1]->localID, 1);

    // The mode hooks run on the frames after without touching a freed player
    // (the sanitizer would report it).
    for (int frame = 0; frame < 3; frame++) {
        mode.think();
        mode.displayplayertext();
        mode.GetHighestScorePlayer(true);
    }
}

TEST(CleanDeadPlayers, TheLastTeamStandingWinsInTheSameFrame)
{
    CGameMode mode;
    // Players 1 and 2 share team 1, so removing players 0 and 3 leaves team 1 as the only team
    // with someone still in.
    MatchSetup match({0, 1, 1, 2}, &mode);
    score[0]->points = 9;
    list_players[0]->state = player_removed;
    list_players[3]->state = player_removed;
    CleanDeadPlayers();
    EXPECT_TRUE(mode.gameOver);
    EXPECT_EQ(mode.winningTeam, 1);
    EXPECT_TRUE(game_values.scoreboardShown);
    // Team 0's 9 points give it place 0 even though team 1 wins, and the three places must not
    // repeat.
    EXPECT_EQ(score[0]->place, 0);
    EXPECT_EQ(score[1]->place, 1);
    EXPECT_EQ(score[2]->place, 2) << "places are distinct";
}

TEST(CleanDeadPlayers, LastTwoTeamsOutTogetherEndWithoutAWinner)
{
    CGameMode mode;
    // One player on each of two teams, both removed in the same frame: no team is left, so the
    // winner is -1.
    MatchSetup match({0, 1}, &mode);
    list_players[0]->state = player_removed;
    list_players[1]->state = player_removed;
    CleanDeadPlayers();
    EXPECT_TRUE(mode.gameOver);
    EXPECT_EQ(mode.winningTeam, -1);
    EXPECT_EQ(list_players_cnt, 1) << "the one moved into the freed place goes next frame";
    CleanDeadPlayers();
    EXPECT_EQ(list_players_cnt, 0);
}

TEST(CleanDeadPlayers, BossMatchesAndDecidedMatchesDoNotEndHere)
{
    CGM_Boss boss;
    // In a boss match, removing one of two single-player teams leaves one team, yet
    // CleanDeadPlayers neither ends the match nor shows the scoreboard.
    MatchSetup match({0, 1}, &boss);
    list_players[0]->state = player_removed;
    CleanDeadPlayers();
    EXPECT_FALSE(boss.gameOver);
    EXPECT_FALSE(game_values.scoreboardShown);

    CGameMode mode;
    MatchSetup decided({0, 1, 2}, &mode);
    // An already decided match keeps its winner when teams drop out afterwards.
    mode.gameOver = true;
    mode.winningTeam = 2;
    list_players[0]->state = player_removed;
    list_players[1]->state = player_removed;
    CleanDeadPlayers();
    EXPECT_EQ(mode.winningTeam, 2);
    EXPECT_FALSE(game_values.scoreboardShown);
}

TEST(CountAliveTeams, CountsTeamsWithAPlayerStillIn)
{
    MatchSetup match({0, 2, 3, 3});
    // Teams {0,2,3,3}: removing players 2 and 3 empties team 3, which leaves teams 0 and 2; with
    // more than one team alive the out-parameter becomes -1.
    list_players[2]->state = player_removed;
    int16_t team = 7;
    list_players[3]->state = player_removed;
    EXPECT_EQ(CountAliveTeams(&team), 2);
    EXPECT_EQ(team, -1);

    // With one team left, its number is written out.
    MatchSetup only({3, 1});
    list_players[1]->state = player_removed;
    EXPECT_EQ(CountAliveTeams(&team), 1);
    EXPECT_EQ(team, 3);
    // A null out-parameter is accepted and only the count is returned.
    EXPECT_EQ(CountAliveTeams(nullptr), 1);
}

class HammerKillTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // Each test starts with no streak, no boss peeker, secrets on and no effects, so the
        // streak and effect counts start from zero.
        game_values.hammerKillStreak = 0;
        game_values.bossPeekerType = -1;
        game_values.secretsEnabled = true;
        eyecandyfront.clean();
    }
    void TearDown() override
    {
        eyecandyfront.clean();
        game_values.bossPeekerType = -1;
    }
    CGameMode mode;
    MatchSetup match{{0, 1}, &mode};
};

TEST_F(HammerKillTest, AStreakOfFiveMaySummonThePeekerOneTimeInThree)
{
    // Find seeds whose first draw is, and is not, a multiple of three.
    uint32_t hit = 0, miss = 0;
    // Tries seeds 1 to 999 until one seed is found whose first draw hits (the draw mod 3 is 0) and
    // one whose first draw misses.
    for (uint32_t seed = 1; (hit == 0 || miss == 0) && seed < 1000; seed++) {
        SeedGameRandom(seed);
        (GameRandom() % 3 == 0 ? hit : miss) = seed;
    }

    SeedGameRandom(miss);
    // 2 + 2 = 4 stays below the threshold of five, so no random number is drawn.
    AddHammerKill(2);
    AddHammerKill(2);
    EXPECT_EQ(GameRandomDraws(), 0u) << "no chance below five";
    // 4 + 1 = 5 reaches the threshold and uses the miss seed's first draw, so the streak stays at
    // 5 and nothing appears.
    AddHammerKill(1);
    EXPECT_EQ(game_values.hammerKillStreak, 5) << "no luck: the streak stays";
    EXPECT_EQ(eyecandyfront.effectCount, 0);

    SeedGameRandom(hit);
    game_values.hammerKillStreak = 4;
    // 4 + 1 = 5 with the hit seed: the streak resets to 0 and one front effect is added.
    AddHammerKill(1);
    EXPECT_EQ(game_values.hammerKillStreak, 0);
    EXPECT_EQ(eyecandyfront.effectCount, 1);
}

TEST_F(HammerKillTest, WithoutSecretsTheStreakJustGrows)
{
    game_values.secretsEnabled = false;
    // Four kills of 2 each give 8, past five, yet with secrets off there is no draw and no effect.
    for (int i = 0; i < 4; i++)
        AddHammerKill(2);
    EXPECT_EQ(game_values.hammerKillStreak, 8);
    EXPECT_EQ(eyecandyfront.effectCount, 0);
}

TEST(IsExitAllowed, APendingBossRewardHoldsHumansInTheMatch)
{
    MatchSetup match({0, 1});
    game_values.playerControl[0] = playercontrol_bot;
    game_values.playerControl[1] = playercontrol_human;
    game_values.bossRewardPending = false;
    EXPECT_TRUE(IsExitAllowed());
    game_values.bossRewardPending = true;
    // A pending reward blocks exit while any human player is listed.
    EXPECT_FALSE(IsExitAllowed());
    game_values.playerControl[1] = playercontrol_bot;
    EXPECT_TRUE(IsExitAllowed()) << "bots alone may leave";
    // With no players listed, a pending reward blocks nothing.
    MatchSetup::Clear();
    EXPECT_TRUE(IsExitAllowed());
    // Clears the global so later tests do not inherit the pending reward.
    game_values.bossRewardPending = false;
}

TEST(LookUps, TeamsAndPlayersByNumber)
{
    // Teams {0,1,1}: global player 2 is the second member of team 1, so its slot is 1. Global ID 3
    // has no player, so it returns -1 and sets both out-parameters to -1.
    MatchSetup match({0, 1, 1});
    int16_t team = 9, slot = 9;
    EXPECT_EQ(LookupTeamID(2), 1);
    EXPECT_EQ(LookupTeamID(2, &team, &slot), 1);
    EXPECT_EQ(team, 1);
    EXPECT_EQ(slot, 1);
    EXPECT_EQ(LookupTeamID(3), -1);
    EXPECT_EQ(LookupTeamID(3, &team, &slot), -1);
    EXPECT_EQ(team, -1);
    EXPECT_EQ(slot, -1);
    EXPECT_EQ(LookupTeamID(3, nullptr, nullptr), -1);

    EXPECT_EQ(GetPlayerFromGlobalID(1), list_players[1]);
    // Both an unknown ID and a negative ID give null.
    EXPECT_EQ(GetPlayerFromGlobalID(3), nullptr);
    EXPECT_EQ(GetPlayerFromGlobalID(-1), nullptr);
}

} // namespace
