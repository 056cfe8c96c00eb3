// datagen: writes the whole data tree of the game from our own code and the
// text sources in assets/. Same input, same bytes out.
//
//   datagen --assets <assets folder> --out <data folder>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "generator.h"

int main(int argc, char **argv)
{
    DatagenContext context;
    context.assetsDir = "assets";
    context.outDir = "data";
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--assets") == 0)
            context.assetsDir = argv[i + 1];
        else if (std::strcmp(argv[i], "--out") == 0)
            context.outDir = argv[i + 1];
        else {
            std::fprintf(stderr, "datagen: unknown option %s\n", argv[i]);
            return 2;
        }
    }

    std::vector<DatagenStep> steps = DatagenSteps();
    std::stable_sort(steps.begin(), steps.end(),
                     [](const DatagenStep &a, const DatagenStep &b) { return a.order < b.order; });

    for (const DatagenStep &step : steps) {
        if (!step.run(context)) {
            std::fprintf(stderr, "datagen: %s failed\n", step.name.c_str());
            return 1;
        }
    }
    return 0;
}
