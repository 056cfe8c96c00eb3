// The generated announcer file, filter files and tours: each is read the
// way the game reads it, and everything it names exists.

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "content/dirlist.h"
#include "content/maplist.h"
#include "engine/path.h"
#include "support/process_runner.h"

using testsupport::ReadFile;

namespace {

// Each announcer file must have exactly this many content lines; the loop below rejects a
// thirteenth line as soon as it appears, and the count is checked again once the file ends.
constexpr int ANNOUNCER_SLOTS = 12;
// Upper bound on the stop lines that follow the version line in a tour file.
constexpr int MAX_TOUR_STOPS = 10;
// Tour modes are valid from 0 to NUM_MODES - 1, so 0..16.
constexpr int NUM_MODES = 17;

// Splits on '\n' only, so a trailing newline adds no empty last line and a CR stays at the end of
// its line: "a\r\nb\n" gives "a\r" and "b".
std::vector<std::string> Lines(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

// Lines the readers skip: empty, or starting with '#', a blank, a tab or CR.
bool Skipped(const std::string &line)
{
    // Only the first character is tested, so a content line that ends in CR is still content; the
    // announcer test rejects that CR separately.
    return line.empty() || line[0] == '#' || line[0] == ' ' || line[0] == '\t' || line[0] == '\r';
}

// Empty fields are dropped, so "a,,b," gives {"a", "b"}; the tour test counts only non-empty
// fields.
std::vector<std::string> Split(const std::string &line, char separator)
{
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, separator))
        if (!field.empty())
            fields.push_back(field);
    return fields;
}

// Each announcer file's content lines are either "[none]" or a sound path that SDL_mixer must be
// able to load.
TEST(Announcer, TwelveSlotsOfSoundsThatLoad)
{
    AnnouncerList announcers("data/sfx/announcer/", ".txt");
    ASSERT_FALSE(announcers.items.empty());

    // Mix_LoadWAV needs an open audio device, so SDL audio and the mixer are started before any
    // file is read and closed after the last one.
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    for (const std::string &file : announcers.items) {
        SCOPED_TRACE(file);
        int slots = 0;
        for (const std::string &line : Lines(ReadFile(file))) {
            if (Skipped(line))
                continue;
            // Asserting inside the loop stops this file at the first line past the twelfth,
            // instead of reporting every extra line.
            ASSERT_LT(slots, ANNOUNCER_SLOTS) << "more lines than slots";
            // Lines keeps the CR of a CRLF file, so a file with Windows line ends fails here.
            ASSERT_EQ(line.find('\r'), std::string::npos);
            if (line != "[none]") {
                // Only loadability is checked: each chunk is freed right after it loads.
                Mix_Chunk *chunk = Mix_LoadWAV(convertPath(line).c_str());
                EXPECT_NE(chunk, nullptr) << line << ": " << Mix_GetError();
                if (chunk)
                    Mix_FreeChunk(chunk);
            }
            // "[none]" still takes a slot, so an empty slot counts toward the twelve.
            slots++;
        }
        EXPECT_EQ(slots, ANNOUNCER_SLOTS);
    }
    Mix_CloseAudio();
    SDL_Quit();
}

TEST(Filters, WrittenFormNamesExistingMapsInKeyOrder)
{
    FiltersList filters("data/filters/", ".txt");
    ASSERT_GE(filters.items.size(), 2u);
    MapList maps("data/maps/", filters);
    // The reader must report one filter for each listed filter file; the per-map flags read below
    // come from this call.
    ASSERT_EQ(maps.ReadFilters(), int(filters.items.size()));

    for (size_t i = 0; i < filters.items.size(); i++) {
        SCOPED_TRACE(filters.items[i]);
        const std::vector<std::string> lines = Lines(ReadFile(filters.items[i]));
        // Fixed header: "#Version", the version, a blank line, "#Icon", a positive icon number, a
        // blank line, "#Maps"; the keys start at index 7.
        ASSERT_GE(lines.size(), 7u);
        EXPECT_EQ(lines[0], "#Version");
        EXPECT_EQ(lines[1], "1.7.1.0");
        EXPECT_EQ(lines[2], "");
        EXPECT_EQ(lines[3], "#Icon");
        EXPECT_GT(std::atoi(lines[4].c_str()), 0);
        EXPECT_EQ(lines[5], "");
        EXPECT_EQ(lines[6], "#Maps");
        // Every line after the header is a key, blank lines included; std::is_sorted compares them
        // byte by byte, so "B" sorts before "a".
        const std::vector<std::string> keys(lines.begin() + 7, lines.end());
        EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
        // Every listed key is a catalogue map that the reader marked.
        size_t marked = 0;
        // Filter i's flag sits at index 8 + i. Counting the marked maps over the whole catalogue,
        // together with the per-key check below, shows that no map outside the list is marked.
        for (const auto &entry : maps.maps)
            marked += entry.second->filterFlags[8 + i];
        EXPECT_EQ(marked, keys.size());
        for (const std::string &key : keys) {
            // The count is checked first, so the subscript on the next line always reads an entry
            // that already exists.
            ASSERT_EQ(maps.maps.count(key), 1u) << key;
            EXPECT_EQ(maps.maps[key]->filterFlags[8 + i], 1) << key;
        }
    }
}

TEST(Tours, ExtendedToursOfExistingMapsAndModes)
{
    TourList tours("data/tours/", ".txt");
    ASSERT_GE(tours.items.size(), 2u);
    FiltersList noFilters("data/filters/", ".none");
    MapList maps("data/maps/", noFilters);

    for (const std::string &file : tours.items) {
        SCOPED_TRACE(file);
        // The main menu's "Match" field shows the name with " Tour" added.
        const std::string name = GetNameFromFileName(file);
        // A name that already ends in "Tour", such as "SpringTour", would show as "SpringTour
        // Tour".
        EXPECT_FALSE(name.size() >= 4 && name.compare(name.size() - 4, 4, "Tour") == 0)
            << "the field would read \"" << name << " Tour\"";
        std::vector<std::string> content;
        for (const std::string &line : Lines(ReadFile(file)))
            if (!Skipped(line))
                content.push_back(line);
        // At least the version line and two stops.
        ASSERT_GE(content.size(), 3u);
        EXPECT_EQ(content[0], "1.7.0.2");
        // Stops are the content lines after the version line: 11 content lines make 10 stops, the
        // most allowed.
        const size_t stops = content.size() - 1;
        EXPECT_LE(stops, size_t(MAX_TOUR_STOPS));

        std::vector<int> modes;
        for (size_t s = 1; s < content.size(); s++) {
            SCOPED_TRACE(content[s]);
            // Fields in order: map name, mode, goal, points, a 0/1 bonus-wheel flag, and a last
            // text field of at most 127 characters.
            const std::vector<std::string> fields = Split(content[s], ',');
            ASSERT_EQ(fields.size(), 6u);
            EXPECT_TRUE(maps.findexact(fields[0].c_str())) << "no map " << fields[0];
            const int mode = std::atoi(fields[1].c_str());
            EXPECT_GE(mode, 0);
            EXPECT_LT(mode, NUM_MODES);
            modes.push_back(mode);
            EXPECT_GT(std::atoi(fields[2].c_str()), 0) << "goal";
            EXPECT_GT(std::atoi(fields[3].c_str()), 0) << "points";
            EXPECT_TRUE(fields[4] == "0" || fields[4] == "1") << "bonus wheel";
            EXPECT_LE(fields[5].size(), 127u);
        }
        // Sorting and then std::unique counts distinct modes: {5, 2, 7, 2} becomes {2, 5, 7},
        // which is three and passes.
        std::sort(modes.begin(), modes.end());
        EXPECT_GE(std::unique(modes.begin(), modes.end()) - modes.begin(), 3) << "a tour plays several modes";
    }
}

} // namespace
