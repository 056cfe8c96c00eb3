// Any announcer file fills at most twelve slots and never crashes the
// reader: each input is read as a file from memory.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "menu/announcer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // fmemopen refuses a zero-length buffer; an empty file fills no slot.
    if (size == 0)
        return 0;
    FILE *file = fmemopen(const_cast<uint8_t *>(data), size, "r");
    if (!file)
        return 0;
    const AnnouncerSlots slots = ReadAnnouncerSlots(file);
    std::fclose(file);
    if (slots.slotsRead < 0 || slots.slotsRead > ANNOUNCER_SLOTS)
        std::abort();
    for (int i = slots.slotsRead; i < ANNOUNCER_SLOTS; i++)
        if (!slots.paths[i].empty())
            std::abort();
    return 0;
}
