// The generated pictures: every file of the data tool's sheet table exists
// with its size and format (24-bit, no alpha), keyed sprites carry the
// magenta key, fonts have a readable marker row, skins recolour per team,
// the tile set types agree with its pictures, and a second run of the tool
// writes the same bytes.

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "../../tools/datagen/art/sheet_table.h"
#include "../../tools/datagen/art/tile_catalog.h"
#include "engine/gfx.h"
#include "engine/gfx_test_util.h"
#include "engine/sfont.h"
#include "support/process_runner.h"

namespace {

// Paths are relative to the test's working directory.
const std::string DATA = "data/";
// The printable ASCII range, '!' to '~', which is 94 glyphs.
const int FIRST_GLYPH = '!', LAST_GLYPH = '~';

// Deleter that lets std::unique_ptr release surfaces with SDL_FreeSurface.
struct SurfaceFree {
    void operator()(SDL_Surface *s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Returns an empty Surface when IMG_Load fails; callers assert on it before use.
Surface Load(const std::string &path) { return Surface(IMG_Load(path.c_str())); }

gfxtest::RGB Pixel(SDL_Surface *s, int x, int y) { return gfxtest::GetRGB(s, x, y); }

// Scans the rectangle row by row and stops at the first match. There is no bounds check, so the
// caller must keep the rectangle inside the surface.
bool HasColour(SDL_Surface *s, int x0, int y0, int w, int h, gfxtest::RGB colour)
{
    for (int y = y0; y < y0 + h; y++)
        for (int x = x0; x < x0 + w; x++)
            if (Pixel(s, x, y) == colour)
                return true;
    return false;
}

// The inverse test: true at the first pixel that differs. Called with MAGENTA, it tells whether
// anything is drawn in the region.
bool HasOtherThan(SDL_Surface *s, int x0, int y0, int w, int h, gfxtest::RGB colour)
{
    for (int y = y0; y < y0 + h; y++)
        for (int x = x0; x < x0 + w; x++)
            if (Pixel(s, x, y) != colour)
                return true;
    return false;
}

// Marker runs and glyph bodies along row 0.
struct MarkerRow {
    // runs counts maximal stretches of magenta pixels and bodies counts stretches of other
    // colours.
    int runs = 0, bodies = 0;
    bool startsWithMarker = false, endsWithMarker = false;
};

// Walks row 0 once; inRun holds whether the previous pixel was a marker. For the row M M g g M g M
// this gives 3 runs and 2 bodies, and both ends are markers.
MarkerRow ScanMarkers(SDL_Surface *s)
{
    MarkerRow m;
    bool inRun = false;
    for (int x = 0; x < s->w; x++) {
        const bool marker = Pixel(s, x, 0) == gfxtest::MAGENTA;
        if (marker && !inRun)
            m.runs++;
        // The x == 0 case counts a body that starts at the left edge, where no marker comes before
        // it.
        if (!marker && (inRun || x == 0))
            m.bodies++;
        inRun = marker;
    }
    m.startsWithMarker = Pixel(s, 0, 0) == gfxtest::MAGENTA;
    m.endsWithMarker = Pixel(s, s->w - 1, 0) == gfxtest::MAGENTA;
    return m;
}

// A PNG of few colours is stored with a palette (8-bit indices), which
// always holds the key colour; fonts, which the game keeps in their own
// format, and pictures of more colours are 24-bit RGB; BMPs are 24-bit.
TEST(GeneratedImages, EveryTableEntryHasItsSizeAndFormat)
{
    // PNG IHDR colour types: 2 is truecolour RGB and 3 is indexed.
    constexpr uint8_t RGB_TYPE = 2, PALETTE_TYPE = 3;
    for (const SheetInfo &info : SheetTable()) {
        SCOPED_TRACE(info.path);
        const std::string bytes = testsupport::ReadFile(DATA + info.path);
        ASSERT_FALSE(bytes.empty());
        int bitsPerPixel = 24;
        if (info.format == SheetFormat::Png) {
            // signature, then IHDR: bit depth 8, colour type RGB or palette
            ASSERT_GT(bytes.size(), 26u);
            EXPECT_EQ(bytes.compare(1, 3, "PNG"), 0);
            EXPECT_EQ(uint8_t(bytes[24]), 8);
            const uint8_t type = uint8_t(bytes[25]);
            // Fonts must be RGB; other PNGs may be palette-indexed.
            EXPECT_TRUE(type == RGB_TYPE || (type == PALETTE_TYPE && info.kind != SheetKind::Font)) << int(type);
            // The bit depth IMG_Load should report follows from the colour type in the header.
            bitsPerPixel = type == PALETTE_TYPE ? 8 : 24;
        } else {
            // 54 bytes are the 14-byte file header plus the 40-byte info header; bits per pixel
            // sit at offset 28 and the low byte of the compression field at 30.
            ASSERT_GT(bytes.size(), 54u);
            EXPECT_EQ(bytes.compare(0, 2, "BM"), 0);
            EXPECT_EQ(uint8_t(bytes[28]), 24); // bits per pixel
            EXPECT_EQ(uint8_t(bytes[30]), 0);  // uncompressed
        }
        Surface s = Load(DATA + info.path);
        ASSERT_TRUE(s) << IMG_GetError();
        EXPECT_EQ(s->format->BitsPerPixel, bitsPerPixel);
        // An Amask of zero means the loaded surface has no alpha channel.
        EXPECT_EQ(s->format->Amask, 0u);
        // A palette must include pure magenta (255, 0, 255) among its entries.
        if (const SDL_Palette *palette = s->format->palette) {
            bool key = false;
            for (int i = 0; i < palette->ncolors; i++)
                key = key || (palette->colors[i].r == 255 && palette->colors[i].g == 0 && palette->colors[i].b == 255);
            EXPECT_TRUE(key) << "no key colour in the palette";
        }
        // A table width of 0 or less skips the width check; the height is always checked.
        if (info.width > 0)
            EXPECT_EQ(s->w, info.width);
        EXPECT_EQ(s->h, info.height);
    }
}

// Keyed sheets whose cells are whole squares (blocks, boxed markers, falling water).
bool SolidSquares(const std::string &path)
{
    // Any path containing one of these fragments counts, except switchblock, viewblock and
    // flipblock sheets, which are excluded even under "blocks/".
    for (const char *name : {"blocks/", "throwblock.png", "crushlock.png", "menu_boxed_numbers.png", "menu_warp_",
                             "map/waterfall.png"})
        if (path.find(name) != std::string::npos && path.find("switchblock") == std::string::npos &&
            path.find("viewblock") == std::string::npos && path.find("flipblock") == std::string::npos)
            return true;
    return false;
}

// Every image sheet must draw something. Keyed sheets, other than the solid-square ones, must show
// the key colour. All other sheets except menu_shade must not contain it.
TEST(GeneratedImages, KeyedSpritesShowTheKeyAndSomethingElse)
{
    for (const SheetInfo &info : SheetTable()) {
        if (info.kind != SheetKind::Image)
            continue;
        SCOPED_TRACE(info.path);
        Surface s = Load(DATA + info.path);
        ASSERT_TRUE(s);
        EXPECT_TRUE(HasOtherThan(s.get(), 0, 0, s->w, s->h, gfxtest::MAGENTA)) << "nothing drawn";
        // Solid-square keyed sheets fall through to the else branch, so they too must be free of
        // magenta.
        if (info.keyed && !SolidSquares(info.path))
            EXPECT_TRUE(HasColour(s.get(), 0, 0, s->w, s->h, gfxtest::MAGENTA)) << "no transparent pixel";
        else if (info.path.find("menu_shade") == std::string::npos)
            EXPECT_FALSE(HasColour(s.get(), 0, 0, s->w, s->h, gfxtest::MAGENTA)) << "key colour in an opaque picture";
    }
}

TEST(GeneratedImages, FontsMarkEveryPrintableGlyph)
{
    const int glyphs = LAST_GLYPH - FIRST_GLYPH + 1;
    for (const SheetInfo &info : SheetTable()) {
        if (info.kind != SheetKind::Font)
            continue;
        SCOPED_TRACE(info.path);
        Surface s = Load(DATA + info.path);
        ASSERT_TRUE(s);
        const MarkerRow m = ScanMarkers(s.get());
        EXPECT_TRUE(m.startsWithMarker);
        EXPECT_TRUE(m.endsWithMarker) << "no marker after the last glyph";
        // With a marker before each glyph and one after the last, 94 glyphs give 94 bodies and 95
        // runs; two glyphs (M g M g M) would give 2 and 3.
        EXPECT_EQ(m.bodies, glyphs);
        EXPECT_EQ(m.runs, glyphs + 1);
        EXPECT_EQ(Pixel(s.get(), 0, s->h - 1), gfxtest::MAGENTA) << "background is the bottom-left pixel";

        // The game's own font reader measures it as text.
        SFontRecord *font = SFont_InitFont(s.release());
        ASSERT_NE(font, nullptr);
        // The reported text height is the table height minus one row.
        EXPECT_EQ(SFont_TextHeight(font), info.height - 1);
        // Proportional widths: "W" must be wider than "i", and the last glyph '~' must have a
        // width.
        EXPECT_GT(SFont_TextWidth(font, "W"), SFont_TextWidth(font, "i"));
        EXPECT_GT(SFont_TextWidth(font, "~"), 0);
        SFont_FreeFont(font);
    }
}

// Loads the Classic palette before each test and frees it after. The tests read the palette data
// from numcolors, colorcodes and colorschemes.
class SkinImages : public ::testing::Test {
protected:
    void SetUp() override
    {
        gfxtest::EnsureVideo();
        // Anything the palette loader writes to stdout is captured and thrown away.
        testing::internal::CaptureStdout();
        ASSERT_TRUE(gfx_loadpalettefile(DATA + "gfx/packs/Classic/palette.bmp"));
        testing::internal::GetCapturedStdout();
    }
    void TearDown() override { gfx_freepalette(); }
};

TEST_F(SkinImages, PaletteHasDistinctKeysAndFourTeams)
{
    ASSERT_EQ(numcolors, PALETTE_KEY_COLOURS);
    // Compares every pair of keys over the three channel rows of colorcodes; two keys clash only
    // if all three channels match.
    for (int a = 0; a < numcolors; a++)
        for (int b = a + 1; b < numcolors; b++)
            EXPECT_FALSE(colorcodes[0][a] == colorcodes[0][b] && colorcodes[1][a] == colorcodes[1][b] &&
                         colorcodes[2][a] == colorcodes[2][b])
                << "keys " << a << " and " << b;
    // the normal rows of the four teams differ from each other
    for (int t = 1; t < 4; t++)
        EXPECT_NE(std::memcmp(colorschemes[0][0][0], colorschemes[t][0][0], numcolors), 0) << "team " << t;
}

TEST_F(SkinImages, EverySkinFrameHasTeamColouredParts)
{
    std::vector<std::string> sheets;
    for (const SheetInfo &info : SheetTable())
        if (info.kind == SheetKind::Skin)
            sheets.push_back(info.path);
    // At least eight skin sheets must be listed in the table.
    ASSERT_GE(sheets.size(), 8u); // six players and two mode skins
    for (const std::string &path : sheets) {
        SCOPED_TRACE(path);
        Surface sheet = Load(DATA + path);
        ASSERT_TRUE(sheet);
        ASSERT_TRUE(ValidSkinSurface(sheet.get()));
        // Each frame is rendered for team 0 and team 3 with otherwise equal arguments; the two
        // renders must differ in more than four pixels.
        for (int frame = 0; frame < SKIN_FRAMES; frame++) {
            SDL_Surface *red = gfx_createskinsurface(sheet.get(), frame, 255, 0, 255, 0, false, false);
            SDL_Surface *blue = gfx_createskinsurface(sheet.get(), frame, 255, 0, 255, 3, false, false);
            ASSERT_TRUE(red && blue);
            int differing = 0, visible = 0;
            for (int y = 0; y < SKIN_FRAME_SIZE; y++)
                for (int x = 0; x < SKIN_FRAME_SIZE; x++) {
                    differing += Pixel(red, x, y) != Pixel(blue, x, y);
                    // Frames sit side by side in the sheet, so frame f starts at x = f *
                    // SKIN_FRAME_SIZE.
                    visible += Pixel(sheet.get(), frame * SKIN_FRAME_SIZE + x, y) != gfxtest::MAGENTA;
                }
            EXPECT_GT(differing, 4) << "frame " << frame << " looks the same for every team";
            EXPECT_GT(visible, 30) << "frame " << frame << " is (nearly) empty";
            SDL_FreeSurface(red);
            SDL_FreeSurface(blue);
        }
    }
}

TEST(GeneratedImages, TileTypesMatchTheTilePictures)
{
    // One 32-bit little-endian type per tile, 960 tiles in all.
    const std::string types = testsupport::ReadFile(DATA + "maps/tileset.tls");
    ASSERT_EQ(types.size(), 960u * 4);
    // Assembles the value little-endian: bytes 01 00 00 00 give 1. It does no bounds check, so
    // tile must stay below 960.
    auto typeOf = [&](int tile) {
        const auto *p = reinterpret_cast<const uint8_t *>(types.data()) + tile * 4;
        return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
    };
    Surface big = Load(DATA + "gfx/packs/Classic/tileset.png");
    ASSERT_TRUE(big);
    // Tiles are laid out 32 per row in 32-pixel cells: tile 65 is column 1, row 2, at pixel (32,
    // 64).
    for (int tile = 0; tile < 960; tile++) {
        const int32_t type = typeOf(tile);
        ASSERT_GE(type, 0);
        // Types range from 0 to 6, and any tile with a nonzero type must have something drawn.
        ASSERT_LE(type, 6);
        if (type != 0) // anything that collides must be visible
            EXPECT_TRUE(HasOtherThan(big.get(), (tile % 32) * 32, (tile / 32) * 32, 32, 32, gfxtest::MAGENTA))
                << "tile " << tile;
    }

    // The fixed animated tiles and the legend's one-character tiles.
    struct Expect {
        int tile;
        int32_t type;
    };
    // Fixed type values for the named legend tiles and for the animated tiles.
    const Expect expected[] = {
        {tiles::LEGEND_GRASS_TOP, 1}, {tiles::LEGEND_PLANK, 2},      {tiles::LEGEND_ICE_TOP, 3},
        {tiles::LEGEND_THORNS, 4},    {tiles::LEGEND_SPIKES_UP, 5},  {tiles::LEGEND_SPIKES_DOWN, 6},
        {tiles::LAVA, 4},             {tiles::LAVA + 2, 4},          {tiles::WATER_SURFACE + 3, 0},
        {tiles::WATERFALL_TOPS[0], 0}, {tiles::WATERFALLS[2], 0},    {tiles::LAMP, 0},
    };
    for (const Expect &e : expected)
        EXPECT_EQ(typeOf(e.tile), e.type) << "tile " << e.tile;
    // Each animated tile must also have a still picture in the big sheet.
    for (int tile : {tiles::LAVA, tiles::WATER_SURFACE, tiles::LAMP, tiles::WATERFALLS[0]})
        EXPECT_TRUE(HasOtherThan(big.get(), (tile % 32) * 32, (tile / 32) * 32, 32, 32, gfxtest::MAGENTA))
            << "animated tile " << tile << " has no still picture";

    // Block icons: row 30 for kinds 0..14, row 31 for the switch kinds 7..14 only.
    for (int kind = 0; kind < 16; kind++) {
        SCOPED_TRACE(kind);
        // Rows 30 and 31 lie past the 960 typed tiles. Kind 15 must be empty in both rows.
        EXPECT_EQ(HasOtherThan(big.get(), kind * 32, 30 * 32, 32, 32, gfxtest::MAGENTA), kind < 15);
        EXPECT_EQ(HasOtherThan(big.get(), kind * 32, 31 * 32, 32, 32, gfxtest::MAGENTA), kind >= 7 && kind < 15);
    }
}

// Cells are 32, 16 and 8 pixels in the three sheets. The loop covers all 32 rows, including the
// block-icon rows 30 and 31.
TEST(GeneratedImages, SmallerTileSetsShowTheSameTiles)
{
    Surface big = Load(DATA + "gfx/packs/Classic/tileset.png");
    Surface medium = Load(DATA + "gfx/packs/Classic/tileset_medium.png");
    Surface small = Load(DATA + "gfx/packs/Classic/tileset_small.png");
    ASSERT_TRUE(big && medium && small);
    // A tile empty at one scale is empty at every scale.
    for (int tile = 0; tile < 1024; tile++) {
        const int cx = tile % 32, cy = tile / 32;
        const bool inBig = HasOtherThan(big.get(), cx * 32, cy * 32, 32, 32, gfxtest::MAGENTA);
        // The medium sheet must match the big one in both directions. The small sheet is only
        // required to stay empty where the big one is empty.
        EXPECT_EQ(HasOtherThan(medium.get(), cx * 16, cy * 16, 16, 16, gfxtest::MAGENTA), inBig) << "tile " << tile;
        if (!inBig)
            EXPECT_FALSE(HasOtherThan(small.get(), cx * 8, cy * 8, 8, 8, gfxtest::MAGENTA)) << "tile " << tile;
    }
}

// Runs the data tool again into a temporary directory and compares each table file, plus
// tileset.tls, byte for byte with the data the tests read.
TEST(GeneratedImages, ASecondRunWritesTheSameBytes)
{
    const std::string out = testsupport::MakeTempDir();
    const std::string datagen = std::string(BRAWLBIT_BUILD_DIR) + "/tools/datagen";
    testsupport::ProcessOptions options;
    options.workingDir = out;
    // 300000 ms, five minutes.
    options.timeoutMs = 300000;
    const testsupport::ProcessResult run = testsupport::RunProcess(
        {datagen, "--assets", std::string(BRAWLBIT_SOURCE_DIR) + "/assets", "--out", out + "/data"}, options);
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    for (const SheetInfo &info : SheetTable()) {
        SCOPED_TRACE(info.path);
        const std::string again = testsupport::ReadFile(out + "/data/" + info.path);
        ASSERT_FALSE(again.empty());
        // EXPECT_TRUE on the comparison keeps a mismatch from printing both files' contents.
        EXPECT_TRUE(again == testsupport::ReadFile(DATA + info.path));
    }
    EXPECT_EQ(testsupport::ReadFile(out + "/data/maps/tileset.tls"), testsupport::ReadFile(DATA + "maps/tileset.tls"));
    testsupport::RemoveTree(out);
}

} // namespace
