#pragma once
// The map half of a match start, run when the menu's fade-out is complete.

#include <string>

// Loads the map in full, its pre-drawn pictures and its blocks. False when
// the map file cannot be read.
bool LoadMenuMatchMap(const std::string &mapPath);
