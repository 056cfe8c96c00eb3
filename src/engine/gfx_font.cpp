// Fonts (work in progress).
#include "engine/gfx_font.h"

gfxFont::gfxFont() : font(nullptr) {}
gfxFont::~gfxFont() {}
bool gfxFont::init(const std::string &path) { return false; }
void gfxFont::draw(int x, int y, const std::string &text) {}
void gfxFont::drawf(int x, int y, const char *format, ...) {}
void gfxFont::drawCentered(int x, int y, const char *text) {}
void gfxFont::drawRightJustified(int x, int y, const char *format, ...) {}
void gfxFont::drawChopRight(int x, int y, int width, const char *text) {}
void gfxFont::drawChopCentered(int x, int y, int width, const char *text) {}
void gfxFont::setalpha(uint8_t alpha) {}
