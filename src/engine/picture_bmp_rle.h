#pragma once
// The run-length encoded pixels of a BMP (8 or 4 bits a pixel), walked
// before the image library decodes them. Its decoder steps through every
// pixel of every run, drawn or not, until an end of picture mark: megabytes
// of runs cost it seconds, and a file without the mark is read to its end
// first. So the runs must stay inside the rows it stores and the mark must
// be there; the decoder stops at the mark.

#include <cstddef>
#include <cstdint>
#include <string>

struct RunLengthPicture {
    uint64_t width = 0;
    uint64_t height = 0; // rows run bottom up
    bool fourBits = false; // RLE4: two pixels a byte
};

// Empty when the run-length data (the bytes from the pixel offset to the
// file's end) draws only inside the decoder's rows and ends with its mark;
// else why not ("damaged BMP: a run past the end of a row").
std::string CheckRunLengths(const uint8_t *data, size_t size, const RunLengthPicture &picture);
