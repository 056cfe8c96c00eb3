#pragma once
// Each image generator registers one drawing function per file of the sheet
// table. The image step sizes a canvas from the table (filled with the colour
// key for keyed sheets, black otherwise), lets the drawer paint it, checks the
// size and writes the file; so adding a picture is adding a drawer.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "art/canvas.h"

using ArtDrawer = std::function<void(Canvas &)>;

struct ArtRegistration {
    // path: relative to the data folder; a path not starting with "gfx/" lies
    // in the Classic pack ("blocks/noteblock.png").
    ArtRegistration(const std::string &path, ArtDrawer drawer);
};

// The text sources folder (assets/) of this run, for drawers that read one.
const std::string &ArtAssetsDir();

// Full data-relative path of a pack-relative or data-relative name.
std::string ArtPath(const std::string &path);

// Every drawn picture of this run, in table order, for the contact sheet.
std::vector<std::pair<std::string, Canvas>> &DrawnImages();
