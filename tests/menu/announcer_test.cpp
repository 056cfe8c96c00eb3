// The announcer file reader: which line fills which slot.

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "menu/announcer.h"

namespace {

// Wraps the string in a memory stream opened for reading, so ReadAnnouncerSlots gets a FILE* just
// as it would for a file on disk. The const_cast is needed only because fmemopen takes a non-const
// buffer.
AnnouncerSlots ReadText(const std::string &text)
{
    FILE *file = fmemopen(const_cast<char *>(text.data()), text.size(), "r");
    EXPECT_NE(file, nullptr);
    AnnouncerSlots slots = ReadAnnouncerSlots(file);
    std::fclose(file);
    return slots;
}

// Joins line end to end the given number of times; zero gives an empty string.
std::string Repeat(const std::string &line, int times)
{
    std::string text;
    for (int i = 0; i < times; i++)
        text += line;
    return text;
}

// One reader case: slotsRead is the count the reader must report, and paths gives the expected
// first slots, with every later slot up to ANNOUNCER_SLOTS expected empty.
struct Case {
    const char *name;
    std::string text;
    int slotsRead;
    std::vector<std::string> paths; // the first slots; the rest empty
};

TEST(AnnouncerReader, LinesToSlots)
{
    // Fills every slot with s0 to s11, so one more line shows what happens past the last slot.
    const std::string twelveLines = "s0\ns1\ns2\ns3\ns4\ns5\ns6\ns7\ns8\ns9\ns10\ns11\n";
    const std::vector<Case> cases = {
        {"plain", "a.wav\nb.wav\n", 2, {"a.wav", "b.wav"}},
        {"[none] keeps its slot empty", "[none]\nb.wav\n", 2, {"", "b.wav"}},
        {"CR LF ends a line like LF", "a.wav\r\nb.wav\r\n", 2, {"a.wav", "b.wav"}},
        {"comments and blank lines fill nothing", "# c\n\n\r\n\ta\na.wav\n", 1, {"a.wav"}},
        {"a leading space skips the line", " a.wav\nb.wav\n", 1, {"b.wav"}},
        {"a trailing space stays in the path", "a.wav \n", 1, {"a.wav "}},
        {"case matters for [none]", "[None]\n", 1, {"[None]"}},
        {"the 13th line is ignored", twelveLines + "s12\n", 12,
         {"s0", "s1", "s2", "s3", "s4", "s5", "s6", "s7", "s8", "s9", "s10", "s11"}},
        {"no final line feed", "a.wav", 1, {"a.wav"}},
        {"only the match start", Repeat("[none]\n", 11) + "fight.wav\n", 12,
         {"", "", "", "", "", "", "", "", "", "", "", "fight.wav"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const AnnouncerSlots slots = ReadText(c.text);
        EXPECT_EQ(slots.slotsRead, c.slotsRead);
        // Checks all ANNOUNCER_SLOTS slots, not just the listed ones, so a stray fill of a later
        // slot fails too.
        for (int i = 0; i < ANNOUNCER_SLOTS; i++)
            EXPECT_EQ(slots.paths[i], i < static_cast<int>(c.paths.size()) ? c.paths[i] : "") << "slot " << i;
    }
}

// A 300-character line is split into pieces of at most 255: slot 0 gets 255 characters, slot 1 the
// other 45 (300 - 255), and slotsRead counts both.
TEST(AnnouncerReader, LongLinesArePiecesOf255)
{
    const std::string longLine(300, 'x');
    const AnnouncerSlots slots = ReadText(longLine + "\n");
    EXPECT_EQ(slots.slotsRead, 2);
    EXPECT_EQ(slots.paths[0], std::string(255, 'x'));
    EXPECT_EQ(slots.paths[1], std::string(45, 'x'));
}

} // namespace
