// The palette of the current game graphics pack. Kept apart from the palette
// reader so that programs which only read palette files (the tools, the
// tests) do not pull in the content catalogues, which scan the data folder
// when they are built.

#include "content/contentlists.h"
#include "engine/gfx.h"
#include "engine/path.h"

namespace {
const char *const PALETTE_FILE = "gfx/packs/palette.bmp";
const char *const CLASSIC_PACK_FOLDER = "gfx/packs/Classic";
} // namespace

bool gfx_loadpalette()
{
    const char *pack = gamegraphicspacklist.currentName();
    return loadPackFile(PALETTE_FILE, pack ? pack : convertPath(CLASSIC_PACK_FOLDER), gfx_loadpalettefile);
}
