// What a match frame costs: a 4-bot match with an unlimited goal on a fixed
// map and seed. A frame is the update, the 640 x 480 drawing and the halving
// to 320 x 240.
//
//   bench_match_frame [frames] [map] [mode]
//
// mode is classic (the default), frenzy (up to 7 frenzy cards out: limit
// code 10 with 4 players), survival, stomp, boss (the first boss encounter),
// or census: every menu mode and the boss encounter run for the given frames
// and print how many objects and effects are on screen, to find the
// heaviest one.
//
// Prints frames per second (mean and the 99th percentile of frame times),
// the cost of each drawing step measured at one frame in the middle of the
// match, and the peak resident memory of the process. Instructions per frame
// are counted by the CPU when perf events are allowed; under callgrind
// (bench/frame_instructions runs it) the counters are zeroed after a
// quarter of the frames and dumped before the last, so the dump holds whole
// steady-state frames only, with the update (UpdateMatch), the drawing
// (DrawMatchFrame) and the halving (downscale) as their own entries. It
// reports; it never fails on a time. The goal held to is at most 0.5 M
// instructions per frame in every mode (a 533 MHz handheld at 62 frames a
// second has 8.6 M cycles a frame).

#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// scripts/setup installs valgrind; without its header the benchmark still
// builds, it just never sees callgrind.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define RUNNING_ON_VALGRIND 0
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

#include "gamefolder.h"

#include "engine/eyecandy.h"
#include "engine/gfx.h"
#include "engine/global.h"
#include "map/map.h"
#include "match/benchmatches.h"
#include "match/headlessmatch.h"
#include "match/matchdisplay.h"
#include "objects/objectcontainer.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace benchmatches;

constexpr uint32_t DEFAULT_FRAMES = 3000;
constexpr int STEP_REPEATS = 200;

std::vector<double> g_frameMs;
Clock::time_point g_last;
uint32_t g_stepFrame = 0;
bool g_stepsDone = false;

struct Step {
    const char *name;
    void (*run)();
};

void DrawTilesAndPlatforms()
{
    g_map.drawbackanimations();
    g_map.drawPlatforms();
}

void DrawEffects()
{
    for (int16_t i = 0; i < eyecandyback.effectCount; i++)
        eyecandyback.effects[i]->draw();
    for (int16_t i = 0; i < eyecandyfront.effectCount; i++)
        eyecandyfront.effects[i]->draw();
}

void DrawFrontLayer()
{
    g_map.drawfrontlayer();
    g_map.drawfrontanimations();
}

void Halve()
{
    downscale(real_screen, screen);
}

const Step STEPS[] = {
    {"back map", DrawBackMap},
    {"tiles and platforms", DrawTilesAndPlatforms},
    {"objects and players", DrawMatchObjectsAndPlayers},
    {"effects", DrawEffects},
    {"front layer", DrawFrontLayer},
    {"display", DrawMatchDisplay},
    {"halving", Halve},
};

void TimeSteps()
{
    printf("drawing steps at frame %u (mean of %d):\n", g_stepFrame, STEP_REPEATS);
    for (const Step &step : STEPS) {
        const auto start = Clock::now();
        for (int i = 0; i < STEP_REPEATS; i++)
            step.run();
        const double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count() / STEP_REPEATS;
        printf("  %-22s %8.1f us\n", step.name, us);
    }
}

// Under callgrind the counters cover frames g_zeroFrame .. g_dumpFrame - 1.
bool g_underCallgrind = false;
uint32_t g_zeroFrame = 0;
uint32_t g_dumpFrame = 0;

void Sample(uint32_t frame)
{
    if (g_underCallgrind) {
        if (frame == g_zeroFrame)
            CALLGRIND_ZERO_STATS;
        else if (frame == g_dumpFrame)
            CALLGRIND_DUMP_STATS_AT("steady-state frames");
        return;
    }
    const auto now = Clock::now();
    if (frame > 0)
        g_frameMs.push_back(std::chrono::duration<double, std::milli>(now - g_last).count());
    if (frame == g_stepFrame && !g_stepsDone) {
        TimeSteps();
        g_stepsDone = true;
    }
    g_last = Clock::now();
}

// What is on screen: objects of every container and effects of both layers.
struct Census {
    uint64_t objectSum = 0;
    uint64_t effectSum = 0;
    int objectPeak = 0;
    int effectPeak = 0;
    uint32_t frames = 0;
};
Census g_census;

void Count(uint32_t)
{
    const int objects = objectblocks.objectCount + objectcollisionitems.objectCount + objectsfront.objectCount +
                        objectsplayer.objectCount;
    const int effects = eyecandyback.effectCount + eyecandyfront.effectCount;
    g_census.objectSum += static_cast<uint64_t>(objects);
    g_census.effectSum += static_cast<uint64_t>(effects);
    g_census.objectPeak = std::max(g_census.objectPeak, objects);
    g_census.effectPeak = std::max(g_census.effectPeak, effects);
    g_census.frames++;
}

// Instructions of this thread in user space; -1 when perf events are not
// allowed here.
class InstructionCounter
{
  public:
    InstructionCounter()
    {
        perf_event_attr attr = {};
        attr.type = PERF_TYPE_HARDWARE;
        attr.size = sizeof(attr);
        attr.config = PERF_COUNT_HW_INSTRUCTIONS;
        attr.disabled = 1;
        attr.exclude_kernel = 1;
        attr.exclude_hv = 1;
        fd = static_cast<int>(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
    }
    ~InstructionCounter()
    {
        if (fd >= 0)
            close(fd);
    }
    bool ok() const { return fd >= 0; }
    void start()
    {
        ioctl(fd, PERF_EVENT_IOC_RESET, 0);
        ioctl(fd, PERF_EVENT_IOC_ENABLE, 0);
    }
    long long stop()
    {
        ioctl(fd, PERF_EVENT_IOC_DISABLE, 0);
        long long count = -1;
        if (read(fd, &count, sizeof(count)) != sizeof(count))
            return -1;
        return count;
    }

  private:
    int fd;
};

HeadlessMatchResult Run(const BenchMatch &mode, const std::string &map, uint32_t frames, MatchFrameHook sampler)
{
    if (mode.mode == FRENZY_INDEX)
        game_values.modeOptions.frenzy.quantity = FRENZY_QUANTITY;
    return RunHeadlessMatch(benchmatches::Options(mode, map.c_str(), frames, sampler));
}

long PeakRssKb()
{
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void RunCensus(const std::string &map, uint32_t frames)
{
    printf("%-13s %8s %12s %12s %12s %12s\n", "mode", "frames", "objects avg", "objects max", "effects avg",
           "effects max");
    for (const BenchMatch &mode : MATCHES) {
        g_census = Census();
        Run(mode, map, frames, Count);
        const double n = g_census.frames > 0 ? g_census.frames : 1;
        printf("%-13s %8u %12.1f %12d %12.1f %12d\n", mode.name, g_census.frames, g_census.objectSum / n,
               g_census.objectPeak, g_census.effectSum / n, g_census.effectPeak);
    }
}

} // namespace

int main(int argc, char **argv)
{
    const uint32_t frames = argc > 1 ? static_cast<uint32_t>(std::max(200, atoi(argv[1]))) : DEFAULT_FRAMES;
    const std::string map = argc > 2 ? argv[2] : MAP;
    const char *modeName = argc > 3 ? argv[3] : "classic";
    g_underCallgrind = RUNNING_ON_VALGRIND != 0;
    if (!InitHeadlessGame()) {
        fprintf(stderr, "bench_match_frame: the game could not be brought up\n");
        return 1;
    }
    if (strcmp(modeName, "census") == 0) {
        RunCensus(map, frames);
        return 0;
    }
    const BenchMatch *mode = nullptr;
    for (const BenchMatch &m : MATCHES)
        if (strcmp(m.name, modeName) == 0)
            mode = &m;
    if (!mode) {
        fprintf(stderr, "bench_match_frame: unknown mode %s\n", modeName);
        return 1;
    }

    printf("4-bot %s, unlimited goal, %s, seed %u, %u frames\n", mode->name, map.c_str(), SEED, frames);

    if (g_underCallgrind) {
        g_zeroFrame = frames / 4;
        g_dumpFrame = frames - 1;
        const HeadlessMatchResult r = Run(*mode, map, frames, Sample);
        printf("frames run: %u\n", r.frames);
        printf("callgrind frames: %u (from frame %u)\n", g_dumpFrame - g_zeroFrame, g_zeroFrame);
        return 0;
    }

    g_stepFrame = frames / 2;
    const auto start = Clock::now();
    HeadlessMatchResult r = Run(*mode, map, frames, Sample);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();

    std::vector<double> sorted = g_frameMs;
    std::sort(sorted.begin(), sorted.end());
    double sum = 0;
    for (double ms : sorted)
        sum += ms;
    const double mean = sorted.empty() ? 0 : sum / sorted.size();
    const double p99 = sorted.empty() ? 0 : sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
    printf("frames run: %u in %.2f s\n", r.frames, seconds);
    printf("frame time: mean %.3f ms (%.1f fps), p99 %.3f ms (%.1f fps)\n", mean, mean > 0 ? 1000 / mean : 0, p99,
           p99 > 0 ? 1000 / p99 : 0);
    printf("peak resident memory: %ld KiB\n", PeakRssKb());

    InstructionCounter counter;
    if (counter.ok()) {
        const uint32_t shortRun = frames / 4;
        counter.start();
        HeadlessMatchResult a = Run(*mode, map, shortRun, nullptr);
        const long long ia = counter.stop();
        counter.start();
        HeadlessMatchResult b = Run(*mode, map, frames, nullptr);
        const long long ib = counter.stop();
        if (ia >= 0 && ib >= 0 && b.frames > a.frames)
            printf("instructions per frame: %.3f M (goal 0.5 M)\n",
                   static_cast<double>(ib - ia) / (b.frames - a.frames) / 1e6);
    } else {
        printf("instructions per frame: perf events not allowed here; bench/frame_instructions counts them\n"
               "  under callgrind\n");
    }
    return 0;
}
