// Seeded bot matches to look at: each match prints the frames it took to a
// result, the winner, the bots found stuck (see stuckwatch.h) and every
// player's kills and deaths; chosen frames are saved as 640 x 480 bitmaps.
//
//   botmatch [--map data/maps/X.map]... [--all-maps] [--mode N]
//            [--seed N] [--matches N] [--seeds A,B,...] [--goal N|smallest]
//            [--bots N] [--cap FRAMES] [--brief] [--rules-only] [--save FRAME]...
//            [--out DIR] [--list-maps]
//
// Every map is played with every seed: --seed and --matches give N
// consecutive seeds, --seeds a list. --all-maps plays every arena of the data
// tree; --goal smallest the smallest goal the mode's menu offers; --brief
// leaves out the players' lines; --rules-only plays bots that follow the bare
// rules, without the stand-off detour and the jump-lock release;
// --list-maps prints the names of the maps it would play, in the order it
// plays them, one a line, and plays nothing.
//
// Run it from the folder that holds the data tree (build/<type>/game).

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <SDL.h>

#include "content/contentlists.h"
#include "engine/gfx.h"
#include "engine/global.h"
#include "match/gamemode.h"
#include "match/headlessmatch.h"
#include "player/ai/playerai.h"
#include "player/player.h"
#include "stuckwatch.h"

namespace {

struct Tally {
    int kills[NUM_PLAYER_SLOTS] = {};
    int deaths[NUM_PLAYER_SLOTS] = {};
    int16_t lastStreak[NUM_PLAYER_SLOTS] = {};
    int32_t lastState[NUM_PLAYER_SLOTS] = {};
    bool wasListed[NUM_PLAYER_SLOTS] = {};
};

Tally g_tally;
StuckWatch g_stuck;
std::vector<uint32_t> g_saveFrames;
std::string g_outDir = ".";
uint32_t g_seed = 1;

void Sample(uint32_t frame)
{
    // A player taken out of the match (no lives left) is gone from the list
    // by the next frame: that was his last death.
    bool listed[NUM_PLAYER_SLOTS] = {};
    for (int16_t i = 0; i < list_players_cnt; i++)
        listed[list_players[i]->globalID] = true;
    for (int id = 0; id < NUM_PLAYER_SLOTS; id++) {
        if (g_tally.wasListed[id] && !listed[id])
            g_tally.deaths[id]++;
        g_tally.wasListed[id] = listed[id];
    }
    for (int16_t i = 0; i < list_players_cnt; i++) {
        const CPlayer &p = *list_players[i];
        const int16_t id = p.globalID;
        if (p.killsInRow > g_tally.lastStreak[id])
            g_tally.kills[id] += p.killsInRow - g_tally.lastStreak[id];
        g_tally.lastStreak[id] = p.killsInRow;
        if (p.state == player_dead && g_tally.lastState[id] != player_dead)
            g_tally.deaths[id]++;
        g_tally.lastState[id] = p.state;
    }
    g_stuck.Sample(frame);
    for (uint32_t f : g_saveFrames) {
        if (f == frame && screen) {
            char path[512];
            std::snprintf(path, sizeof(path), "%s/botmatch_seed%u_frame%05u.bmp", g_outDir.c_str(), g_seed, frame);
            if (SDL_SaveBMP(screen, path) == 0)
                printf("  saved %s\n", path);
            else
                printf("  could not save %s: %s\n", path, SDL_GetError());
        }
    }
}

const char *Arg(int &i, int argc, char **argv)
{
    if (i + 1 >= argc) {
        fprintf(stderr, "botmatch: %s needs a value\n", argv[i]);
        exit(2);
    }
    return argv[++i];
}

std::vector<uint32_t> SeedList(const char *text)
{
    std::vector<uint32_t> seeds;
    for (const char *at = text; *at;) {
        char *end = nullptr;
        seeds.push_back(static_cast<uint32_t>(strtoul(at, &end, 10)));
        if (end == at) {
            fprintf(stderr, "botmatch: bad seed list %s\n", text);
            exit(2);
        }
        at = *end == ',' ? end + 1 : end;
    }
    return seeds;
}

std::string MapName(const std::string &path)
{
    const size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.rfind(".map");
    return dot == std::string::npos ? name : name.substr(0, dot);
}

} // namespace

int main(int argc, char **argv)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    HeadlessMatchOptions options;
    std::vector<std::string> maps;
    std::vector<uint32_t> seeds;
    bool allMaps = false;
    bool smallestGoal = false;
    bool brief = false;
    bool listMaps = false;
    int matches = 1;
    for (int i = 1; i < argc; i++) {
        const std::string a = argv[i];
        if (a == "--map")
            maps.push_back(Arg(i, argc, argv));
        else if (a == "--all-maps")
            allMaps = true;
        else if (a == "--seeds")
            seeds = SeedList(Arg(i, argc, argv));
        else if (a == "--brief")
            brief = true;
        else if (a == "--list-maps")
            listMaps = true;
        else if (a == "--rules-only")
            CPlayerAI::rulesOnly = true;
        else if (a == "--mode")
            options.mode = static_cast<int16_t>(atoi(Arg(i, argc, argv)));
        else if (a == "--seed")
            options.seed = static_cast<uint32_t>(strtoul(Arg(i, argc, argv), nullptr, 10));
        else if (a == "--matches")
            matches = atoi(Arg(i, argc, argv));
        else if (a == "--goal") {
            const std::string goal = Arg(i, argc, argv);
            smallestGoal = goal == "smallest";
            options.goal = static_cast<int16_t>(atoi(goal.c_str()));
        }
        else if (a == "--bots")
            options.bots = static_cast<int16_t>(atoi(Arg(i, argc, argv)));
        else if (a == "--cap")
            options.frameCap = static_cast<uint32_t>(strtoul(Arg(i, argc, argv), nullptr, 10));
        else if (a == "--save")
            g_saveFrames.push_back(static_cast<uint32_t>(strtoul(Arg(i, argc, argv), nullptr, 10)));
        else if (a == "--out")
            g_outDir = Arg(i, argc, argv);
        else {
            fprintf(stderr, "botmatch: unknown argument %s\n", argv[i]);
            return 2;
        }
    }
    if (allMaps)
        for (const auto &entry : maplist.maps)
            maps.push_back(entry.second->path);
    if (maps.empty())
        maps.push_back("data/maps/kit_Greenway.map");
    for (const std::string &map : maps) {
        struct stat st;
        if (stat(map.c_str(), &st) != 0) {
            fprintf(stderr, "botmatch: no map file %s (run from the folder that holds data/)\n", map.c_str());
            return 2;
        }
    }
    if (listMaps) {
        for (const std::string &map : maps)
            printf("%s\n", MapName(map).c_str());
        return 0;
    }
    if (seeds.empty())
        for (int m = 0; m < matches; m++)
            seeds.push_back(options.seed + static_cast<uint32_t>(m));
    if (options.mode < 0 || options.mode >= NUM_GAME_MODES) {
        fprintf(stderr, "botmatch: no mode %d (0 .. %d)\n", options.mode, NUM_GAME_MODES - 1);
        return 2;
    }
    if (!InitHeadlessGame()) {
        fprintf(stderr, "botmatch: the game could not be brought up\n");
        return 1;
    }
    if (smallestGoal)
        options.goal = gamemodes[options.mode]->goalOptions[0].value;

    options.sampler = Sample;
    for (const std::string &map : maps) {
        options.mapPath = map;
        for (uint32_t seed : seeds) {
            options.seed = seed;
            g_seed = seed;
            g_tally = Tally{};
            g_stuck.Reset();
            const HeadlessMatchResult r = RunHeadlessMatch(options);
            const std::vector<std::string> &stuck = g_stuck.Findings();
            const std::vector<std::string> &shutIn = g_stuck.ShutInFindings();
            printf("%s seed %u: %s after %u frames, winner %d, stuck %zu, shut in %zu\n", MapName(map).c_str(), seed,
                   r.decided ? "result" : "no result", r.decided ? r.decidedFrame : r.frames, r.winningTeam,
                   stuck.size(), shutIn.size());
            for (const std::string &s : stuck)
                printf("  stuck: %s\n", s.c_str());
            for (const std::string &s : shutIn)
                printf("  shut in: %s\n", s.c_str());
            if (!brief)
                for (int p = 0; p < options.bots && p < NUM_PLAYER_SLOTS; p++)
                    printf("  player %d: %d kills, %d deaths\n", p + 1, g_tally.kills[p], g_tally.deaths[p]);
            fflush(stdout);
        }
    }
    return 0;
}
