#pragma once
// Shared by the reader fuzzers: a scratch folder per process, the input put
// into a file there (the readers take file names), and the invariant check.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace fuzz {

// Any broken invariant is a finding: stop as a crash does.
inline void Check(bool condition, const char *what)
{
    if (!condition) {
        fprintf(stderr, "fuzz invariant broken: %s\n", what);
        abort();
    }
}

// A folder of this process in $TMPDIR (which scripts/fuzz-map points into
// the build folder and empties after each run), made on first use.
inline const std::string &ScratchDir()
{
    static const std::string dir = [] {
        const char *tmp = getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/brawlbit-fuzz.XXXXXX";
        const char *made = mkdtemp(&pattern[0]);
        Check(made != nullptr, "scratch folder");
        return pattern;
    }();
    return dir;
}

inline std::string MakeDir(const std::string &relative)
{
    const std::string path = ScratchDir() + "/" + relative;
    mkdir(path.c_str(), 0755);
    return path;
}

inline bool WriteBytes(const std::string &path, const uint8_t *data, size_t size)
{
    FILE *fp = fopen(path.c_str(), "wb");
    if (!fp)
        return false;
    bool ok = size == 0 || fwrite(data, 1, size, fp) == size;
    return fclose(fp) == 0 && ok;
}

// Writes the input to a file of the scratch folder; returns its path.
inline std::string InputFile(const std::string &name, const uint8_t *data, size_t size)
{
    const std::string path = ScratchDir() + "/" + name;
    Check(WriteBytes(path, data, size), "input file written");
    return path;
}

} // namespace fuzz
