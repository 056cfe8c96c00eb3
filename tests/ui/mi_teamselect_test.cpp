// The team and character control: team building, moves, compacting, the
// ready flow, skins, and damaged settings that must not hang the screen.

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/contentlists.h"
#include "content/loaders.h"
#include "engine/global.h"
#include "engine/gfx_test_util.h"
#include "player_testkit.h"
#include "ui/mi_teamselect.h"

namespace {

using playertest::Hold;
using playertest::Press;

// The three slot kinds the tests set per player slot.
constexpr int16_t OFF = playercontrol_none, HUMAN = playercontrol_human, BOT = playercontrol_bot;
using V = std::vector<int16_t>;

class TeamSelect : public ::testing::Test
{
  protected:
    // Each test starts from the same state: slots 0 and 1 human, default teams, no team colours,
    // skin 0, no random skin, and colour equal to the slot number.
    void SetUp() override
    {
        playertest::EnsureSkinSupport();
        playertest::KeyboardPlayers();
        Kinds(HUMAN, HUMAN, OFF, OFF);
        SetDefaultTeams(game_values.teamSizes, game_values.teamMembers);
        game_values.teamColors = false;
        for (int p = 0; p < NUM_PLAYER_SLOTS; p++) {
            game_values.playerSkin[p] = 0;
            game_values.randomSkin[p] = 0;
            game_values.playerColor[p] = static_cast<int16_t>(p);
        }
    }
    // Open also deletes any earlier control, so only the last one is left for TearDown.
    void TearDown() override { delete control; }

    static void Kinds(int16_t a, int16_t b, int16_t c, int16_t d)
    {
        // Written as one block, so the four arguments must match NUM_PLAYER_SLOTS.
        const int16_t kinds[NUM_PLAYER_SLOTS] = {a, b, c, d};
        std::memcpy(game_values.playerControl, kinds, sizeof(kinds));
    }

    // The arrangement options.bin held, as the constructor copies it.
    static void Saved(const std::vector<std::vector<int16_t>> &teams)
    {
        // All teams are cleared first, so teams past the given lists end up empty. List t fills
        // team t in order, with teamSizes counting up as members are added.
        int t = 0;
        for (int u = 0; u < NUM_TEAMS; u++) {
            game_values.teamSizes[u] = 0;
            for (int k = 0; k < MAX_TEAM_MEMBERS; k++)
                game_values.teamMembers[u][k] = 0;
        }
        for (const auto &team : teams) {
            for (int16_t member : team)
                game_values.teamMembers[t][game_values.teamSizes[t]++] = member;
            t++;
        }
    }

    MI_TeamSelect &Open()
    {
        delete control;
        // A fresh control is built each time. modifyWhileCurrent and Modify(true) make it take
        // input at once. Reset comes last, and that is where the saved teams are fitted to the
        // active slots, as the tests below expect.
        control = new MI_TeamSelect(&spr_player_select_background, 112, 96);
        control->modifyWhileCurrent = true;
        control->Modify(true);
        control->Reset();
        return *control;
    }

    // The control's team t as a list of members.
    std::vector<int16_t> Team(int t) const
    {
        // Only the first teamSizes[t] entries are members. Later entries of the row are ignored.
        return std::vector<int16_t>(control->teamMembers[t], control->teamMembers[t] + control->teamSizes[t]);
    }

    template <class F> static std::string Quiet(F f)
    {
        // Captures everything printed to stdout while f runs and returns it. This lets tests check
        // the control's log messages.
        testing::internal::CaptureStdout();
        f();
        return testing::internal::GetCapturedStdout();
    }

    // One frame of input with the keys set up by `keys`.
    template <class F> MenuCodeEnum Frame(F keys)
    {
        // Releasing every key first means only the keys set by the lambda count in this frame.
        playertest::ReleaseAll();
        keys();
        return control->SendInput(&game_values.playerInput);
    }

    MenuCodeEnum Key(int player, MenuKey key)
    {
        return Frame([&] { Press(player, key); });
    }

    MI_TeamSelect *control = nullptr;
};


TEST_F(TeamSelect, ResetFitsTheTeamsToTheActiveSlots)
{
    struct Case {
        const char *name;
        int16_t kinds[NUM_PLAYER_SLOTS];
        std::vector<V> saved;
        V expected[NUM_TEAMS];
    } cases[] = {
        {"a slot switched on joins the team of its number", {HUMAN, HUMAN, BOT, OFF}, {{0}, {1}}, {{0}, {1}, {2}, {}}},
        {"else the next team with room", {HUMAN, HUMAN, HUMAN, HUMAN}, {{}, {}, {0, 1, 3}}, {{}, {}, {0, 1, 3}, {2}}},
        {"wrapping past team 3", {HUMAN, HUMAN, HUMAN, HUMAN}, {{}, {}, {}, {0, 1, 2}}, {{3}, {}, {}, {0, 1, 2}}},
        {"an off slot leaves its team", {HUMAN, OFF, BOT, HUMAN}, {{0, 1, 2}, {3}}, {{0, 2}, {3}, {}, {}}},
        {"a saved single team opens as two", {HUMAN, HUMAN, OFF, OFF}, {{0, 1}}, {{0}, {1}, {}, {}}},
        {"players keep their teams", {HUMAN, BOT, HUMAN, OFF}, {{}, {2, 0}, {}, {1}}, {{}, {2, 0}, {}, {1}}},
    };
    // Reading the cases: when a slot's own team is full, it goes to the next team with room,
    // wrapping from 3 to 0. An off slot is removed from its team. A saved single team is split so
    // that two teams exist.
    for (const Case &c : cases) {
        Kinds(c.kinds[0], c.kinds[1], c.kinds[2], c.kinds[3]);
        Saved(c.saved);
        Open();
        for (int t = 0; t < NUM_TEAMS; t++)
            EXPECT_EQ(Team(t), c.expected[t]) << c.name << ", team " << t;
    }
}

TEST_F(TeamSelect, HumansStartNotReadyBotsAndOffSlotsReady)
{
    // Humans open not ready. Bot and off slots open ready, so allReady stays false while any human
    // is not ready.
    Kinds(HUMAN, BOT, OFF, HUMAN);
    Open();
    EXPECT_FALSE(control->playerReady[0]);
    EXPECT_TRUE(control->playerReady[1]);
    EXPECT_TRUE(control->playerReady[2]);
    EXPECT_FALSE(control->playerReady[3]);
    EXPECT_FALSE(control->allReady);
}

TEST_F(TeamSelect, ColoursFollowTheTeamOnlyWithTeamColours)
{
    Kinds(HUMAN, HUMAN, HUMAN, OFF);
    Saved({{1}, {}, {0, 2}});
    game_values.playerColor[3] = 3;
    for (bool teamColors : {false, true}) {
        game_values.teamColors = teamColors;
        Open();
        // With team colours, each player takes its team's number: player 0 and player 2 are in
        // team 2, and player 1 is in team 0. Without them the slot colours stay, and player 2
        // reads 2 either way.
        const int16_t expected[] = {static_cast<int16_t>(teamColors ? 2 : 0), static_cast<int16_t>(teamColors ? 0 : 1),
                                    static_cast<int16_t>(teamColors ? 2 : 2)};
        for (int p = 0; p < 3; p++)
            EXPECT_EQ(game_values.playerColor[p], expected[p]) << "teamColors " << teamColors << ", player " << p;
        EXPECT_EQ(game_values.playerColor[3], 3) << "an off slot keeps its colour";
    }
}

// The standing frame of player 3's menu skin built for the given skin and
// colour, as pixels, for comparison.
std::vector<gfxtest::RGB> MenuSkinPixels(int16_t player)
{
    std::vector<gfxtest::RGB> pixels;
    // Frame 0 of the player's menu sprite. An empty vector is returned when it has no surface.
    SDL_Surface *s = spr_player[player][0]->getSurface();
    if (!s)
        return pixels;
    for (int y = 0; y < s->h; y++)
        for (int x = 0; x < s->w; x++)
            pixels.push_back(gfxtest::GetRGB(s, x, y));
    return pixels;
}

TEST_F(TeamSelect, MoveWithTeamColoursRebuildsTheMenuSkin)
{
    game_values.teamColors = true;
    Open();
    ASSERT_EQ(Team(0), V{0});
    ASSERT_EQ(Team(1), V{1});

    // From team 0 with +1, team 1 is skipped because moving there would put both players in one
    // team. Player 0 lands in team 2, and team colours set its colour to 2.
    control->FindNewTeam(0, +1);
    EXPECT_EQ(Team(2), V{0}) << "team 1 is skipped: it would hold everyone";
    EXPECT_EQ(game_values.playerColor[0], 2);

    // Player 3 (off) serves as a scratch slot for the reference pictures.
    ASSERT_TRUE(LoadMenuSkin(3, game_values.playerSkin[0], 2));
    EXPECT_EQ(MenuSkinPixels(0), MenuSkinPixels(3));
    ASSERT_TRUE(LoadMenuSkin(3, game_values.playerSkin[0], 0));
    EXPECT_NE(MenuSkinPixels(0), MenuSkinPixels(3)) << "the colour schemes must differ for this test";

    game_values.teamColors = false;
    // Without team colours the move from team 2 goes on to team 3, and player 0 keeps colour 2.
    control->FindNewTeam(0, +1);
    EXPECT_EQ(Team(3), V{0});
    EXPECT_EQ(game_values.playerColor[0], 2) << "without team colours the colour stays";
}

TEST_F(TeamSelect, FindNewTeamTable)
{
    struct Case {
        const char *name;
        int16_t kinds[NUM_PLAYER_SLOTS];
        std::vector<V> saved;
        int16_t player, direction;
        V expected[NUM_TEAMS];
    } cases[] = {
        {"from team 0, team 1 would hold everyone", {HUMAN, HUMAN, OFF, OFF}, {{0}, {1}}, 0, +1, {{}, {1}, {0}, {}}},
        {"left from team 0 wraps to team 3", {HUMAN, HUMAN, OFF, OFF}, {{0}, {1}}, 0, -1, {{}, {1}, {}, {0}}},
        {"joining a team with members", {HUMAN, HUMAN, HUMAN, OFF}, {{0}, {1}, {2}}, 0, +1, {{}, {1, 0}, {2}, {}}},
        {"a full team is passed over", {HUMAN, HUMAN, HUMAN, HUMAN}, {{3}, {0, 1, 2}}, 3, +1, {{}, {0, 1, 2}, {3}, {}}},
        {"a player in no team stays out", {HUMAN, HUMAN, OFF, OFF}, {{0}, {1}}, 2, +1, {{0}, {1}, {}, {}}},
    };
    // In the "full team" case, player 3 moving right from team 0 skips team 1, which already holds
    // three players, and ends in team 2.
    for (const Case &c : cases) {
        Kinds(c.kinds[0], c.kinds[1], c.kinds[2], c.kinds[3]);
        Saved(c.saved);
        Open();
        control->FindNewTeam(c.player, c.direction);
        for (int t = 0; t < NUM_TEAMS; t++)
            EXPECT_EQ(Team(t), c.expected[t]) << c.name << ", team " << t;
    }
}

TEST_F(TeamSelect, FindNewTeamWithALonePlayerLeavesItInPlace)
{
    // Only reachable from damaged state: one active player in the control.
    Open();
    // Player 1 is taken out of team 1 and its slot switched off, leaving player 0 alone. Moves in
    // both directions then find no other team, and player 0 stays in team 0.
    control->teamSizes[1] = 0;
    game_values.playerControl[1] = OFF;
    control->FindNewTeam(0, +1);
    control->FindNewTeam(0, -1);
    EXPECT_EQ(Team(0), V{0});
    for (int t = 1; t < NUM_TEAMS; t++)
        EXPECT_EQ(Team(t), V{}) << t;
}

TEST_F(TeamSelect, OrganizeTeamsCompactsIntoGameValues)
{
    Kinds(HUMAN, HUMAN, OFF, HUMAN);
    Saved({{1}, {}, {0, 3}});
    Open();
    ASSERT_EQ(Team(0), V{1});
    ASSERT_EQ(Team(2), (V{0, 3}));
    for (int t = 0; t < NUM_TEAMS; t++) {
        // Sentinels (40 + t, 50 + 3t + k) make any write past the compacted teams show up.
        game_values.teamSizes[t] = static_cast<int16_t>(40 + t);
        for (int k = 0; k < MAX_TEAM_MEMBERS; k++)
            game_values.teamMembers[t][k] = static_cast<int16_t>(50 + 3 * t + k);
    }
    int16_t ownSizes[NUM_TEAMS], ownMembers[NUM_TEAMS][MAX_TEAM_MEMBERS];
    std::memcpy(ownSizes, control->teamSizes, sizeof(ownSizes));
    std::memcpy(ownMembers, control->teamMembers, sizeof(ownMembers));

    // Empty teams are dropped. Team 0 {1} and team 2 {0, 3} become game teams 0 and 1, and the
    // count of 2 is returned. The control's own arrays stay as they were.
    EXPECT_EQ(control->OrganizeTeams(), 2);
    EXPECT_EQ(control->teamCount, 2);
    EXPECT_EQ(game_values.teamSizes[0], 1);
    EXPECT_EQ(game_values.teamMembers[0][0], 1);
    EXPECT_EQ(game_values.teamSizes[1], 2);
    EXPECT_EQ(game_values.teamMembers[1][0], 0);
    EXPECT_EQ(game_values.teamMembers[1][1], 3);
    for (int t = 2; t < NUM_TEAMS; t++) {
        EXPECT_EQ(game_values.teamSizes[t], 40 + t);
        for (int k = 0; k < MAX_TEAM_MEMBERS; k++)
            EXPECT_EQ(game_values.teamMembers[t][k], 50 + 3 * t + k);
    }
    EXPECT_EQ(std::memcmp(ownSizes, control->teamSizes, sizeof(ownSizes)), 0);
    EXPECT_EQ(std::memcmp(ownMembers, control->teamMembers, sizeof(ownMembers)), 0);
}

// ---- The ready flow ----

TEST_F(TeamSelect, ContinueShowsAfterTheLastHumanAndTheNextSelectFinishes)
{
    Kinds(HUMAN, HUMAN, BOT, OFF);
    Open();
    // Player 1 readies first, which is not enough. Player 0's Select makes everyone ready and
    // shows Continue. A further Select returns teams_ready and ends modifying.
    EXPECT_EQ(Key(1, menukey_select), menucode_none);
    EXPECT_FALSE(control->allReady);
    EXPECT_EQ(Key(0, menukey_select), menucode_none);
    EXPECT_TRUE(control->allReady) << "the last human's Select shows Continue";
    EXPECT_TRUE(control->isModifying);
    EXPECT_EQ(Key(0, menukey_select), menucode_teams_ready);
    EXPECT_FALSE(control->isModifying);
}

TEST_F(TeamSelect, OnlyBotsFinishOnTheFirstSelect)
{
    // With only bots every slot is ready on open, so the first Select already finishes.
    Kinds(BOT, BOT, OFF, BOT);
    Open();
    EXPECT_TRUE(control->allReady);
    EXPECT_EQ(Key(0, menukey_select), menucode_teams_ready);
}

TEST_F(TeamSelect, OnlyPlayerOneLeavesOrFinishesFromTheKeyboard)
{
    Kinds(BOT, BOT, BOT, BOT);
    Open();
    // Player index 2 on the keyboard can't finish. Its Cancel un-readies its own bot slot, and a
    // second Select readies it again.
    EXPECT_EQ(Key(2, menukey_select), menucode_none) << "player 3 on the keyboard cannot finish";
    EXPECT_EQ(Key(2, menukey_cancel), menucode_none) << "an active ready slot un-readies";
    EXPECT_FALSE(control->allReady);
    Key(2, menukey_select);
    EXPECT_TRUE(control->allReady);
    // Slot 2 is switched off without reopening. Its keyboard Cancel then leaves nothing and the
    // control stays in modifying mode.
    Kinds(BOT, BOT, OFF, BOT);
    EXPECT_EQ(Key(2, menukey_cancel), menucode_none) << "player 3 on the keyboard cannot leave";
    EXPECT_TRUE(control->isModifying);

    // The same player on a joystick can.
    playertest::UseJoystick(2, 0);
    EXPECT_EQ(Key(2, menukey_select), menucode_teams_ready);
    control->Modify(true);
    EXPECT_EQ(Key(2, menukey_cancel), menucode_control_done);

    playertest::KeyboardPlayers();
    control->Modify(true);
    EXPECT_EQ(Key(0, menukey_select), menucode_teams_ready);
    control->Modify(true);
    // Player 1's first Cancel un-readies its bot slot, and only the second one leaves.
    EXPECT_EQ(Key(0, menukey_cancel), menucode_none) << "player 1's bot slot un-readies first";
    EXPECT_EQ(Key(0, menukey_cancel), menucode_control_done);
}

TEST_F(TeamSelect, CancelUnreadiesThenLeaves)
{
    Open();
    Key(0, menukey_select);
    EXPECT_TRUE(control->playerReady[0]);
    // The first Cancel drops player 0's ready and with it allReady. The second leaves the control
    // and ends modifying.
    EXPECT_EQ(Key(0, menukey_cancel), menucode_none);
    EXPECT_FALSE(control->playerReady[0]);
    EXPECT_FALSE(control->allReady);
    EXPECT_EQ(Key(0, menukey_cancel), menucode_control_done);
    EXPECT_FALSE(control->isModifying);
}

TEST_F(TeamSelect, ReadyPlayersKeepTeamAndSkin)
{
    Open();
    Key(0, menukey_select);
    const int16_t skin = game_values.playerSkin[0];
    // A ready player's Right (team) and Down (skin) change nothing.
    Key(0, menukey_right);
    Key(0, menukey_down);
    EXPECT_EQ(control->GetTeam(0), 0);
    EXPECT_EQ(game_values.playerSkin[0], skin);
}

TEST_F(TeamSelect, RandomSkinToggles)
{
    Open();
    ASSERT_EQ(game_values.randomSkin[0], 0);
    // Pressing Left while Right is held turns the random skin on, and the reverse turns it off.
    // Random pressed with Fast Map held also toggles it. None of these moves the player to another
    // team.
    Frame([] { Press(0, menukey_left); Hold(0, menukey_right); });
    EXPECT_EQ(game_values.randomSkin[0], 1);
    EXPECT_EQ(control->GetTeam(0), 0) << "the toggle is not a move";
    Frame([] { Press(0, menukey_right); Hold(0, menukey_left); });
    EXPECT_EQ(game_values.randomSkin[0], 0);
    Frame([] { Press(0, menukey_random); Hold(0, menukey_fastmap); });
    EXPECT_EQ(game_values.randomSkin[0], 1);

    // With the random skin on, skin steps do nothing.
    const int16_t skin = game_values.playerSkin[0];
    // While the random skin is on, Up, Down and Random leave the chosen skin as it is.
    Key(0, menukey_down);
    Key(0, menukey_up);
    Key(0, menukey_random);
    EXPECT_EQ(game_values.playerSkin[0], skin);
}

TEST_F(TeamSelect, SkinStepsWrapAndRandomPicksFollowRand)
{
    const int16_t count = static_cast<int16_t>(skinlist.skins.size());
    ASSERT_GE(count, 3) << "the generated data has several skins";
    Open();
    ASSERT_EQ(game_values.playerSkin[0], 0);
    // Skin steps wrap: Up from skin 0 gives the last skin, and Down from there gives 0.
    Key(0, menukey_up);
    EXPECT_EQ(game_values.playerSkin[0], count - 1);
    Key(0, menukey_down);
    EXPECT_EQ(game_values.playerSkin[0], 0);

    // The first two rand() values for this seed are computed ahead, then the seed is reset. The
    // control's picks must then come out as the same values modulo the skin count. Up with Down
    // held gives the first, Random the second.
    srand(1234);
    const int16_t first = static_cast<int16_t>(rand() % count);
    const int16_t second = static_cast<int16_t>(rand() % count);
    srand(1234);
    Frame([] { Press(0, menukey_up); Hold(0, menukey_down); });
    EXPECT_EQ(game_values.playerSkin[0], first);
    Key(0, menukey_random);
    EXPECT_EQ(game_values.playerSkin[0], second);
}

// ---- Damaged settings and skins ----

TEST_F(TeamSelect, DamagedSettingsOpenPlayable)
{
    struct Case {
        const char *name;
        int16_t kinds[NUM_PLAYER_SLOTS];
        std::vector<V> saved;
        int16_t expectedKinds[NUM_PLAYER_SLOTS];
        V expected[NUM_TEAMS];
    } cases[] = {
        {"a player in two teams", {HUMAN, HUMAN, OFF, OFF}, {{0, 1}, {1}}, {HUMAN, HUMAN, OFF, OFF}, {{0}, {1}, {}, {}}},
        {"kind 7 counts as off", {HUMAN, BOT, 7, OFF}, {{0}, {1}, {2}}, {HUMAN, BOT, OFF, OFF}, {{0}, {1}, {}, {}}},
        {"a single active slot", {OFF, OFF, BOT, OFF}, {{}, {}, {2}}, {HUMAN, HUMAN, BOT, OFF}, {{0}, {1}, {2}, {}}},
    };
    // In the cases, a player saved in two teams is kept only in the first. Kind 7 is turned off. A
    // lone active slot gets slots 0 and 1 switched to human, so the teams are rebuilt around three
    // players.
    for (const Case &c : cases) {
        Kinds(c.kinds[0], c.kinds[1], c.kinds[2], c.kinds[3]);
        Saved(c.saved);
        Open();
        for (int p = 0; p < NUM_PLAYER_SLOTS; p++)
            EXPECT_EQ(game_values.playerControl[p], c.expectedKinds[p]) << c.name << ", slot " << p;
        for (int t = 0; t < NUM_TEAMS; t++)
            EXPECT_EQ(Team(t), c.expected[t]) << c.name << ", team " << t;
        // Every player can still move and get ready.
        Key(0, menukey_right);
        Key(0, menukey_left);
        EXPECT_GE(control->GetTeam(0), 0) << c.name;
    }
}

TEST_F(TeamSelect, NoSkinAtAllDoesNothing)
{
    // An installed folder with no sheets leaves the skin list empty.
    playertest::SkinFolder folder;
    folder.Install();
    game_values.playerSkin[0] = 2;
    // Opening and every skin key leave skin index 2 as it is and print nothing. The combined log
    // must stay empty.
    std::string log = Quiet([&] { Open(); });
    for (MenuKey key : {menukey_up, menukey_down, menukey_random}) {
        log += Quiet([&] { Key(0, key); });
        EXPECT_EQ(game_values.playerSkin[0], 2) << key;
    }
    log += Quiet([&] { Frame([] { Press(0, menukey_up); Hold(0, menukey_down); }); });
    EXPECT_EQ(game_values.playerSkin[0], 2);
    EXPECT_EQ(log, "") << "with no skin nothing is tried, so nothing fails";

    // The panels draw an empty name.
    gfxtest::EnsureVideo();
    control->Draw();
}

TEST_F(TeamSelect, SkinsThatNeverLoadStopAfterOnePass)
{
    playertest::SkinFolder folder;
    // Three sheets with wrong dimensions, so none of the skins can load.
    folder.AddSheet("a_Small", playertest::MakeSkinSheet(SKIN_SHEET_WIDTH - 32));
    folder.AddSheet("b_Flat", playertest::MakeSkinSheet(SKIN_SHEET_WIDTH, SKIN_FRAME_SIZE, 8));
    folder.AddSheet("c_Tall", playertest::MakeSkinSheet(SKIN_SHEET_WIDTH, SKIN_FRAME_SIZE * 2));
    folder.Install();
    ASSERT_EQ(skinlist.skins.size(), 3u);

    game_values.playerSkin[0] = 1;
    const std::string giveUp = "No skin of the skins folder could be loaded for player 1";
    auto count = [&](const std::string &log) {
        size_t n = 0;
        // Searching again from at + 1 counts each occurrence of the message once.
        for (size_t at = log.find(giveUp); at != std::string::npos; at = log.find(giveUp, at + 1))
            n++;
        return n;
    };

    std::string log = Quiet([&] { Open(); });
    // Each action tries the list once and logs the give-up message exactly once rather than
    // looping. Skin index 1 is kept after every key.
    EXPECT_EQ(count(log), 1u) << log;
    for (MenuKey key : {menukey_up, menukey_down, menukey_random}) {
        log = Quiet([&] { Key(0, key); });
        EXPECT_EQ(count(log), 1u) << key << ": " << log;
        EXPECT_EQ(game_values.playerSkin[0], 1) << key;
    }
}

} // namespace
