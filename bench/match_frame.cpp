// What a match frame costs: a 4-bot Classic match with an unlimited goal on
// a fixed map and seed. A frame is the update, the 640 x 480 drawing and the
// halving. The Frenzy variant keeps up to 7 frenzy cards out (limit code 10
// with 4 players) for a heavier object load.
//
//   bench_match_frame [frames] [map] [classic|frenzy]
//
// Prints frames per second (mean and the 99th percentile of frame times),
// instructions per frame counted by the CPU (two run lengths, so start-up
// cancels out; needs perf events, else use the callgrind line printed), and
// the cost of each drawing step measured at one frame in the middle of the
// match. It reports; it never fails on a time. The goal held to is at most
// 2.0 M instructions per frame (a 533 MHz handheld at 62 frames a second
// has 8.6 M cycles a frame).

#include <linux/perf_event.h>
#include <sys/ioctl.h>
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

#include "gamefolder.h"

#include "engine/eyecandy.h"
#include "engine/gfx.h"
#include "engine/global.h"
#include "map/map.h"
#include "match/headlessmatch.h"
#include "match/matchdisplay.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr uint32_t DEFAULT_FRAMES = 3000;
constexpr uint32_t SEED = 20261214;
const char *const DEFAULT_MAP = "data/maps/kit_Greenway.map";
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

void Sample(uint32_t frame)
{
    const auto now = Clock::now();
    if (frame > 0)
        g_frameMs.push_back(std::chrono::duration<double, std::milli>(now - g_last).count());
    if (frame == g_stepFrame && !g_stepsDone) {
        TimeSteps();
        g_stepsDone = true;
    }
    g_last = Clock::now();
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

constexpr int16_t MODE_CLASSIC = 0;
constexpr int16_t MODE_FRENZY = 15;
constexpr int16_t FRENZY_BENCH_QUANTITY = 10;
int16_t g_mode = MODE_CLASSIC;

HeadlessMatchResult Run(const std::string &map, uint32_t frames, MatchFrameHook sampler)
{
    HeadlessMatchOptions options;
    options.mode = g_mode;
    options.mapPath = map;
    options.seed = SEED;
    options.goal = -1;
    options.bots = 4;
    options.frameCap = frames;
    options.sampler = sampler;
    return RunHeadlessMatch(options);
}

} // namespace

int main(int argc, char **argv)
{
    const uint32_t frames = argc > 1 ? static_cast<uint32_t>(std::max(200, atoi(argv[1]))) : DEFAULT_FRAMES;
    const std::string map = argc > 2 ? argv[2] : DEFAULT_MAP;
    if (!InitHeadlessGame()) {
        fprintf(stderr, "bench_match_frame: the game could not be brought up\n");
        return 1;
    }

    const bool frenzy = argc > 3 && strcmp(argv[3], "frenzy") == 0;
    if (frenzy) {
        g_mode = MODE_FRENZY;
        game_values.modeOptions.frenzy.quantity = FRENZY_BENCH_QUANTITY;
    }
    printf("4-bot %s, unlimited goal, %s, seed %u, %u frames\n", frenzy ? "Frenzy (limit 10)" : "Classic",
           map.c_str(), SEED, frames);

    g_stepFrame = frames / 2;
    const auto start = Clock::now();
    HeadlessMatchResult r = Run(map, frames, Sample);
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

    InstructionCounter counter;
    if (counter.ok()) {
        const uint32_t shortRun = frames / 4;
        counter.start();
        HeadlessMatchResult a = Run(map, shortRun, nullptr);
        const long long ia = counter.stop();
        counter.start();
        HeadlessMatchResult b = Run(map, frames, nullptr);
        const long long ib = counter.stop();
        if (ia >= 0 && ib >= 0 && b.frames > a.frames)
            printf("instructions per frame: %.3f M (goal 2.0 M)\n",
                   static_cast<double>(ib - ia) / (b.frames - a.frames) / 1e6);
    } else {
        printf("instructions per frame: perf events not allowed here; run twice under\n"
               "  valgrind --tool=callgrind bench_match_frame N   (two values of N)\n"
               "and divide the difference of the totals by the difference of the frames\n");
    }
    return 0;
}
