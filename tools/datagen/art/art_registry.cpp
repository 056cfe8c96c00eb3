/*
 * Holds the table from sheet path to drawer that ArtRegistration fills, and registers DrawAll as
 * the "images" step. DrawAll walks SheetTable in order, draws each entry on a fresh canvas, checks
 * its size, writes it as BMP or PNG under the output folder and keeps it in DrawnImages. The
 * drawer map, the assets folder and the image list are function-local statics, so a registration
 * made before main still finds the map constructed.
 */
#include "art/art_registry.h"

#include <cstdio>
#include <map>

#include "art/image_io.h"
#include "art/sheet_table.h"
#include "generator.h"

namespace {

std::map<std::string, ArtDrawer> &Drawers()
{
    static std::map<std::string, ArtDrawer> drawers;
    return drawers;
}

std::string ParentFolder(const std::string &path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

std::string &AssetsDir()
{
    static std::string dir = "assets";
    return dir;
}

bool DrawAll(const DatagenContext &context)
{
    // Stored first so that drawers calling ArtAssetsDir during this run see this run's folder.
    AssetsDir() = context.assetsDir;
    // Cleared so that a second run does not keep the pictures of the first.
    DrawnImages().clear();
    bool ok = true;
    for (const SheetInfo &info : SheetTable()) {
        const auto it = Drawers().find(info.path);
        // A missing drawer or a wrong size marks the run failed but still draws the remaining
        // sheets. A folder or write failure stops the step at once.
        if (it == Drawers().end()) {
            std::fprintf(stderr, "datagen: no drawing for %s\n", info.path.c_str());
            ok = false;
            continue;
        }
        // A table width of 0 or less leaves the width to the drawer: the canvas starts 1 wide and
        // only its height is checked afterwards.
        Canvas canvas(info.width > 0 ? info.width : 1, info.height, info.keyed ? KEY_MAGENTA : Rgb(0, 0, 0));
        it->second(canvas);
        if ((info.width > 0 && canvas.width() != info.width) || canvas.height() != info.height) {
            std::fprintf(stderr, "datagen: %s drawn %dx%d, expected %dx%d\n", info.path.c_str(), canvas.width(),
                         canvas.height(), info.width, info.height);
            ok = false;
            continue;
        }
        const std::string file = context.outDir + "/" + info.path;
        if (!MakeDirs(ParentFolder(file))) {
            std::fprintf(stderr, "datagen: cannot create the folder of %s\n", file.c_str());
            return false;
        }
        // Fonts are written true-colour. Other PNGs get a palette when they fit in 256 colours.
        const PngColours colours = info.kind == SheetKind::Font ? PngColours::TrueColour : PngColours::Fewest;
        const bool written =
            info.format == SheetFormat::Bmp ? WriteBmp(file, canvas) : WritePng(file, canvas, colours);
        if (!written)
            return false;
        // Kept only after a successful write, in table order.
        DrawnImages().emplace_back(info.path, std::move(canvas));
    }
    return ok;
}

DatagenRegistration registration("images", 10, DrawAll);

} // namespace

const std::string &ArtAssetsDir()
{
    return AssetsDir();
}

std::string ArtPath(const std::string &path)
{
    // Example: "blocks/noteblock.png" becomes "gfx/packs/Classic/blocks/noteblock.png", while a
    // name already starting with "gfx/" is returned unchanged.
    return path.compare(0, 4, "gfx/") == 0 ? path : "gfx/packs/Classic/" + path;
}

ArtRegistration::ArtRegistration(const std::string &path, ArtDrawer drawer)
{
    // Keys are full paths, so a later registration of the same file replaces the earlier drawer.
    Drawers()[ArtPath(path)] = std::move(drawer);
}

std::vector<std::pair<std::string, Canvas>> &DrawnImages()
{
    static std::vector<std::pair<std::string, Canvas>> images;
    return images;
}
