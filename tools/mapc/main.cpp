// mapc: compiles a map source text into a ".map" file.
//   mapc [--tileset tileset.tls] source.txt out.map

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "mapcompiler.h"

// The tile-set option is recognized only as the very first argument and only when a value follows
// it. A lone "--tileset" is therefore left in place and counted as a path.
int main(int argc, char **argv)
{
    std::string tileset;
    int i = 1;
    if (i + 1 < argc && strcmp(argv[i], "--tileset") == 0) {
        tileset = argv[i + 1];
        i += 2;
    }
    // Exactly two paths must remain after any option. For example, argc 5 with the option leaves i
    // at 3, so argv[3] is the source and argv[4] the output.
    if (argc - i != 2) {
        fprintf(stderr, "usage: mapc [--tileset tileset.tls] source.txt out.map\n");
        return 2;
    }

    std::ifstream in(argv[i], std::ios::binary);
    if (!in) {
        fprintf(stderr, "mapc: couldn't read %s\n", argv[i]);
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();

    std::string error;
    if (!CompileMapText(text.str(), argv[i + 1], tileset, error)) {
        fprintf(stderr, "%s: %s\n", argv[i], error.c_str());
        return 1;
    }
    return 0;
}
