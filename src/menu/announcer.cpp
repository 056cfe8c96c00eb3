/*
 * Empties every announcer sound, reads the slot paths from the file and initialises only the slots
 * whose path is non-empty, converting each path. The static_assert keeps slots and sounds equal in
 * number.
 */
#include "menu/announcer.h"

#include "engine/global.h"
#include "engine/path.h"
#include "engine/sfx.h"

static_assert(ANNOUNCER_SLOTS == NUM_ANNOUNCER_SOUNDS, "one slot per announcer sound");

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
