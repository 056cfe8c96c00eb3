#pragma once
// Frames of the tiles that the map animates (water, waterfalls, the lamp and
// lava). The animation sheets and the still tiles of the tile set share them.

#include "art/canvas.h"

void DrawWaterFrame(Canvas &c, int x, int y, int frame);         // surface with waves
void DrawWaterfallFrame(Canvas &c, int x, int y, int frame, bool top);
void DrawLampFrame(Canvas &c, int x, int y, int frame);
void DrawLavaFrame(Canvas &c, int x, int y, int frame, bool surface);
