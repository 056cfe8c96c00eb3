// The bot controller: its skill gate, its targets and its choices.

#include <algorithm>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "engine/gamerandom.h"
#include "engine/global.h"
#include "engine/input.h"
#include "map/map.h"
#include "match/gamemode.h"
#include "objects/carried/carriedobject.h"
#include "objects/object.h"
#include "objects/objectcontainer.h"
#include "player/ai/botdetour.h"
#include "player/ai/playerai.h"
#include "player/player.h"
#include "support/listed_players.h"

namespace {

class Target : public IO_MovingObject
{
  public:
    Target(MovingObjectType kind, int16_t x, int16_t y)
        : IO_MovingObject(nullptr, x, y, 1, 0, 16, 16, 0, 0, 0, 0, 16, 16)
    {
        movingObjectType = kind;
        posX = x;
        posY = y;
        boxWidth = 16;
        boxHeight = 16;
        state = 1;
    }
    void update() override {}
    void draw() override {}
};

// Something a bot can hold: a moving object of a chosen kind, or a mode
// object (the star) by its object type.
class Held : public MO_CarriedObject
{
  public:
    Held(MovingObjectType kind, ObjectType type)
        : MO_CarriedObject(nullptr, 0, 0, 1, 4, 16, 16, 0, 0, 0, 0, 16, 16), type(type)
    {
        movingObjectType = kind;
    }
    ObjectType getObjectType() override { return type; }
    void draw() override {}

  private:
    ObjectType type;
};

class Bot : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        savedMode = game_values.gameMode;
        game_values.gameMode = &mode;
        game_values.botDifficulty = 4;
        for (int p = 0; p < NUM_PLAYER_SLOTS; p++)
            game_values.storedPowerup[p] = -1;
        std::memset(g_map.tileTypeGrid, 0, sizeof(g_map.tileTypeGrid));
        std::memset(g_map.blockGrid, 0, sizeof(g_map.blockGrid));
        // Solid ground under everybody unless a test digs a pit.
        for (int c = 0; c < MAPWIDTH; c++)
            g_map.tileTypeGrid[c][MAPHEIGHT - 1] = tile_solid;
        bot = AddPlayer(0, 10, 416);
        ai.SetPlayer(bot);
        std::memset(&keys, 0, sizeof(keys));
        SeedGameRandom(11);
    }
    void TearDown() override
    {
        objectcollisionitems.clean();
        objectsfront.clean();
        objectsplayer.clean();
        testsupport::ClearListedPlayers();
        std::memset(g_map.tileTypeGrid, 0, sizeof(g_map.tileTypeGrid));
        game_values.gameMode = savedMode;
    }

    static CPlayer *AddPlayer(int16_t team, int16_t x, int16_t y)
    {
        return testsupport::AddListedPlayer(team, x, y);
    }

    bool Down(GameKey k) const { return keys.keys[k].down; }

    CGameMode mode;
    CGameMode *savedMode = nullptr;
    CPlayer *bot = nullptr;
    CPlayerAI ai;
    COutputControl keys;
};

TEST_F(Bot, SkillGateKeepsTheOtherKeysOfAnIdleTurn)
{
    game_values.botDifficulty = 0;
    int acted = 0;
    const int thinks = 10000;
    for (int i = 0; i < thinks; i++) {
        keys.keys[gamekey_left].down = true;
        keys.keys[gamekey_jump].down = true;
        keys.keys[gamekey_turbo].down = true;
        ai.Think(&keys);
        EXPECT_FALSE(Down(gamekey_left));
        if (!Down(gamekey_turbo) || !Down(gamekey_jump))
            acted++;
    }
    // 26 chances in 100 of acting on "Very Easy".
    EXPECT_NEAR(acted, thinks * 26 / 100, thinks / 50);
}

TEST_F(Bot, TheShortWayAcrossTheWrap)
{
    bot->posX = 10;
    Target far(movingobject_powerup, 630, 416);
    CObject *best = nullptr;
    int distance = AI_NO_TARGET;
    bool wrapped = false;
    EXPECT_EQ(ai.DistanceToObject(&far, &best, &distance, &wrapped), 400);
    EXPECT_TRUE(wrapped);
    EXPECT_EQ(best, &far);

    objectcollisionitems.add(new Target(movingobject_powerup, 630, 416));
    ai.Think(&keys);
    EXPECT_TRUE(Down(gamekey_left)) << "the bot walks left over the edge";
    EXPECT_FALSE(Down(gamekey_right));
}

TEST_F(Bot, AThreatCloserThan120PixelsComesFirst)
{
    bot->posX = 200;
    objectcollisionitems.add(new Target(movingobject_powerup, 210, 416));
    objectcollisionitems.add(new Target(movingobject_thudmaw, 319, 416));
    ai.Think(&keys);
    EXPECT_EQ(ai.threatDistance, 119 * 119);
    EXPECT_TRUE(Down(gamekey_left)) << "119 pixels: flee";

    objectcollisionitems.objects[1]->posX = 320;
    std::memset(&keys, 0, sizeof(keys));
    ai.Think(&keys);
    EXPECT_EQ(ai.threatDistance, 14400);
    EXPECT_TRUE(Down(gamekey_right)) << "120 pixels: the goal wins";
}

TEST_F(Bot, AnEnemyCloserThan64PixelsWinsOverAGoal)
{
    bot->posX = 200;
    objectcollisionitems.add(new Target(movingobject_powerup, 190, 416));
    CPlayer *enemy = AddPlayer(1, 263, 416);
    ai.Think(&keys);
    EXPECT_EQ(ai.nearestEnemy, enemy);
    EXPECT_TRUE(Down(gamekey_right)) << "63 pixels: attack";

    enemy->posX = 264;
    std::memset(&keys, 0, sizeof(keys));
    ai.Think(&keys);
    EXPECT_TRUE(Down(gamekey_left)) << "64 pixels: the goal";
}

TEST_F(Bot, TargetsDoNotOutliveTheirSearch)
{
    objectcollisionitems.add(new Target(movingobject_thudmaw, 100, 416));
    ai.Think(&keys);
    EXPECT_NE(ai.nearestThreat, nullptr);
    objectcollisionitems.clean();
    ai.Think(&keys);
    EXPECT_EQ(ai.nearestThreat, nullptr);
    EXPECT_EQ(ai.threatDistance, AI_NO_TARGET);
}

TEST_F(Bot, RunsOutOfAPitWithADeathTileBelow)
{
    bot->posX = 100;
    bot->posY = 200;
    const int col = 100 / 32;
    for (int c = col - 1; c <= col + 1; c++)
        g_map.tileTypeGrid[c][MAPHEIGHT - 1] = tile_hazard;
    keys.keys[gamekey_right].down = true;
    game_values.botDifficulty = 4;
    ai.Think(&keys);
    EXPECT_EQ(ai.escapeDir, 1) << "Right was released by the turn, so the bot runs left";
    EXPECT_TRUE(Down(gamekey_left));
    EXPECT_TRUE(Down(gamekey_jump));
    EXPECT_TRUE(Down(gamekey_turbo));

    // Solid ground under both edges ends the escape.
    for (int c = col - 1; c <= col + 1; c++)
        g_map.tileTypeGrid[c][MAPHEIGHT - 1] = tile_solid;
    ai.Think(&keys);
    EXPECT_EQ(ai.escapeDir, 0);
}

TEST_F(Bot, NoJumpUnderASpikeCeiling)
{
    bot->posX = 100;
    bot->posY = 300;
    CPlayer *enemy = AddPlayer(1, 100, 200);
    (void)enemy;
    g_map.tileTypeGrid[100 / 32][300 / 32 - 2] = tile_hazard_bottom;
    ai.Think(&keys);
    EXPECT_FALSE(Down(gamekey_jump));
    g_map.tileTypeGrid[100 / 32][300 / 32 - 2] = tile_passable;
    ai.Think(&keys);
    EXPECT_TRUE(Down(gamekey_jump)) << "the enemy straight above is jumped at";
}

// A bot that bumped its head lands before its next turn still holding the
// Jump of the last one: the jump lock would never clear.
TEST_F(Bot, LetsGoOfAJumpHeldSinceItsLastTurnOnceItHasLanded)
{
    bot->posX = 100;
    bot->posY = 300;
    AddPlayer(1, 100, 200);  // straight above: the rules press Jump
    keys.keys[gamekey_jump].down = true;
    bot->lockJump = true;

    bot->inAir = true;
    bot->velY = -3.0f;
    ai.Think(&keys);
    EXPECT_TRUE(Down(gamekey_jump)) << "rising: the jump goes on";

    bot->inAir = false;
    bot->velY = 0.0f;
    ai.Think(&keys);
    EXPECT_FALSE(Down(gamekey_jump)) << "landed with the lock set: let go";
    ai.Think(&keys);
    EXPECT_TRUE(Down(gamekey_jump)) << "and the next turn jumps again";
}

bool Steering(const COutputControl &keys)
{
    return keys.keys[gamekey_left].down || keys.keys[gamekey_right].down;
}

// A lower bot waits while its enemy is higher and out of reach; the enemy
// never comes down, so the bot tries another way for a while, then goes
// back to waiting.
TEST_F(Bot, BreaksAStandOffForAWhileWhenItComesNoCloser)
{
    bot->posX = 200;
    AddPlayer(1, 200, 416 - 150);
    std::vector<bool> steered;
    for (int i = 0; i < BotDetour::STALL_THINKS + BotDetour::DETOUR_THINKS + 10; i++) {
        ai.Think(&keys);
        steered.push_back(Steering(keys));
    }
    const int first = int(std::find(steered.begin(), steered.end(), true) - steered.begin());
    EXPECT_EQ(first, BotDetour::STALL_THINKS - 1) << "the rules alone press no direction here";
    const int last = int(std::find(steered.begin() + first, steered.end(), false) - steered.begin());
    EXPECT_EQ(last - first, BotDetour::DETOUR_THINKS);
    EXPECT_TRUE(std::none_of(steered.begin() + last, steered.end(), [](bool s) { return s; }));
}

TEST_F(Bot, NoDetourWhileComingCloserOrOnceThere)
{
    bot->posX = 200;
    CPlayer *enemy = AddPlayer(1, 200, 416 - 300);
    for (int i = 0; i < 4 * BotDetour::STALL_THINKS; i++) {
        enemy->posY++;  // comes down a pixel a turn
        ai.Think(&keys);
        ASSERT_FALSE(ai.detour.Active()) << "turn " << i;
    }

    // A goal the bot touches (a King of the Hill zone it stands in) is
    // held, not left, though the bot comes no closer.
    testsupport::ClearListedPlayers();
    bot = AddPlayer(0, 200, 416);
    ai.SetPlayer(bot);
    objectcollisionitems.add(new Target(movingobject_powerup, 205, 420));
    for (int i = 0; i < 4 * BotDetour::STALL_THINKS; i++) {
        ai.Think(&keys);
        ASSERT_FALSE(ai.detour.Active()) << "turn " << i;
    }
}

// While the rules make a bot flee its enemy or wait on purpose, it is doing
// what they want, however long it comes no closer: no detour starts and
// every turn presses the rules' keys. A detour still running from a height
// stand-off ends on the first such turn, and the stall is counted afresh
// once the stand-off is back. The height stand-off (a lower bot waiting
// under a higher enemy) is what the detour is for, and still gets one.
TEST_F(Bot, FleeingOrWaitingOnPurposeIsNoStandOff)
{
    enum Steer { steer_left, steer_none };
    enum Setup { tagged, invincible, chicken, shineStar, starless, bomb, spring, spike, walkingBomb, higher };
    struct Case {
        const char *what;
        Setup setup;
        Steer steer;  // before any detour
        bool detours;
        bool detourRunning = false;  // one started under the enemy, higher, first
    };
    const Case CASES[] = {
        {"away from the tagged player", tagged, steer_left, false},
        {"away from an invincible enemy", invincible, steer_left, false},
        {"away from everyone as the chicken", chicken, steer_left, false},
        {"away from everyone with the Shine star", shineStar, steer_left, false},
        {"still in star mode without the star", starless, steer_none, false},
        {"still while carrying a bomb", bomb, steer_none, false},
        {"still while carrying a spring", spring, steer_none, false},
        {"still while carrying a spike", spike, steer_none, false},
        {"clear of a walking bomb", walkingBomb, steer_none, false},
        {"under a higher enemy out of reach", higher, steer_none, true},
        {"away from a higher enemy tagged during a detour", tagged, steer_left, false, true},
    };
    const uint8_t savedShine = game_values.modeOptions.star.shine;
    for (const Case &c : CASES) {
        SCOPED_TRACE(c.what);
        testsupport::ClearListedPlayers();
        mode = CGameMode();
        bot = AddPlayer(0, 200, 416);
        // To the right, level with the bot, beyond 90 pixels (or above it).
        const bool enemyHigher = c.setup == higher || c.detourRunning;
        CPlayer *enemy = AddPlayer(1, 350, enemyHigher ? 416 - 150 : 416);
        CPlayerAI brain;
        brain.SetPlayer(bot);
        std::memset(&keys, 0, sizeof(keys));
        if (c.detourRunning) {
            for (int i = 0; i < BotDetour::STALL_THINKS && !brain.detour.Active(); i++)
                brain.Think(&keys);
            ASSERT_TRUE(brain.detour.Active()) << "the height stand-off starts a detour";
            std::memset(&keys, 0, sizeof(keys));
        }
        game_values.modeOptions.star.shine = c.setup == shineStar ? 1 : 0;
        if (c.setup == shineStar || c.setup == starless)
            mode.modeType = mode_star;
        mode.taggedPlayer = c.setup == tagged ? enemy : nullptr;
        mode.chickenPlayer = c.setup == chicken ? bot : nullptr;
        enemy->invincible = c.setup == invincible;
        enemy->walkingBomb = c.setup == walkingBomb;
        const MovingObjectType heldKind = c.setup == bomb     ? movingobject_bomb
                                          : c.setup == spring ? movingobject_spring
                                          : c.setup == spike  ? movingobject_spike
                                                              : movingobject_none;
        Held held(heldKind, c.setup == shineStar ? object_star : object_moving);
        if (c.setup == shineStar || heldKind != movingobject_none) {
            held.owner = bot;
            bot->carriedItem = &held;
        }

        bool detoured = false;
        for (int i = 0; i < BotDetour::STALL_THINKS + BotDetour::DETOUR_THINKS + 10; i++) {
            brain.Think(&keys);
            detoured = brain.detour.Active();
            if (detoured)
                break;
            ASSERT_EQ(Down(gamekey_left), c.steer == steer_left) << "turn " << i;
            ASSERT_FALSE(Down(gamekey_right)) << "turn " << i;
        }
        EXPECT_EQ(detoured, c.detours);
        if (c.detourRunning) {
            // The stand-off again: a whole stall before the next detour.
            mode.taggedPlayer = nullptr;
            int turns = 0;
            while (!brain.detour.Active() && turns < 2 * BotDetour::STALL_THINKS) {
                brain.Think(&keys);
                turns++;
            }
            EXPECT_EQ(turns, BotDetour::STALL_THINKS);
        }
        bot->carriedItem = nullptr;
    }
    game_values.modeOptions.star.shine = savedShine;
}

// Touching an enemy beats nobody: two bots that keep running into each other
// on one floor, jumping together, never stomp, and are in a stand-off as
// much as two above each other. (A goal touched is reached, and held.)
TEST_F(Bot, BumpingIntoAnEnemyIsNoArrival)
{
    bot->posX = 200;
    AddPlayer(1, 210, 416);  // level with the bot, touching it
    int turns = 0;
    while (!ai.detour.Active() && turns < 2 * BotDetour::STALL_THINKS) {
        ai.Think(&keys);
        turns++;
    }
    EXPECT_TRUE(ai.detour.Active());
    EXPECT_EQ(turns, BotDetour::STALL_THINKS);
}

// A stand-off belongs to the life it was found in: a bot that dies during a
// detour does not run on from where it spawns, and the stall it had counted
// does not cut short the wait of its next life.
TEST_F(Bot, ANewLifeLeavesTheLastLifesStandOffBehind)
{
    CPlayer *enemy = AddPlayer(1, 200, 416 - 150);
    bot->posX = 200;
    // The player's own brain, told of its new life. A player deletes his
    // brain and this one is the fixture's: it is taken back however the
    // test ends.
    bot->ai = &ai;
    struct LentBrain {
        CPlayer *player;
        ~LentBrain() { player->ai = nullptr; }
    } lent{bot};
    auto dieAndStandAgain = [&] {
        bot->die(death_jump, false);
        bot->state = player_ready;
        bot->posX = 200;
        bot->posY = 416;
        bot->inAir = false;
    };

    int turns = 0;
    while (!ai.detour.Active() && turns++ < 2 * BotDetour::STALL_THINKS)
        ai.Think(&keys);
    ASSERT_TRUE(ai.detour.Active());
    dieAndStandAgain();
    EXPECT_FALSE(ai.detour.Active()) << "the detour died with the bot";

    for (int i = 0; i < BotDetour::STALL_THINKS - 5; i++)
        ai.Think(&keys);
    dieAndStandAgain();
    for (int i = 0; i < BotDetour::STALL_THINKS - 1; i++) {
        ai.Think(&keys);
        ASSERT_FALSE(ai.detour.Active()) << "turn " << i << " of the new life";
    }
    (void)enemy;
}

// A detour runs a drawn way, but never into a pit whose bottom kills: it
// turns away from one, and where both ways lead into one it leaves the bot
// to its rules.
TEST_F(Bot, ADetourNeverRunsIntoADeathPit)
{
    struct Case {
        const char *what;
        bool pitLeft;
        bool pitRight;
    };
    const Case CASES[] = {
        {"death pit on the left", true, false},
        {"death pit on the right", false, true},
        {"death pits both ways", true, true},
    };
    constexpr int16_t BOT_X = 200;
    constexpr int LEFT_COLUMN = (BOT_X - TILESIZE / 2) / TILESIZE;
    constexpr int RIGHT_COLUMN = (BOT_X + PLAYER_BOX_WIDTH + TILESIZE / 2) / TILESIZE;
    for (const Case &c : CASES) {
        SCOPED_TRACE(c.what);
        for (uint32_t seed : {1u, 2u, 3u, 4u}) {  // both drawn ways
            testsupport::ClearListedPlayers();
            bot = AddPlayer(0, BOT_X, 416);
            AddPlayer(1, BOT_X, 416 - 150);  // the height stand-off
            CPlayerAI brain;
            brain.SetPlayer(bot);
            std::memset(&keys, 0, sizeof(keys));
            SeedGameRandom(seed);
            g_map.tileTypeGrid[LEFT_COLUMN][MAPHEIGHT - 1] = c.pitLeft ? tile_hazard : tile_solid;
            g_map.tileTypeGrid[RIGHT_COLUMN][MAPHEIGHT - 1] = c.pitRight ? tile_hazard : tile_solid;

            bool detoured = false;
            for (int i = 0; i < BotDetour::STALL_THINKS + BotDetour::DETOUR_THINKS; i++) {
                brain.Think(&keys);
                detoured = detoured || brain.detour.Active();
                ASSERT_FALSE(c.pitLeft && Down(gamekey_left)) << "seed " << seed << ", turn " << i;
                ASSERT_FALSE(c.pitRight && Down(gamekey_right)) << "seed " << seed << ", turn " << i;
            }
            EXPECT_EQ(detoured, !(c.pitLeft && c.pitRight)) << "seed " << seed;
        }
    }
}

// A bot that takes turns between two goals it cannot reach (two flags above
// a ledge) jumps at each in turn: each jump brings it nearer for a moment,
// but never nearer than the last jump at the same goal did. That is a
// stand-off too.
TEST(BotDetourWatch, TwoTargetsTakenInTurnHideNoStandOff)
{
    const int goalA = 0, goalB = 0;
    struct Turn {
        const void *target;
        int pixels;
    };
    // One round of the loop a bot was once found in: three turns at each.
    const Turn ROUND[] = {{&goalA, 119}, {&goalA, 93}, {&goalA, 123},
                          {&goalB, 106}, {&goalB, 105}, {&goalB, 123}};
    BotDetour detour;
    SeedGameRandom(11);
    int turns = 0;
    while (!detour.Active() && turns < 4 * BotDetour::STALL_THINKS) {
        const Turn &t = ROUND[turns++ % (sizeof(ROUND) / sizeof(ROUND[0]))];
        detour.Track(t.target, t.pixels * t.pixels, false);
    }
    EXPECT_TRUE(detour.Active());
    EXPECT_LE(turns, BotDetour::STALL_THINKS + 6) << "the stall counts from the first round on";
}

} // namespace
