/*
 * Fills the announcer slots in order from the file's lines. Skipped lines do not use up a slot,
 * and reading stops at twelve slots or at the end of the file.
 */
#include "menu/announcer.h"

#include <cstring>

namespace {

constexpr int LINE_BUFFER_SIZE = 256;
const char *const NO_SOUND = "[none]";

bool IsSkippedLine(char first)
{
    // An empty piece, where the first character is the terminator, is skipped as well.
    return first == '#' || first == ' ' || first == '\t' || first == '\r' || first == '\n' || first == '\0';
}

} // namespace

AnnouncerSlots ReadAnnouncerSlots(FILE *file)
{
    AnnouncerSlots slots;
    slots.slotsRead = 0;
    char line[LINE_BUFFER_SIZE];
    while (slots.slotsRead < ANNOUNCER_SLOTS && std::fgets(line, sizeof(line), file)) {
        if (IsSkippedLine(line[0]))
            continue;
        line[std::strcspn(line, "\r\n")] = '\0';
        // "[none]" still counts as a slot but leaves its path empty.
        if (std::strcmp(line, NO_SOUND) != 0)
            slots.paths[slots.slotsRead] = line;
        slots.slotsRead++;
    }
    return slots;
}
