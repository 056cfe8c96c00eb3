#pragma once
// Writing a text file so that a failed write never leaves it truncated:
// the content goes to a temporary file next to it, which then replaces the
// old file in one rename.

#include <cstdio>
#include <functional>
#include <string>

// writeContent writes everything into the open temporary file. Returns
// true when the file at path holds the new content; otherwise the old file
// (if any) is untouched and the temporary file is removed.
bool WriteFileReplacing(const std::string &path, const std::function<void(FILE *)> &writeContent);
