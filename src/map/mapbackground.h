#pragma once
// Where a map's background picture is looked up. The name comes from the
// map file, and map files come from other people: only a plain file name
// inside the backgrounds folder is looked up, anything naming another
// folder falls back to the default picture.

#include <string>

// True when name names no folder (neither '/' nor '\').
bool IsPlainFileName(const char *name);
// The map's background in the current game graphics pack (a file the pack
// lacks is taken from the "Classic" pack), or the pack's "Land_Classic.png"
// when the name is empty, not a plain file name, or names no file.
std::string MapBackgroundPath(const char *backgroundFile);
