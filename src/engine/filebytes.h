#pragma once
// Reading a pack file whole, so that its structure can be checked before a
// decoder sees it and the decoder reads exactly the bytes that were checked.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Reads the regular file at path into bytes. Anything else (a folder, a
// named pipe, a device) is refused without blocking, as is a file of more
// than maxBytes. On failure bytes is empty and reason says why in a few
// words ("not a regular file", the system's text for a missing file).
bool ReadRegularFile(const std::string &path, size_t maxBytes, std::vector<uint8_t> &bytes, std::string &reason);
