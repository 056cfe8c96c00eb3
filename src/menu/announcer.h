#pragma once
// The announcer file: one line per announcer slot, in slot order. A line
// starting with "#" is a comment; one starting with a space, a tab, a
// carriage return or a line feed is skipped. Every other line fills the next
// slot: "[none]" leaves it empty, anything else is a path below the data
// folder (cut at the first carriage return or line feed, nothing trimmed).
// Lines are read in pieces of at most 255 characters; each piece is a line.

#include <cstdio>
#include <string>


// The announcer's sound slots (sfx_announcer holds as many).
constexpr int ANNOUNCER_SLOTS = 12;

struct AnnouncerSlots {
    std::string paths[ANNOUNCER_SLOTS]; // empty: no sound in that slot
    int slotsRead;                           // lines that filled a slot, at most 12
};

// Reads the slots from an open file; stops after the twelfth slot.
AnnouncerSlots ReadAnnouncerSlots(FILE *file);
// Empties every announcer slot, then loads the sounds the file names. An
// unopenable file leaves all twelve empty.
void LoadAnnouncerFile(const std::string &path);
