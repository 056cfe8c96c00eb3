// Kill awards: the announcer's order, the ring's icon slots and the souls'
// icons of enemy kills.

#include <vector>

#include <gtest/gtest.h>

#include "engine/eyecandy.h"
#include "engine/global.h"
#include "player/player.h"
#include "player/player_awards.h"

namespace {

std::vector<int> Calls(int16_t streak, int16_t air, int16_t victimStreak)
{
    int calls[MAX_ANNOUNCER_CALLS];
    const int n = AnnouncerCalls(streak, air, victimStreak, calls);
    return std::vector<int>(calls, calls + n);
}

// The cases map the killer's streak, its air streak and the victim's stopped streak to the calls
// in the order they are made. A streak of 12 still gives call 8, the same as 10. Each list holds
// at most two calls: the air call, or the stopped-streak call, and then the streak call.
TEST(Announcer, OneCallPerKillInItsOrder)
{
    struct Case {
        int16_t streak, air, victim;
        std::vector<int> calls;
    } cases[] = {
        {1, 0, 0, {}},         // the first kill is not called
        {2, 0, 0, {0}},        // "Double Kill"
        {10, 0, 0, {8}},       // "Unstoppable!"
        {12, 0, 0, {8}},
        {3, 2, 0, {9, 1}},     // the air call first, the streak if it does not start
        {1, 0, 2, {10}},       // streak stopped
        {4, 0, 3, {10, 2}},
        {2, 2, 5, {9, 0}},     // the air call wins over the stopped streak
    };
    for (const Case &c : cases)
        EXPECT_EQ(Calls(c.streak, c.air, c.victim), c.calls) << c.streak << "/" << c.air << "/" << c.victim;
}

class Awards : public ::testing::Test
{
  protected:
    // game_values is global and outlives each test, so the award style is saved here and put back
    // in TearDown. Sound and secrets are turned off so that a kill only counts and adds effects.
    void SetUp() override
    {
        saved = game_values.awardStyle;
        game_values.soundOn = false;
        game_values.secretsEnabled = false;
        killer.posX = 100;
        killer.posY = 100;
    }
    void TearDown() override
    {
        game_values.awardStyle = saved;
        // Clearing the front effects makes every test count effectCount from zero.
        eyecandyfront.clean();
    }
    int16_t saved = 0;
    CPlayer killer;
    CPlayer victim;
};

// Ten stomps fill icon slots 0 to 9. The eleventh kill (killsInRow 11) writes slot (11 - 1) % 10 =
// 0, so the hammer replaces the first stomp while slot 1 keeps a stomp.
TEST_F(Awards, RingIconsWrapAroundAtTheEleventhKill)
{
    game_values.awardStyle = awardstyle_ring;
    for (int k = 0; k < 10; k++)
        AddAwardKill(&killer, nullptr, kill_stomp);
    EXPECT_EQ(killer.killsInRow, 10);
    AddAwardKill(&killer, nullptr, kill_hammer);
    EXPECT_EQ(killer.awardIcons[0], kill_hammer);
    EXPECT_EQ(killer.awardIcons[1], kill_stomp);
}

TEST_F(Awards, SoulsRecordTheVictimsColourOrTheEnemyKind)
{
    game_values.awardStyle = awardstyle_souls;
    struct Case {
        CPlayer *victim;
        killstyle style;
        int16_t icon;
    } cases[] = {
        {&victim, kill_stomp, 3}, {nullptr, kill_plodkin, 4}, {nullptr, kill_blastbolt, 5},
        {nullptr, kill_finflap, 6}, {nullptr, kill_carapon, 7}, {nullptr, kill_shell, 8},
    };
    victim.colorID = 3;
    for (const Case &c : cases) {
        AddAwardKill(&killer, c.victim, c.style);
        // (killsInRow - 1) % 10 is the slot the latest kill wrote. A player victim gives its
        // colorID (3), and a null victim gives the icon of the enemy kind (4 to 8).
        EXPECT_EQ(killer.awardIcons[(killer.killsInRow - 1) % 10], c.icon) << c.style;
    }
}

TEST_F(Awards, NoneCountsButShowsNothing)
{
    game_values.awardStyle = awardstyle_none;
    // Being in the air raises killsInRowInAir along with killsInRow, and that air streak is what
    // later adds the stars to the fireworks count.
    killer.inAir = true;
    AddAwardKill(&killer, nullptr, kill_stomp);
    AddAwardKill(&killer, nullptr, kill_stomp);
    EXPECT_EQ(killer.killsInRow, 2);
    EXPECT_EQ(killer.killsInRowInAir, 2);
    EXPECT_EQ(eyecandyfront.effectCount, 0) << "no stars burst";

    game_values.awardStyle = awardstyle_fireworks;
    AddAwardKill(&killer, nullptr, kill_stomp);
    // 3 kills: 3 rockets, and the stars of the air streak.
    EXPECT_EQ(eyecandyfront.effectCount, 3 + 15);
}

TEST_F(Awards, TextRisesFromTheSecondKillAndOverAStoppedStreak)
{
    game_values.awardStyle = awardstyle_text;
    AddAwardKill(&killer, nullptr, kill_stomp);
    EXPECT_EQ(eyecandyfront.effectCount, 0);
    // A victim with two kills in a row has a streak to stop. So this second kill raises both the
    // killer's streak text and the stopped-streak text.
    victim.killsInRow = 2;
    AddAwardKill(&killer, &victim, kill_stomp);
    EXPECT_EQ(eyecandyfront.effectCount, 2) << "the killer's streak and the victim's stopped streak";
}

} // namespace
