// Damaged pack files in the real program: a picture cut short by a download,
// another format saved under a pack file's name, a sound or a track whose
// structure lies about its size. Each goes in place of one kind of pack
// file in a copy of the data tree, and the program is played from start-up
// through the menus into a match and back:
// - it never crashes or hangs and ends normally;
// - each refused file gives a clear line naming the file and the reason,
//   a few at most (one per attempt to load it), and nothing floods;
// - a damaged file of a chosen pack costs only that file: Classic's copy
//   is read after the refusal, and the game loads every picture and sound
//   a clean start loads;
// - a damaged file of Classic's own has no copy to stand in: the start-up
//   waits for a key, then ends when the splash screen's own pictures (the
//   menu fonts and backdrop) are refused and goes on otherwise; a damaged
//   skin is not offered, a damaged background gives way to the default
//   one, a damaged sound switches sound off, a damaged track is skipped.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/contentlists.h"
#include "content/loading_testkit.h"
#include "content/skinlist.h"
#include "engine/gfx_sprite.h"
#include "engine/global.h"
#include "engine/options.h"
#include "engine/path.h"
#include "engine/sfx.h"
#include "engine/sound_test_files.h"
#include "menu/menu_rig.h"
#include "support/picture_files.h"
#include "support/process_runner.h"
#include "support/stored_options.h"

namespace {

using loadingtest::DataCopy;
using loadingtest::InnerTestPassed;
using namespace menurig;

// ---- inside the copy: the player's road ----

Script script;
bool matchStarted = false;
bool backgroundShown = false;

void Report(int status)
{
    int damagedSkin = -1;
    for (size_t i = 0; i < skinlist.skins.size(); i++)
        if (skinlist.skins[i]->path.find("brawlbit_Bit.bmp") != std::string::npos)
            damagedSkin = int(i);
    printf("\nSEEN status=%d sound=%d music=%d match=%d background=%d skins=%d,%d damagedSkin=%d\n", status,
           game_values.soundOn ? 1 : 0, game_values.musicOn ? 1 : 0, matchStarted ? 1 : 0, backgroundShown ? 1 : 0,
           game_values.playerSkin[0], game_values.playerSkin[1], damagedSkin);
    fflush(stdout);
}

// Set by the outer test: the pack that the stored settings choose in the
// menu graphics, game graphics and sound pack lists.
constexpr const char *CHOSEN_PACK_ENV = "BRAWLBIT_CHOSEN_PACK";
constexpr int16_t STORED_GOAL = 10;

uint8_t PackIndex(const SimpleFileList &list, const std::string &name)
{
    for (size_t i = 0; i < list.items.size(); i++)
        if (GetNameFromFileName(list.items[i]) == name)
            return uint8_t(i);
    ADD_FAILURE() << "no pack " << name;
    return 0;
}

// options.bin with the defaults and that pack chosen, as a player who chose
// it in an earlier run leaves it.
void StoreChosenPack(const std::string &name)
{
    EXPECT_TRUE(testsupport::StoreOptions(OptionsFilePath(), [&name](OptionsMenuValues &menu, OptionsListIndices &lists) {
        for (int16_t &goal : menu.goals)
            goal = STORED_GOAL;
        lists.menuGraphics = PackIndex(menugraphicspacklist, name);
        lists.gameGraphics = PackIndex(gamegraphicspacklist, name);
        lists.sound = PackIndex(soundpacklist, name);
    }));
}

} // namespace

TEST(DamagedPackFilesInCopy, StartUpMenusAndAMatch)
{
    SKIP_UNLESS_IN_DATA_COPY();
    if (const char *pack = getenv(CHOSEN_PACK_ENV))
        StoreChosenPack(pack);
    script.steps.push_back(Do([] { PushKeyEvent(SDLK_RETURN); })); // "Start"
    script.steps.push_back(Do([] {
        PushKeyEvent(SDLK_RETURN); // player 1 ready
        PushKeyEvent(SDLK_e);      // player 2 ready
    }));
    script.steps.push_back(Do([] { PushKeyEvent(SDLK_RETURN); })); // "Continue"
    script.steps.push_back(Do([] { PushKeyEvent(SDLK_RETURN); })); // "Start"
    script.onMatchStart = [] {
        matchStarted = true;
        backgroundShown = spr_background.getSurface() != nullptr;
    };
    script.steps.push_back([] { return script.menuEntries > 1; }); // back from the match
    Report(RunGameWith(script));
}

namespace {

// ---- outside: the damaged files and what they must bring ----

struct Seen {
    int status = -1, sound = -1, music = -1, match = -1, background = -1, skin1 = -1, skin2 = -1, damagedSkin = -1;
};

Seen ReadSeen(const std::string &out)
{
    Seen s;
    const std::string::size_type at = out.rfind("\nSEEN ");
    if (at != std::string::npos)
        sscanf(out.c_str() + at,
               "\nSEEN status=%d sound=%d music=%d match=%d background=%d skins=%d,%d damagedSkin=%d", &s.status,
               &s.sound, &s.music, &s.match, &s.background, &s.skin1, &s.skin2, &s.damagedSkin);
    return s;
}

bool IsErrorLine(const std::string &line)
{
    for (const char *mark : {"ERROR", "Error", "failed!", "Couldn't"})
        if (line.find(mark) != std::string::npos)
            return true;
    return false;
}

int ErrorLines(const std::string &out)
{
    int n = 0;
    for (const std::string &line : testsupport::SplitLines(out))
        n += IsErrorLine(line);
    return n;
}

// Error lines naming a file of `files` (or, for a sound effect, following
// its "load" line) with the reason.
int RefusalLines(const std::string &out, const std::vector<std::string> &files, const std::string &reason)
{
    int n = 0;
    const std::vector<std::string> lines = testsupport::SplitLines(out);
    for (size_t i = 0; i < lines.size(); i++) {
        if (!IsErrorLine(lines[i]) || lines[i].find(reason) == std::string::npos)
            continue;
        for (const std::string &file : files)
            if (lines[i].find(file) != std::string::npos ||
                (i > 0 && lines[i - 1].find("load ") != std::string::npos &&
                 lines[i - 1].find(file) != std::string::npos)) {
                n++;
                break;
            }
    }
    return n;
}

std::string Bytes(const testsupport::Bytes &b)
{
    return testsupport::AsString(b);
}

const testsupport::Bytes &Picture(const std::string &name)
{
    static const std::vector<testsupport::PictureFile> files = [] {
        std::vector<testsupport::PictureFile> all = testsupport::WellFormedPngs();
        for (testsupport::PictureFile &f : testsupport::WellFormedBmps())
            all.push_back(f);
        return all;
    }();
    for (const testsupport::PictureFile &f : files)
        if (f.name == name)
            return f.bytes;
    ADD_FAILURE() << name;
    return files.front().bytes;
}

// A PNG cut right after the text chunk that follows its header, as paint
// programs write one: the file that made the game loop for ever.
std::string PngCutAfterText()
{
    const testsupport::Bytes &png = Picture("rgb8_chunks.png");
    for (const testsupport::PngChunkPlace &c : testsupport::PngChunks(png))
        if (c.type == "tEXt")
            return Bytes(testsupport::Bytes(png.begin(), png.begin() + long(c.end)));
    ADD_FAILURE() << "no text chunk";
    return std::string();
}

std::string PngCutInImageData()
{
    const testsupport::Bytes &png = Picture("rgb8.png");
    for (const testsupport::PngChunkPlace &c : testsupport::PngChunks(png))
        if (c.type == "IDAT")
            return Bytes(testsupport::Bytes(png.begin(), png.begin() + long((c.at + c.end) / 2)));
    ADD_FAILURE() << "no image data";
    return std::string();
}

// A GIF cut inside an extension block, and an XPM cut after its colours.
const std::string GIF_CUT("GIF89a\x0d\x00\x07\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff!\xf9\x04\x01", 24);
const std::string XPM_CUT = "/* XPM */\nstatic char *p[] = {\n\"13 7 2 1\",\n\"  c #FF00FF\",\n\". c #102030\",\n";

// A WAV whose data chunk claims more than the file holds.
std::string WavDataPastTheEnd()
{
    std::string wav = soundtest::PcmWav(soundtest::Format(), soundtest::Square8(400));
    return wav.substr(0, wav.size() - 150);
}

// A track without a data chunk, under the pack's .ogg name.
std::string TrackWithoutData()
{
    return soundtest::Riff(soundtest::Chunk("fmt ", soundtest::FmtBody(soundtest::Format())));
}

struct DamagedCase {
    std::string what;
    std::function<std::vector<std::string>()> files; // relative to the data root
    std::string bytes;
    std::string reason;
    int mostLines;                         // refusal lines at most: one per load (the preview and the match
                                           // each load the background, the team screen each skin shown)
    std::function<void(const Seen &)> then; // what the game did after
    std::string chosenPack;                // the pack of the damaged file the settings choose; empty: Classic
};

const char *const BROKEN_PACK = "Broken";

// The pictures, fonts, tile sets and sounds a run loaded, each named by
// its path inside whichever pack it came from ("gfx:blocks/noteblock.png").
std::set<std::string> LoadedPackFiles(const std::string &out)
{
    std::set<std::string> loaded;
    // The path runs from after the pack's folder to "..." or a blank.
    auto packFile = [](const std::string &line) -> std::string {
        for (const char *kind : {"gfx", "sfx"}) {
            const std::string packs = std::string("data/") + kind + "/packs/";
            const std::string::size_type at = line.find(packs);
            if (at == std::string::npos)
                continue;
            const std::string::size_type slash = line.find('/', at + packs.size());
            if (slash == std::string::npos)
                return "";
            std::string rest = line.substr(slash + 1);
            rest = rest.substr(0, std::min(rest.find("..."), rest.find(' ')));
            return std::string(kind) + ":" + rest;
        }
        return "";
    };
    const std::vector<std::string> lines = testsupport::SplitLines(out);
    for (size_t i = 0; i < lines.size(); i++) {
        const std::string &line = lines[i];
        const bool sound = line.rfind("load data/sfx/packs/", 0) == 0 &&
                           (i + 1 >= lines.size() || lines[i + 1].find("failed!") == std::string::npos);
        const bool picture = (line.find("oading sprite data/") != std::string::npos ||
                              line.find("loading font data/") != std::string::npos) &&
                             line.find("done") != std::string::npos;
        const bool tiles = line.rfind("loading tile set suface from data/", 0) == 0 &&
                           (i + 1 >= lines.size() || lines[i + 1].find("ERROR") == std::string::npos);
        if (sound || picture || tiles) {
            const std::string name = packFile(line);
            if (!name.empty())
                loaded.insert(name);
        }
    }
    return loaded;
}

std::vector<DamagedCase> Cases()
{
    const std::string gfx = "gfx/packs/Classic/";
    const std::string broken = std::string("gfx/packs/") + BROKEN_PACK + "/";
    const std::string brokenSounds = std::string("sfx/packs/") + BROKEN_PACK + "/";
    const std::string gameData = testsupport::GameDir() + "/data/";
    auto only = [](const std::string &file) { return [file] { return std::vector<std::string>{file}; }; };
    auto inData = [gameData](const std::string &folder, const std::string &suffix, const std::string &except) {
        return [=] {
            std::vector<std::string> files;
            for (const std::string &path : testsupport::FilesBelow(gameData + folder, suffix))
                if (except.empty() || path.find(except) == std::string::npos)
                    files.push_back(path.substr(gameData.size()));
            return files;
        };
    };
    auto wentOn = [](const Seen &s) {
        EXPECT_EQ(s.status, 0);
        EXPECT_EQ(s.match, 1) << "the match should start all the same";
    };
    // Without its fonts and backdrop the splash screen has nothing to show.
    auto startUpEnded = [](const Seen &s) {
        EXPECT_EQ(s.status, 1) << "start-up ends after the key";
        EXPECT_EQ(s.match, 0);
    };
    return {
        {"menu backdrop cut after its text chunk", only(gfx + "menu/menu_background.png"), PngCutAfterText(),
         "truncated PNG", 1, startUpEnded},
        {"menu font: a damaged GIF under its name", only(gfx + "menu/menu_font_large.png"), GIF_CUT,
         "not a PNG or BMP picture", 1, startUpEnded},
        {"skin: a damaged XPM under its name", only("gfx/skins/brawlbit_Bit.bmp"), XPM_CUT,
         "not a PNG or BMP picture", 4,
         [wentOn](const Seen &s) {
             wentOn(s);
             EXPECT_GE(s.damagedSkin, 0);
             EXPECT_NE(s.skin1, s.damagedSkin) << "a damaged skin is not offered";
             EXPECT_NE(s.skin2, s.damagedSkin) << "a damaged skin is not offered";
         }},
        {"map backgrounds cut inside their image data",
         inData(gfx + "backgrounds", ".png", "Land_Classic.png"), PngCutInImageData(), "truncated PNG", 8,
         [wentOn](const Seen &s) {
             wentOn(s);
             EXPECT_EQ(s.background, 1) << "the default background stands in";
         }},
        {"sound effect whose data runs past the end", only("sfx/packs/Classic/jump.wav"), WavDataPastTheEnd(),
         "WAV", 1,
         [wentOn](const Seen &s) {
             wentOn(s);
             EXPECT_EQ(s.sound, 0) << "a sound pack that does not load switches sound off";
             EXPECT_EQ(s.music, 0);
         }},
        {"every music track a WAV without data", inData("music", ".ogg", ""), TrackWithoutData(), "WAV", 6,
         [wentOn](const Seen &s) {
             wentOn(s);
             EXPECT_EQ(s.sound, 1);
         }},
        // The same kinds of damage in the pack the player chose: each costs
        // only its file.
        {"chosen game graphics pack: item block cut inside its image data",
         only(broken + "blocks/powerupblock.png"), PngCutInImageData(), "truncated PNG", 1, wentOn, BROKEN_PACK},
        {"chosen menu graphics pack: credits picture cut after its text chunk",
         only(broken + "menu/splash_credits.png"), PngCutAfterText(), "truncated PNG", 1, wentOn, BROKEN_PACK},
        {"chosen menu graphics pack: a damaged GIF under the large font's name",
         only(broken + "menu/menu_font_large.png"), GIF_CUT, "not a PNG or BMP picture", 1, wentOn, BROKEN_PACK},
        {"chosen sound pack: effect whose data runs past the end", only(brokenSounds + "jump.wav"),
         WavDataPastTheEnd(), "WAV", 1,
         [wentOn](const Seen &s) {
             wentOn(s);
             EXPECT_EQ(s.sound, 1) << "Classic's copy stands in: sound stays on";
             EXPECT_EQ(s.music, 1);
         },
         BROKEN_PACK},
    };
}

struct PlayedRun {
    testsupport::ProcessResult result;
    Seen seen;
};

// chosenPack: a pack folder made beside Classic in every pack list, which
// the stored settings choose.
PlayedRun PlayIn(const std::function<void(DataCopy &)> &prepare, const std::string &chosenPack = "")
{
    DataCopy copy;
    EXPECT_TRUE(copy.ok);
    // The one map on the default background: every map left has its own.
    EXPECT_TRUE(copy.Remove("maps/ada_Meadow.map"));
    std::vector<std::string> env;
    if (!chosenPack.empty()) {
        for (const std::string &dir : {"gfx/packs/" + chosenPack, "gfx/packs/" + chosenPack + "/menu",
                                       "gfx/packs/" + chosenPack + "/blocks", "sfx/packs/" + chosenPack})
            EXPECT_TRUE(copy.MakeDir(dir)) << dir;
        env.push_back(std::string(CHOSEN_PACK_ENV) + "=" + chosenPack);
    }
    prepare(copy);
    PlayedRun run;
    run.result = copy.Run("DamagedPackFilesInCopy.StartUpMenusAndAMatch", env, 300000);
    run.seen = ReadSeen(run.result.out);
    return run;
}

TEST(DamagedPackFiles, RefusedWithALineAndTheGameGoesOn)
{
    const PlayedRun clean = PlayIn([](DataCopy &) {});
    ASSERT_TRUE(InnerTestPassed(clean.result)) << clean.result.out << clean.result.err;
    const int cleanErrors = ErrorLines(clean.result.out);
    const size_t cleanLines = testsupport::SplitLines(clean.result.out).size();
    const std::set<std::string> cleanLoaded = LoadedPackFiles(clean.result.out);
    ASSERT_GT(cleanLoaded.size(), 200u) << clean.result.out;

    for (const DamagedCase &c : Cases()) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> files = c.files();
        ASSERT_FALSE(files.empty());
        const PlayedRun run = PlayIn(
            [&](DataCopy &copy) {
                for (const std::string &file : files)
                    ASSERT_TRUE(testsupport::WriteFile(copy.Data(file), c.bytes)) << file;
            },
            c.chosenPack);
        const std::string &out = run.result.out;
        ASSERT_TRUE(InnerTestPassed(run.result)) << "crashed, hung or failed:\n" << out << run.result.err;

        const int refusals = RefusalLines(out, files, c.reason);
        EXPECT_GE(refusals, 1) << out;
        EXPECT_LE(refusals, c.mostLines) << out;
        EXPECT_LE(ErrorLines(out) - cleanErrors, c.mostLines) << "other errors came with it:\n" << out;
        EXPECT_LE(testsupport::SplitLines(out).size(), cleanLines + 2 * size_t(c.mostLines) + 4) << "more than a few lines:\n" << out;
        EXPECT_LT(run.result.err.size(), 2000u) << run.result.err;
        c.then(run.seen);
        if (!c.chosenPack.empty()) {
            for (const std::string &file : files)
                loadingtest::ExpectRefusedThenClassic(out, "data/" + file);
            EXPECT_EQ(LoadedPackFiles(out), cleanLoaded) << "every picture and sound of a clean start:\n" << out;
        }
    }
}

} // namespace
