#!/usr/bin/env bash
# Makes the seed files of the picture fuzzers (fuzz/corpus/picture, which
# the font, skin and palette fuzzers read too): every layout of PNG and BMP
# the loader tests write, a run-length BMP as ImageMagick writes it, a few
# of the game's own pictures, and one small file of each other format the
# image library would have decoded (GIF, XPM, PCX, TGA, XCF), which the game
# refuses. The seeds are committed; run this again only to change them.
# Needs ImageMagick's convert and a fuzz build (scripts/fuzz-map makes
# build/fuzz).
#   fuzz/make_picture_seeds.sh build/<kind>/game/data
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
data=${1:?usage: make_picture_seeds.sh <generated data folder>}
out="$root/fuzz/corpus/picture"
build="$root/build/fuzz"
mkdir -p "$out"

cmake --build "$build" --target pictureseeds >/dev/null
"$build/pictureseeds" "$out"

# A few of the game's own: a small sprite sheet, a font, a skin, the palette.
pack="$data/gfx/packs/Classic"
cp "$pack/fonts/font_small.png" "$out/own_font.png"
cp "$pack/awards/killsinrow.png" "$out/own_sheet.png"
cp "$data/gfx/packs/palette.bmp" "$out/own_palette.bmp"
first_skin=$(ls "$data/gfx/skins/"*.bmp | head -n 1)
cp "$first_skin" "$out/own_skin.bmp"

# A run-length BMP as ImageMagick writes it, its rows padded with pixels.
convert "$out/rgb8.png" -colors 16 -type Palette -compress RLE "BMP3:$out/imagemagick_rle8.bmp"

# Other formats, made from a test picture.
for format in gif xpm pcx tga; do
    convert "$out/rgb8.png" "$out/other.$format"
done
# A GIMP picture of 2 x 2 with one layer, written by hand: XCF version 0.
{
    printf 'gimp xcf file\0'
    printf '\0\0\0\2\0\0\0\2\0\0\0\0'  # 2 x 2, RGB
    printf '\0\0\0\0\0\0\0\0'          # no properties
    printf '\0\0\0\0'                  # no layers
    printf '\0\0\0\0'                  # no channels
} >"$out/other.xcf"
ls -l "$out"
