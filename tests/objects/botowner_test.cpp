// What the bots read of real objects: a bot does not run from the shots,
// lava balls and bombs it sent itself, but from everybody else's; a shell
// is a threat while it slides or is held and something to pick up while it
// rests or emerges.

#include <cstring>
#include <functional>
#include <string>

#include "engine/gamerandom.h"
#include "engine/global.h"
#include "engine/input.h"
#include "match/gamemode.h"
#include "objects/carried/bomb.h"
#include "objects/carried/carried_testkit.h"
#include "objects/carried/shell.h"
#include "objects/enemies/hazards.h"
#include "objects/projectiles/boomerang.h"
#include "objects/projectiles/projectiles.h"
#include "player/ai/botobjectfacts.h"
#include "player/ai/playerai.h"
#include "support/listed_players.h"

namespace {

// The bot stands at BOT_X on GROUND_Y. Every threat case puts its object at NEAR_X on the same
// ground, 60 pixels to the bot's right.
constexpr int16_t BOT_X = 200, GROUND_Y = 416;
constexpr int16_t NEAR_X = 260;  // inside the bot's threat distance

// Each test gets a game mode of its own, sprite sheets sized before any object is built, and two
// listed players. Player 0 is the bot at x 200, and player 1 stands at x 500 as the sender of
// foreign objects.
class BotObjects : public objtest::ObjectsTest
{
  protected:
    void SetUp() override
    {
        ObjectsTest::SetUp();
        // The global mode pointer is restored in TearDown; otherwise it would outlive the member
        // `mode` it points to.
        savedMode = game_values.gameMode;
        game_values.gameMode = &mode;
        game_values.botDifficulty = 4;
        objtest::MakeSheet(spr_fireball, 64, 288);
        objtest::MakeSheet(spr_hammer, 168, 112);
        objtest::MakeSheet(spr_fizzlet, 128, 320);
        objtest::MakeCarriedSheets();
        bot = testsupport::AddListedPlayer(0, BOT_X, GROUND_Y);
        other = testsupport::AddListedPlayer(1, 500, GROUND_Y);
        ai.SetPlayer(bot);
    }
    void TearDown() override
    {
        // The bot's link to a carried object is cut before the containers delete their objects.
        bot->carriedItem = nullptr;
        objtest::ClearContainers();
        testsupport::ClearListedPlayers();
        game_values.gameMode = savedMode;
        ObjectsTest::TearDown();
    }

    // Keys are zeroed first, so each call reports only what this Think pressed. A null result
    // means the AI found no threat.
    CObject *think()
    {
        std::memset(&keys, 0, sizeof(keys));
        ai.Think(&keys);
        return ai.nearestThreat;
    }

    CGameMode mode;
    CGameMode *savedMode = nullptr;
    CPlayer *bot = nullptr;
    CPlayer *other = nullptr;
    CPlayerAI ai;
    COutputControl keys;
};

// Each kind is tried with three senders: the bot, the other player, and -1, which is neither
// listed player. Only the bot's own object leaves it without a threat.
TEST_F(BotObjects, ABotFearsOnlyWhatOthersSent)
{
    struct Case {
        std::string name;
        CObjectContainer *container;
        std::function<CObject *(int16_t owner)> make;
    };
    const Case cases[] = {
        {"fireball", &objectcollisionitems,
         [](int16_t o) { return new MO_Fireball(&spr_fireball, NEAR_X, GROUND_Y, 4, false, 5, o, o, o); }},
        {"hammer", &objectsfront,
         [](int16_t o) { return new MO_Hammer(&spr_hammer, NEAR_X, GROUND_Y, 6, -2.0f, -4.0f, 5, o, o, o, false); }},
        {"boomerang", &objectsfront,
         [](int16_t o) { return new MO_Boomerang(&spr_boomerang, NEAR_X, GROUND_Y, 4, false, 5, o, o, o, false); }},
        {"lava ball", &objectsfront, [](int16_t o) { return new OMO_Fizzlet(&spr_fizzlet, NEAR_X, -9.0f, o, o, o); }},
        {"bomb", &objectsfront,
         [](int16_t o) { return new CO_Bomb(&spr_bomb, NEAR_X, GROUND_Y, 0.0f, 0.0f, 4, o, o, o, 300); }},
    };
    for (const Case &c : cases) {
        for (int16_t owner : {bot->globalID, other->globalID, int16_t(-1)}) {
            // Every pass starts from empty containers, so the new object is the only candidate for
            // nearest threat.
            objtest::ClearContainers();
            CObject *o = c.make(owner);
            // The fireball lives in objectcollisionitems and the rest in objectsfront, so the AI's
            // threat search is checked across both containers.
            ASSERT_TRUE(c.container->add(o)) << c.name;
            // The owner the bot reads must be the one given to the constructor, including -1.
            EXPECT_EQ(BotObjectOwner(*o), owner) << c.name;
            if (owner == bot->globalID)
                EXPECT_EQ(think(), nullptr) << c.name << ": the bot's own";
            else
                EXPECT_EQ(think(), o) << c.name << " sent by " << owner;
        }
    }
}

// The bomb sits at the bot's own position. The bot keeps Turbo down for its own bomb and leaves it
// up for another player's bomb, and letting Turbo go releases what is carried.
TEST_F(BotObjects, ABotDropsAnotherPlayersBombButKeepsItsOwn)
{
    for (int16_t owner : {bot->globalID, other->globalID}) {
        objtest::ClearContainers();
        auto *bomb = new CO_Bomb(&spr_bomb, BOT_X, GROUND_Y, 0.0f, 0.0f, 4, owner, owner, owner, 300);
        ASSERT_TRUE(objectsfront.add(bomb));
        bot->carriedItem = bomb;
        // Both links are set by hand, the way a pick-up leaves them. They are undone at the end of
        // each pass so the next ClearContainers deletes no bomb still held.
        bomb->owner = bot;
        think();
        EXPECT_EQ(keys.keys[gamekey_turbo].down, owner == bot->globalID) << owner;
        bomb->owner = nullptr;
        bot->carriedItem = nullptr;
    }
}

// Moving and held shells come back as the nearest threat. Emerging and resting shells come back as
// the nearest goal instead.
TEST_F(BotObjects, AShellIsAThreatWhileItSlidesOrIsHeldAndAGoalAtRest)
{
    struct Case {
        ShellState state;
        int16_t botState;
        bool threat;
    } cases[] = {{shell_emerging, botshell_emerging, false},
                 {shell_moving, botshell_moving, true},
                 {shell_held, botshell_held, true},
                 {shell_resting, botshell_resting, false}};
    for (const Case &c : cases) {
        objtest::ClearContainers();
        CO_Shell *shell = CO_Shell::OfKind(0, NEAR_X, GROUND_Y);
        // The state is forced after creation and before the shell joins objectsplayer.
        shell->state = c.state;
        ASSERT_TRUE(objectsplayer.add(shell));
        EXPECT_EQ(BotShellState(*shell), c.botState) << c.state;
        EXPECT_EQ(think(), c.threat ? shell : nullptr) << c.state;
        // In every case the shell is exactly one of threat or goal, never both.
        EXPECT_EQ(ai.nearestGoal, c.threat ? nullptr : shell) << c.state;
    }
}

}  // namespace
