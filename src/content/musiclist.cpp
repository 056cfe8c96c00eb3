/*
 * Builds the music packs. MusicList scans each subfolder of the music folder and keeps every
 * MusicEntry that loads without error. A MusicEntry reads its definition file first: lines before
 * any header fill the special tracks, and category, map and background sections add songs or
 * override lists. It then appends the songs of each category folder, and finally checks that the
 * required categories have songs and lets the others borrow. All songs sit in one list, and
 * categories and overrides store indexes into it.
 */
#include "content/musiclist.h"

#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "content/dirlist.h"
#include "engine/path.h"

const int g_iDefaultMusicCategory[MUSIC_CATEGORY_COUNT] = {0, 0, 0, 0, 0, 1, 2, 3, 0, 0, 0};


namespace {

// Categories 0..3 must hold songs; the others borrow from them.
constexpr int REQUIRED_CATEGORY_COUNT = 4;
// fgets reads a longer definition line in pieces, and each piece is then handled as a line of its
// own.
constexpr size_t LINE_BUFFER_SIZE = 256;

// Sections of the definition file besides the categories.
constexpr int SECTION_NONE = -1;
// Section numbers below MUSIC_CATEGORY_COUNT are categories and index categorySongs directly; the
// two extra sections follow them, matching the order of SECTION_HEADERS.
constexpr int SECTION_MAPS = MUSIC_CATEGORY_COUNT;
constexpr int SECTION_BACKGROUNDS = MUSIC_CATEGORY_COUNT + 1;

const char *const SECTION_HEADERS[] = {
    "[land]", "[underground]", "[underwater]", "[castle]", "[platforms]", "[ghost]",
    "[bonus]", "[battle]", "[desert]", "[clouds]", "[snow]", "[maps]", "[backgrounds]"};

bool IsSkippedLine(char first)
{
    // Comment lines and lines starting with a blank or a line break are ignored, so an indented
    // path is never read.
    return first == '#' || first == ' ' || first == '\t' || first == '\r' || first == '\n';
}

std::string JoinPath(const std::string &folder, const std::string &relative)
{
    return folder + getDirectorySeperator() + convertPartialPath(relative);
}

} // namespace

MusicEntry::MusicEntry(const std::string &packPath)
    : categorySongCount{}, categorySongs{}, songCounter(0), hasError(false),
      usesMapOverrides(false), usesBackgroundOverrides(false)
{
    name = GetNameFromFileName(packPath);

    std::string definition = JoinPath(packPath, MUSIC_DEFINITION_FILE);
    FILE *file = fopen(definition.c_str(), "r");
    if (!file) {
        printf("Error: Could not open: %s\n", definition.c_str());
        hasError = true;
        return;
    }
    ReadDefinition(file, packPath);
    fclose(file);

    ReadCategoryFolders(packPath);
    // MusicList deletes an entry that has hasError set instead of keeping it.
    hasError = !Validate(packPath);
}

MusicEntry::~MusicEntry()
{
    for (auto &entry : mapOverrides)
        delete entry.second;
    for (auto &entry : backgroundOverrides)
        delete entry.second;
}

int32_t MusicEntry::AddSong(const std::string &path)
{
    songs.push_back(path);
    // Returns the new song's position in songs, which is the value that categories and overrides
    // store.
    return static_cast<int32_t>(songs.size()) - 1;
}

void MusicEntry::ReadDefinition(FILE *file, const std::string &packPath)
{
    int section = SECTION_NONE;
    char line[LINE_BUFFER_SIZE];
    while (fgets(line, sizeof(line), file)) {
        if (IsSkippedLine(line[0]))
            continue;
        // Cuts off the line break so that headers compare exactly and paths carry no newline.
        line[strcspn(line, "\r\n")] = '\0';

        if (line[0] == '[') {
            // A header with anything extra (trailing blanks too) is no header.
            for (int s = 0; s <= SECTION_BACKGROUNDS; s++)
                if (strcasecmp(line, SECTION_HEADERS[s]) == 0)
                    section = s;
            continue;
        }

        if (section == SECTION_MAPS || section == SECTION_BACKGROUNDS) {
            AddOverrideLine(line, packPath, section == SECTION_MAPS);
            continue;
        }
        // Before any header, lines are taken only while songs holds fewer than four entries; later
        // header-less lines are dropped.
        if (section == SECTION_NONE && songs.size() >= SPECIAL_TRACK_COUNT)
            continue;
        if (section != SECTION_NONE && categorySongCount[section] >= MAX_CATEGORY_SONGS)
            continue;

        std::string path = JoinPath(packPath, line);
        // Missing files are skipped silently and take no index.
        if (!File_Exists(path))
            continue;
        int32_t index = AddSong(path);
        // The first four songs kept are the special tracks, wherever they stand.
        if (index >= SPECIAL_TRACK_COUNT)
            categorySongs[section][categorySongCount[section]++] = index;
    }
}

void MusicEntry::AddOverrideLine(char *line, const std::string &packPath, bool mapSection)
{
    std::map<std::string, MusicOverride *> &overrides = mapSection ? mapOverrides : backgroundOverrides;
    char *context = nullptr;
    char *key = strtok_r(line, ",", &context);
    if (!key)
        return;
    // operator[] creates an empty slot for a new key; repeated lines with the same key append to
    // the same record.
    MusicOverride *&record = overrides[key];
    if (!record)
        record = new MusicOverride();

    while (char *field = strtok_r(nullptr, ",", &context)) {
        std::string path = JoinPath(packPath, field);
        if (!File_Exists(path))
            continue;
        // The override flags are set only when a listed file exists, so a section made only of
        // missing files leaves GetRandomMusic skipping that lookup.
        record->songIndexes.push_back(AddSong(path));
        if (mapSection)
            usesMapOverrides = true;
        else
            usesBackgroundOverrides = true;
    }
}

void MusicEntry::ReadCategoryFolders(const std::string &packPath)
{
    for (int c = 0; c < MUSIC_CATEGORY_COUNT; c++) {
        std::string folder = JoinPath(packPath, g_szMusicCategoryNames[c]);
        if (!File_Exists(folder))
            continue;
        // Only files ending in ".ogg" are listed; files past the category limit are not added to
        // songs at all.
        SimpleFileList files(folder + getDirectorySeperator(), MUSIC_FILE_SUFFIX);
        for (const std::string &path : files.items) {
            if (categorySongCount[c] >= MAX_CATEGORY_SONGS)
                break;
            categorySongs[c][categorySongCount[c]++] = AddSong(path);
        }
    }
}

bool MusicEntry::Validate(const std::string &packPath)
{
    if (songs.empty()) {
        printf("Error: No songs found in: %s\n", packPath.c_str());
        return false;
    }
    for (int c = 0; c < MUSIC_CATEGORY_COUNT; c++) {
        if (categorySongCount[c] > 0)
            continue;
        if (c < REQUIRED_CATEGORY_COUNT) {
            printf("Error: Missing track definition for music category: %s\n", g_szMusicCategoryNames[c]);
            return false;
        }
        int from = g_iDefaultMusicCategory[c];
        categorySongCount[c] = categorySongCount[from];
        // Borrowing copies the donor's count and its whole index row; the songs themselves are not
        // duplicated, only their indexes.
        std::memcpy(categorySongs[c], categorySongs[from], sizeof(categorySongs[c]));
    }
    return true;
}

std::string MusicEntry::GetMusic(uint32_t index) const
{
    if (songs.empty())
        return std::string();
    return index < songs.size() ? songs[index] : songs.back();
}

MusicList::MusicList() : MusicList(convertPath(MUSIC_DIR)) {}

MusicList::MusicList(const std::string &musicDirectory) : currentPack(0)
{
    DirectoryListing listing(musicDirectory, "");
    std::string folder;
    while (listing.NextDirectory(folder)) {
        MusicEntry *entry = new MusicEntry(listing.fullName(folder));
        if (entry->hasError)
            delete entry;
        else
            packs.push_back(entry);
    }

    if (packs.empty()) {
        printf("ERROR: Empty Music directory!\n");
        // exit ends the program here, so a MusicList built by this constructor always holds at
        // least one pack.
        exit(EXIT_FAILURE);
    }
    currentPack = 0;
}

MusicList::~MusicList()
{
    for (MusicEntry *entry : packs)
        delete entry;
}

void MusicList::next()
{
    if (packs.empty())
        return;
    // Wraps to the first pack after the last one; for example, with 3 packs, 2 goes to 0.
    currentPack = currentPack + 1 >= static_cast<int32_t>(packs.size()) ? 0 : currentPack + 1;
}

void MusicList::prev()
{
    if (packs.empty())
        return;
    // A negative stale value also goes to the last pack; for example, with 3 packs, 0 goes to 2.
    currentPack = currentPack <= 0 ? static_cast<int32_t>(packs.size()) - 1 : currentPack - 1;
}

MusicEntry *MusicList::CurrentEntry() const
{
    // currentPack comes from options.bin; a stale value must not index past
    // the packs found this run.
    if (currentPack < 0 || static_cast<size_t>(currentPack) >= packs.size())
        return packs.empty() ? nullptr : packs[0];
    return packs[currentPack];
}

std::string MusicList::GetMusic(int index) const
{
    MusicEntry *entry = CurrentEntry();
    // Gives an empty string when there is no pack; an index past the pack's songs gives its last
    // song.
    return entry ? entry->GetMusic(static_cast<uint32_t>(index)) : std::string();
}

std::string MusicList::GetCurrentMusic() const
{
    return currentSong;
}
