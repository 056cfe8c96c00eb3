/*
 * Keeps the shared list of steps that each DatagenRegistration appends to. Also creates a
 * directory path one component at a time.
 */
#include "generator.h"

#include <cerrno>
#include <sys/stat.h>

std::vector<DatagenStep> &DatagenSteps()
{
    static std::vector<DatagenStep> steps;
    return steps;
}

DatagenRegistration::DatagenRegistration(const std::string &name, int order,
                                         std::function<bool(const DatagenContext &)> run)
{
    DatagenSteps().push_back(DatagenStep{name, order, std::move(run)});
}

bool MakeDirs(const std::string &path)
{
    std::string partial;
    // Runs one index past the end, so a last component without a trailing slash is created too;
    // EEXIST from parents that already exist is accepted.
    for (size_t i = 0; i <= path.size(); i++) {
        if (i == path.size() || path[i] == '/') {
            if (!partial.empty() && mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST)
                return false;
        }
        if (i < path.size())
            partial += path[i];
    }
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
