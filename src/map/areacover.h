#pragma once
// Covers the marked cells of the arena with rectangles, greedily: scanning
// row by row, each marked cell not yet covered starts a rectangle that grows
// down and right in turns while whole rows and columns of marked, uncovered
// cells can be added. Spawn areas and front-layer draw areas are both made
// this way.

#include "map/map.h"

// Writes at most maxAreas rectangles into out (tileCount = cells) and
// returns how many were written; cells beyond that bound stay uncovered.
int CoverCells(const bool marked[MAPWIDTH][MAPHEIGHT], SpawnArea *out, int maxAreas);
