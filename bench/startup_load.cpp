// How long the start-up load takes and how much memory it needs: every
// list the splash screen loads behind its "Loading..." frame (fonts, menu
// and game sprites, mode skins, tile set, sounds, the menu track) plus the
// player skins of a match, from the generated data tree.
//
//   bench_startup_load [rounds]
//
// The first round reads every file for the first time; the later rounds
// load everything again in place, as a pack change in the menu does. Prints
// milliseconds per part and the peak resident memory; it never fails on a
// time. A part that fails is marked, and the wait for a key it causes is
// ended at once.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <SDL.h>

#include "gamefolder.h"

#include "content/contentlists.h"
#include "content/loaders.h"
#include "engine/gfx.h"
#include "engine/global.h"
#include "engine/sfx.h"
#include "player/playerpose.h"

namespace {

constexpr int DEFAULT_ROUNDS = 5;
constexpr int MENU_TRACK = 1;
constexpr int MENU_MUSIC_SLOT = 2;

// A failing list waits for a key: give it one.
void PressKey()
{
    SDL_Event event = {};
    event.type = SDL_KEYDOWN;
    event.key.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = SDLK_RETURN;
    SDL_PushEvent(&event);
}

bool LoadPlayerSkins()
{
    const int skins = static_cast<int>(skinlist.skins.size());
    if (skins == 0)
        return false;
    bool ok = true;
    for (int16_t p = 0; p < NUM_PLAYER_SLOTS; p++) {
        int16_t skin = static_cast<int16_t>(p % skins);
        ok = LoadMenuSkin(p, skin, p) && ok;
        ok = LoadFullSkin(spr_player[p], skin, p) && ok;
    }
    return ok;
}

bool LoadMenuTrack()
{
    std::string track = musiclist.GetMusic(MENU_TRACK);
    return !track.empty() && backgroundmusic[MENU_MUSIC_SLOT].load(track);
}

struct Part {
    const char *name;
    std::function<bool()> load;
    std::vector<double> ms;
    int failures = 0;
};

long PeakResidentKb()
{
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The loaders print a line per file; keep them off the report.
class QuietStdout
{
  public:
    QuietStdout()
    {
        fflush(stdout);
        saved_ = dup(STDOUT_FILENO);
        int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, STDOUT_FILENO);
        close(devnull);
    }
    ~QuietStdout()
    {
        fflush(stdout);
        dup2(saved_, STDOUT_FILENO);
        close(saved_);
    }

  private:
    int saved_;
};

double Median(std::vector<double> v)
{
    if (v.empty())
        return 0.0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    const int rounds = std::max(1, argc > 1 ? atoi(argv[1]) : DEFAULT_ROUNDS);
    char cwd[4096];
    printf("data tree: %s/data, %d rounds\n", getcwd(cwd, sizeof(cwd)) ? cwd : "?", rounds);

    long baseKb = 0;
    {
        QuietStdout quiet;
        if (!gfx_init(ARENA_WIDTH, ARENA_HEIGHT, false))
            return 1;
        blitdest = screen;
        sfx_init();
        gfx_loadpalette();
        baseKb = PeakResidentKb();
    }
    for (SimpleFileList *packs : {static_cast<SimpleFileList *>(&menugraphicspacklist),
                                  static_cast<SimpleFileList *>(&gamegraphicspacklist),
                                  static_cast<SimpleFileList *>(&soundpacklist)})
        packs->SetCurrent(0);
    musiclist.currentPack = 0;
    CreatePlayerFrameSets();
    g_loadFrameHook = PressKey;

    std::vector<Part> parts = {
        {"start graphics", LoadStartGraphics, {}},
        {"menu graphics", LoadMenuGraphics, {}},
        {"game graphics", LoadGameGraphics, {}},
        {"game sounds", LoadGameSounds, {}},
        {"menu track", LoadMenuTrack, {}},
        {"player skins", LoadPlayerSkins, {}},
    };
    std::vector<double> totals;
    long afterFirstKb = 0;
    for (int round = 0; round < rounds; round++) {
        double total = 0.0;
        for (Part &part : parts) {
            auto start = std::chrono::steady_clock::now();
            bool ok;
            {
                QuietStdout quiet;
                ok = part.load();
            }
            double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            part.ms.push_back(ms);
            total += ms;
            if (!ok)
                part.failures++;
        }
        totals.push_back(total);
        if (round == 0)
            afterFirstKb = PeakResidentKb();
    }

    printf("%-16s %12s %12s %8s\n", "part", "first ms", "again ms", "failed");
    for (const Part &part : parts) {
        std::vector<double> again(part.ms.begin() + 1, part.ms.end());
        printf("%-16s %12.1f %12.1f %8d\n", part.name, part.ms[0], Median(again), part.failures);
    }
    std::vector<double> againTotals(totals.begin() + 1, totals.end());
    printf("%-16s %12.1f %12.1f\n", "total", totals[0], Median(againTotals));
    printf("peak memory: %.1f MB before loading, %.1f MB after the first load, %.1f MB after %d rounds\n",
           baseKb / 1024.0, afterFirstKb / 1024.0, PeakResidentKb() / 1024.0, rounds);
#ifdef __SANITIZE_ADDRESS__
    puts("(address sanitizer build: freed memory is held back and times are inflated; for memory figures "
         "run with ASAN_OPTIONS=quarantine_size_mb=0, or use a build without sanitizers)");
#endif

    g_loadFrameHook = nullptr;
    FreePlayerFrameSets();
    sfx_close();
    gfx_close();
    return 0;
}
