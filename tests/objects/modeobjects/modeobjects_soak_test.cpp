// A headless 4-bot match with the mode objects put in by the test: areas,
// the hill, race goals, coins, frenzy cards, the egg and its dinosaur, the
// star, and a flag base and flag for every team, with the hidden inputs on and
// a full objectblocks for the view-block input, which player 0 types through
// his key record. Every frame the objects stay where they may be, none of
// the egg, star and flags is lost, carrier and carried object point at each
// other and a credited carrier is a player of the match, and the scores
// stay valid; the run is under ASan/UBSan in CI (5,000 frames;
// BRAWLBIT_SOAK_FRAMES runs longer).

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "engine/global.h"
#include "engine/input.h"
#include "map/map.h"
#include "match/headlessmatch.h"
#include "match/score.h"
#include "objects/blocks/itemblocks.h"
#include "objects/modeobjects/collectables.h"
#include "objects/modeobjects/eggs.h"
#include "objects/modeobjects/flags.h"
#include "objects/modeobjects/star.h"
#include "objects/modeobjects/zones.h"
#include "objects/objectcontainer.h"
#include "player/player.h"
#include "support/soak_kit.h"

namespace {

const char *const SOAK_MAP = R"(# Ledges and item blocks, for the mode-object soak
background Land_Classic.png
music Land
tile # 33 solid
tile = 64 one_way
block ? powerup
layer 1
....................
....................
....................
....................
....................
....................
....................
..======....======..
....................
....................
....................
....................
....................
####################
####################
blocks
....................
....................
....................
....................
...?.?.?..?.?.?.?...
....................
....................
....................
....................
....................
.?.?.?...?.?...?.?..
....................
....................
....................
....................
)";

constexpr int16_t AREAS = 3;
constexpr int16_t GOALS = 4;
constexpr int16_t COINS = 3;
constexpr int16_t CARDS = 4;
const uint8_t VIEW_BLOCK_KEYS[] = {gamekey_useitem, gamekey_left,  gamekey_turbo, gamekey_right,
                                   gamekey_down,    gamekey_turbo, gamekey_left};

struct SoakState {
    uint32_t frames = 0;
    int failures = 0;
    int areaChanges = 0;
    int16_t lastOwner[AREAS] = {-1, -1, -1};
    int cardsTaken = 0;
    int carriedFrames = 0;  // frames in which an egg, star or flag was held
    int viewBlocksAfter = -1;
};
SoakState g_soak;

void Fail(uint32_t frame, const char *what)
{
    if (g_soak.failures++ < 10)
        ADD_FAILURE() << "frame " << frame << ": " << what;
}

void SetUpObjects()
{
    game_values.secretsEnabled = true;
    game_values.modeOptions.kingOfTheHill = KingOfTheHillModeOptions{3, 600};
    game_values.modeOptions.domination.relocationFrequency = 700;
    game_values.modeOptions.race = RaceModeOptions{GOALS, 8, racepenalty_one_goal};
    for (int16_t i = 0; i < AREAS; i++)
        objectcollisionitems.add(new OMO_Area(&spr_areas, AREAS));
    objectsfront.add(new OMO_KingOfTheHillZone(&spr_kingofthehillarea));
    for (int16_t i = 0; i < GOALS; i++)
        objectsfront.add(new OMO_RaceGoal(&spr_racegoal, i));
    for (int16_t i = 0; i < COINS; i++)
        objectsplayer.add(new MO_Coin(&spr_coin, 4, 8));

    game_values.modeOptions.captureTheFlag = CaptureTheFlagModeOptions{};
    game_values.modeOptions.captureTheFlag.baseSpeed = 4;
    game_values.modeOptions.captureTheFlag.autoReturn = 600;
    game_values.modeOptions.captureTheFlag.pointMove = 1;
    objectsplayer.add(new OMO_Raptle(&spr_raptle));
    objectsplayer.add(new CO_Egg(&spr_egg));
    objectsplayer.add(new CO_Star(&spr_star));
    for (int16_t t = 0; t < score_cnt; t++) {
        auto *base = new OMO_FlagBase(&spr_flagbases, t, t);
        objectcollisionitems.add(base);
        objectsplayer.add(new CO_Flag(&spr_flags, base, t, t));
    }
    // Fill the blocks up to the container's limit with item blocks that sit
    // in no grid cell: the view-block input must cope with a full container.
    int16_t n = 0;
    while (objectblocks.objectCount < MAX_OBJECTS) {
        const int16_t col = static_cast<int16_t>(n % MAPWIDTH), row = static_cast<int16_t>(n / MAPWIDTH % MAPHEIGHT);
        objectblocks.add(new B_PowerupBlock(&spr_powerupblock, col * TILESIZE, row * TILESIZE, 4, 10));
        n++;
    }
}

// Player 0 types the view-block input, one key a frame.
void TypeViewBlockInput(uint32_t frame)
{
    const uint32_t step = frame - 1;
    if (step >= sizeof(VIEW_BLOCK_KEYS) || list_players_cnt == 0)
        return;
    CPlayer &p = *list_players[0];
    COutputControl saved = *p.playerKeys;
    for (auto &k : p.playerKeys->keys)
        k.pressed = k.down = false;
    p.playerKeys->keys[VIEW_BLOCK_KEYS[step]].pressed = true;
    p.playerKeys->keys[VIEW_BLOCK_KEYS[step]].down = true;
    p.updateSecretInputs();
    *p.playerKeys = saved;
}

bool InMatch(const CPlayer *player)
{
    return std::find(list_players, list_players + list_players_cnt, player) != list_players + list_players_cnt;
}

// The egg, star and flags: the carrier link both ways, a credit only for a
// player of the match, and a place in the arena.
void CheckCarried(uint32_t frame, MO_CarriedObject &o, const CPlayer *credited, bool &held)
{
    if (o.owner) {
        held = true;
        if (!InMatch(o.owner) || o.owner->carriedItem != &o)
            Fail(frame, "a mode object and its carrier disagree");
    }
    if (credited && !InMatch(credited))
        Fail(frame, "a mode object credits a player not in the match");
    // Held, it is where its carrier holds it, a little past the edges too;
    // let go there, it wraps at its next move. It never falls out for good.
    constexpr int16_t HOLD_MARGIN = 32;
    if (o.dead || (!o.owner && (o.posX < -HOLD_MARGIN || o.posX >= 640 + HOLD_MARGIN || o.posY <= -480 ||
                                o.posY >= 480)))
        Fail(frame, ("a mode object (kind " + std::to_string(o.movingObjectType) + ") left the arena at " +
                     std::to_string(o.exactX) + ", " + std::to_string(o.exactY) + ", speed " +
                     std::to_string(o.velX) + ", " + std::to_string(o.velY))
                        .c_str());
}

void CheckObjects(uint32_t frame)
{
    int16_t areas = 0, coins = 0, cards = 0, eggs = 0, raptles = 0, stars = 0, flags = 0, bases = 0;
    bool held = false;
    CObjectContainer *containers[] = {&objectcollisionitems, &objectsfront, &objectsplayer};
    for (CObjectContainer *box : containers) {
        for (int16_t i = 0; i < box->objectCount; i++) {
            CObject *o = box->objects[i];
            switch (o->getObjectType()) {
            case object_area: {
                OMO_Area *a = static_cast<OMO_Area *>(o);
                if (a->ownerTeamID < -1 || a->ownerTeamID >= score_cnt)
                    Fail(frame, "area owned by no team of the match");
                if (areas < AREAS && a->ownerColorID != g_soak.lastOwner[areas]) {
                    g_soak.areaChanges++;
                    g_soak.lastOwner[areas] = a->ownerColorID;
                }
                areas++;
                break;
            }
            case object_kingofthehill: {
                auto *z = static_cast<OMO_KingOfTheHillZone *>(o);
                if (z->posX < 0 || z->posY < 0 || z->posX + z->boxWidth > 640 || z->posY + z->boxHeight > 480)
                    Fail(frame, "hill outside the arena");
                break;
            }
            case object_racegoal:
                if (o->posX < 0 || o->posX > 603 || o->posY < 0 || o->posY > 443)
                    Fail(frame, "race goal off the screen");
                break;
            case object_coin:
                coins++;
                break;
            case object_frenzycard:
                cards++;
                break;
            case object_egg: {
                CO_Egg *egg = static_cast<CO_Egg *>(o);
                CheckCarried(frame, *egg, egg->lastCarrier, held);
                eggs++;
                break;
            }
            case object_star:
                CheckCarried(frame, *static_cast<CO_Star *>(o), nullptr, held);
                stars++;
                break;
            case object_flag: {
                CO_Flag *flag = static_cast<CO_Flag *>(o);
                CheckCarried(frame, *flag, flag->lastCarrier, held);
                flags++;
                break;
            }
            case object_raptle:
                if (o->posX < 0 || o->posX + o->boxWidth > 640 || o->posY < -o->boxHeight || o->posY >= 480)
                    Fail(frame, "the dinosaur left the arena");
                raptles++;
                break;
            case object_flagbase:
                if (o->posX < 0 || o->posX + o->boxWidth > 639 || o->posY < 0 || o->posY + o->boxHeight > 479)
                    Fail(frame, "a flag base left the arena");
                bases++;
                break;
            default:
                break;
            }
        }
    }
    if (areas != AREAS || coins != COINS)
        Fail(frame, "an area or a coin was lost");
    if (eggs != 1 || raptles != 1 || stars != 1 || flags != score_cnt || bases != score_cnt)
        Fail(frame, "an egg, dinosaur, star, flag or base was lost");
    g_soak.carriedFrames += held;
    for (int16_t t = 0; t < score_cnt; t++)
        if (score[t]->points < 0)
            Fail(frame, "negative score");

    // Cards come back as they are taken.
    for (int16_t c = cards; c < CARDS; c++) {
        objectsplayer.add(new MO_FrenzyCard(&spr_frenzycards, 12, 8, static_cast<int16_t>((frame + c) % 12)));
        if (frame > 0)
            g_soak.cardsTaken++;
    }
}

void Sample(uint32_t frame)
{
    g_soak.frames = frame + 1;
    if (frame == 0)
        SetUpObjects();
    TypeViewBlockInput(frame);
    if (frame == sizeof(VIEW_BLOCK_KEYS) + 1) {
        int views = 0;
        for (int16_t i = 0; i < objectblocks.objectCount; i++) {
            IO_Block *b = static_cast<IO_Block *>(objectblocks.objects[i]);
            if (b->getBlockType() == block_powerup)
                Fail(frame, "an item block was left");
            views += b->getBlockType() == block_view;
        }
        g_soak.viewBlocksAfter = views;
    }
    CheckObjects(frame);
}

TEST(ModeObjectsSoak, BotsPlayAmongEveryModeObject)
{
    const uint32_t frames = testsupport::SoakFrames(5000);
    std::string dir, map;
    ASSERT_TRUE(testsupport::CompileSoakMap("modes", SOAK_MAP, dir, map));

    ASSERT_TRUE(InitHeadlessGame());
    HeadlessMatchOptions options;
    options.mapPath = map;
    options.seed = 21;
    options.goal = -1;
    options.bots = 4;
    options.frameCap = frames;
    options.sampler = Sample;
    const HeadlessMatchResult result = RunHeadlessMatch(options);
    testsupport::RemoveTree(dir);
    game_values.secretsEnabled = false;
    game_values.secretViewBlocks = false;
    game_values.modeOptions.captureTheFlag = CaptureTheFlagModeOptions{};

    printf("mode-object soak: %u frames, %d area colour changes, %d cards taken, %d view blocks, "
           "%d frames with an egg, star or flag held\n",
           g_soak.frames, g_soak.areaChanges, g_soak.cardsTaken, g_soak.viewBlocksAfter, g_soak.carriedFrames);
    EXPECT_EQ(g_soak.frames, frames);
    EXPECT_GT(result.frames, 0u);
    EXPECT_EQ(g_soak.failures, 0);
    EXPECT_EQ(g_soak.viewBlocksAfter, MAX_OBJECTS);
    EXPECT_GT(g_soak.areaChanges + g_soak.cardsTaken, 0) << "the bots touched nothing";
}

}  // namespace
