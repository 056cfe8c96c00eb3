// The rules every mode shares: kill and extra-life hooks, the goal warning,
// the player picked by team score, and taking players and teams out.

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/sfx.h"
#include "engine/sfx_test_wav.h"
#include "match_testkit.h"

namespace {

using matchtest::MatchSetup;

// The list gives each player's team, so a and mate share team 0 (score[0]) and foe is team 1.
// Traced: killing foe makes 1, the team kill takes it back to 0, and a second team kill leaves 0.
// The extra life adds its 3 to foe's team.
TEST(GameModeBase, KillHooksScoreForTheKillersTeamUntilTheMatchIsDecided)
{
    CGameMode mode;
    MatchSetup match({0, 0, 1}, &mode);
    CPlayer &a = *list_players[0], &mate = *list_players[1], &foe = *list_players[2];

    EXPECT_EQ(mode.playerkilledplayer(a, foe), 0);
    EXPECT_EQ(score[0]->points, 1);
    EXPECT_EQ(mode.playerkilledplayer(a, mate), 0);
    EXPECT_EQ(score[0]->points, 0) << "a team kill costs a point";
    mode.playerkilledplayer(a, mate);
    EXPECT_EQ(score[0]->points, 0) << "never below 0";
    mode.playerextraguy(foe, 3);
    EXPECT_EQ(score[1]->points, 3);
    EXPECT_EQ(score[1]->digitOnes, 3 * 16);

    // With gameOver set, both hooks must leave the 0 and 3 reached above untouched.
    mode.gameOver = true;
    mode.playerkilledplayer(a, foe);
    mode.playerextraguy(foe, 5);
    EXPECT_EQ(score[0]->points, 0);
    EXPECT_EQ(score[1]->points, 3);
}

// Only the player flagged as a walking bomb gets deathlook_fusekin; the other one, dying the same
// way, gets its own look.
TEST(GameModeBase, AWalkingBombThatDiesByItselfKeepsTheBombLook)
{
    CGameMode mode;
    MatchSetup match({0, 1}, &mode);
    list_players[0]->walkingBomb = true;
    EXPECT_EQ(mode.playerkilledself(*list_players[0]), 0);
    EXPECT_EQ(list_players[0]->deathLook, deathlook_fusekin);
    mode.playerkilledself(*list_players[1]);
    EXPECT_EQ(list_players[1]->deathLook, deathlook_own);
}

// Relies on soundOn being off, as the test below leaves it when it ends.
TEST(GameModeBase, WarningWithSoundOffOnlySetsTheFlag)
{
    CGameMode mode;
    MatchSetup match({0, 1}, &mode);
    mode.playwarningsound();
    EXPECT_TRUE(mode.warningPlayed);
}

// The warning plays only with sound on; it silences the star music with
// sound on, and the match music only with sound and music both on.
TEST(GameModeBase, WarningFollowsTheSoundAndMusicSettings)
{
    sfx_init();
    // Every start is counted: no repeat guard between the cases.
    sfx_setclock([] {
        static uint32_t now = 0;
        return now += 1000;
    });
    // One tone file in a temporary folder backs all three sounds; the loaders' printed output is
    // captured and thrown away, and the folder can go once everything is loaded.
    const std::string dir = testsupport::MakeTempDir();
    const std::string wav = dir + "/tone.wav";
    ASSERT_TRUE(sfxtest::WriteWav(wav, 20000));
    testing::internal::CaptureStdout();
    ASSERT_TRUE(sfx_timewarning.init(wav));
    ASSERT_TRUE(sfx_invinciblemusic.init(wav));
    ASSERT_TRUE(backgroundmusic[0].load(wav));
    testing::internal::GetCapturedStdout();
    testsupport::RemoveTree(dir);

    // Each row gives the two settings and what must follow; warningPlayed is expected to be set in
    // every row, whatever the settings.
    struct Case {
        bool soundOn, musicOn;
        bool warns, starMusicStops, matchMusicStops;
    } const cases[] = {
        {true, true, true, true, true},
        {true, false, true, true, false},
        {false, true, false, false, false},
        {false, false, false, false, false},
    };
    for (const Case &c : cases) {
        CGameMode mode;
        MatchSetup match({0, 1}, &mode);
        // Both musics are restarted and the warning stopped before every row, so a stop from one
        // row cannot carry over to the next.
        sfx_stopallsounds();
        sfx_timewarning.stop();
        ASSERT_GE(sfx_invinciblemusic.play(), 0);
        backgroundmusic[0].play(false, false);
        ASSERT_TRUE(backgroundmusic[0].isplaying());
        game_values.soundOn = c.soundOn;
        game_values.musicOn = c.musicOn;

        mode.playwarningsound();
        const std::string name = std::string("sound ") + (c.soundOn ? "on" : "off") + ", music " +
                                 (c.musicOn ? "on" : "off");
        EXPECT_TRUE(mode.warningPlayed) << name;
        EXPECT_EQ(sfx_timewarning.playCount, c.warns ? 1 : 0) << name;
        EXPECT_EQ(sfx_invinciblemusic.isplaying(), !c.starMusicStops) << name;
        EXPECT_EQ(backgroundmusic[0].isplaying(), !c.matchMusicStops) << name;
    }
    // Puts the default clock back and turns sound and music off, so later tests start from the
    // same state.
    backgroundmusic[0].stop();
    sfx_stopallsounds();
    sfx_setclock(nullptr);
    game_values.soundOn = false;
    game_values.musicOn = false;
}

// With nobody listed, nullptr is returned. Teams {0, 1, 2, 1} put players 1 and 3 on team 1 with 9
// points; over 40 seeds the random tie-break must pick exactly those two. Passing false picks team
// 2, the lowest score at 1.
TEST(GameModeBase, HighestScorePlayer)
{
    CGameMode mode;
    EXPECT_EQ(mode.GetHighestScorePlayer(true), nullptr) << "nobody listed";

    MatchSetup match({0, 1, 2, 1}, &mode);
    score[0]->points = 4;
    score[1]->points = 9;
    score[2]->points = 1;

    // Both players of team 1 tie, and every tied player is a candidate.
    std::set<int16_t> picked;
    for (uint32_t seed = 1; seed <= 40; seed++) {
        SeedGameRandom(seed);
        picked.insert(mode.GetHighestScorePlayer(true)->globalID);
    }
    EXPECT_EQ(picked, (std::set<int16_t>{1, 3}));
    EXPECT_EQ(mode.GetHighestScorePlayer(false)->globalID, 2);

    // Once player 1 is removed, its teammate 3 is the only candidate; with every player removed,
    // the first listed player comes back.
    list_players[1]->state = player_removed;
    EXPECT_EQ(mode.GetHighestScorePlayer(true)->globalID, 3) << "removed players are not candidates";

    for (int16_t i = 0; i < list_players_cnt; i++)
        list_players[i]->state = player_removed;
    EXPECT_EQ(mode.GetHighestScorePlayer(true), list_players[0]) << "all removed: the first listed";
}

TEST(GameModeBase, RemovingPlayersAndTeams)
{
    CGameMode mode;
    MatchSetup match({0, 1, 1, 2}, &mode);

    // Removing team 1 twice counts it once: its knockoutOrder is 0 and teamsEliminated stays 1.
    // Both of its players are removed and team 0's player stays ready. The next team removed, team
    // 2, gets knockoutOrder 1.
    RemoveTeam(1);
    RemoveTeam(1);
    EXPECT_EQ(score[1]->knockoutOrder, 0);
    EXPECT_EQ(game_values.teamsEliminated, 1) << "a team is knocked out once";
    EXPECT_EQ(list_players[1]->state, player_removed);
    EXPECT_EQ(list_players[2]->state, player_removed);
    EXPECT_EQ(list_players[0]->state, player_ready);
    RemoveTeam(2);
    EXPECT_EQ(score[2]->knockoutOrder, 1);

    // A fresh setup with one player per team: the two tied at 5 stay, and only the one with 2 is
    // removed.
    MatchSetup next({0, 1, 2}, &mode);
    score[0]->points = 5;
    score[1]->points = 5;
    score[2]->points = 2;
    RemovePlayersButHighestScoring();
    EXPECT_EQ(list_players[0]->state, player_ready);
    EXPECT_EQ(list_players[1]->state, player_ready);
    EXPECT_EQ(list_players[2]->state, player_removed);
}

// Declaring team 0 the winner ends the match and removes team 1's player even though it leads 3 to
// 0. Team 0's players stay ready, and the results are shown.
TEST(GameModeBase, AWinRemovesTheLosersAndShowsTheResults)
{
    CGameMode mode;
    MatchSetup match({0, 1, 0}, &mode);
    score[1]->points = 3;
    mode.DeclareWinner(0);
    EXPECT_TRUE(mode.gameOver);
    EXPECT_EQ(mode.winningTeam, 0);
    EXPECT_EQ(list_players[1]->state, player_removed);
    EXPECT_EQ(list_players[0]->state, player_ready);
    EXPECT_TRUE(game_values.scoreboardShown);
    EXPECT_EQ(score[1]->order, 0);
}

} // namespace
