// Team colour palette (work in progress).
#include "engine/gfx.h"

int16_t numcolors = 0;
uint8_t *colorcodes[COLOR_BYTES];
uint8_t *colorschemes[NUM_COLOR_SCHEMES][NUM_COLOR_ROWS][COLOR_BYTES];

bool gfx_loadpalette() { return false; }
bool gfx_loadpalettefile(const std::string &path) { return false; }
void gfx_freepalette() {}
