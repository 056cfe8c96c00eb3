#pragma once
// The map compiler: turns a map source text (format in README.md next to this
// file) into a binary ".map" file written by the game's own map writer, so
// warp exits, spawn areas, draw areas and feature counts are exactly what the
// game's map reader expects.

#include <string>

// Compiles one map source text and writes the map file to outPath.
// On failure returns false, writes nothing usable and puts a message of the
// form "line N: what is wrong" (or a file error) into error.
bool CompileMapText(const std::string &text, const std::string &outPath, std::string &error);

// As above; tilesetFile names a tile-set type file ("tileset.tls", 960
// little-endian int32 tile types). Legend entries without an explicit
// collision type take the type of their tile from it, and the feature counts
// of platform tiles use it. An empty name means no tile-set file.
bool CompileMapText(const std::string &text, const std::string &outPath,
                    const std::string &tilesetFile, std::string &error);
