// Seeded bot matches to look at: each match prints the frames it took to a
// result, the winner, and every player's kills and deaths; chosen frames are
// saved as 640 x 480 bitmaps.
//
//   botmatch [--map data/maps/X.map] [--mode N] [--seed N] [--matches N] [--goal N]
//            [--bots N] [--cap FRAMES] [--save FRAME]... [--out DIR]
//
// Run it from the folder that holds the data tree (build/<type>/game).

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/gfx.h"
#include "engine/global.h"
#include "match/headlessmatch.h"
#include "player/player.h"

namespace {

struct Tally {
    int kills[NUM_PLAYER_SLOTS] = {};
    int deaths[NUM_PLAYER_SLOTS] = {};
    int16_t lastStreak[NUM_PLAYER_SLOTS] = {};
    int32_t lastState[NUM_PLAYER_SLOTS] = {};
    bool wasListed[NUM_PLAYER_SLOTS] = {};
};

Tally g_tally;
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

} // namespace

int main(int argc, char **argv)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    HeadlessMatchOptions options;
    options.mapPath = "data/maps/kit_Greenway.map";
    int matches = 1;
    for (int i = 1; i < argc; i++) {
        const std::string a = argv[i];
        if (a == "--map")
            options.mapPath = Arg(i, argc, argv);
        else if (a == "--mode")
            options.mode = static_cast<int16_t>(atoi(Arg(i, argc, argv)));
        else if (a == "--seed")
            options.seed = static_cast<uint32_t>(strtoul(Arg(i, argc, argv), nullptr, 10));
        else if (a == "--matches")
            matches = atoi(Arg(i, argc, argv));
        else if (a == "--goal")
            options.goal = static_cast<int16_t>(atoi(Arg(i, argc, argv)));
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
    struct stat st;
    if (stat(options.mapPath.c_str(), &st) != 0) {
        fprintf(stderr, "botmatch: no map file %s (run from the folder that holds data/)\n", options.mapPath.c_str());
        return 2;
    }
    if (!InitHeadlessGame()) {
        fprintf(stderr, "botmatch: the game could not be brought up\n");
        return 1;
    }

    options.sampler = Sample;
    const uint32_t firstSeed = options.seed;
    for (int m = 0; m < matches; m++) {
        options.seed = firstSeed + static_cast<uint32_t>(m);
        g_seed = options.seed;
        g_tally = Tally{};
        const HeadlessMatchResult r = RunHeadlessMatch(options);
        printf("seed %u: %s after %u frames, winner %d\n", options.seed, r.decided ? "result" : "no result",
               r.decided ? r.decidedFrame : r.frames, r.winningTeam);
        for (int p = 0; p < options.bots && p < NUM_PLAYER_SLOTS; p++)
            printf("  player %d: %d kills, %d deaths\n", p + 1, g_tally.kills[p], g_tally.deaths[p]);
    }
    return 0;
}
