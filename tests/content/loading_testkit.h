#pragma once
// Helpers for the tests of start-up loading: events a player would cause,
// a frame hook that pushes them, a look at the top left of a surface where
// load messages go, and a private copy of the generated data tree in which
// this test binary runs again (the content lists scan the working folder
// before main, so a changed tree needs a fresh process).

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "content/loaders.h"
#include "support/process_runner.h"

namespace loadingtest {

// ---- Events ----

inline void PushKey(SDLKey sym, SDLMod mod = KMOD_NONE)
{
    SDL_Event event = {};
    event.type = SDL_KEYDOWN;
    event.key.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = sym;
    event.key.keysym.mod = mod;
    SDL_PushEvent(&event);
    event.type = SDL_KEYUP;
    event.key.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    SDL_PushEvent(&event);
}

inline void PushKeyUp(SDLKey sym)
{
    SDL_Event event = {};
    event.type = SDL_KEYUP;
    event.key.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    event.key.keysym.sym = sym;
    SDL_PushEvent(&event);
}

inline void PushQuit()
{
    SDL_Event event = {};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

inline void PushMouseClick()
{
    SDL_Event event = {};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = SDL_PRESSED;
    SDL_PushEvent(&event);
}

inline void PushJoyButton(Uint8 button)
{
    SDL_Event event = {};
    event.type = SDL_JOYBUTTONDOWN;
    event.jbutton.type = SDL_JOYBUTTONDOWN;
    event.jbutton.button = button;
    event.jbutton.state = SDL_PRESSED;
    SDL_PushEvent(&event);
}

// ---- The frame hook ----
// The loaders call it once per splash frame and once per round of the wait
// for a key. The body gets the round number, counted from 1.

inline std::function<void(int)> &HookBody()
{
    static std::function<void(int)> body;
    return body;
}

inline int &HookRounds()
{
    static int rounds = 0;
    return rounds;
}

// Far more rounds than any case needs: from here on a key is pushed every
// round so a broken wait fails its test instead of hanging it.
constexpr int HOOK_ROUND_LIMIT = 3000;

inline void HookTrampoline()
{
    int round = ++HookRounds();
    if (round > HOOK_ROUND_LIMIT) {
        PushKey(SDLK_RETURN);
        return;
    }
    if (HookBody())
        HookBody()(round);
}

inline void InstallHook(std::function<void(int)> body)
{
    HookRounds() = 0;
    HookBody() = std::move(body);
    g_loadFrameHook = HookTrampoline;
}

inline void RemoveHook()
{
    g_loadFrameHook = nullptr;
    HookBody() = nullptr;
}

// ---- Pixels ----

// Whether anything but black lies in the top left band where the load
// messages are drawn (the width of a long line, the height of the font).
inline bool TopLeftHasInk(SDL_Surface *surface, int width = 320, int height = 16)
{
    if (!surface)
        return false;
    const int bpp = surface->format->BytesPerPixel;
    SDL_LockSurface(surface);
    bool ink = false;
    for (int y = 0; y < height && y < surface->h && !ink; y++) {
        const Uint8 *row = static_cast<const Uint8 *>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width && x < surface->w && !ink; x++) {
            Uint32 pixel = 0;
            switch (bpp) {
            case 1: pixel = row[x]; break;
            case 2: pixel = reinterpret_cast<const Uint16 *>(row)[x]; break;
            case 4: pixel = reinterpret_cast<const Uint32 *>(row)[x]; break;
            default: pixel = row[x * 3] | (row[x * 3 + 1] << 8) | (row[x * 3 + 2] << 16); break;
            }
            Uint8 r, g, b;
            SDL_GetRGB(pixel, surface->format, &r, &g, &b);
            ink = r || g || b;
        }
    }
    SDL_UnlockSurface(surface);
    return ink;
}

inline void FillBlack(SDL_Surface *surface)
{
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
}

// ---- Console lines of refused files ----

// Where the console first names file in a refusal line (one saying
// "ERROR", "failed!" or "Couldn't"); npos when no refusal names it.
inline std::string::size_type RefusalOf(const std::string &out, const std::string &file)
{
    for (std::string::size_type at = out.find(file); at != std::string::npos; at = out.find(file, at + 1)) {
        const std::string::size_type start = out.rfind('\n', at) + 1;
        const std::string line = out.substr(start, out.find('\n', at) - start);
        for (const char *mark : {"ERROR", "failed!", "Couldn't"})
            if (line.find(mark) != std::string::npos)
                return at;
    }
    return std::string::npos;
}

// packFile ("data/gfx/packs/<pack>/...") refused on the console, then
// Classic's copy of it read.
inline void ExpectRefusedThenClassic(const std::string &out, const std::string &packFile)
{
    const std::string::size_type refused = RefusalOf(out, packFile);
    ASSERT_NE(refused, std::string::npos) << "no refusal of " << packFile << "\n" << out;
    const std::string::size_type pack = packFile.find("/packs/") + 7;
    const std::string classic = packFile.substr(0, pack) + "Classic" + packFile.substr(packFile.find('/', pack));
    EXPECT_NE(out.find(classic, refused), std::string::npos) << "Classic's copy after " << packFile << "\n" << out;
}

// ---- A private data tree ----

// Set in the environment of this binary when it runs inside a data copy.
constexpr const char *IN_DATA_COPY_ENV = "BRAWLBIT_IN_DATA_COPY";

inline bool InDataCopy()
{
    const char *value = getenv(IN_DATA_COPY_ENV);
    return value && *value;
}

// The half of a test that runs inside the copy is skipped everywhere else.
#define SKIP_UNLESS_IN_DATA_COPY()                                                                 \
    if (!loadingtest::InDataCopy())                                                                \
    GTEST_SKIP() << "runs inside a copy of the data tree, started by its outer test"

inline std::string SelfExecutable()
{
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof(self) - 1);
    self[n > 0 ? n : 0] = '\0';
    return self;
}

class DataCopy
{
  public:
    DataCopy()
    {
        root = testsupport::MakeTempDir();
        if (root.empty())
            return;
        home = root + "/home";
        ok = testsupport::CopyTree(testsupport::GameDir() + "/data", root + "/data") &&
             mkdir(home.c_str(), 0755) == 0;
    }
    ~DataCopy() { testsupport::RemoveTree(root); }
    DataCopy(const DataCopy &) = delete;
    DataCopy &operator=(const DataCopy &) = delete;

    // Paths are relative to the data root.
    bool Remove(const std::string &relative) { return unlink(Data(relative).c_str()) == 0; }
    bool MakeDir(const std::string &relative) { return mkdir(Data(relative).c_str(), 0755) == 0; }
    bool CopyFile(const std::string &from, const std::string &to)
    {
        return testsupport::WriteFile(Data(to), testsupport::ReadFile(Data(from)));
    }
    std::string Data(const std::string &relative) const { return root + "/data/" + relative; }

    // Runs one test of this binary in the copy, with PWD (where options.bin
    // lives) its home folder.
    testsupport::ProcessResult Run(const std::string &test, const std::vector<std::string> &extraEnv = {},
                                   int timeoutMs = 120000) const
    {
        testsupport::ProcessOptions options;
        options.workingDir = root;
        options.env = {std::string(IN_DATA_COPY_ENV) + "=1", "PWD=" + home};
        options.env.insert(options.env.end(), extraEnv.begin(), extraEnv.end());
        options.timeoutMs = timeoutMs;
        return testsupport::RunProcess({SelfExecutable(), "--gtest_filter=" + test}, options);
    }

    std::string root;
    std::string home;
    bool ok = false;
};

inline bool InnerTestPassed(const testsupport::ProcessResult &r)
{
    return !r.timedOut && r.exitStatus == 0 && r.out.find("[  PASSED  ] 1 test.") != std::string::npos &&
           r.out.find("[  SKIPPED ]") == std::string::npos;
}

} // namespace loadingtest
