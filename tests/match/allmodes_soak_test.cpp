// Every menu mode and the three boss encounters played by four bots for a
// number of frames each: a match that ends is followed by the next one with
// a new seed on the next map, until the frames are played. Every frame is
// checked: no effect list overflow ("eyecandy list full!"), no object
// container at its limit (an object would be dropped), no counter below 0
// (team points, shots in flight, container and player counts). One line per
// mode: frames, results reached, kills, and the peak of every container.
//
// CI plays a few thousand frames per mode under ASan/UBSan;
// BRAWLBIT_SOAK_FRAMES asks for more (scripts/soak plays 100,000).

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "content/contentlists.h"
#include "engine/eyecandy.h"
#include "engine/global.h"
#include "match/gamemode.h"
#include "match/headlessmatch.h"
#include "match/score.h"
#include "objects/objectcontainer.h"
#include "player/player.h"
#include "support/soak_kit.h"

namespace {

constexpr uint32_t CI_FRAMES = 2500;
constexpr uint32_t FIRST_SEED = 3100;
// A decided match waits for its Escape; a won boss encounter waits for a
// person to take the reward, so after this many frames the run moves on.
constexpr uint32_t RESULT_FRAMES = 300;
constexpr int MAX_FINDINGS_SHOWN = 5;
const char *const EYECANDY_FULL = "eyecandy list full!";

struct SoakRun {
    const char *name;
    int16_t mode;     // index in gamemodes
    int16_t bossType; // -1: the mode's own match
};

const SoakRun RUNS[] = {
    {"Classic", 0, -1},         {"Frag", 1, -1},          {"TimeLimit", 2, -1},     {"Jail", 3, -1},
    {"Coins", 4, -1},           {"Stomp", 5, -1},         {"Eggs", 6, -1},          {"CaptureTheFlag", 7, -1},
    {"Chicken", 8, -1},         {"Tag", 9, -1},           {"Star", 10, -1},         {"Domination", 11, -1},
    {"KingOfTheHill", 12, -1},  {"Race", 13, -1},         {"Owned", 14, -1},        {"Frenzy", 15, -1},
    {"Survival", 16, -1},       {"BossHammer", 0, boss_hammer}, {"BossBomb", 0, boss_bomb},
    {"BossFlame", 0, boss_flame},
};

enum Container { blocks, items, front, player, candyBack, candyFront, CONTAINERS };
const char *const CONTAINER_NAMES[CONTAINERS] = {"blocks", "items", "front", "player", "fx-back", "fx-front"};

struct Tally {
    uint32_t frames = 0;
    int results = 0;
    int kills = 0;
    int eyecandyFull = 0;
    int16_t peak[CONTAINERS] = {};
    std::vector<std::string> findings;
    // Of the match under way.
    int16_t lastStreak[NUM_PLAYER_SLOTS] = {};
    uint32_t decidedAt = 0;
    bool decided = false;
    bool quitSent = false;
};
Tally g_tally;

void Finding(uint32_t frame, const std::string &what)
{
    if (g_tally.findings.size() < MAX_FINDINGS_SHOWN)
        g_tally.findings.push_back("frame " + std::to_string(frame) + ": " + what);
    else if (g_tally.findings.size() == MAX_FINDINGS_SHOWN)
        g_tally.findings.push_back("...");
}

void Peak(Container c, int16_t count, uint32_t frame, int16_t limit)
{
    g_tally.peak[c] = std::max(g_tally.peak[c], count);
    if (count < 0)
        Finding(frame, std::string(CONTAINER_NAMES[c]) + " count below 0");
    if (count >= limit)
        Finding(frame, std::string(CONTAINER_NAMES[c]) + " full");
}

void Sample(uint32_t frame)
{
    Tally &t = g_tally;
    Peak(blocks, objectblocks.objectCount, frame, MAX_OBJECTS);
    Peak(items, objectcollisionitems.objectCount, frame, MAX_OBJECTS);
    Peak(front, objectsfront.objectCount, frame, MAX_OBJECTS);
    Peak(player, objectsplayer.objectCount, frame, MAX_OBJECTS);
    Peak(candyBack, eyecandyback.effectCount, frame, MAX_EYECANDY);
    Peak(candyFront, eyecandyfront.effectCount, frame, MAX_EYECANDY);

    if (list_players_cnt < 0)
        Finding(frame, "player count below 0");
    for (int16_t s = 0; s < score_cnt; s++)
        if (score[s]->points < 0)
            Finding(frame, "team " + std::to_string(s) + " points below 0");
    for (int p = 0; p < NUM_PLAYER_SLOTS; p++)
        if (projectiles[p] < 0)
            Finding(frame, "player " + std::to_string(p) + " shots below 0");

    for (int16_t i = 0; i < list_players_cnt; i++) {
        const CPlayer &p = *list_players[i];
        const int16_t id = p.globalID;
        if (id < 0 || id >= NUM_PLAYER_SLOTS)
            continue;
        if (p.killsInRow > t.lastStreak[id])
            t.kills += p.killsInRow - t.lastStreak[id];
        t.lastStreak[id] = p.killsInRow;
    }

    const CGameMode *mode = game_values.gameMode;
    if (mode && mode->gameOver && !t.decided) {
        t.decided = true;
        t.decidedAt = frame;
    }
    if (t.decided && !t.quitSent && frame >= t.decidedAt + RESULT_FRAMES) {
        SDL_Event quit = {};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        t.quitSent = true;
    }
}

std::vector<std::string> ArenaMaps()
{
    std::vector<std::string> maps;
    for (const auto &entry : maplist.maps)
        maps.push_back(entry.second->path);
    return maps;
}

int CountOf(const std::string &text, const std::string &what)
{
    int n = 0;
    for (std::string::size_type at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        n++;
    return n;
}

std::string Line(const SoakRun &run)
{
    const Tally &t = g_tally;
    char line[256];
    int n = std::snprintf(line, sizeof(line), "%-15s %7u frames %4d results %5d kills  peak", run.name, t.frames,
                          t.results, t.kills);
    for (int c = 0; c < CONTAINERS && n > 0 && n < static_cast<int>(sizeof(line)); c++)
        n += std::snprintf(line + n, sizeof(line) - n, " %s %d", CONTAINER_NAMES[c], t.peak[c]);
    return line;
}

class AllModesSoak : public ::testing::TestWithParam<SoakRun>
{
};

TEST_P(AllModesSoak, FourBotsMatchAfterMatch)
{
    const SoakRun &run = GetParam();
    const uint32_t frames = testsupport::SoakFrames(CI_FRAMES);
    ASSERT_TRUE(InitHeadlessGame());
    const std::vector<std::string> maps = ArenaMaps();
    ASSERT_FALSE(maps.empty());

    g_tally = Tally();
    for (uint32_t match = 0; g_tally.frames < frames; match++) {
        HeadlessMatchOptions options;
        options.mapPath = maps[(match + static_cast<uint32_t>(run.mode)) % maps.size()];
        options.seed = FIRST_SEED + match;
        options.mode = run.mode;
        options.goal = gamemodes[run.mode]->goalOptions[0].value;
        options.bots = 4;
        options.bossType = run.bossType;
        options.frameCap = frames - g_tally.frames;
        options.sampler = Sample;
        for (int16_t &streak : g_tally.lastStreak)
            streak = 0;
        g_tally.decided = false;
        g_tally.quitSent = false;

        testing::internal::CaptureStdout();
        const HeadlessMatchResult r = RunHeadlessMatch(options);
        const std::string out = testing::internal::GetCapturedStdout();
        g_tally.eyecandyFull += CountOf(out, EYECANDY_FULL);
        g_tally.frames += r.frames;
        g_tally.results += r.decided ? 1 : 0;
        ASSERT_GT(r.frames, 0u) << options.mapPath;
    }

    const std::string line = Line(run);
    std::printf("SOAK %s\n", line.c_str());
    EXPECT_EQ(g_tally.eyecandyFull, 0) << run.name << ": \"" << EYECANDY_FULL << "\" " << g_tally.eyecandyFull
                                       << " times";
    for (const std::string &f : g_tally.findings)
        ADD_FAILURE() << run.name << " " << f;
}

INSTANTIATE_TEST_SUITE_P(Modes, AllModesSoak, ::testing::ValuesIn(RUNS),
                         [](const ::testing::TestParamInfo<SoakRun> &info) { return info.param.name; });

} // namespace
