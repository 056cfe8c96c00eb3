// gfxdemo OUTPUT_FOLDER
//
// Builds a small font, a block sprite, a palette and a skin sheet as BMP
// files in OUTPUT_FOLDER, loads them through the video layer, draws a test
// frame into the 640 x 480 drawing surface, halves it into the 320 x 240
// video surface and saves both as "screen.bmp" and "real_screen.bmp".

#include <cstdio>
#include <string>

#include <SDL.h>

#include "engine/gfx.h"

namespace {

// An 8-bit RGB triple, mapped to each surface's pixel format in Put.
struct Color {
    Uint8 r, g, b;
};

// Magenta marks glyph boundaries in the font strip and is the transparent key for the block and
// skin sprites, which main loads with 255, 0, 255.
const Color MAGENTA = {255, 0, 255};
const Color FONT_BACKGROUND = {0, 0, 0};
const Color FONT_INK = {255, 255, 255};

// ---- a 3 x 5 font for the characters '!' to 'Z', drawn at double size ----

constexpr int GLYPH_COLUMNS = 3;
constexpr int GLYPH_ROWS = 5;
constexpr int FONT_SCALE = 2;
// Each glyph takes 8 pixels: three ink columns and a blank, doubled by FONT_SCALE.
constexpr int GLYPH_BODY = (GLYPH_COLUMNS + 1) * FONT_SCALE; // ink and one blank column
// Width of each magenta marker run on the top row between glyphs.
constexpr int MARKER_RUN = 2;
constexpr char FIRST_CHAR = '!';
constexpr char LAST_CHAR = 'Z';
// One marker row, five glyph rows doubled to 10, and two blank rows below: 13 pixels.
constexpr int FONT_HEIGHT = 1 + GLYPH_ROWS * FONT_SCALE + 2;

// Five rows of three columns per character, rows separated by blanks;
// '#' is ink.
const char *GlyphPattern(char c)
{
    // Characters in the range without a case, such as '#' or '?', get an empty pattern and come
    // out as blank glyphs of full width.
    switch (c) {
    case '!': return ".#. .#. .#. ... .#.";
    case '-': return "... ... ### ... ...";
    case '.': return "... ... ... ... .#.";
    case ':': return "... .#. ... .#. ...";
    case '0': return "### #.# #.# #.# ###";
    case '1': return ".#. ##. .#. .#. ###";
    case '2': return "### ..# ### #.. ###";
    case '3': return "### ..# ### ..# ###";
    case '4': return "#.# #.# ### ..# ..#";
    case '5': return "### #.. ### ..# ###";
    case '6': return "### #.. ### #.# ###";
    case '7': return "### ..# ..# ..# ..#";
    case '8': return "### #.# ### #.# ###";
    case '9': return "### #.# ### ..# ###";
    case 'A': return ".#. #.# ### #.# #.#";
    case 'B': return "##. #.# ##. #.# ##.";
    case 'C': return "### #.. #.. #.. ###";
    case 'D': return "##. #.# #.# #.# ##.";
    case 'E': return "### #.. ##. #.. ###";
    case 'F': return "### #.. ##. #.. #..";
    case 'G': return "### #.. #.# #.# ###";
    case 'H': return "#.# #.# ### #.# #.#";
    case 'I': return "### .#. .#. .#. ###";
    case 'J': return "..# ..# ..# #.# ###";
    case 'K': return "#.# #.# ##. #.# #.#";
    case 'L': return "#.. #.. #.. #.. ###";
    case 'M': return "#.# ### ### #.# #.#";
    case 'N': return "##. #.# #.# #.# #.#";
    case 'O': return "### #.# #.# #.# ###";
    case 'P': return "### #.# ### #.. #..";
    case 'Q': return "### #.# #.# ### ..#";
    case 'R': return "### #.# ##. #.# #.#";
    case 'S': return "### #.. ### ..# ###";
    case 'T': return "### .#. .#. .#. .#.";
    case 'U': return "#.# #.# #.# #.# ###";
    case 'V': return "#.# #.# #.# #.# .#.";
    case 'W': return "#.# #.# ### ### #.#";
    case 'X': return "#.# #.# .#. #.# #.#";
    case 'Y': return "#.# #.# .#. .#. .#.";
    case 'Z': return "### ..# .#. #.. ###";
    default: return "";
    }
}

// Coordinates are narrowed to the 16-bit fields of SDL_Rect.
void Put(SDL_Surface *s, int x, int y, int w, int h, Color c)
{
    SDL_Rect r = {static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w), static_cast<Uint16>(h)};
    SDL_FillRect(s, &r, SDL_MapRGB(s->format, c.r, c.g, c.b));
}

// A 24-bit surface with red in the high byte, then green, then blue, and no alpha.
SDL_Surface *Surface24(int w, int h)
{
    return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 24, 0xFF0000, 0xFF00, 0xFF, 0);
}

// Frees the surface whether or not the save worked, so the caller hands it over.
bool Save(SDL_Surface *s, const std::string &path)
{
    const bool ok = SDL_SaveBMP(s, path.c_str()) == 0;
    if (!ok)
        fprintf(stderr, "gfxdemo: couldn't write %s: %s\n", path.c_str(), SDL_GetError());
    SDL_FreeSurface(s);
    return ok;
}

bool WriteFont(const std::string &path)
{
    // '!' to 'Z' gives 58 glyphs, so the strip is 2 + 58 * 10 = 582 pixels wide.
    const int glyphs = LAST_CHAR - FIRST_CHAR + 1;
    const int width = MARKER_RUN + glyphs * (GLYPH_BODY + MARKER_RUN);
    SDL_Surface *img = Surface24(width, FONT_HEIGHT);
    Put(img, 0, 0, width, FONT_HEIGHT, FONT_BACKGROUND);
    // The top row is ink except where the magenta markers are painted over it.
    Put(img, 0, 0, width, 1, FONT_INK);
    int x = 0;
    for (char c = FIRST_CHAR; c <= LAST_CHAR; c++) {
        Put(img, x, 0, MARKER_RUN, 1, MAGENTA);
        x += MARKER_RUN;
        int column = 0;
        int row = 0;
        // A space starts the next row; '#' and '.' each advance one column, and only '#' paints a
        // 2 x 2 block below the marker row.
        for (const char *p = GlyphPattern(c); *p; p++) {
            if (*p == ' ') {
                row++;
                column = 0;
                continue;
            }
            if (*p == '#')
                Put(img, x + column * FONT_SCALE, 1 + row * FONT_SCALE, FONT_SCALE, FONT_SCALE, FONT_INK);
            column++;
        }
        x += GLYPH_BODY;
    }
    // A closing marker after the last glyph.
    Put(img, x, 0, MARKER_RUN, 1, MAGENTA);
    return Save(img, path);
}

// ---- a 32 x 32 block with a magenta (transparent) notch ----

bool WriteBlock(const std::string &path)
{
    SDL_Surface *img = Surface24(32, 32);
    Put(img, 0, 0, 32, 32, Color{200, 120, 40});
    Put(img, 2, 2, 28, 28, Color{240, 170, 60});
    Put(img, 8, 8, 16, 16, Color{120, 60, 20});
    // A notch in the top edge in the transparent colour.
    Put(img, 12, 0, 8, 6, MAGENTA);
    return Save(img, path);
}

// ---- palette: three key colours, four team schemes of nine rows ----

const Color KEYS[] = {{255, 0, 0}, {200, 0, 0}, {120, 0, 0}}; // body, shade, outline
// One colour per scheme; the array must have NUM_COLOR_SCHEMES entries.
const Color TEAM[NUM_COLOR_SCHEMES] = {{230, 40, 40}, {40, 90, 230}, {40, 200, 60}, {230, 200, 40}};

Color Scale(Color c, int percent)
{
    // Each channel is scaled by percent and clamped to 255: 230 at 75% gives 172.
    auto f = [percent](int v) { return static_cast<Uint8>(v * percent / 100 > 255 ? 255 : v * percent / 100); };
    return Color{f(c.r), f(c.g), f(c.b)};
}

bool WritePalette(const std::string &path)
{
    const int n = sizeof(KEYS) / sizeof(KEYS[0]);
    // One column per key colour; row 0 holds the key and each team's NUM_COLOR_ROWS rows start at
    // 1 + NUM_COLOR_ROWS * team.
    SDL_Surface *img = Surface24(n, PALETTE_MIN_ROWS);
    const int shade[] = {100, 75, 45};
    for (int k = 0; k < n; k++) {
        Put(img, k, 0, 1, 1, KEYS[k]);
        for (int t = 0; t < NUM_COLOR_SCHEMES; t++)
            for (int r = 0; r < NUM_COLOR_ROWS; r++) {
                // Row 0 the team colour; later rows brighten towards white.
                Color c = Scale(TEAM[t], shade[k]);
                // Moves r tenths of the way to white: red 172 at row 5 becomes 172 + 83 * 5 / 10 =
                // 213, and row 0 keeps the shaded team colour.
                c = Color{static_cast<Uint8>(c.r + (255 - c.r) * r / 10), static_cast<Uint8>(c.g + (255 - c.g) * r / 10),
                          static_cast<Uint8>(c.b + (255 - c.b) * r / 10)};
                Put(img, k, 1 + NUM_COLOR_ROWS * t + r, 1, 1, c);
            }
    }
    return Save(img, path);
}

// ---- a skin sheet: a round figure in six poses ----

bool WriteSkin(const std::string &path)
{
    SDL_Surface *img = Surface24(SKIN_SHEET_WIDTH, SKIN_FRAME_SIZE);
    Put(img, 0, 0, SKIN_SHEET_WIDTH, SKIN_FRAME_SIZE, MAGENTA);
    for (int f = 0; f < SKIN_FRAMES; f++) {
        const int x = f * SKIN_FRAME_SIZE;
        // Frame 2 is lifted by 4 pixels, frame 5 squashed by 12, frame 4 drawn without the eye,
        // and frame 1 has its feet 4 pixels closer together.
        const int lift = (f == 2) ? 4 : 0;
        const int squash = (f == 5) ? 12 : 0;
        // Outline, body and shade are drawn in the three key colours from the palette's row 0,
        // layered in this order.
        Put(img, x + 6, 6 - lift + squash, 20, 22 - squash, KEYS[2]);
        Put(img, x + 8, 8 - lift + squash, 16, 18 - squash, KEYS[0]);
        Put(img, x + 8, 20 - lift, 16, 6 - lift / 2, KEYS[1]);
        if (f != 4)
            Put(img, x + 18, 11 - lift + squash / 2, 4, 4, Color{255, 255, 255}); // eye, facing right
        Put(img, x + 8 + (f == 1 ? 4 : 0), 28 - lift, 6, 4, KEYS[2]);      // feet
        Put(img, x + 18 - (f == 1 ? 4 : 0), 28 - lift, 6, 4, KEYS[2]);
    }
    return Save(img, path);
}

void DrawBackground()
{
    // ARENA_HEIGHT / 16 bands of 16 pixels, each a little lighter than the one above.
    for (int band = 0; band < ARENA_HEIGHT / 16; band++)
        Put(screen, 0, band * 16, ARENA_WIDTH, 16, Color{static_cast<Uint8>(20 + band), static_cast<Uint8>(30 + band * 2), 70});
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: gfxdemo OUTPUT_FOLDER\n");
        return 2;
    }
    const std::string out = std::string(argv[1]) + "/";

    // The video layer must be up before any surface below is used.
    if (!gfx_init(ARENA_WIDTH, ARENA_HEIGHT, false))
        return 1;
    blitdest = screen;

    // Stops at the first file that fails; Save has already reported which one.
    if (!WriteFont(out + "font.bmp") || !WriteBlock(out + "block.bmp") || !WritePalette(out + "palette.bmp") ||
        !WriteSkin(out + "skin.bmp"))
        return 1;

    gfxFont font;
    gfxSprite block;
    if (!font.init(out + "font.bmp") || !block.init(out + "block.bmp", 255, 0, 255) ||
        !gfx_loadpalettefile(out + "palette.bmp"))
        return 1;

    // skins holds pointers into skinSprites, one row of SKIN_SLOTS pointers per colour scheme as
    // gfx_createfullskin takes them.
    gfxSprite skinSprites[NUM_COLOR_SCHEMES][SKIN_SLOTS];
    gfxSprite *skins[NUM_COLOR_SCHEMES][SKIN_SLOTS];
    for (int t = 0; t < NUM_COLOR_SCHEMES; t++) {
        for (int s = 0; s < SKIN_SLOTS; s++)
            skins[t][s] = &skinSprites[t][s];
        if (!gfx_createfullskin(skins[t], out + "skin.bmp", 255, 0, 255, static_cast<int16_t>(t))) {
            fprintf(stderr, "gfxdemo: couldn't build the skin in colour scheme %d\n", t);
            return 1;
        }
    }

    DrawBackground();
    font.drawCentered(ARENA_WIDTH / 2, 8, "BRAWLBIT VIDEO TEST");

    // Blocks along a floor; the wrapped ones cross the arena's sides.
    font.draw(8, 40, "WRAP AND SHAKE");
    // wrap stays on for every later draw of this sprite as well.
    block.wrap = true;
    block.draw(620, 64);
    block.draw(-12, 110);
    for (int x = 60; x < 580; x += 48)
        block.draw(static_cast<int16_t>(x), 64);
    // The shake offsets are set around one draw and zeroed right after it.
    x_shake = 3;
    y_shake = 3;
    block.draw(300, 110);
    x_shake = 0;
    y_shake = 0;

    // Blocks coming out of a pipe: rows above the edge are hidden.
    font.draw(8, 160, "HIDING EDGES");
    for (int i = 0; i < 4; i++) {
        const int16_t x = static_cast<int16_t>(60 + i * 60);
        block.draw(x, static_cast<int16_t>(180 + i * 8), 0, 0, 32, 32, 0, 200);
        block.draw(static_cast<int16_t>(340 + i * 60), 190, 0, 0, 32, 32, 3, static_cast<int16_t>(340 + i * 60 + i * 8));
    }
    block.drawStretch(600, 170, 32, 64, 0, 0, 32, 32);

    // Each team's standing frame in its nine colour rows, then the poses.
    font.draw(8, 240, "TEAM COLOURS 0-3");
    for (int t = 0; t < NUM_COLOR_SCHEMES; t++) {
        const int16_t y = static_cast<int16_t>(264 + t * 40);
        for (int k = 0; k < NUM_COLOR_ROWS; k++)
            skins[t][0]->draw(static_cast<int16_t>(16 + k * 36), y, static_cast<int16_t>(k * SKIN_FRAME_SIZE), 0,
                              SKIN_FRAME_SIZE, SKIN_FRAME_SIZE);
        // Slot 0 is already shown on the left; the other slots line up from x = 340 at 32-pixel
        // spacing.
        for (int s = 0; s < SKIN_SLOTS; s++)
            if (s != 0)
                skins[t][s]->draw(static_cast<int16_t>(340 + (s - 1) * 32), y, 0, 0, SKIN_FRAME_SIZE, SKIN_FRAME_SIZE);
    }

    font.drawRightJustified(ARENA_WIDTH - 8, 440, "%d X %d HALVED TO %d X %d", ARENA_WIDTH, ARENA_HEIGHT,
                            VIDEO_WIDTH, VIDEO_HEIGHT);
    font.drawChopRight(8, 460, 200, "THIS LINE IS CHOPPED AT TWO HUNDRED PIXELS");

    // Halves the drawing surface into the video surface.
    downscale(real_screen, screen);

    // Saved directly rather than through Save, which would free surfaces the video layer still
    // holds; the second save is attempted even if the first fails.
    bool ok = SDL_SaveBMP(screen, (out + "screen.bmp").c_str()) == 0;
    ok = SDL_SaveBMP(real_screen, (out + "real_screen.bmp").c_str()) == 0 && ok;
    if (!ok) {
        fprintf(stderr, "gfxdemo: couldn't save the surfaces: %s\n", SDL_GetError());
        return 1;
    }
    printf("gfxdemo: wrote %sscreen.bmp and %sreal_screen.bmp\n", out.c_str(), out.c_str());
    gfx_close();
    return 0;
}
