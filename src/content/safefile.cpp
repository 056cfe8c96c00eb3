/*
 * Writes a file by the temporary-file route: the content goes to path plus ".tmp", and the rename
 * happens only when flushing, the stream error flag and closing all report success.
 */
#include "content/safefile.h"

#include <cstdio>

namespace {
const char *const TEMP_SUFFIX = ".tmp";
}

bool WriteFileReplacing(const std::string &path, const std::function<void(FILE *)> &writeContent)
{
    std::string temp = path + TEMP_SUFFIX;
    FILE *file = fopen(temp.c_str(), "w");
    if (!file)
        return false;
    writeContent(file);
    bool written = fflush(file) == 0 && !ferror(file);
    written = fclose(file) == 0 && written;
    if (!written || rename(temp.c_str(), path.c_str()) != 0) {
        remove(temp.c_str());
        return false;
    }
    return true;
}
