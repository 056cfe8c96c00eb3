#include "menu/announcer.h"

#include <cstring>

#include "engine/path.h"
#include "engine/sfx.h"

namespace {

constexpr int LINE_BUFFER_SIZE = 256;
const char *const NO_SOUND = "[none]";

bool IsSkippedLine(char first)
{
    return first == '#' || first == ' ' || first == '\t' || first == '\r' || first == '\n' || first == '\0';
}

} // namespace

AnnouncerSlots ReadAnnouncerSlots(FILE *file)
{
    AnnouncerSlots slots;
    slots.slotsRead = 0;
    char line[LINE_BUFFER_SIZE];
    while (slots.slotsRead < NUM_ANNOUNCER_SOUNDS && std::fgets(line, sizeof(line), file)) {
        if (IsSkippedLine(line[0]))
            continue;
        line[std::strcspn(line, "\r\n")] = '\0';
        if (std::strcmp(line, NO_SOUND) != 0)
            slots.paths[slots.slotsRead] = line;
        slots.slotsRead++;
    }
    return slots;
}

void LoadAnnouncerFile(const std::string &path)
{
    for (sfxSound &sound : sfx_announcer)
        sound.reset();

    FILE *file = std::fopen(path.c_str(), "r");
    if (!file)
        return;
    const AnnouncerSlots slots = ReadAnnouncerSlots(file);
    std::fclose(file);

    for (int i = 0; i < NUM_ANNOUNCER_SOUNDS; i++)
        if (!slots.paths[i].empty())
            sfx_announcer[i].init(convertPath(slots.paths[i]));
}
