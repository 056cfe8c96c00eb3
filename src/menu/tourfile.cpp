/*
 * Turns a tour file into TourStop records. ReadTourStops reads lines with fgets and skips comment
 * and blank lines. It parses the first remaining line as the version and passes each later line to
 * ReadStop, which splits it with strtok_r and fills a missing map, mode or goal with a random
 * choice. The version decides whether the extra stop fields are read, and whether the last stop
 * gets the bonus wheel once reading ends. Random goals are drawn from a table that
 * GoalChoicesOfGameModes builds from the game modes' goal options.
 */
#include "menu/tourfile.h"

#include <cstdlib>
#include <cstring>

#include "content/maplist.h"
#include "match/gamemode.h"

namespace {

constexpr int LINE_BUFFER_SIZE = 256;
constexpr int VERSION_PARTS = 4;
// The line feed is a separator too, so the trailing newline never ends up in a token. strtok_r
// also treats a run of separators as one.
const char *const VERSION_SEPARATORS = ".\n";
const char *const FIELD_SEPARATORS = ",\n";
constexpr int16_t DEFAULT_POINTS = 1;
constexpr int16_t BONUS_WHEEL_ON = 1;
// 1.7.0.x: from x = 2 the stops carry points, wheel and name; below, the
// last stop gets the wheel.
constexpr int16_t TOUR_VERSION[3] = {1, 7, 0};
// At build 2 the 1.7.0 versions split between Extended and WheelOnLastStop. For a 1.7.0.x version
// exactly one of the two is true; for any other version both are false.
constexpr int16_t FIRST_EXTENDED_BUILD = 2;

bool IsSkippedLine(char first)
{
    // Only the first character is tested, so a line that starts with a space is skipped whole,
    // even if data follows.
    return first == '#' || first == '\n' || first == ' ' || first == '\t';
}

// A decimal number as the C library's atoi reads it (leading blanks, a sign,
// digits up to the first other character, none gives 0), kept to 16 bits
// without ever overflowing on the way.
int16_t ReadNumber(const char *text)
{
    // The range '\t' to '\r' covers tab, line feed, vertical tab, form feed and carriage return.
    while (*text == ' ' || (*text >= '\t' && *text <= '\r'))
        text++;
    bool negative = false;
    if (*text == '-' || *text == '+')
        negative = *text++ == '-';
    // Unsigned arithmetic wraps instead of overflowing, and only the low 16 bits are kept. "70000"
    // gives 4464, "40000" gives -25536 and "-1" gives -1.
    uint32_t value = 0;
    for (; *text >= '0' && *text <= '9'; text++)
        value = value * 10u + static_cast<uint32_t>(*text - '0');
    if (negative)
        value = 0u - value;
    return static_cast<int16_t>(static_cast<uint16_t>(value & 0xFFFFu));
}

struct TourVersion {
    // Parts missing from the line stay 0, so "1.7.0" reads as 1.7.0.0.
    int16_t parts[VERSION_PARTS] = {0, 0, 0, 0};

    bool IsTourFormat() const
    {
        return parts[0] == TOUR_VERSION[0] && parts[1] == TOUR_VERSION[1] && parts[2] == TOUR_VERSION[2];
    }
    bool Extended() const { return IsTourFormat() && parts[3] >= FIRST_EXTENDED_BUILD; }
    bool WheelOnLastStop() const { return IsTourFormat() && parts[3] < FIRST_EXTENDED_BUILD; }
};

TourVersion ReadVersion(char *line)
{
    TourVersion version;
    char *save = nullptr;
    char *part = strtok_r(line, VERSION_SEPARATORS, &save);
    for (int i = 0; i < VERSION_PARTS && part; i++) {
        version.parts[i] = ReadNumber(part);
        part = strtok_r(nullptr, VERSION_SEPARATORS, &save);
    }
    return version;
}

// The catalogue key of the named map, or of another map drawn at random;
// the catalogue's current map stays.
const char *StopMap(const char *name, MapList &maps)
{
    if (maps.maps.empty())
        return "";
    const MapList::Position saved = maps.current;
    // The key is then read from current, so the exact match or the random draw is relied on to
    // leave the chosen map as current.
    if (!name || !maps.findexact(name))
        maps.random(false);
    // The returned pointer points into the catalogue's own key string, not a copy. Restoring
    // current afterwards leaves that string in place.
    const char *key = maps.current->first.c_str();
    maps.current = saved;
    return key;
}

std::unique_ptr<TourStop> ReadStop(char *line, int number, bool extended, MapList &maps,
                                   const TourGoalChoices &goals)
{
    // The () value-initialises the stop, so hasBonusWheel starts false for stops whose line
    // carries no wheel field.
    std::unique_ptr<TourStop> stop(new TourStop());
    char *save = nullptr;
    char *field = strtok_r(line, FIELD_SEPARATORS, &save);
    stop->mapName = StopMap(field, maps);

    field = strtok_r(nullptr, FIELD_SEPARATORS, &save);
    int16_t mode = field ? ReadNumber(field) : -1;
    if (mode < 0 || mode >= NUM_GAME_MODES)
        mode = static_cast<int16_t>(rand() % NUM_GAME_MODES);
    stop->modeIndex = mode;

    field = strtok_r(nullptr, FIELD_SEPARATORS, &save);
    int16_t goal = field ? ReadNumber(field) : 0;
    if (goal <= 0)
        goal = goals.goals[mode][rand() % TOUR_GOAL_CHOICES];
    stop->goal = goal;

    // These defaults are set before the early return, so a short stop still gets 1 point and a
    // numbered name, such as "Tour Stop 3" for the third stop read.
    stop->points = DEFAULT_POINTS;
    std::snprintf(stop->name, sizeof(stop->name), "Tour Stop %d", number);
    if (!extended)
        return stop;

    field = strtok_r(nullptr, FIELD_SEPARATORS, &save);
    if (field)
        stop->points = ReadNumber(field);
    field = strtok_r(nullptr, FIELD_SEPARATORS, &save);
    // Only exactly 1 spins the wheel; 2 or any other number leaves it off.
    stop->hasBonusWheel = field && ReadNumber(field) == BONUS_WHEEL_ON;
    field = strtok_r(nullptr, FIELD_SEPARATORS, &save);
    // Commas split the line, so a name stops at its first comma. snprintf cuts longer names to
    // TOUR_STOP_NAME_MAX characters.
    if (field)
        std::snprintf(stop->name, sizeof(stop->name), "%s", field);
    return stop;
}

} // namespace

TourGoalChoices GoalChoicesOfGameModes()
{
    TourGoalChoices choices;
    for (int m = 0; m < NUM_GAME_MODES; m++)
        for (int i = 0; i < TOUR_GOAL_CHOICES; i++)
            choices.goals[m][i] = gamemodes[m] ? gamemodes[m]->goalOptions[i].value : static_cast<int16_t>(i + 1);
    return choices;
}

std::vector<std::unique_ptr<TourStop>> ReadTourStops(FILE *file, MapList &maps, const TourGoalChoices &goals)
{
    std::vector<std::unique_ptr<TourStop>> stops;
    char line[LINE_BUFFER_SIZE];
    bool versionRead = false;
    TourVersion version;
    // The version line does not count toward MAX_TOUR_STOPS. Lines after the last allowed stop are
    // left unread in the file.
    while (stops.size() < static_cast<size_t>(MAX_TOUR_STOPS) && std::fgets(line, sizeof(line), file)) {
        if (IsSkippedLine(line[0]))
            continue;
        if (!versionRead) {
            version = ReadVersion(line);
            versionRead = true;
            continue;
        }
        stops.push_back(ReadStop(line, static_cast<int>(stops.size()) + 1, version.Extended(), maps, goals));
    }
    // A file without a version line keeps all parts at 0, which is not the tour format, so no
    // wheel is added.
    if (!stops.empty() && version.WheelOnLastStop())
        stops.back()->hasBonusWheel = true;
    return stops;
}

void FreeTourStops(std::vector<TourStop *> &stops)
{
    for (TourStop *stop : stops)
        delete stop;
    // Clearing after the deletes leaves no freed pointers in the list.
    stops.clear();
}
