// The one reader of picture files.
// - Every well-formed PNG and BMP, of every layout a paint program saves and
//   every picture of the game's own data tree, loads exactly as the image
//   library loads it (the grey PNG with a tRNS level excepted: it comes back
//   as the grey picture it is).
// - Damaged files and other formats are refused quickly by every loader of
//   pictures, each with one line that names the file and the reason, and
//   nothing on the error output (libpng's warnings used to flood it).

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "content/loaders.h"
#include "engine/file_fields.h"
#include "engine/gfx.h"
#include "engine/gfx_font.h"
#include "engine/gfx_imagefile.h"
#include "engine/gfx_test_util.h"
#include "support/picture_files.h"
#include "support/png_files.h"
#include "support/process_runner.h"

namespace {

using testsupport::Bytes;
using testsupport::PictureFile;

class PictureFileTest : public testing::Test
{
  protected:
    void SetUp() override { gfxtest::EnsureVideo(); }

    std::string Save(const std::string &name, const Bytes &bytes)
    {
        const std::string path = folder.File(name);
        EXPECT_TRUE(testsupport::WriteFile(path, testsupport::AsString(bytes))) << path;
        return path;
    }

    gfxtest::TempFolder folder;
};

// ---- well-formed files ----

// The image library hands a grey PNG with a tRNS level back as 16-bit pairs
// of grey and alpha under masks no 16-bit format has.
bool IsGreyAlphaPairs(const SDL_Surface *s)
{
    const SDL_PixelFormat *f = s->format;
    return f->BitsPerPixel == 16 && !f->palette && (f->Rmask > 0xFFFF || f->Gmask > 0xFFFF || f->Bmask > 0xFFFF);
}

const uint8_t *Row(const SDL_Surface *s, int y)
{
    return static_cast<const uint8_t *>(s->pixels) + y * s->pitch;
}

// Same size, layout, key, palette and pixels.
void ExpectSamePicture(const SDL_Surface *ours, const SDL_Surface *library)
{
    ASSERT_EQ(ours->w, library->w);
    ASSERT_EQ(ours->h, library->h);
    const SDL_PixelFormat *a = ours->format;
    const SDL_PixelFormat *b = library->format;
    if (IsGreyAlphaPairs(library)) {
        ASSERT_EQ(a->BitsPerPixel, 8);
        ASSERT_NE(a->palette, nullptr);
        EXPECT_FALSE(ours->flags & SDL_SRCCOLORKEY);
        for (int y = 0; y < ours->h; y++)
            for (int x = 0; x < ours->w; x++)
                ASSERT_EQ(Row(ours, y)[x], Row(library, y)[2 * x]) << x << "," << y;
        for (int i = 0; i < a->palette->ncolors; i++)
            ASSERT_EQ(a->palette->colors[i].r, i);
        return;
    }
    ASSERT_EQ(a->BitsPerPixel, b->BitsPerPixel);
    EXPECT_EQ(a->Rmask, b->Rmask);
    EXPECT_EQ(a->Gmask, b->Gmask);
    EXPECT_EQ(a->Bmask, b->Bmask);
    EXPECT_EQ(a->Amask, b->Amask);
    EXPECT_EQ(ours->flags & SDL_SRCCOLORKEY, library->flags & SDL_SRCCOLORKEY);
    if (library->flags & SDL_SRCCOLORKEY)
        EXPECT_EQ(a->colorkey, b->colorkey);
    ASSERT_EQ(a->palette != nullptr, b->palette != nullptr);
    if (a->palette) {
        ASSERT_EQ(a->palette->ncolors, b->palette->ncolors);
        for (int i = 0; i < a->palette->ncolors; i++) {
            const SDL_Color &p = a->palette->colors[i], &q = b->palette->colors[i];
            ASSERT_TRUE(p.r == q.r && p.g == q.g && p.b == q.b) << "palette entry " << i;
        }
    }
    const size_t rowBytes = size_t(ours->w) * a->BytesPerPixel;
    for (int y = 0; y < ours->h; y++)
        ASSERT_EQ(0, memcmp(Row(ours, y), Row(library, y), rowBytes)) << "row " << y;
}

void ExpectLoadsAsTheLibraryDoes(const std::string &path)
{
    SCOPED_TRACE(path);
    SDL_Surface *library = IMG_Load(path.c_str());
    ASSERT_NE(library, nullptr) << IMG_GetError();
    SDL_Surface *ours = LoadImageFile(path);
    ASSERT_NE(ours, nullptr) << SDL_GetError();
    ExpectSamePicture(ours, library);
    SDL_FreeSurface(ours);
    SDL_FreeSurface(library);
}

TEST_F(PictureFileTest, EveryLayoutOfPngAndBmpLoadsAsTheImageLibraryLoadsIt)
{
    std::vector<PictureFile> files = testsupport::WellFormedPngs();
    for (PictureFile &f : testsupport::WellFormedBmps())
        files.push_back(f);
    for (const PictureFile &f : files)
        ExpectLoadsAsTheLibraryDoes(Save(f.name, f.bytes));
}

TEST_F(PictureFileTest, EveryPictureOfTheGameLoadsAsTheImageLibraryLoadsIt)
{
    std::vector<std::string> paths = testsupport::FilesBelow("data", ".png");
    for (const std::string &bmp : testsupport::FilesBelow("data", ".bmp"))
        paths.push_back(bmp);
    ASSERT_GT(paths.size(), 100u) << "the generated data tree is missing";
    for (const std::string &path : paths)
        ExpectLoadsAsTheLibraryDoes(path);
}

// The pictures the run-length tests draw on: 6 x 2, stored in rows of 8
// pixels. The data is pairs of bytes, a pixel count and the index to draw,
// or 0 and an escape: 0 ends the line, 1 the picture, 2 moves right and up
// by the next two bytes, more is an absolute run of that many indices,
// padded to an even length.
constexpr int RUNS_WIDTH = 6;
constexpr int RUNS_HEIGHT = 2;

TEST_F(PictureFileTest, RunLengthPixelsUpToTheEdgesOfTheStoredRowsLoadAsTheImageLibraryLoadsThem)
{
    const struct {
        const char *name;
        int bits;
        Bytes runs;
    } files[] = {
        {"moves_onto_the_edges.bmp", 8, {8, 1, 0, 2, 0, 1, 0, 2, 0, 1, 0, 1}},
        {"end_of_line_after_the_last_row.bmp", 8, {8, 1, 0, 0, 7, 2, 0, 0, 0, 1}},
        {"absolute_run_into_the_padding.bmp", 8, {2, 1, 0, 6, 1, 2, 3, 4, 5, 6, 0, 1}},
        {"rows_left_blank.bmp", 8, {2, 1, 0, 1}},
        {"bytes_after_the_end.bmp", 8, {6, 1, 0, 0, 6, 2, 0, 1, 9, 9, 0, 0, 9, 9}},
        // The decoder fills a 4-bit picture's palette past its sixteen
        // colours from the bytes after them, the end mark's and beyond.
        {"4bit_bytes_after_the_end.bmp", 4, {6, 0x12, 0, 0, 0, 6, 0x34, 0x56, 0x78, 0, 0, 1, 0x77, 0x66}},
    };
    for (const auto &f : files)
        ExpectLoadsAsTheLibraryDoes(Save(f.name, testsupport::RunLengthBmp(RUNS_WIDTH, RUNS_HEIGHT, f.bits, f.runs)));
}

// ImageMagick, the everyday way to make a run-length BMP, encodes each row
// padded to whole 32-bit words with pixels, which the decoder draws into the
// rows' padding.
TEST_F(PictureFileTest, RunLengthRowsPaddedWithPixelsLoadAsTheImageLibraryLoadsThem)
{
    for (int bits : {8, 4})
        for (int width : {1, 2, 3, 4, 5, 17}) {
            const std::string name = "padded_" + std::to_string(bits) + "_" + std::to_string(width) + ".bmp";
            ExpectLoadsAsTheLibraryDoes(Save(name, testsupport::RunLengthBmpWithPaddedRows(width, 3, bits)));
        }
}

// SDL makes no surface 16384 wide or 65536 tall: a picture that size is
// refused as too large before it is decoded; one at SDL's limit loads.
TEST_F(PictureFileTest, PicturesPastTheSurfacesSdlMakesAreRefusedAsTooLarge)
{
    const struct {
        int width, height;
        const char *refusal; // null: it loads
    } sizes[] = {
        {16383, 1, nullptr},
        {16384, 1, "picture too large (16384 x 1)"},
        {1, 65535, nullptr},
        {1, 65536, "picture too large (1 x 65536)"},
    };
    for (const auto &size : sizes) {
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
        testsupport::PngPicture grey;
        grey.kind = testsupport::PngPicture::Grey;
        grey.width = size.width;
        grey.height = size.height;
        grey.pixels.assign(size_t(size.width) * size_t(size.height), 0x40);
        const std::string path = folder.File("size.png");
        ASSERT_TRUE(testsupport::WritePngFile(path, grey));
        SDL_Surface *picture = LoadImageFile(path);
        if (size.refusal) {
            EXPECT_EQ(picture, nullptr);
            EXPECT_STREQ(SDL_GetError(), size.refusal);
        } else {
            ASSERT_NE(picture, nullptr) << SDL_GetError();
            EXPECT_EQ(picture->w, size.width);
            EXPECT_EQ(picture->h, size.height);
        }
        SDL_FreeSurface(picture);
    }
}

// A 32-bit BMP of the most pixels allowed, behind the largest info header
// a BMP has, is as large as a picture file gets within the limits.
TEST_F(PictureFileTest, TheLargestPictureAllowedLoadsFromAnUncompressedBmp)
{
    constexpr int SIDE = 4096;
    constexpr size_t ROW_BYTES = size_t(SIDE) * 4;
    Bytes pixels(ROW_BYTES * SIDE);
    for (size_t i = 0; i < ROW_BYTES; i++)
        pixels[i] = uint8_t(i / 5);
    for (size_t row = 1; row < SIDE; row++)
        std::copy_n(pixels.begin() + long(row % 7), ROW_BYTES - 7, pixels.begin() + long(row * ROW_BYTES));
    ExpectLoadsAsTheLibraryDoes(Save("largest.bmp", testsupport::Bmp32WithLargestHeader(SIDE, SIDE, pixels)));
}

// ---- damaged files ----

struct Damaged {
    std::string what;
    std::string name;
    Bytes bytes;
    std::string reason; // what the refusal line says after the path
};

Bytes Cut(const Bytes &bytes, size_t size)
{
    return Bytes(bytes.begin(), bytes.begin() + long(size));
}

Bytes Text(const std::string &s)
{
    return Bytes(s.begin(), s.end());
}

void SetLittle32(Bytes &b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; i++)
        b[at + i] = uint8_t(v >> (8 * i));
}

void SetBig32(Bytes &b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; i++)
        b[at + i] = uint8_t(v >> (24 - 8 * i));
}

const PictureFile &Named(const std::vector<PictureFile> &files, const std::string &name)
{
    for (const PictureFile &f : files)
        if (f.name == name)
            return f;
    ADD_FAILURE() << "no test picture " << name;
    return files.front();
}

std::vector<Damaged> DamagedFiles()
{
    std::vector<Damaged> cases;
    const std::vector<PictureFile> pngs = testsupport::WellFormedPngs();
    const std::vector<PictureFile> bmps = testsupport::WellFormedBmps();
    const Bytes &png = Named(pngs, "rgb8_chunks.png").bytes;
    const std::vector<testsupport::PngChunkPlace> chunks = testsupport::PngChunks(png);

    // Cut right after each chunk before the image data, as a download or a
    // full disk leaves a file; then inside the image data.
    for (const auto &c : chunks) {
        if (c.type == "IDAT") {
            cases.push_back({"PNG cut inside its image data", "cut_in_IDAT.png", Cut(png, c.at + (c.end - c.at) / 2),
                             "truncated PNG"});
            break;
        }
        cases.push_back({"PNG cut after its " + c.type, "cut_after_" + c.type + ".png", Cut(png, c.end),
                         "truncated PNG"});
    }
    {
        Bytes b = png;
        SetBig32(b, chunks[1].at, 0x7FFF0000); // the text chunk runs far past the end
        cases.push_back({"PNG chunk length past the end", "long_chunk.png", b, "truncated PNG"});
    }
    cases.push_back({"PNG without IEND", "no_end.png", Cut(png, chunks.back().at), "truncated PNG"});
    {
        Bytes b = png;
        for (const auto &c : chunks)
            if (c.type == "IDAT")
                b[c.end - 1] ^= 0x5A; // a CRC no longer matching its data
        cases.push_back({"PNG with a damaged image data CRC", "bad_crc.png", b, "damaged PNG: IDAT: CRC error"});
    }
    {
        Bytes b = png;
        SetBig32(b, chunks[0].at + 8, 200000); // width
        SetBig32(b, chunks[0].at + 12, 200000);
        cases.push_back({"PNG declaring a huge size", "huge.png", b, "picture too large (200000 x 200000)"});
    }

    const Bytes &bmp = Named(bmps, "bmp24.bmp").bytes;
    {
        Bytes b = bmp;
        SetLittle32(b, 10, uint32_t(b.size() + 100));
        cases.push_back({"BMP pixel offset past the end", "far_pixels.bmp", b,
                         "truncated BMP: the pixels lie past the end"});
    }
    {
        Bytes b = bmp;
        SetLittle32(b, 18, 60000);
        SetLittle32(b, 22, 60000);
        cases.push_back({"BMP declaring a huge size", "huge.bmp", b, "picture too large (60000 x 60000)"});
    }
    {
        // One pixel of 0x8001 bits with its whole row, so that nothing but
        // the depth is wrong: the depth check refuses it before the
        // decoder, which made a 1-bit picture without a palette of it that
        // crashed the screen conversion.
        constexpr uint32_t ODD_BITS = 0x8001;
        constexpr size_t ROW_BYTES = (ODD_BITS + 31) / 32 * 4;
        Bytes b = bmp;
        SetLittle32(b, 18, 1); // width
        SetLittle32(b, 22, 1); // height
        b[28] = uint8_t(ODD_BITS);
        b[29] = uint8_t(ODD_BITS >> 8);
        b.resize(LittleEndian32(&b[10]) + ROW_BYTES, 0x55);
        cases.push_back({"BMP of 0x8001 bits a pixel", "odd_depth.bmp", b, "damaged BMP: 32769 bits a pixel"});
    }
    cases.push_back({"BMP cut inside its pixels", "cut.bmp", Cut(bmp, bmp.size() - 20), "truncated BMP"});

    // Run-length pixels the decoder would draw outside the picture, step
    // its rows through far past it, or read to the file's end looking for
    // the end mark.
    const std::string pastRow = "damaged BMP: a run past the end of a row";
    const std::string pastLastRow = "damaged BMP: a run past the last row";
    const std::string movePast = "damaged BMP: a move past the edge of the picture";
    const std::string noEnd = "truncated BMP: run-length data without its end mark";
    const struct {
        const char *what;
        int bits;
        Bytes runs;
        const std::string &reason;
    } runs[] = {
        {"a run past the end of a row", 8, {9, 1, 0, 1}, pastRow},
        {"a run after another past the end of a row", 8, {4, 1, 5, 2, 0, 1}, pastRow},
        {"a run past the end of the top row, into the row below", 8, {8, 1, 0, 0, 9, 2, 0, 1}, pastRow},
        {"an absolute run past the end of a row", 8, {4, 1, 0, 5, 1, 2, 3, 4, 5, 0, 0, 1}, pastRow},
        {"a 4-bit run past the end of a row", 4, {9, 0x12, 0, 1}, pastRow},
        {"a 4-bit absolute run past the end of a row", 4, {0, 9, 0x12, 0x34, 0x56, 0x78, 0x90, 0, 0, 1}, pastRow},
        {"runs past the last row", 8, {6, 1, 0, 0, 6, 2, 0, 0, 1, 3, 0, 1}, pastLastRow},
        {"a run after a move onto the top edge", 8, {0, 2, 0, 2, 1, 1, 0, 1}, pastLastRow},
        {"a move past the right edge", 8, {0, 2, 9, 0, 0, 1}, movePast},
        {"a move past the right edge after a run", 8, {4, 1, 0, 2, 5, 0, 0, 1}, movePast},
        {"a move past the top", 8, {0, 2, 0, 3, 0, 1}, movePast},
        {"ends of line past the top", 8, {0, 0, 0, 0, 0, 0, 0, 1}, movePast},
        {"no end mark", 8, {6, 1, 0, 0, 6, 2, 0, 0}, noEnd},
        {"cut after a run's count", 8, {6, 1, 6}, noEnd},
        {"cut after an escape", 8, {6, 1, 0}, noEnd},
        {"cut after a move's first byte", 8, {0, 2, 1}, noEnd},
        {"cut inside an absolute run", 8, {0, 3, 1, 2}, noEnd},
        {"cut before an absolute run's pad", 8, {0, 3, 1, 2, 3}, noEnd},
        {"a 4-bit absolute run cut before its pad", 4, {0, 5, 0x12, 0x34, 0x50}, noEnd},
    };
    for (const auto &r : runs)
        cases.push_back({std::string("run-length BMP with ") + r.what, "runs.bmp",
                         testsupport::RunLengthBmp(RUNS_WIDTH, RUNS_HEIGHT, r.bits, r.runs), r.reason});
    cases.push_back({"run-length BMP stored top down", "top_down_runs.bmp",
                     testsupport::RunLengthBmp(RUNS_WIDTH, -RUNS_HEIGHT, 8, {6, 1, 0, 0, 6, 2, 0, 1}),
                     "damaged BMP: run-length pixels stored top down"});

    // Other formats the image library would have decoded, whatever the name,
    // each damaged the way that hung or crashed it.
    const std::string other = "not a PNG or BMP picture";
    cases.push_back({"GIF cut inside an extension block", "gif.png",
                     Text(std::string("GIF89a\x0d\x00\x07\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff!\xf9\x04\x01", 24)),
                     other});
    cases.push_back({"XPM cut after its colours", "xpm.png",
                     Text("/* XPM */\nstatic char *p[] = {\n\"13 7 2 1\",\n\"  c #FF00FF\",\n\". c #102030\",\n"),
                     other});
    {
        Bytes xcf = Text(std::string("gimp xcf file\0", 14));
        for (uint32_t v : {13u, 7u, 0u, 0u, 0xFFFFFF00u, 0xFFFFFF00u})
            for (int i = 3; i >= 0; i--)
                xcf.push_back(uint8_t(v >> (8 * i)));
        cases.push_back({"XCF whose layer offsets run on", "xcf.png", xcf, other});
    }
    {
        Bytes pcx = {10, 5, 1, 8, 100, 0, 0, 0, 10, 0, 6, 0}; // right edge 10 left of the left edge 100
        pcx.resize(128 + 16, 0);
        cases.push_back({"PCX with its right edge left of its left edge", "pcx.png", pcx, other});
    }
    cases.push_back({"TGA declaring 8224 x 57632 pixels", "huge.tga",
                     Bytes{0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x20, 0x20, 0x20, 0xE1, 24, 0, 0, 0}, other});
    cases.push_back({"an empty file", "empty.png", Bytes(), other});
    return cases;
}

struct LoaderRun {
    const char *name;
    bool (*load)(const std::string &path);
};

gfxSprite g_sprite;
gfxFont g_font;

const LoaderRun LOADERS[] = {
    {"sprite", [](const std::string &p) { return __load_gfx(g_sprite, p); }},
    {"keyed sprite", [](const std::string &p) { return __load_gfxck(g_sprite, p); }},
    {"translucent sprite", [](const std::string &p) { return __load_gfxa(g_sprite, p, 128); }},
    {"font", [](const std::string &p) { return g_font.init(p); }},
    {"skin",
     [](const std::string &p) {
         gfxSprite sprites[SKIN_SLOTS];
         gfxSprite *frames[SKIN_SLOTS];
         for (int i = 0; i < SKIN_SLOTS; i++)
             frames[i] = &sprites[i];
         return gfx_createfullskin(frames, p, 255, 0, 255, 0);
     }},
    {"team palette", [](const std::string &p) { return gfx_loadpalettefile(p); }},
};

void ExpectRefused(const LoaderRun &loader, const std::string &path, const std::string &reason)
{
    SCOPED_TRACE(loader.name);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const auto start = std::chrono::steady_clock::now();
    const bool loaded = loader.load(path);
    const auto took = std::chrono::steady_clock::now() - start;
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_FALSE(loaded);
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(took).count(), 1000);
    EXPECT_EQ(err, "");
    int errorLines = 0;
    for (const std::string &line : testsupport::SplitLines(out)) {
        if (line.find("ERROR") == std::string::npos && line.find("Couldn't") == std::string::npos)
            continue;
        errorLines++;
        EXPECT_NE(line.find(path), std::string::npos) << line;
        EXPECT_NE(line.find(": " + reason), std::string::npos) << line;
    }
    EXPECT_EQ(errorLines, 1) << out;
    EXPECT_LE(testsupport::SplitLines(out).size(), 2u) << out;
}

TEST_F(PictureFileTest, DamagedFilesAndOtherFormatsAreRefusedByEveryLoaderWithOneLine)
{
    for (const Damaged &d : DamagedFiles()) {
        SCOPED_TRACE(d.what);
        const std::string path = Save(d.name, d.bytes);
        for (const LoaderRun &loader : LOADERS)
            ExpectRefused(loader, path, d.reason);
    }
}

TEST_F(PictureFileTest, ANamedPipeIsRefusedWithoutWaitingForAWriter)
{
    const std::string path = folder.File("pipe.png");
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    for (const LoaderRun &loader : LOADERS)
        ExpectRefused(loader, path, "not a regular file");
}

} // namespace
