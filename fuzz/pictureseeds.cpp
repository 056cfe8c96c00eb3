// Writes the picture seeds the loader tests also use: PNGs of every colour
// type and depth (interlaced, with transparency, with text, profile and
// size chunks) and BMPs of every depth and encoding, run-length rows padded
// with pixels among them.

#include <cstdio>
#include <string>

#include "support/picture_files.h"

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: pictureseeds <folder>\n");
        return 2;
    }
    std::vector<testsupport::PictureFile> files = testsupport::WellFormedPngs();
    for (testsupport::PictureFile &f : testsupport::WellFormedBmps())
        files.push_back(f);
    // Rows padded with pixels to whole 32-bit words, as ImageMagick writes
    // run-length BMPs.
    files.push_back({"bmp8_rle_padded_rows.bmp", testsupport::RunLengthBmpWithPaddedRows(5, 4, 8)});
    files.push_back({"bmp4_rle_padded_rows.bmp", testsupport::RunLengthBmpWithPaddedRows(3, 4, 4)});
    for (const testsupport::PictureFile &f : files) {
        const std::string path = std::string(argv[1]) + "/" + f.name;
        FILE *fp = fopen(path.c_str(), "wb");
        const bool ok = fp && fwrite(f.bytes.data(), 1, f.bytes.size(), fp) == f.bytes.size();
        if (!fp || fclose(fp) != 0 || !ok) {
            fprintf(stderr, "pictureseeds: couldn't write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
