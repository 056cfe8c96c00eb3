#pragma once
// The steps that prepare a match before RunGame: the players' skins, the map
// in full, its background picture, the pre-drawn back and front pictures and
// the map's blocks. The menu runs them when its fade-out into a match is
// complete; tests, tools and the benchmark run them to play headless.

#include <string>

// Builds the match frames of every playing slot's skin. Slots that ask for a
// random skin get one that loads (random draws, then the skins not drawn, in
// order); when none loads their index stays and a line says so.
void LoadMatchSkins();
// The loaded map's background from the current game graphics pack, by the
// rule the menus' map pictures follow (LoadMapBackground): the pack's
// "Land_Classic.png" when the map names no regular file that loads.
bool LoadMatchBackground();
// Loads the map in full, its background, both pre-drawn pictures and its
// blocks. False when the map file cannot be read.
bool LoadMatchMap(const std::string &mapPath);
// LoadMatchSkins and LoadMatchMap.
bool PrepareMatch(const std::string &mapPath);
