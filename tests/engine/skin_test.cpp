// Team colour palettes and skin frames built from generated 24-bit BMPs, and
// our own skins and palette saved as PNG content under their BMP names.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/gfx.h"
#include "engine/path.h"
#include "gfx_test_util.h"
#include "support/png_files.h"

namespace {

using gfxtest::MAGENTA;
using gfxtest::RGB;

// Key colours; key 5 repeats key 2 so the first match must win.
const std::vector<RGB> KEYS = {{248, 0, 0}, {0, 0, 248}, {0, 248, 0}, {248, 248, 0}, {0, 248, 248}, {0, 248, 0}};
const RGB PLAIN = {96, 96, 96}; // in no palette
const RGB MAGENTA_565 = {248, 0, 248}; // magenta as a 5-6-5 surface stores it

// The replacement of key n in colour row r of scheme t: distinct for every
// (t, r, n) and unchanged by a 5-6-5 surface.
RGB Replacement(int t, int r, int n)
{
    // Red carries the row as a multiple of 8 and green carries scheme and key as a multiple of 4,
    // so t = 2, r = 3, n = 0 gives {32, 84, 200}.
    return RGB{static_cast<Uint8>(8 * (r + 1)), static_cast<Uint8>(4 * (t * 10 + n + 1)), 200};
}

// Writes a palette image with one column per key. Row 0 holds the keys, and row 1 + 9t + r holds
// the replacements for scheme t, colour row r. Rows from PALETTE_MIN_ROWS down are filled with {8,
// 8, 8}. It returns the saved path, so refusal cases can ask for too few rows or an 8-bit depth.
std::string SavePalette(const gfxtest::TempFolder &folder, const std::string &name, const std::vector<RGB> &keys,
                        int rows, int bpp = 24)
{
    const int n = static_cast<int>(keys.size());
    // The 8-bit case makes an indexed SDL surface directly, which is the depth the palette loader
    // must refuse.
    SDL_Surface *img = bpp == 8 ? SDL_CreateRGBSurface(SDL_SWSURFACE, n, rows, 8, 0, 0, 0, 0)
                                : gfxtest::MakeSurface(n, rows, bpp);
    for (int c = 0; c < n; c++) {
        gfxtest::PutRGB(img, c, 0, keys[c]);
        for (int t = 0; t < NUM_COLOR_SCHEMES; t++)
            for (int r = 0; r < NUM_COLOR_ROWS; r++) {
                const int row = 1 + 9 * t + r;
                // Replacement rows that fall past the image are skipped rather than written, so a
                // short palette can still be produced for the "one row short" and short-file
                // cases.
                if (row < rows)
                    gfxtest::PutRGB(img, c, row, Replacement(t, r, c));
            }
        // Rows below the tables are not part of the palette.
        for (int row = PALETTE_MIN_ROWS; row < rows; row++)
            gfxtest::PutRGB(img, c, row, RGB{8, 8, 8});
    }
    // SaveAndFree takes ownership of the surface; only the path written into the temporary folder
    // survives.
    return gfxtest::SaveAndFree(img, folder.File(name));
}

// A frame's identifying pixel at (3, 0).
RGB FrameMark(int f)
{
    // Frame 3 gives {32, 128, 64}. The red channel differs per frame, so a built slot shows which
    // sheet frame it was cut from.
    return RGB{static_cast<Uint8>(8 * (f + 1)), 128, 64};
}

// Six frames on magenta: (0,0) key 2 (= key 5), (1,0) key 0, (2,0) a plain
// colour, (3,0) the frame's mark, (0,5) key 1.
SDL_Surface *MakeSheet(int width = SKIN_SHEET_WIDTH, int height = SKIN_FRAME_SIZE, int bpp = 24)
{
    // The 8-bit sheet exists only for the case where the skin loaders must refuse it.
    SDL_Surface *img = bpp == 8 ? SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 8, 0, 0, 0, 0)
                                : gfxtest::MakeSurface(width, height, bpp);
    // The magenta background is the colour key every build is given, and it is the colour the
    // tests read back at (10, 10).
    gfxtest::Fill(img, MAGENTA);
    for (int f = 0; f < SKIN_FRAMES; f++) {
        // Frame f starts at column SKIN_FRAME_SIZE * f; every frame gets the same key pixels and
        // only the mark at (3, 0) differs.
        const int x = SKIN_FRAME_SIZE * f;
        // Key 2 is drawn rather than key 5, and the two colours are equal, so the build must stop
        // at the first palette match for the expected replacement to appear.
        gfxtest::PutRGB(img, x + 0, 0, KEYS[2]);
        gfxtest::PutRGB(img, x + 1, 0, KEYS[0]);
        gfxtest::PutRGB(img, x + 2, 0, PLAIN);
        gfxtest::PutRGB(img, x + 3, 0, FrameMark(f));
        gfxtest::PutRGB(img, x + 0, 5, KEYS[1]);
    }
    return img;
}

// Each test gets a fresh sheet and a palette file in a temporary folder, plus ten fixture-owned
// sprites reached through frames. The palette itself lives in the engine's global tables, so
// TearDown must release it before the next test.
class SkinTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        gfxtest::EnsureVideo();
        sheetPath = gfxtest::SaveAndFree(MakeSheet(), folder.File("skin.bmp"));
        // Three spare rows past the tables check that rows below PALETTE_MIN_ROWS are not read as
        // palette data.
        goodPalette = SavePalette(folder, "palette.bmp", KEYS, PALETTE_MIN_ROWS + 3);
        // The skin builders take an array of sprite pointers; pointing each one at a fixture
        // sprite lets the tests read the results from sprites[].
        for (int s = 0; s < SKIN_SLOTS; s++)
            frames[s] = &sprites[s];
    }
    // Without this, tables from one test's palette would still be loaded when the next test
    // starts.
    void TearDown() override { gfx_freepalette(); }

    // Wraps the palette load so that its stdout is kept in lastOutput. Each call replaces what the
    // previous one captured.
    bool LoadPalette(const std::string &path)
    {
        testing::internal::CaptureStdout();
        bool ok = gfx_loadpalettefile(path);
        lastOutput = testing::internal::GetCapturedStdout();
        return ok;
    }

    // Each call returns a new surface that the caller must free.
    SDL_Surface *LoadedSheet() { return SDL_LoadBMP(sheetPath.c_str()); }

    gfxtest::TempFolder folder;
    std::string sheetPath;
    std::string goodPalette;
    std::string lastOutput;
    gfxSprite sprites[SKIN_SLOTS];
    gfxSprite *frames[SKIN_SLOTS];
};

// True only when every key table entry and every scheme/row table entry tests false and numcolors
// is 0. The refusal test uses it to show that a rejected palette leaves nothing behind.
bool TablesEmpty()
{
    for (int b = 0; b < COLOR_BYTES; b++)
        if (colorcodes[b])
            return false;
    for (int t = 0; t < NUM_COLOR_SCHEMES; t++)
        for (int r = 0; r < NUM_COLOR_ROWS; r++)
            for (int b = 0; b < COLOR_BYTES; b++)
                if (colorschemes[t][r][b])
                    return false;
    return numcolors == 0;
}

TEST_F(SkinTest, PaletteFillsKeyAndReplacementTables)
{
    ASSERT_TRUE(LoadPalette(goodPalette));
    EXPECT_EQ(lastOutput, "");
    // Six keys give numcolors 6, including the duplicate key 5.
    ASSERT_EQ(numcolors, static_cast<int16_t>(KEYS.size()));
    // 24-bit BMP pixels are stored blue, green, red.
    for (int n = 0; n < numcolors; n++) {
        // colorcodes[b][n] is byte b of key n in file order, so index 0 is blue.
        EXPECT_EQ(colorcodes[0][n], KEYS[n].b);
        EXPECT_EQ(colorcodes[1][n], KEYS[n].g);
        EXPECT_EQ(colorcodes[2][n], KEYS[n].r);
        for (int t = 0; t < NUM_COLOR_SCHEMES; t++)
            for (int r = 0; r < NUM_COLOR_ROWS; r++) {
                const RGB want = Replacement(t, r, n);
                ASSERT_EQ(colorschemes[t][r][0][n], want.b) << t << " " << r << " " << n;
                ASSERT_EQ(colorschemes[t][r][1][n], want.g) << t << " " << r << " " << n;
                ASSERT_EQ(colorschemes[t][r][2][n], want.r) << t << " " << r << " " << n;
            }
    }
}

TEST_F(SkinTest, PaletteImagesThatCannotBeReadWhollyAreRefused)
{
    const std::vector<RGB> twelve(12, RGB{16, 16, 16});
    const struct {
        const char *what;
        std::string path;
        int16_t colors; // 0: refused
    } cases[] = {
        {"twelve columns", SavePalette(folder, "wide.bmp", twelve, 50), 12},
        {"exactly the rows of the tables", SavePalette(folder, "exact.bmp", KEYS, PALETTE_MIN_ROWS), 6},
        {"one row short", SavePalette(folder, "short.bmp", KEYS, PALETTE_MIN_ROWS - 1), 0},
        {"8 bits per pixel", SavePalette(folder, "indexed.bmp", KEYS, PALETTE_MIN_ROWS, 8), 0},
        {"missing file", folder.File("none.bmp"), 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The good palette is loaded before each case, so a refusal must actively clear tables
        // that are already full rather than pass on ones that were never filled.
        ASSERT_TRUE(LoadPalette(goodPalette));
        EXPECT_EQ(LoadPalette(c.path), c.colors != 0);
        EXPECT_EQ(numcolors, c.colors);
        if (c.colors == 0) {
            // rfind with position 0 only matches at the start, so this checks that the output
            // begins with the message prefix.
            EXPECT_EQ(lastOutput.rfind("Couldn't load color palette: ", 0), 0u) << lastOutput;
            EXPECT_EQ(lastOutput.back(), '\n');
            EXPECT_TRUE(TablesEmpty());
        }
    }
}

// Only the exact sheet size at 24 bits per pixel is accepted. One extra column, one extra row, 16
// or 32 bits per pixel, and a null surface are all refused.
TEST_F(SkinTest, ValidSkinSurfaceWantsA24BitSheetOfSixFrames)
{
    const struct {
        int w, h, bpp;
        bool valid;
    } cases[] = {
        {192, 32, 24, true}, {192, 32, 32, false}, {193, 32, 24, false}, {192, 33, 24, false}, {192, 32, 16, false},
    };
    for (const auto &c : cases) {
        SDL_Surface *s = gfxtest::MakeSurface(c.w, c.h, c.bpp);
        EXPECT_EQ(ValidSkinSurface(s), c.valid) << c.w << "x" << c.h << "@" << c.bpp;
        SDL_FreeSurface(s);
    }
    EXPECT_FALSE(ValidSkinSurface(nullptr));
}

TEST_F(SkinTest, BuiltFrameHoldsNineRecolouredCopies)
{
    ASSERT_TRUE(LoadPalette(goodPalette));
    SDL_Surface *sheet = LoadedSheet();
    const int scheme = 2;
    for (bool mirror : {false, true}) {
        SCOPED_TRACE(mirror ? "mirrored" : "plain");
        // Frame 3, colour key 255/0/255 and scheme 2; the two flags ask for all colour rows and
        // for mirroring.
        SDL_Surface *built = gfx_createskinsurface(sheet, 3, 255, 0, 255, scheme, true, mirror);
        ASSERT_NE(built, nullptr);
        EXPECT_EQ(built->w, SKIN_FRAME_SIZE * NUM_COLOR_ROWS);
        EXPECT_EQ(built->h, SKIN_FRAME_SIZE);
        EXPECT_TRUE(built->flags & SDL_SRCCOLORKEY);
        // The colour key is compared after mapping into the built surface's own format, since that
        // is how SDL stores it.
        EXPECT_EQ(built->format->colorkey, SDL_MapRGB(built->format, 255, 0, 255));
        // Mirroring flips each copy within its own SKIN_FRAME_SIZE columns, so column i reads from
        // SKIN_FRAME_SIZE - 1 - i of the same copy.
        auto col = [mirror](int i) { return mirror ? SKIN_FRAME_SIZE - 1 - i : i; };
        for (int k = 0; k < NUM_COLOR_ROWS; k++) {
            SCOPED_TRACE("copy " + std::to_string(k));
            const int x = SKIN_FRAME_SIZE * k;
            // Key 2 and key 5 are the same colour: key 2's replacement wins.
            EXPECT_EQ(gfxtest::GetRGB(built, x + col(0), 0), Replacement(scheme, k, 2));
            EXPECT_EQ(gfxtest::GetRGB(built, x + col(1), 0), Replacement(scheme, k, 0));
            EXPECT_EQ(gfxtest::GetRGB(built, x + col(0), 5), Replacement(scheme, k, 1));
            EXPECT_EQ(gfxtest::GetRGB(built, x + col(2), 0), PLAIN);
            EXPECT_EQ(gfxtest::GetRGB(built, x + col(3), 0), FrameMark(3));
            // Background magenta is not in this palette, so it is left as is and reads back at
            // 5-6-5 precision.
            EXPECT_EQ(gfxtest::GetRGB(built, x + col(10), 10), MAGENTA_565);
        }
        SDL_FreeSurface(built);
    }

    // With the all-rows flag off, only a single copy is built, and it uses colour row 0 of the
    // scheme.
    SDL_Surface *single = gfx_createskinsurface(sheet, 0, 255, 0, 255, 0, false, false);
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->w, SKIN_FRAME_SIZE);
    EXPECT_EQ(gfxtest::GetRGB(single, 0, 0), Replacement(0, 0, 2));
    SDL_FreeSurface(single);

    // Out-of-range frames and schemes build nothing.
    EXPECT_EQ(gfx_createskinsurface(sheet, SKIN_FRAMES, 255, 0, 255, 0, true, false), nullptr);
    EXPECT_EQ(gfx_createskinsurface(sheet, 0, 255, 0, 255, NUM_COLOR_SCHEMES, true, false), nullptr);
    EXPECT_EQ(gfx_createskinsurface(nullptr, 0, 255, 0, 255, 0, true, false), nullptr);
    SDL_FreeSurface(sheet);
}

TEST_F(SkinTest, MagentaIsRecolouredOnlyWhenThePaletteListsIt)
{
    std::vector<RGB> keys = KEYS;
    // Magenta becomes key 0, so the sheet's background is now a palette colour and must be
    // replaced like any other key.
    keys[0] = MAGENTA;
    ASSERT_TRUE(LoadPalette(SavePalette(folder, "magenta.bmp", keys, PALETTE_MIN_ROWS)));
    SDL_Surface *sheet = LoadedSheet();
    SDL_Surface *built = gfx_createskinsurface(sheet, 0, 255, 0, 255, 1, true, false);
    ASSERT_NE(built, nullptr);
    for (int k = 0; k < NUM_COLOR_ROWS; k++)
        EXPECT_EQ(gfxtest::GetRGB(built, SKIN_FRAME_SIZE * k + 10, 10), Replacement(1, k, 0));
    SDL_FreeSurface(built);
    SDL_FreeSurface(sheet);
}

TEST_F(SkinTest, WithoutAPaletteEveryCopyEqualsTheSheet)
{
    // A refused palette after a good one: the next build must not read the
    // released tables.
    ASSERT_TRUE(LoadPalette(goodPalette));
    // Ten rows is short of the tables, so this load is refused, which clears the tables the good
    // palette filled.
    ASSERT_FALSE(LoadPalette(SavePalette(folder, "short.bmp", KEYS, 10)));
    // The full skin still builds with no palette loaded; each copy keeps the sheet's own key
    // colours.
    ASSERT_TRUE(gfx_createfullskin(frames, sheetPath, 255, 0, 255, 0));
    SDL_Surface *built = sprites[0].getSurface();
    for (int k = 0; k < NUM_COLOR_ROWS; k++) {
        const int x = SKIN_FRAME_SIZE * k;
        EXPECT_EQ(gfxtest::GetRGB(built, x + 0, 0), KEYS[2]);
        EXPECT_EQ(gfxtest::GetRGB(built, x + 1, 0), KEYS[0]);
        EXPECT_EQ(gfxtest::GetRGB(built, x + 0, 5), KEYS[1]);
    }
}

// Slots pair an unmirrored and a mirrored copy for frames 0 to 3, followed by frames 4 and 5
// unmirrored only: ten slots in all.
TEST_F(SkinTest, FullSkinFillsTenSlotsInPoseOrder)
{
    ASSERT_TRUE(LoadPalette(goodPalette));
    testing::internal::CaptureStdout();
    ASSERT_TRUE(gfx_createfullskin(frames, sheetPath, 255, 0, 255, 3));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    const struct {
        int frame;
        bool mirrored;
    } slots[SKIN_SLOTS] = {{0, false}, {0, true}, {1, false}, {1, true}, {2, false},
                           {2, true},  {3, false}, {3, true}, {4, false}, {5, false}};
    for (int s = 0; s < SKIN_SLOTS; s++) {
        SCOPED_TRACE("slot " + std::to_string(s));
        ASSERT_NE(sprites[s].getSurface(), nullptr);
        EXPECT_EQ(sprites[s].getWidth(), SKIN_FRAME_SIZE * NUM_COLOR_ROWS);
        // The destination rectangle spans every colour-row copy side by side, one frame high.
        EXPECT_EQ(sprites[s].destRect.w, SKIN_FRAME_SIZE * NUM_COLOR_ROWS);
        EXPECT_EQ(sprites[s].destRect.h, SKIN_FRAME_SIZE);
        // The mark sits at column 3, or at SKIN_FRAME_SIZE - 4 when the slot is mirrored.
        const int markX = slots[s].mirrored ? SKIN_FRAME_SIZE - 1 - 3 : 3;
        EXPECT_EQ(gfxtest::GetRGB(sprites[s].getSurface(), markX, 0), FrameMark(slots[s].frame));
        // Copy 4 is checked as well as copy 0, to show every copy carries the same frame.
        EXPECT_EQ(gfxtest::GetRGB(sprites[s].getSurface(), 4 * SKIN_FRAME_SIZE + markX, 0),
                  FrameMark(slots[s].frame));
        // Copy 4 of scheme 3 comes from palette row 1 + 27 + 4.
        const int keyX = slots[s].mirrored ? SKIN_FRAME_SIZE - 1 : 0;
        EXPECT_EQ(gfxtest::GetRGB(sprites[s].getSurface(), 4 * SKIN_FRAME_SIZE + keyX, 0), Replacement(3, 4, 2));
    }
}

// The menu skin fills only slot 0 (frame 0) and slot 2 (frame 1). Slot 1 keeps whatever surface it
// already had, and every later slot stays empty.
TEST_F(SkinTest, MenuSkinFillsStandingAndRunningSlotsOnly)
{
    ASSERT_TRUE(LoadPalette(goodPalette));
    // A sentinel surface whose pointer must still be in slot 1 after the build.
    SDL_Surface *untouched = SDL_CreateRGBSurface(SDL_SWSURFACE, 5, 5, 16, 0, 0, 0, 0);
    sprites[1].setSurface(untouched);
    ASSERT_TRUE(gfx_createmenuskin(frames, sheetPath, 255, 0, 255, 1));
    EXPECT_EQ(gfxtest::GetRGB(sprites[0].getSurface(), 3, 0), FrameMark(0));
    EXPECT_EQ(gfxtest::GetRGB(sprites[2].getSurface(), 3, 0), FrameMark(1));
    EXPECT_EQ(sprites[1].getSurface(), untouched);
    for (int s = 3; s < SKIN_SLOTS; s++)
        EXPECT_EQ(sprites[s].getSurface(), nullptr) << s;
}

TEST_F(SkinTest, RefusedSheetsBuildNothingAndSayNothing)
{
    ASSERT_TRUE(LoadPalette(goodPalette));
    const struct {
        const char *what;
        std::string path;
    } cases[] = {
        {"missing", folder.File("none.bmp")},
        {"one column too wide", gfxtest::SaveAndFree(MakeSheet(SKIN_SHEET_WIDTH + 1), folder.File("wide.bmp"))},
        {"8 bits per pixel", gfxtest::SaveAndFree(MakeSheet(SKIN_SHEET_WIDTH, SKIN_FRAME_SIZE, 8),
                                                  folder.File("indexed.bmp"))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        testing::internal::CaptureStdout();
        EXPECT_FALSE(gfx_createfullskin(frames, c.path, 255, 0, 255, 0));
        EXPECT_FALSE(gfx_createmenuskin(frames, c.path, 255, 0, 255, 0));
        // Unlike a refused palette, a refused sheet prints nothing at all.
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        for (int s = 0; s < SKIN_SLOTS; s++)
            EXPECT_EQ(sprites[s].getSurface(), nullptr);
    }
}

// The picture's pixels as a 24-bit PNG stores them (red first).
testsupport::PngPicture AsRgbPng(SDL_Surface *picture)
{
    // A 24-bit BMP stores blue first while the PNG stores red first, so the two files hold the
    // same colours in different byte orders.
    testsupport::PngPicture png;
    png.kind = testsupport::PngPicture::Rgb;
    png.width = picture->w;
    png.height = picture->h;
    for (const RGB &c : gfxtest::AllPixels(picture))
        png.pixels.insert(png.pixels.end(), {c.r, c.g, c.b});
    return png;
}

// Every pixel of the ten frames of a full skin.
std::vector<RGB> FramePixels(gfxSprite *sprites)
{
    std::vector<RGB> all;
    for (int s = 0; s < SKIN_SLOTS; s++) {
        const std::vector<RGB> slot = gfxtest::AllPixels(sprites[s].getSurface());
        all.insert(all.end(), slot.begin(), slot.end());
    }
    return all;
}

// A skin or palette saved as a 24-bit PNG under its .bmp name is offered as
// a skin, and its team colours must be those of the BMP: colours are matched
// as stored bytes, and a PNG stores red where a BMP stores blue.
TEST_F(SkinTest, SheetAndPaletteAsPngContentGiveTheBmpsFrames)
{
    const std::string bmpSheet = "data/gfx/skins/brawlbit_Knight.bmp";
    const std::string bmpPalette = convertPath("gfx/packs/palette.bmp", convertPath("gfx/packs/Classic"));
    const std::string pngSheet = folder.File("brawlbit_Knight.bmp");
    const std::string pngPalette = folder.File("palette.bmp");
    // Each pair is a shipped 24-bit BMP and a path in the temporary folder where the same pixels
    // are written as PNG content under a .bmp name.
    for (const auto &copy : {std::make_pair(bmpSheet, pngSheet), std::make_pair(bmpPalette, pngPalette)}) {
        SDL_Surface *bmp = SDL_LoadBMP(copy.first.c_str());
        ASSERT_NE(bmp, nullptr) << copy.first << ": " << SDL_GetError();
        ASSERT_EQ(bmp->format->BitsPerPixel, 24) << copy.first;
        ASSERT_TRUE(testsupport::WritePngFile(copy.second, AsRgbPng(bmp)));
        SDL_FreeSurface(bmp);
    }

    const struct {
        const char *what;
        std::string sheet, palette;
    } kinds[] = {
        {"PNG sheet, BMP palette", pngSheet, bmpPalette},
        {"BMP sheet, PNG palette", bmpSheet, pngPalette},
        {"PNG sheet, PNG palette", pngSheet, pngPalette},
    };
    // For every scheme, the reference pixels come from the BMP sheet and BMP palette. Each mixed
    // combination must then match them exactly.
    for (int16_t scheme = 0; scheme < NUM_COLOR_SCHEMES; scheme++) {
        // The reference palette is reloaded for every scheme because the previous inner loop left
        // a different palette loaded.
        ASSERT_TRUE(LoadPalette(bmpPalette));
        ASSERT_TRUE(gfx_createfullskin(frames, bmpSheet, 255, 0, 255, scheme));
        const std::vector<RGB> want = FramePixels(sprites);
        for (const auto &k : kinds) {
            SCOPED_TRACE(std::string(k.what) + ", scheme " + std::to_string(scheme));
            ASSERT_TRUE(LoadPalette(k.palette)) << lastOutput;
            ASSERT_TRUE(gfx_createfullskin(frames, k.sheet, 255, 0, 255, scheme));
            const std::vector<RGB> got = FramePixels(sprites);
            ASSERT_EQ(got.size(), want.size());
            size_t differing = 0;
            for (size_t i = 0; i < got.size(); i++)
                differing += got[i] != want[i];
            EXPECT_EQ(differing, 0u) << "of " << got.size() << " frame pixels";
        }
    }
}

} // namespace
