// Contact sheets for review: every picture of this run on a few large pages
// with its name, transparent pixels shown as a checkerboard. They are written
// next to the data folder (…/contact/page-NN.png), never into it.

#include <algorithm>
#include <cstdio>

#include "art/art_registry.h"
#include "art/image_io.h"
#include "art/team_keys.h"
#include "art/text.h"
#include "generator.h"

namespace {

const int PAGE_W = 1600;
const int PAGE_H = 1200;
const int MARGIN = 8;
const int LABEL_H = 16;
const int MAX_CELL_W = 520;
const int MAX_CELL_H = 400;

// Scale so that small sprites are big enough to see and large pictures fit a cell.
Canvas Thumbnail(const Canvas &img)
{
    int w = img.width(), h = img.height();
    if (h <= 32 && w > MAX_CELL_W) // fonts and strips: full size, they are readable that way
        return img;
    if (w <= 260 && h <= 200) {
        const int f = std::max(1, std::min(4, std::min(MAX_CELL_W / std::max(1, w), 320 / std::max(1, h))));
        return img.scaled(w * f, h * f);
    }
    if (w > MAX_CELL_W || h > MAX_CELL_H) {
        const double s = std::min(double(MAX_CELL_W) / w, double(MAX_CELL_H) / h);
        return img.scaled(std::max(1, int(w * s)), std::max(1, int(h * s)));
    }
    return img;
}

bool IsSkin(const std::string &path)
{
    return path.find("skins/") != std::string::npos && path.size() > 4 && path.substr(path.size() - 4) == ".bmp";
}

std::string ParentOf(const std::string &dir)
{
    std::string d = dir;
    while (!d.empty() && d.back() == '/')
        d.pop_back();
    const size_t slash = d.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : d.substr(0, slash);
}

bool WriteContactSheets(const DatagenContext &context)
{
    const std::string folder = ParentOf(context.outDir) + "/contact";
    if (!MakeDirs(folder))
        return false;
    TextStyle label;
    label.pixelSize = 11;
    label.outline = false;
    label.top = label.bottom = Rgb(230, 230, 230);
    const Rgb pageColour(40, 44, 52);

    int page = 0, x = MARGIN, y = MARGIN, rowH = 0;
    Canvas canvas(PAGE_W, PAGE_H, pageColour);
    auto flush = [&]() {
        char name[64];
        std::snprintf(name, sizeof name, "/page-%02d.png", ++page);
        return WritePng(folder + name, canvas);
    };
    for (const auto &entry : DrawnImages()) {
        Canvas t = Thumbnail(IsSkin(entry.first) ? InTeamColours(entry.second, 0) : entry.second);
        // checkerboard behind transparent pixels
        for (int j = 0; j < t.height(); j++)
            for (int i = 0; i < t.width(); i++)
                if (t.isKey(i, j))
                    t.set(i, j, ((i / 8 + j / 8) & 1) ? Rgb(96, 96, 104) : Rgb(128, 128, 136));
        std::string name = entry.first;
        if (name.compare(0, 18, "gfx/packs/Classic/") == 0)
            name = name.substr(18);
        const int cellW = std::max(t.width(), TextRenderer::Instance().measure(name, label.pixelSize));
        const int cellH = t.height() + LABEL_H;
        if (x + cellW > PAGE_W - MARGIN) {
            x = MARGIN;
            y += rowH + MARGIN;
            rowH = 0;
        }
        if (y + cellH > PAGE_H - MARGIN) {
            if (!flush())
                return false;
            canvas.fill(pageColour);
            x = y = MARGIN;
            rowH = 0;
        }
        canvas.blit(t, x, y, false);
        TextRenderer::Instance().draw(canvas, x, y + t.height() + 1, name, label);
        x += cellW + MARGIN;
        rowH = std::max(rowH, cellH);
    }
    return flush();
}

DatagenRegistration registration("contact sheets", 19, WriteContactSheets);

} // namespace
