// A map's background name, in every place that draws it: the match after a
// match on another map, the switch to a boss map, the menu's preview and the
// map thumbnail. Whatever the name holds (a folder, a named pipe, a file
// that is no picture, a picture smaller than the arena), each place shows
// what it shows for a map that names the default picture: that picture
// under the map's own tiles, with nothing of the map drawn before, and the
// thumbnail is written. A picture larger than the arena shows its top left.
// A picture whose file carries its own transparency (a transparent palette
// entry, a tRNS colour or grey level) shows as the same picture flattened
// onto its stored colours: none of the map drawn before shows through.
//
// It runs in a copy of the generated data tree with our own art, so that
// the tiles and the pictures are the game's; the outer test adds the
// pictures and the probe maps, the inner one plays them.

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "content/contentlists.h"
#include "content/loading_testkit.h"
#include "engine/gfx_test_util.h"
#include "engine/global.h"
#include "engine/path.h"
#include "map/map.h"
#include "map/map_file_builder.h"
#include "match/gamemode.h"
#include "match/headlessmatch.h"
#include "match/matchservices.h"
#include "match/matchstart.h"
#include "match/rungame.h"
#include "support/png_files.h"
#include "support/process_runner.h"
#include "support/scripted_match.h"
#include "ui/mi_mapfield.h"

namespace {

using gfxtest::AllPixels;
using gfxtest::RGB;

const char *const BACKGROUNDS = "gfx/packs/Classic/backgrounds/";
// The map played or previewed before each probe, with a picture of its own.
const char *const PREVIOUS_MAP = "data/maps/kit_Haunt.map";
const char *const PREVIOUS_KEY = "Haunt";
// The probe takes this map's tiles and the background under test.
const char *const TILES_MAP = "data/maps/kit_Greenway.map";
const char *const PROBE_MAP = "data/maps/zz_Probe.map";
const char *const PROBE_KEY = "Probe";
const char *const PROBE_THUMBNAIL = "data/maps/cache/zz_Probe.bmp";
// The hammer boss's map, rewritten with the background under test, from a
// copy of the original that the catalogue does not list.
const char *const BOSS_MAP = "data/maps/special/dungeon.map";
const char *const BOSS_BASE = "maps/special/dungeon.base";
constexpr uint32_t BOSS_CAP = 1000;

constexpr int LARGE_WIDTH = 704, LARGE_HEIGHT = 512;
// The map field where the match setup screen has it.
constexpr int16_t FIELD_X = 70, FIELD_Y = 165, FIELD_WIDTH = 500, FIELD_INDENT = 120;

struct Row {
    const char *background;
    const char *shownAs;     // the name whose pictures this one must give
    const char *sizeError;   // the size the error line names; null: none
};

const char *const DEFAULT = "Land_Classic.png";

const Row ROWS[] = {
    {"", DEFAULT, nullptr},                   // would name the folder itself
    {".", DEFAULT, nullptr},
    {"..", DEFAULT, nullptr},
    {"Sub", DEFAULT, nullptr},                // a folder in the backgrounds folder
    {"LinkToSub", DEFAULT, nullptr},          // a link to that folder
    {"Missing.png", DEFAULT, nullptr},
    {"NoPicture.png", DEFAULT, nullptr},      // text under a picture's name
    {"../Elsewhere.png", DEFAULT, nullptr},   // a picture outside the folder
    {"Pipe.png", DEFAULT, nullptr},           // a named pipe: opening it would block
    {"Small.png", DEFAULT, "64 x 48"},
    {"Narrow.png", DEFAULT, "639 x 480"},     // only narrower than the arena
    {"Short.png", DEFAULT, "640 x 479"},      // only shorter
    {"Large.png", "Exact.png", nullptr},      // its top left 640 x 480 shows
    {"ClearEntry.png", "ClearEntryFlat.png", nullptr}, // a palette entry transparent
    {"KeyedRgb.png", "KeyedRgbFlat.png", nullptr},     // RGB with a tRNS colour
    {"KeyedGrey.png", "KeyedGreyFlat.png", nullptr},   // grey with a tRNS level
};

// ---- The outer side: the pictures and maps of the copy ----

// A w x h picture with a gradient, so that the part that shows matters;
// saved as a bitmap under a ".png" name (the image loader goes by content).
SDL_Surface *Gradient(int w, int h)
{
    SDL_Surface *s = gfxtest::MakeSurface(w, h, 24);
    for (int y = 0; y < h; y += 8)
        for (int x = 0; x < w; x += 8) {
            SDL_Rect r = {int16_t(x), int16_t(y), 8, 8};
            SDL_FillRect(s, &r, SDL_MapRGB(s->format, uint8_t(x / 3), uint8_t(y / 2), uint8_t(200 - x / 8)));
        }
    return s;
}

void SavePlain(const std::string &path, int w, int h, RGB colour)
{
    SDL_Surface *s = gfxtest::MakeSurface(w, h, 24);
    gfxtest::Fill(s, colour);
    gfxtest::SaveAndFree(s, path);
}

// Arena pictures with transparency of their own, in the top third (the
// sky) and scattered below, saved with and without it (the flattened
// picture, the reference).
using testsupport::PngPicture;

int Shade(int x, int y, int count)
{
    if (y < ARENA_HEIGHT / 3 || (x / 8 + y / 8) % 7 == 0)
        return 0; // the transparent colour
    return 1 + (x / 16 + y / 24) % (count - 1);
}

PngPicture ArenaPicture(PngPicture::Kind kind)
{
    // The second colour of the RGB and grey pictures falls on the first,
    // the transparent one, in the display's 16 bits.
    const testsupport::PngColour colours[] = {{200, 100, 48}, {203, 102, 55}, {40, 140, 60},
                                              {90, 60, 30},   {220, 200, 120}, {30, 40, 90}};
    const uint8_t levels[] = {128, 130, 40, 90, 170, 230};
    constexpr int COUNT = 6;
    PngPicture p;
    p.kind = kind;
    p.width = ARENA_WIDTH;
    p.height = ARENA_HEIGHT;
    for (int y = 0; y < ARENA_HEIGHT; y++)
        for (int x = 0; x < ARENA_WIDTH; x++) {
            const int i = Shade(x, y, COUNT);
            if (kind == PngPicture::Palette)
                p.pixels.push_back(uint8_t(i));
            else if (kind == PngPicture::Grey)
                p.pixels.push_back(levels[i]);
            else
                p.pixels.insert(p.pixels.end(), {colours[i].r, colours[i].g, colours[i].b});
        }
    if (kind == PngPicture::Palette) {
        p.palette.assign(colours, colours + COUNT);
        p.palette[0] = {60, 140, 220};
        p.paletteAlpha = {0};
    } else {
        p.hasTransparentColour = true;
        p.transparentColour = kind == PngPicture::Grey ? testsupport::PngColour{levels[0], levels[0], levels[0]}
                                                       : colours[0];
    }
    return p;
}

bool SaveWithAndWithoutTransparency(const std::string &dir, const char *name, PngPicture::Kind kind)
{
    PngPicture picture = ArenaPicture(kind);
    if (!testsupport::WritePngFile(dir + name + ".png", picture))
        return false;
    picture.paletteAlpha.clear();
    picture.hasTransparentColour = false;
    return testsupport::WritePngFile(dir + name + "Flat.png", picture);
}

bool PrepareCopy(loadingtest::DataCopy &copy)
{
    const std::string dir = copy.Data(BACKGROUNDS);
    SavePlain(dir + "Small.png", 64, 48, {248, 0, 0});
    SavePlain(dir + "Narrow.png", 639, 480, {248, 0, 0});
    SavePlain(dir + "Short.png", 640, 479, {248, 0, 0});
    SavePlain(copy.Data("gfx/packs/Classic/Elsewhere.png"), 640, 480, {32, 32, 96});
    SDL_Surface *large = Gradient(LARGE_WIDTH, LARGE_HEIGHT);
    SDL_Surface *exact = gfxtest::MakeSurface(ARENA_WIDTH, ARENA_HEIGHT, 24);
    SDL_BlitSurface(large, nullptr, exact, nullptr);
    gfxtest::SaveAndFree(large, dir + "Large.png");
    gfxtest::SaveAndFree(exact, dir + "Exact.png");
    return SaveWithAndWithoutTransparency(dir, "ClearEntry", PngPicture::Palette) &&
           SaveWithAndWithoutTransparency(dir, "KeyedRgb", PngPicture::Rgb) &&
           SaveWithAndWithoutTransparency(dir, "KeyedGrey", PngPicture::Grey) &&
           copy.MakeDir(std::string(BACKGROUNDS) + "Sub") && symlink("Sub", (dir + "LinkToSub").c_str()) == 0 &&
           mkfifo((dir + "Pipe.png").c_str(), 0644) == 0 &&
           testsupport::WriteFile(dir + "NoPicture.png", "not a picture\n") &&
           copy.CopyFile("maps/kit_Greenway.map", "maps/zz_Probe.map") &&
           copy.CopyFile("maps/special/dungeon.map", BOSS_BASE);
}

} // namespace

TEST(MapBackgroundEverywhere, InADataCopy)
{
    loadingtest::DataCopy copy;
    ASSERT_TRUE(copy.ok);
    gfxtest::EnsureVideo();
    ASSERT_TRUE(PrepareCopy(copy));
    const testsupport::ProcessResult r = copy.Run("MapBackgroundEverywhereInCopy.*");
    EXPECT_TRUE(loadingtest::InnerTestPassed(r)) << (r.timedOut ? "timed out\n" : "") << r.out << r.err;
}

// ---- The inner side ----

namespace {

// Writes `to` as the map `from` with another background.
bool WriteWithBackground(const std::string &from, const std::string &to, const char *background)
{
    if (!g_map.loadMap(from, read_full))
        return false;
    std::snprintf(g_map.backgroundFile, sizeof g_map.backgroundFile, "%s", background);
    return g_map.saveMap(to);
}

// How many pixels of two pictures differ (all of them when the sizes do).
size_t Differing(const std::vector<RGB> &a, const std::vector<RGB> &b)
{
    if (a.size() != b.size())
        return std::max(a.size(), b.size());
    size_t n = 0;
    for (size_t i = 0; i < a.size(); i++)
        n += a[i] != b[i];
    return n;
}

// What each place shows of the probe map.
struct Shown {
    std::string thumbnail;          // the file's bytes; empty when none was written
    std::vector<RGB> preview;       // the preview's back picture
    std::vector<RGB> match;         // the match's back picture
    std::vector<RGB> boss;          // the back picture after the boss switch
    std::string messages;           // what was printed on the way
};

class Places
{
  public:
    Places()
        : field(new MI_MapField(&spr_selectfield, FIELD_X, FIELD_Y, "Map", FIELD_WIDTH, FIELD_INDENT, true))
    {
    }

    Shown Of(const char *background)
    {
        Shown shown;
        testing::internal::CaptureStdout();
        EXPECT_TRUE(WriteWithBackground(TILES_MAP, PROBE_MAP, background));
        EXPECT_TRUE(WriteWithBackground(convertPath(BOSS_BASE), BOSS_MAP, background));

        unlink(PROBE_THUMBNAIL);
        EXPECT_TRUE(g_map.loadMap(PROBE_MAP, read_preview));
        if (g_map.saveThumbnail(PROBE_THUMBNAIL, false))
            shown.thumbnail = testsupport::ReadFile(PROBE_THUMBNAIL);

        ShowInPreview(PREVIOUS_KEY);
        ShowInPreview(PROBE_KEY);
        shown.preview = AllPixels(field->previewBack);

        EXPECT_TRUE(LoadMatchMap(PREVIOUS_MAP));
        EXPECT_TRUE(LoadMatchMap(PROBE_MAP));
        shown.match = AllPixels(spr_backmap.getSurface());

        shown.boss = BackAfterBossSwitch();
        shown.messages = testing::internal::GetCapturedStdout();
        return shown;
    }

    // The preview of a map without tiles: its background alone.
    std::vector<RGB> PreviewOfAnEmptyMap(const char *background)
    {
        maptest::MapSource empty;
        empty.background = background;
        EXPECT_TRUE(testsupport::WriteFile(PROBE_MAP, empty.build17(0, 2)));
        testing::internal::CaptureStdout();
        ShowInPreview(PROBE_KEY);
        testing::internal::GetCapturedStdout();
        return AllPixels(field->previewBack);
    }

  private:
    void ShowInPreview(const char *key)
    {
        EXPECT_TRUE(maplist.findexact(key)) << key;
        field->LoadCurrentMap();
    }

    // A match on the previous map summons the hammer boss; the back picture
    // is taken once the switch has drawn the boss map, and the boss match
    // is then closed at its first frame.
    static std::vector<RGB> BackAfterBossSwitch()
    {
        const int16_t bots[NUM_PLAYER_SLOTS] = {playercontrol_bot, playercontrol_bot, playercontrol_none,
                                                playercontrol_none};
        EXPECT_TRUE(testsupport::StartScriptedMatch(PREVIOUS_MAP, bots, -1, 5, BOSS_CAP, 24));
        testsupport::Script().script = [](uint32_t) {
            if (game_values.fadeAlpha == 0 && game_values.gameState == gamestate_match_running)
                EnterBossMode(boss_hammer);
        };
        RunGame();
        EXPECT_EQ(game_values.gameMode, bossgamemode);
        std::vector<RGB> back = AllPixels(spr_backmap.getSurface());

        testsupport::Script().script = [](uint32_t) {
            SDL_Event quit = {};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        };
        RunGame();
        testsupport::Script().script = nullptr;
        g_matchFrameHook = nullptr;
        game_values.gameMode = gamemodes[0];
        return back;
    }

    std::unique_ptr<MI_MapField> field;
};

} // namespace

TEST(MapBackgroundEverywhereInCopy, EachPlaceShowsTheDefaultForANameThatWillNotDo)
{
    SKIP_UNLESS_IN_DATA_COPY();
    testing::internal::CaptureStdout();
    const bool up = InitHeadlessGame();
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(up);
    Places places;

    std::map<std::string, Shown> references;
    for (const Row &row : ROWS)
        if (!references.count(row.shownAs))
            references[row.shownAs] = places.Of(row.shownAs);
    const Shown &byDefault = references[DEFAULT];
    ASSERT_FALSE(byDefault.thumbnail.empty()) << byDefault.messages;
    // The probe's tiles show in the reference preview, so a preview equal to
    // it shows them too.
    ASSERT_NE(byDefault.preview, places.PreviewOfAnEmptyMap(DEFAULT));

    for (const Row &row : ROWS) {
        SCOPED_TRACE(testing::Message() << "\"" << row.background << "\"");
        const Shown &expected = references[row.shownAs];
        const Shown shown = places.Of(row.background);
        EXPECT_FALSE(shown.thumbnail.empty()) << "no thumbnail written";
        EXPECT_TRUE(shown.thumbnail == expected.thumbnail) << "thumbnail";
        EXPECT_EQ(Differing(shown.preview, expected.preview), 0u) << "preview";
        EXPECT_EQ(Differing(shown.match, expected.match), 0u) << "match after another map";
        EXPECT_EQ(Differing(shown.boss, expected.boss), 0u) << "after the boss switch";
        if (row.sizeError) {
            const std::string line =
                std::string("ERROR: Background data/") + BACKGROUNDS + row.background + " is " + row.sizeError;
            EXPECT_NE(shown.messages.find(line), std::string::npos) << shown.messages;
        }
    }
}
