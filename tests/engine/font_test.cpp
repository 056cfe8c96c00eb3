// Bitmap fonts: the marker scan, glyph metrics, and where each draw form
// puts its glyphs, read back from the headless drawing surface.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/gfx.h"
#include "gfx_test_util.h"

namespace {

using gfxtest::RGB;

const RGB BACKGROUND = {0, 0, 248}; // the font's transparent colour
const RGB OVERHANG = {128, 128, 128};
const RGB INK[] = {{248, 0, 0}, {0, 252, 0}, {248, 248, 0}};
const char INK_NAMES[] = "abc";
constexpr int FONT_HEIGHT = 8;
// The one visible overhang pixel: left of '!', on the second-last row.
constexpr int OVERHANG_ROW = FONT_HEIGHT - 2;

struct MarkerRun {
    int from, to; // marker columns [from, to)
};

// A font image: marker runs on row 0; the columns between two runs are the
// body of the next glyph from '!' on, inked in rows 1.. with its own colour.
SDL_Surface *MakeFontImage(int width, const std::vector<MarkerRun> &runs, int height = FONT_HEIGHT)
{
    SDL_Surface *img = gfxtest::MakeSurface(width, height, 24);
    gfxtest::Fill(img, BACKGROUND);
    for (int x = 0; x < width; x++)
        gfxtest::PutRGB(img, x, 0, RGB{248, 248, 248});
    for (size_t k = 0; k < runs.size(); k++) {
        for (int x = runs[k].from; x < runs[k].to; x++)
            gfxtest::PutRGB(img, x, 0, gfxtest::MAGENTA);
        if (k + 1 < runs.size() && k < 3)
            for (int x = runs[k].to; x < runs[k + 1].from; x++)
                for (int y = 1; y < height; y++)
                    gfxtest::PutRGB(img, x, y, INK[k]);
    }
    if (width > 1 && height > 2)
        gfxtest::PutRGB(img, 1, height - 2, OVERHANG);
    return img;
}

// '!' body 2..6 (advance 5), '"' body 9..14 (6), '#' body 17..19 (3).
const std::vector<MarkerRun> THREE_GLYPHS = {{0, 2}, {7, 9}, {15, 17}, {20, 22}};
constexpr int THREE_GLYPHS_WIDTH = 22;

class FontTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        gfxtest::EnsureVideo();
        gfxtest::Fill(screen, gfxtest::BLACK);
        font = SFont_InitFont(MakeFontImage(THREE_GLYPHS_WIDTH, THREE_GLYPHS));
        ASSERT_NE(font, nullptr);
    }
    void TearDown() override
    {
        SFont_FreeFont(font);
        x_shake = 0;
        y_shake = 0;
    }

    // Row y of the target from column x0 to x1, one letter per pixel:
    // '.' nothing drawn, 'a'/'b'/'c' the ink of '!', '"', '#', 'o' overhang.
    static std::string Row(SDL_Surface *target, int y, int x0, int x1)
    {
        std::string s;
        for (int x = x0; x < x1; x++) {
            const RGB c = gfxtest::GetRGB(target, x, y);
            char ch = '?';
            if (c == gfxtest::BLACK)
                ch = '.';
            else if (c == OVERHANG)
                ch = 'o';
            for (int k = 0; k < 3; k++)
                if (c == INK[k])
                    ch = INK_NAMES[k];
            s += ch;
        }
        return s;
    }

    std::string Drawn() { return Row(screen, 50, 85, 125); }

    SFontRecord *font = nullptr;
};

// Column 85 is the first letter of Drawn(); this builds the expected row.
std::string At(int x, const std::string &pixels)
{
    std::string s(40, '.');
    s.replace(x - 85, pixels.size(), pixels);
    return s;
}

TEST_F(FontTest, MarkerScanRecordsRunEdges)
{
    const int32_t expected[] = {0, 2, 7, 9, 15, 17, 20, 22};
    for (int e = 0; e < 8; e++)
        EXPECT_EQ(font->markerEdges[e], expected[e]) << e;
    for (int e = 8; e < SFONT_MAX_MARKER_EDGES; e++)
        ASSERT_EQ(font->markerEdges[e], 0) << e;
    EXPECT_EQ(font->scanEnd, THREE_GLYPHS_WIDTH); // the row ends in a marker run
    EXPECT_EQ(SFont_TextHeight(font), FONT_HEIGHT - 1);

    // A row ending in a glyph pixel stops the scan at width - 1.
    SFontRecord *open = SFont_InitFont(MakeFontImage(9, {{0, 2}, {7, 8}}, 20));
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->markerEdges[2], 7);
    EXPECT_EQ(open->markerEdges[3], 8);
    EXPECT_EQ(open->scanEnd, 8);
    EXPECT_EQ(SFont_TextHeight(open), 19);
    SFont_FreeFont(open);

    // Runs past the 256th are ignored.
    std::vector<MarkerRun> many;
    for (int k = 0; k < 300; k++)
        many.push_back({3 * k, 3 * k + 1});
    SFontRecord *crowded = SFont_InitFont(MakeFontImage(900, many));
    ASSERT_NE(crowded, nullptr);
    EXPECT_EQ(crowded->markerEdges[510], 3 * 255);
    EXPECT_EQ(crowded->markerEdges[511], 3 * 255 + 1);
    SFont_FreeFont(crowded);

    EXPECT_EQ(SFont_InitFont(nullptr), nullptr);
}

TEST_F(FontTest, TextWidthSumsAdvances)
{
    const struct {
        const char *text;
        int width;
    } cases[] = {
        {nullptr, 0},
        {"", 0},
        {"!", 5},
        {"\"", 6},
        {"! \"", 5 + 5 + 6},  // a space advances like '!'
        {"\xC8", 5},          // bytes above 127 measure as spaces
        {"\n!", 5 + 5},       // so do control characters
        {"$", 5},             // no glyph in this image: a space
        {"!\"#", 14},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SFont_TextWidth(font, c.text), c.width) << (c.text ? c.text : "(null)");
}

TEST_F(FontTest, DrawFormsPlaceGlyphsFromThePen)
{
    // Glyph bodies start at the pen; rows are read at glyph row 1.
    const struct {
        const char *what;
        void (*draw)(SFontRecord *);
        std::string row;
    } cases[] = {
        {"write", [](SFontRecord *f) { SFont_Write(screen, f, 100, 50, "!\""); },
         At(100, "aaaaabbbbbb")},
        {"write with a space", [](SFontRecord *f) { SFont_Write(screen, f, 100, 50, "! #"); },
         At(100, "aaaaa.....ccc")},
        {"byte above 127 is a space", [](SFontRecord *f) { SFont_Write(screen, f, 100, 50, "\xC8!"); },
         At(105, "aaaaa")},
        {"centre of advance 11 starts 5 left", [](SFontRecord *f) { SFont_WriteCenter(screen, f, 100, 50, "!\""); },
         At(95, "aaaaabbbbbb")},
        {"right ends at x", [](SFontRecord *f) { SFont_WriteRight(screen, f, 100, 50, "!\""); },
         At(89, "aaaaabbbbbb")},
        {"chop right, width 0", [](SFontRecord *f) { SFont_WriteChopRight(screen, f, 100, 50, 0, "!\""); },
         At(100, "")},
        {"chop right, room for one glyph", [](SFontRecord *f) { SFont_WriteChopRight(screen, f, 100, 50, 12, "!\""); },
         At(100, "aaaaa")},
        {"chop right, room for both", [](SFontRecord *f) { SFont_WriteChopRight(screen, f, 100, 50, 13, "!\""); },
         At(100, "aaaaabbbbbb")},
        {"chop right, spaces advance before the test",
         [](SFontRecord *f) { SFont_WriteChopRight(screen, f, 100, 50, 16, "  !"); }, At(100, "")},
        {"chop right, spaces then a glyph that fits",
         [](SFontRecord *f) { SFont_WriteChopRight(screen, f, 100, 50, 17, "  !"); }, At(110, "aaaaa")},
        {"chop centre, narrower than the first glyph",
         [](SFontRecord *f) { SFont_WriteChopCenter(screen, f, 100, 50, 4, "!\""); }, At(100, "")},
        {"chop centre keeps the prefix that fits",
         [](SFontRecord *f) { SFont_WriteChopCenter(screen, f, 100, 50, 10, "!\"#"); }, At(98, "aaaaa")},
        {"chop centre, everything fits",
         [](SFontRecord *f) { SFont_WriteChopCenter(screen, f, 100, 50, 11, "!\""); }, At(95, "aaaaabbbbbb")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        gfxtest::Fill(screen, gfxtest::BLACK);
        c.draw(font);
        EXPECT_EQ(Drawn(), c.row);
    }
}

TEST_F(FontTest, GlyphOverhangStartsHalfAMarkerRunLeftOfThePen)
{
    SFont_Write(screen, font, 100, 50, "!");
    // Glyph row 1 + (OVERHANG_ROW - 1) carries the overhang pixel at source x 1.
    EXPECT_EQ(Row(screen, 50 + OVERHANG_ROW - 1, 98, 106), ".oaaaaa.");
}

TEST_F(FontTest, ShakeMovesEveryGlyph)
{
    x_shake = 3;
    y_shake = 2;
    SFont_Write(screen, font, 100, 48, "!");
    EXPECT_EQ(Drawn(), At(103, "aaaaa"));
}

TEST_F(FontTest, WriteStopsAtTheTargetsRightEdge)
{
    SDL_Surface *target = gfxtest::MakeSurface(40, 20, 16);
    const int overhangY = OVERHANG_ROW - 1;

    gfxtest::Fill(target, gfxtest::BLACK);
    SFont_Write(target, font, 41, 0, "!");
    EXPECT_EQ(Row(target, overhangY, 30, 40), "..........");

    // At x equal to the width the first glyph is still drawn: its overhang
    // reaches the last column.
    SFont_Write(target, font, 40, 0, "!");
    EXPECT_EQ(Row(target, overhangY, 30, 40), ".........o");

    // A long text ends without drawing past the edge.
    gfxtest::Fill(target, gfxtest::BLACK);
    SFont_Write(target, font, 20, 0, "!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
    EXPECT_EQ(Row(target, 0, 20, 40), "aaaaaaaaaaaaaaaaaaaa");
    SDL_FreeSurface(target);
}

TEST_F(FontTest, GfxFontLoadsAndDrawsOnBlitdest)
{
    gfxtest::TempFolder folder;
    const std::string path =
        gfxtest::SaveAndFree(MakeFontImage(THREE_GLYPHS_WIDTH, THREE_GLYPHS), folder.File("font.bmp"));
    gfxFont f;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(f.init(path));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "loading font " + path + " ... done\n");
    ASSERT_NE(f.getFont(), nullptr);
    EXPECT_EQ(SFont_TextWidth(f.getFont(), "!\""), 11);

    f.drawf(100, 50, "%c%s", '!', "\"");
    EXPECT_EQ(Drawn(), At(100, "aaaaabbbbbb"));

    gfxtest::Fill(screen, gfxtest::BLACK);
    f.drawRightJustified(100, 50, "%s", "!\"");
    EXPECT_EQ(Drawn(), At(89, "aaaaabbbbbb"));

    gfxtest::Fill(screen, gfxtest::BLACK);
    f.drawCentered(100, 50, "!\"");
    EXPECT_EQ(Drawn(), At(95, "aaaaabbbbbb"));

    gfxtest::Fill(screen, gfxtest::BLACK);
    f.drawChopRight(100, 50, 12, "!\"");
    EXPECT_EQ(Drawn(), At(100, "aaaaa"));

    gfxtest::Fill(screen, gfxtest::BLACK);
    f.drawChopCentered(100, 50, 10, "!\"#");
    EXPECT_EQ(Drawn(), At(98, "aaaaa"));

    gfxtest::Fill(screen, gfxtest::BLACK);
    f.draw(100, 50, std::string("!"));
    EXPECT_EQ(Drawn(), At(100, "aaaaa"));

    // A formatted text longer than the buffer is cut, not overrun.
    const std::string longText(1000, '!');
    f.drawf(0, 100, "%s", longText.c_str());
    f.drawRightJustified(600, 100, "%s", longText.c_str());

    f.setalpha(128);

    // Reloading a missing file drops the old record.
    const std::string missing = folder.File("missing.bmp");
    testing::internal::CaptureStdout();
    EXPECT_FALSE(f.init(missing));
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string head = "loading font " + missing + " ... \n ERROR: Couldn't load file " + missing + ": ";
    EXPECT_EQ(out.compare(0, head.size(), head), 0) << out;
    EXPECT_EQ(f.getFont(), nullptr);
}

TEST_F(FontTest, PackedPixelImagesAreRefused)
{
    // One row, pixels packed several to a byte: a byte-wise scan of 200
    // pixels would run far past the row's 28 bytes.
    constexpr int WIDTH = 200;
    for (int bits : {1, 4}) {
        SDL_Surface *packed = SDL_CreateRGBSurface(SDL_SWSURFACE, WIDTH, 1, bits, 0, 0, 0, 0);
        ASSERT_NE(packed, nullptr) << bits;
        ASSERT_EQ(packed->format->BytesPerPixel, 1) << bits;
        ASSERT_LT(packed->pitch, WIDTH) << bits;
        EXPECT_EQ(SFont_InitFont(packed), nullptr) << bits; // and frees it
    }
    // Whole-byte pixels of every depth still make a font.
    for (int bits : {8, 16, 24, 32}) {
        SFontRecord *f = SFont_InitFont(SDL_CreateRGBSurface(SDL_SWSURFACE, WIDTH, 1, bits, 0, 0, 0, 0));
        EXPECT_NE(f, nullptr) << bits;
        SFont_FreeFont(f);
    }

    // A bitmap whose header claims 0 bits a pixel is no picture: the font
    // is refused with the picture reader's reason.
    gfxtest::TempFolder folder;
    std::string bmp = "BM";
    auto put32 = [&bmp](uint32_t v) {
        for (int i = 0; i < 4; i++)
            bmp += char((v >> (8 * i)) & 0xFF);
    };
    auto put16 = [&bmp](uint16_t v) {
        bmp += char(v & 0xFF);
        bmp += char(v >> 8);
    };
    constexpr uint32_t HEADERS = 14 + 40;
    constexpr uint32_t ROW_BYTES = 28;
    put32(HEADERS + ROW_BYTES); put16(0); put16(0); put32(HEADERS);
    put32(40); put32(WIDTH); put32(1); put16(1); put16(0); // planes 1, bits 0
    put32(0); put32(ROW_BYTES); put32(2835); put32(2835); put32(0); put32(0);
    bmp += std::string(ROW_BYTES, '\xAA');
    const std::string path = folder.File("corrupt.bmp");
    ASSERT_TRUE(testsupport::WriteFile(path, bmp));
    gfxFont corrupt;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(corrupt.init(path));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "loading font " + path + " ... \n ERROR: Couldn't load file " + path + ": damaged BMP: 0 bits a pixel\n");
    EXPECT_EQ(corrupt.getFont(), nullptr);
}

TEST_F(FontTest, EmptyFontDrawsNothing)
{
    gfxFont empty;
    empty.draw(100, 50, "!");
    empty.drawf(100, 50, "%s", "!");
    empty.drawCentered(100, 50, "!");
    empty.drawRightJustified(100, 50, "%s", "!");
    empty.drawChopRight(100, 50, 100, "!");
    empty.drawChopCentered(100, 50, 100, "!");
    empty.setalpha(10);
    EXPECT_EQ(Drawn(), std::string(40, '.'));
    EXPECT_EQ(SFont_TextWidth(empty.getFont(), "!"), 0);
    EXPECT_EQ(SFont_TextHeight(empty.getFont()), 0);
}

// Opaque glyphs are drawn from a copy of the image in the display's format;
// the pixels must be those drawn from the 24-bit image itself, in colours a
// 16-bit pixel cannot hold, translucent or not; an ink that would fall on
// the key colour in 16 bits keeps the font drawing from its image.
TEST_F(FontTest, GlyphsFromTheDisplayCopyAreTheImagesPixels)
{
    struct Case {
        const char *name;
        RGB ink;
        int alpha; // -1: opaque
        bool copied;
    };
    const Case cases[] = {
        {"odd colours", {131, 77, 201}, -1, true},
        {"translucent", {131, 77, 201}, 100, true},
        {"ink next to the key colour", {3, 2, 250}, -1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SDL_Surface *img = MakeFontImage(THREE_GLYPHS_WIDTH, THREE_GLYPHS);
        for (int y = 1; y < FONT_HEIGHT; y++)
            for (int x = 9; x < 15; x++) // the body of '"'
                gfxtest::PutRGB(img, x, y, c.ink);
        SFontRecord *f = SFont_InitFont(img);
        ASSERT_NE(f, nullptr);
        SFont_Write(screen, f, 30, 20, "!"); // the copy is made at the first opaque draw
        EXPECT_EQ(f->glyphs != nullptr, c.copied);
        if (c.alpha >= 0)
            SDL_SetAlpha(f->surface, SDL_SRCALPHA, static_cast<Uint8>(c.alpha));

        std::vector<std::string> drawn[2];
        for (int pass = 0; pass < 2; pass++) {
            SDL_Surface *copy = f->glyphs;
            if (pass == 1)
                f->glyphs = nullptr; // from the image (glyphsTried stays set)
            gfxtest::Fill(screen, RGB{40, 80, 120});
            SFont_Write(screen, f, 30, 20, "!\"#\"");
            f->glyphs = copy;
            for (int y = 20; y < 20 + FONT_HEIGHT; y++) {
                std::string row;
                for (int x = 25; x < 60; x++) {
                    const RGB p = gfxtest::GetRGB(screen, x, y);
                    row += std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b) + " ";
                }
                drawn[pass].push_back(row);
            }
        }
        EXPECT_EQ(drawn[0], drawn[1]);
        SFont_FreeFont(f);
    }
}

} // namespace
