#pragma once
// Loading of images, fonts, skins and sounds from the data tree, and the one
// failure policy the list loaders share. A pack file that will not load is
// replaced by the Classic pack's copy, as a file the pack lacks is; only
// when no copy loads does the list stop there, the rest of it skipped.
// While load messages are on (behind the splash screen) each refusal shows
// its line in the window and waits for a key; later, in the menus, it goes
// on at once, since nothing on screen would say why the menu froze.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/path.h"

class gfxSprite;
class gfxFont;
class sfxSound;

// The single loaders: true when the engine load succeeded; otherwise the
// error line is drawn at the top left while load messages are on.
bool __load_gfx(gfxSprite &sprite, const std::string &path);
bool __load_gfxck(gfxSprite &sprite, const std::string &path);
bool __load_gfxa(gfxSprite &sprite, const std::string &path, uint8_t alpha);
bool __load_sfx(sfxSound &sound, const std::string &path);
bool __load_gfxfullskin(gfxSprite **frames, const std::string &path, int16_t colour);
bool __load_gfxmenuskin(gfxSprite **frames, const std::string &path, int16_t colour);

// A player's in-game frames, and the two menu frames of a player slot, from
// an entry of the skin list. False for a skin index outside the list.
bool LoadFullSkin(gfxSprite **frames, int16_t skin, int16_t colour);
bool LoadFullSkin(gfxSprite **frames, const std::string &path, int16_t colour);
bool LoadMenuSkin(int16_t player, int16_t skin, int16_t colour);

// Draws text at the top left with the small menu font while load messages
// are on (nothing when that font has no image).
void _load_drawmsg(const std::string &text);
// Blocks until a key is pressed (a handheld button that emulates a key
// counts); the window-close request is ignored. Shows the frame first, so a
// line drawn just before is visible.
void _load_waitforkey();

// One entry of a list: p (below "gfx/packs/" or "sfx/packs/") of the pack
// folder `pack`, loaded with load; a refused file waits, then Classic's copy
// stands in (loadPackFile). False, after another wait, when no copy loads:
// the list stops there.
bool LoadListEntry(const std::string &p, const std::string &pack, const PackFileLoader &load);

// Both fonts of a pair, p below "gfx/packs/" in the pack folder `pack`,
// each replaced by Classic's copy when the pack's is refused. Any refusal
// draws "ERROR: error loading the fonts!" and waits as a list entry does
// once both are tried, so that a small menu font taken from Classic can show
// the line. False when a font is left without an image.
bool LoadFontPair(gfxFont &first, const char *firstFile, gfxFont &second, const char *secondFile,
                  const std::string &pack);

// The list loaders.
bool LoadStartGraphics();
bool LoadMenuGraphics();
bool LoadGameGraphics();
bool LoadGameSounds();

// Rows of the game sprite table (for checks of the data tree).
size_t GameSpriteCount();

// The ten frames of a player, chicken or walking-bomb look, wrapped at the
// arena's sides; the sets of every slot are made before the first load and
// freed at shutdown.
gfxSprite **NewFrameSet();
void FreeFrameSet(gfxSprite **&frames);
void CreatePlayerFrameSets();
void FreePlayerFrameSets();

// The folder of the current entry of a pack list (the Classic pack when the
// list is empty).
class SimpleFileList;
std::string CurrentPackFolder(const SimpleFileList &packs);

// Called once each time the loaders wait for a key or a splash frame
// passes; tests use it to push events. Null in the game.
using LoadFrameHook = void (*)();
extern LoadFrameHook g_loadFrameHook;
