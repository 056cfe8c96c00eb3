#pragma once
// The power-up items, each drawn into a 32 x 32 cell. The item sprites, the
// stored-item icons and the menu icons all use them.

#include "art/canvas.h"

enum ItemArt {
    ITEM_POISON, ITEM_1UP, ITEM_2UP, ITEM_3UP, ITEM_5UP, ITEM_FIRE, ITEM_STAR, ITEM_CLOCK, ITEM_FUSEKIN,
    ITEM_POW, ITEM_BLASTBOLT, ITEM_HAMMER, ITEM_SLEDGE, ITEM_FIZZLET, ITEM_BOMB, ITEM_BOOMERANG,
    ITEM_MOD, ITEM_FEATHER, ITEM_MYSTERY, ITEM_RAKKUN, ITEM_SHELL_GREEN, ITEM_SHELL_RED, ITEM_SHELL_SPIKY,
    ITEM_SHELL_BUZZ, ITEM_COUNT
};

void DrawItem(Canvas &c, int x, int y, int item, int frame = 0);
void DrawMushroom(Canvas &c, int x, int y, Rgb cap, const char *label);
void DrawShell(Canvas &c, int x, int y, int kind, int frame);
void DrawStar(Canvas &c, int x, int y, Rgb colour, int frame, bool face);
void DrawFireball(Canvas &c, int cx, int cy, int r, Rgb colour, int frame);
void DrawBombBall(Canvas &c, int cx, int cy, int r, Rgb accent, int frame);
void DrawHammer(Canvas &c, int cx, int cy, int size, double angle, Rgb head);
void DrawBoomerang(Canvas &c, int cx, int cy, double angle, Rgb colour);
