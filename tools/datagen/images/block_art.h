#pragma once
// Drawings of the map blocks, shared by the block sprite sheets and the block
// icons of the tile set. Each draws one 32 x 32 cell at (x, y).

#include "art/canvas.h"

void DrawBreakableBlock(Canvas &c, int x, int y, int frame);
void DrawItemBlock(Canvas &c, int x, int y, int frame);
void DrawUsedBlock(Canvas &c, int x, int y);
void DrawNoteBlock(Canvas &c, int x, int y, int frame);
void DrawFlipBlock(Canvas &c, int x, int y, int frame);
void DrawDonutBlock(Canvas &c, int x, int y);
void DrawBounceBlock(Canvas &c, int x, int y);
void DrawThrowBlock(Canvas &c, int x, int y, int frame, bool red);
void DrawOnOffSwitch(Canvas &c, int x, int y, int colour, bool on);
void DrawSwitchBlock(Canvas &c, int x, int y, int colour, bool open);
void DrawViewBlockFrame(Canvas &c, int x, int y); // glass frame, clear in the middle
