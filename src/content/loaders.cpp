/*
 * Implements the loaders declared in loaders.h. Each single loader calls an engine init; on
 * failure, Fail formats an error line, which DrawRefusalLine paints over a black band.
 * LoadListEntry and LoadFontPair go through loadPackFile and add WaitForKeyAfterRefusal, which
 * blocks in _load_waitforkey only while g_fLoadMessages is set. The skin loaders check the skin
 * index and the frame set before loading.
 */
#include "content/loaders.h"

#include <cstdio>

#include <SDL.h>

#include "content/contentlists.h"
#include "engine/gfx.h"
#include "engine/global.h"
#include "engine/path.h"
#include "engine/sfx.h"
#include "engine/wiz.h"

// Called at the top of each polling round in _load_waitforkey.
LoadFrameHook g_loadFrameHook = nullptr;

namespace {

// Includes the terminator; snprintf cuts a longer line to fit.
constexpr size_t LOAD_MESSAGE_SIZE = 512;
// Colour key passed to every keyed sprite and skin load.
constexpr uint8_t KEY_R = 255, KEY_G = 0, KEY_B = 255;
constexpr Uint32 WAIT_POLL_MS = 10;

// A refusal's line on a black band, so that a later refusal's line
// replaces it instead of being drawn over it.
void DrawRefusalLine(const std::string &text)
{
    // The band spans the arena width and one small-font line from the top. It is skipped when
    // messages are off, the font has no image or there is no target surface.
    if (g_fLoadMessages && menu_font_small.getFont() && blitdest) {
        SDL_Rect band = {0, 0, Uint16(ARENA_WIDTH), Uint16(SFont_TextHeight(menu_font_small.getFont()))};
        SDL_FillRect(blitdest, &band, SDL_MapRGB(blitdest->format, 0, 0, 0));
    }
    _load_drawmsg(text);
}

// The wait after a refused file: for a key while load messages are on (the
// window shows the line), none in the menus.
void WaitForKeyAfterRefusal()
{
    if (g_fLoadMessages)
        _load_waitforkey();
}

// Formats the error line (a long path is cut, never overflows) and draws it.
bool Fail(const char *format, const std::string &path)
{
    // Always returns false, so init(...) || Fail(...) yields the init result and draws only on
    // failure.
    char line[LOAD_MESSAGE_SIZE];
    std::snprintf(line, sizeof(line), format, path.c_str());
    DrawRefusalLine(line);
    return false;
}

void PresentFrame()
{
    // Without both surfaces nothing is shown; otherwise the drawn line reaches the window through
    // downscale and SDL_Flip.
    if (screen && real_screen) {
        downscale(real_screen, screen);
        SDL_Flip(real_screen);
    }
}

} // namespace

void _load_drawmsg(const std::string &text)
{
    if (!g_fLoadMessages || !menu_font_small.getFont())
        return;
    menu_font_small.draw(0, 0, text);
}

void _load_waitforkey()
{
    PresentFrame();
    SDL_Event event;
    // Runs until a key-down arrives. Joystick button events go to WIZ_KeyboardEmulation with their
    // button and state, and every other event, a quit request included, is drained and dropped.
    while (true) {
        if (g_loadFrameHook)
            g_loadFrameHook();
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_KEYDOWN)
                return;
            if (event.type == SDL_JOYBUTTONDOWN || event.type == SDL_JOYBUTTONUP)
                WIZ_KeyboardEmulation(event.jbutton.button, event.jbutton.state);
        }
        SDL_Delay(WAIT_POLL_MS);
    }
}

bool LoadListEntry(const std::string &p, const std::string &pack, const PackFileLoader &load)
{
    // WaitForKeyAfterRefusal goes to loadPackFile as its callback; if no copy loads, one more wait
    // follows before false is returned.
    if (loadPackFile(p, pack, load, WaitForKeyAfterRefusal))
        return true;
    WaitForKeyAfterRefusal();
    return false;
}

bool LoadFontPair(gfxFont &first, const char *firstFile, gfxFont &second, const char *secondFile,
                  const std::string &pack)
{
    bool refused = false;
    // Wraps a font's init so that each attempt records a false result. The flag tracks whether any
    // attempt failed, not the final outcome, so the error line is drawn at most once per pair.
    auto loadInto = [&refused](gfxFont &font) {
        return [&refused, &font](const std::string &path) {
            const bool loaded = font.init(path);
            refused = refused || !loaded;
            return loaded;
        };
    };
    // Both are tried whatever happens to the other.
    const bool firstOk = loadPackFile(firstFile, pack, loadInto(first));
    const bool secondOk = loadPackFile(secondFile, pack, loadInto(second));
    if (refused) {
        DrawRefusalLine("ERROR: error loading the fonts!\n");
        WaitForKeyAfterRefusal();
    }
    return firstOk && secondOk;
}

bool __load_gfx(gfxSprite &sprite, const std::string &path)
{
    return sprite.init(path) || Fail("error loading sprite %s", path);
}

bool __load_gfxck(gfxSprite &sprite, const std::string &path)
{
    return sprite.init(path, KEY_R, KEY_G, KEY_B) || Fail("error loading color keyed sprite %s", path);
}

bool __load_gfxa(gfxSprite &sprite, const std::string &path, uint8_t alpha)
{
    return sprite.init(path, KEY_R, KEY_G, KEY_B, alpha) ||
           Fail("error loading alpha color keyed sprite %s", path);
}

bool __load_sfx(sfxSound &sound, const std::string &path)
{
    return sound.init(path) || Fail("error loading sound %s", path);
}

bool __load_gfxfullskin(gfxSprite **frames, const std::string &path, int16_t colour)
{
    return gfx_createfullskin(frames, path, KEY_R, KEY_G, KEY_B, colour) ||
           Fail("error loading color keyed sprite %s", path);
}

bool __load_gfxmenuskin(gfxSprite **frames, const std::string &path, int16_t colour)
{
    return gfx_createmenuskin(frames, path, KEY_R, KEY_G, KEY_B, colour) ||
           Fail("error loading color keyed sprite %s", path);
}

bool LoadFullSkin(gfxSprite **frames, int16_t skin, int16_t colour)
{
    // A negative skin index or an entry the list lacks gives null, so false is returned without
    // any load; skin -1, for example, never reaches GetIndex.
    const char *path = skin >= 0 ? skinlist.GetIndex(static_cast<uint32_t>(skin)) : nullptr;
    if (!path || !frames)
        return false;
    return __load_gfxfullskin(frames, path, colour);
}

bool LoadFullSkin(gfxSprite **frames, const std::string &path, int16_t colour)
{
    return frames && __load_gfxfullskin(frames, path, colour);
}

bool LoadMenuSkin(int16_t player, int16_t skin, int16_t colour)
{
    // The slot must lie in 0..NUM_PLAYER_SLOTS-1 and own a frame set from CreatePlayerFrameSets.
    if (player < 0 || player >= NUM_PLAYER_SLOTS || !spr_player[player])
        return false;
    const char *path = skin >= 0 ? skinlist.GetIndex(static_cast<uint32_t>(skin)) : nullptr;
    if (!path)
        return false;
    return __load_gfxmenuskin(spr_player[player], path, colour);
}

std::string CurrentPackFolder(const SimpleFileList &packs)
{
    // Without a current entry the pack path resolves nothing, so every file
    // comes from the Classic pack.
    const char *name = packs.currentName();
    return name ? std::string(name) : std::string();
}
