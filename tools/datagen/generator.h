#pragma once
// The data tool's generators. Each one writes one part of the data tree and
// registers itself with a static DatagenRegistration, so adding a generator
// is adding a file.

#include <functional>
#include <string>
#include <vector>

struct DatagenContext {
    std::string assetsDir; // text sources (assets/)
    std::string outDir;    // the data tree being written (…/data)
};

struct DatagenStep {
    std::string name;
    int order; // lower runs first (folders 0, images 10, sounds 20, maps 30 ...)
    std::function<bool(const DatagenContext &)> run;
};

std::vector<DatagenStep> &DatagenSteps();

struct DatagenRegistration {
    DatagenRegistration(const std::string &name, int order, std::function<bool(const DatagenContext &)> run);
};

// Creates a folder and its parents; true when it exists afterwards.
bool MakeDirs(const std::string &path);
