// The picture of a match, pixel for pixel. For every menu mode and the three
// boss encounters a seeded 4-bot match is played headless, and so are the
// situations of framehash_situations.h (other players, teams and settings,
// pause, exit dialog, result, shakes); every frame drawn is hashed: the
// whole 640 x 480 drawing surface and its 320 x 240 halving. The hashes,
// folded in windows of twenty frames, must equal the ones recorded in
// framehash_recorded.txt beside this file. Drawing may get faster; what a
// player sees may not change.
//
// Only the first frames of each benchmark match are compared by default, to
// keep the sanitizer run short (the situations are short and compared
// whole); BRAWLBIT_FRAME_HASHES_FULL=1 compares every recorded frame. After
// a change that is meant to change the picture, record anew (always the
// full length) from the build folder:
//   BRAWLBIT_RECORD_FRAME_HASHES=1 ctest -R match_framehash
// A window that differs leaves its last frame as a bitmap in the build
// folder's game/framehash/ to look at.

#include <sys/stat.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/gfx.h"
#include "engine/global.h"
#include "framehash_situations.h"
#include "match/benchmatches.h"
#include "match/headlessmatch.h"

namespace {

const char *const RECORD_ENV = "BRAWLBIT_RECORD_FRAME_HASHES";
const char *const FULL_ENV = "BRAWLBIT_FRAME_HASHES_FULL";
const std::string RECORD_FILE = std::string(BRAWLBIT_SOURCE_DIR) + "/tests/match/framehash_recorded.txt";
const std::string MISMATCH_DIR = std::string(BRAWLBIT_GAME_DIR) + "/framehash";

using namespace benchmatches;
using framehash::HashCase;

constexpr uint32_t WINDOW = 20;
// Drawn frames per match: recorded and compared in full, or compared by
// default. A boss fight starts after the match's start fade and the fade
// into the encounter, about 200 frames in.
constexpr uint32_t FULL_FRAMES = 1200;
constexpr uint32_t BOSS_FULL_FRAMES = 1200;
constexpr uint32_t SHORT_FRAMES = 300;
constexpr uint32_t BOSS_SHORT_FRAMES = 460;
static_assert(FULL_FRAMES % WINDOW == 0 && BOSS_FULL_FRAMES % WINDOW == 0 && SHORT_FRAMES % WINDOW == 0 &&
                  BOSS_SHORT_FRAMES % WINDOW == 0,
              "the compared frames end on a whole window");

// The frame benchmark's matches: the frames it measures are the frames
// checked here.
std::vector<HashCase> BenchCases()
{
    std::vector<HashCase> cases;
    for (const BenchMatch &match : MATCHES) {
        HashCase c;
        c.name = match.name;
        c.options = benchmatches::Options(match, MAP, 0, nullptr);
        // Frenzy at its heaviest, as the benchmark plays it.
        if (match.mode == FRENZY_INDEX)
            c.settings.frenzyCards = FRENZY_QUANTITY;
        const bool boss = match.bossType != NO_BOSS;
        c.shortFrames = boss ? BOSS_SHORT_FRAMES : SHORT_FRAMES;
        c.fullFrames = boss ? BOSS_FULL_FRAMES : FULL_FRAMES;
        cases.push_back(c);
    }
    return cases;
}

const std::vector<HashCase> BENCH_CASES = BenchCases();
const std::vector<HashCase> SITUATIONS = framehash::Situations();

constexpr uint64_t FNV_OFFSET = 1469598103934665603ULL;
constexpr uint64_t FNV_PRIME = 1099511628211ULL;

// One window of frames: the first and last drawn frame and the hashes of the
// drawn and the halved pictures of all its frames.
struct Window {
    uint32_t first = 0;
    uint32_t last = 0;
    uint64_t drawn = FNV_OFFSET;
    uint64_t halved = FNV_OFFSET;

    std::string Line(const std::string &name) const
    {
        char text[128];
        std::snprintf(text, sizeof(text), "%s %u %u %016" PRIx64 " %016" PRIx64, name.c_str(), first, last, drawn,
                      halved);
        return text;
    }
};

// Folds the visible pixels of a surface (its rows without padding) into h,
// eight bytes at a time.
void FoldSurface(uint64_t &h, SDL_Surface *s)
{
    if (!s) {
        h = (h ^ 0) * FNV_PRIME;
        return;
    }
    const bool lock = SDL_MUSTLOCK(s);
    if (lock && SDL_LockSurface(s) < 0)
        return;
    const size_t rowBytes = static_cast<size_t>(s->w) * s->format->BytesPerPixel;
    const auto *pixels = static_cast<const uint8_t *>(s->pixels);
    for (int y = 0; y < s->h; y++) {
        const uint8_t *row = pixels + static_cast<size_t>(y) * s->pitch;
        size_t i = 0;
        for (; i + sizeof(uint64_t) <= rowBytes; i += sizeof(uint64_t)) {
            uint64_t word;
            std::memcpy(&word, row + i, sizeof(word));
            h = (h ^ word) * FNV_PRIME;
        }
        for (; i < rowBytes; i++)
            h = (h ^ row[i]) * FNV_PRIME;
    }
    if (lock)
        SDL_UnlockSurface(s);
}

// What one match run collects, and what it is checked against on the way.
struct MatchRun {
    std::string name;
    uint32_t frames = 0;
    std::vector<framehash::Cue> cues;
    std::vector<bool> held; // the item cues' Use Item keys held
    uint32_t sights = 0;    // what the compared frames showed
    std::vector<Window> windows;
    std::vector<std::string> expected; // recorded lines, empty when recording
    bool savedMismatch = false;
    bool open = false; // the last window still takes frames
};

MatchRun *g_run = nullptr;

void SaveMismatch(MatchRun &run, const Window &w)
{
    if (run.savedMismatch || !screen)
        return;
    run.savedMismatch = true;
    mkdir(MISMATCH_DIR.c_str(), 0755);
    const std::string file = MISMATCH_DIR + "/" + run.name + "_" + std::to_string(w.last) + ".bmp";
    SDL_SaveBMP(screen, file.c_str());
}

// Compares a finished window on the spot, while its last frame is still on
// the screen to be kept.
void CloseWindow(MatchRun &run)
{
    if (!run.open)
        return;
    run.open = false;
    const Window &w = run.windows.back();
    const size_t i = run.windows.size() - 1;
    if (i < run.expected.size() && run.expected[i] != w.Line(run.name))
        SaveMismatch(run, w);
}

// Runs first in every frame, before anything is drawn: the surfaces hold the
// picture of the frame before. At frame 0 they still hold whatever was drawn
// before this match, so hashing starts at frame 1. The case's scripted
// input for the frame is given here too.
void HashFrame(uint32_t frame)
{
    MatchRun &run = *g_run;
    framehash::PlayCues(run.cues, run.held, frame);
    if (frame == 0 || frame > run.frames)
        return;
    run.sights |= framehash::SightsNow();
    const uint32_t drawn = frame - 1;
    if (!run.open) {
        Window w;
        w.first = drawn;
        run.windows.push_back(w);
        run.open = true;
    }
    Window &w = run.windows.back();
    w.last = drawn;
    FoldSurface(w.drawn, screen);
    FoldSurface(w.halved, real_screen);
    if (drawn % WINDOW == WINDOW - 1)
        CloseWindow(run);
}

bool Recording()
{
    const char *v = std::getenv(RECORD_ENV);
    return v && *v && std::string(v) != "0";
}

bool FullLength()
{
    const char *v = std::getenv(FULL_ENV);
    return Recording() || (v && *v && std::string(v) != "0");
}

// The recorded lines, by case name, in file order.
std::map<std::string, std::vector<std::string>> ReadRecord()
{
    std::map<std::string, std::vector<std::string>> lines;
    std::ifstream in(RECORD_FILE);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        lines[line.substr(0, line.find(' '))].push_back(line);
    }
    return lines;
}

// The last frame a recorded line covers.
uint32_t LastFrameOf(const std::string &line)
{
    std::istringstream in(line);
    std::string name;
    uint32_t first = 0, last = 0;
    in >> name >> first >> last;
    return last;
}

class FrameHash : public ::testing::TestWithParam<HashCase>
{
  protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(InitHeadlessGame());
        record_ = ReadRecord();
    }

    // Recording rewrites the file with the cases that ran and keeps the
    // others, in the order of the case table.
    static void TearDownTestSuite()
    {
        if (!Recording() || fresh_.empty())
            return;
        for (auto &entry : fresh_)
            record_[entry.first] = entry.second;
        std::ofstream out(RECORD_FILE, std::ios::trunc);
        out << "# Frame hashes of seeded 4-bot matches on " << MAP << ", seed " << SEED << ": per window of "
            << WINDOW << " drawn frames,\n"
            << "# case, first and last frame, hash of the 640 x 480 drawing, hash of its 320 x 240 halving.\n"
            << "# Written by BRAWLBIT_RECORD_FRAME_HASHES=1 ctest -R match_framehash (tests/match/framehash_test.cpp).\n";
        for (const HashCase &c : BENCH_CASES)
            for (const std::string &line : record_[c.name])
                out << line << '\n';
        out << "# The situations of tests/match/framehash_situations.h, with the same seed.\n";
        for (const HashCase &c : SITUATIONS)
            for (const std::string &line : record_[c.name])
                out << line << '\n';
        std::printf("frame hashes recorded in %s\n", RECORD_FILE.c_str());
    }

    static std::map<std::string, std::vector<std::string>> record_;
    static std::map<std::string, std::vector<std::string>> fresh_;
};

std::map<std::string, std::vector<std::string>> FrameHash::record_;
std::map<std::string, std::vector<std::string>> FrameHash::fresh_;

TEST_P(FrameHash, EveryFrameAsRecorded)
{
    const HashCase &c = GetParam();
    const bool recording = Recording();
    const uint32_t limit = FullLength() ? c.fullFrames : c.shortFrames;
    ASSERT_EQ(limit % WINDOW, 0u) << c.name << ": the compared frames must end on a whole window";

    std::vector<std::string> expected;
    if (!recording) {
        const auto found = record_.find(c.name);
        ASSERT_TRUE(found != record_.end()) << c.name << " has no recorded hashes in " << RECORD_FILE
                                            << "; record them with " << RECORD_ENV << "=1";
        for (const std::string &line : found->second)
            if (LastFrameOf(line) < limit)
                expected.push_back(line);
    }

    MatchRun run;
    run.name = c.name;
    run.frames = limit;
    run.cues = c.cues;
    run.expected = expected;
    g_run = &run;

    HeadlessMatchOptions options = c.options;
    // run one frame past the last: that frame's hook hashes the last drawn one
    options.frameCap = limit + 1;
    options.sampler = HashFrame;
    {
        const framehash::AppliedSettings settings(c.settings);
        RunHeadlessMatch(options);
    }
    g_run = nullptr;
    ASSERT_FALSE(run.windows.empty()) << c.name << ": no frame was drawn";
    EXPECT_EQ(run.sights & c.sights, c.sights) << c.name << ": a situation no longer shows within the compared "
                                               << "frames (bits of framehash::Sight); move its cue";
    CloseWindow(run);

    std::vector<std::string> lines;
    for (const Window &w : run.windows)
        lines.push_back(w.Line(c.name));
    if (recording) {
        fresh_[c.name] = lines;
        return;
    }

    // The limits are whole windows, so the windows line up with the
    // recording; a match that ended early in the recording ends there too.
    for (size_t i = 0; i < expected.size() && i < lines.size(); i++)
        ASSERT_EQ(lines[i], expected[i]) << c.name << ": the picture differs from the recording (fields: case, "
                                         << "first and last frame, drawing, halving); the last frame of the "
                                         << "first differing window is in " << MISMATCH_DIR;
    EXPECT_EQ(lines.size(), expected.size()) << c.name << ": drew a different number of frames than recorded";
}

std::string CaseName(const ::testing::TestParamInfo<HashCase> &info)
{
    std::string name = info.param.name;
    for (char &ch : name)
        if (ch == '-')
            ch = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Modes, FrameHash, ::testing::ValuesIn(BENCH_CASES), CaseName);
INSTANTIATE_TEST_SUITE_P(Situations, FrameHash, ::testing::ValuesIn(SITUATIONS), CaseName);

} // namespace
