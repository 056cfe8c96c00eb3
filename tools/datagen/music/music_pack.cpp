// Writes the game's music pack: four special tracks listed in "Music.txt",
// one or more songs in each of the eleven category folders (found by the
// folder scan), and an example of per-map and per-background songs.

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "audio/synth.h"
#include "generator.h"
#include "music/ogg_writer.h"
#include "music/sequencer.h"

namespace {

const char *const PACK_NAME = "Brawlbit";
constexpr float VORBIS_QUALITY = 0.0f; // small files; chip voices need little
// Peak level each song is normalised to before encoding.
constexpr double SONG_PEAK = 0.7;
// Length in seconds of every looping track. Results and victory use their own, shorter lengths.
constexpr double LOOP_SECONDS = 30.0;
// Worker threads for encoding. The count does not change the output, only the run time.
constexpr unsigned MUSIC_WORKERS = 4;

// Each scale is seven semitone offsets above the root, all within 0..11.
const std::vector<int> MAJOR = {0, 2, 4, 5, 7, 9, 11};
const std::vector<int> MINOR = {0, 2, 3, 5, 7, 8, 10};
const std::vector<int> DORIAN = {0, 2, 3, 5, 7, 9, 10};
const std::vector<int> HARMONIC_MINOR = {0, 2, 3, 5, 7, 8, 11};
const std::vector<int> LYDIAN = {0, 2, 4, 6, 7, 9, 11};
const std::vector<int> MIXOLYDIAN = {0, 2, 4, 5, 7, 9, 10};
const std::vector<int> PHRYGIAN = {0, 1, 3, 5, 7, 8, 10};
const std::vector<int> DOUBLE_HARMONIC = {0, 1, 4, 5, 7, 8, 11};

// Drum patterns of sixteen characters, 'x' for a hit. Moods may replace them, for example the
// underwater mood uses twelve-character patterns with three beats per bar.
const char *const ROCK_KICK = "x.......x.x.....";
const char *const ROCK_SNARE = "....x.......x...";
const char *const EIGHTH_HATS = "x.x.x.x.x.x.x.x.";
const char *const SIXTEENTH_HATS = "xxxxxxxxxxxxxxxx";

// A song's path also sets its folder, which WriteMusicPack creates before any encoding.
struct Song {
    const char *path; // below the pack folder
    double seconds;
    Mood mood;
};

// Every mood starts from the rock kick and snare with eighth-note hats. Callers then override only
// the fields that differ.
Mood MakeMood(double bpm, int root, const std::vector<int> &scale, const std::vector<int> &progression,
              synth::Wave lead, double leadDuty, BassStyle bass, uint32_t seed)
{
    Mood m;
    m.bpm = bpm;
    m.root = root;
    m.scale = scale;
    m.progression = progression;
    m.lead = lead;
    m.leadDuty = leadDuty;
    m.bassStyle = bass;
    m.seed = seed;
    m.kick = ROCK_KICK;
    m.snare = ROCK_SNARE;
    m.hat = EIGHTH_HATS;
    return m;
}

// The first four entries must stay the special tracks in the order MUSIC_TXT lists them. A song's
// position also sets its Ogg serial (index + 1).
std::vector<Song> PackSongs()
{
    using synth::Wave;
    std::vector<Song> songs;

    // Special tracks: results, menu, between tournament games, tournament win.
    Mood results = MakeMood(112, 67, MAJOR, {0, 3, 4, 0}, Wave::Square, 0.25, BassStyle::RootFifth, 101);
    results.arpeggio = true;
    // The results tune is 14 seconds and the victory tune 6, instead of the 30-second loop length.
    songs.push_back({"Special/results.ogg", 14.0, results});

    Mood menu = MakeMood(126, 64, MAJOR, {0, 5, 3, 4, 0, 5, 1, 4}, Wave::Square, 0.5, BassStyle::Pulse, 102);
    menu.density = 0.55;
    songs.push_back({"Special/menu.ogg", LOOP_SECONDS, menu});

    Mood between = MakeMood(96, 62, MIXOLYDIAN, {0, 6, 3, 0}, Wave::Triangle, 0.5, BassStyle::Walk, 103);
    between.hat = "x...x...x...x...";
    between.echoFeedback = 0.25;
    songs.push_back({"Special/tournament.ogg", LOOP_SECONDS, between});

    Mood win = MakeMood(150, 72, MAJOR, {0, 3, 4, 0}, Wave::Square, 0.5, BassStyle::Pulse, 104);
    win.density = 0.9;
    win.hat = SIXTEENTH_HATS;
    songs.push_back({"Special/victory.ogg", 6.0, win});

    // At least one song per category, each in its own mood.
    Mood land = MakeMood(138, 67, MAJOR, {0, 4, 5, 3}, Wave::Square, 0.5, BassStyle::Pulse, 11);
    songs.push_back({"Land/green_run.ogg", LOOP_SECONDS, land});

    Mood landAlt = MakeMood(122, 62, MIXOLYDIAN, {0, 3, 6, 0, 0, 3, 4, 4}, Wave::Square, 0.25,
                            BassStyle::RootFifth, 31);
    landAlt.arpeggio = true;
    landAlt.density = 0.5;
    songs.push_back({"Land/sunny_steps.ogg", LOOP_SECONDS, landAlt});

    Mood underground = MakeMood(108, 57, DORIAN, {0, 0, 3, 0, 6, 6, 3, 4}, Wave::Square, 0.25,
                                BassStyle::RootFifth, 12);
    underground.density = 0.4;
    underground.hat = "x...x...x...x...";
    underground.echoFeedback = 0.35;
    songs.push_back({"Underground/deep_tunnels.ogg", LOOP_SECONDS, underground});

    Mood underwater = MakeMood(84, 65, LYDIAN, {0, 1, 0, 4}, Wave::Triangle, 0.5, BassStyle::Long, 13);
    underwater.beatsPerBar = 3;
    underwater.leadVibrato = 0.25;
    underwater.arpeggio = true;
    underwater.kick = "x...........";
    underwater.snare = "";
    underwater.hat = "....x...x...";
    underwater.density = 0.45;
    underwater.echoFeedback = 0.3;
    songs.push_back({"Underwater/drifting_bubbles.ogg", LOOP_SECONDS, underwater});

    Mood castle = MakeMood(120, 62, HARMONIC_MINOR, {0, 5, 4, 0, 3, 5, 4, 4}, Wave::Square, 0.125,
                           BassStyle::Pulse, 14);
    castle.bass = Wave::Square;
    castle.kick = "x...x...x...x...";
    castle.density = 0.5;
    songs.push_back({"Castle/stone_halls.ogg", LOOP_SECONDS, castle});

    Mood castleAlt = MakeMood(92, 57, MINOR, {0, 5, 6, 4}, Wave::Triangle, 0.5, BassStyle::Long, 32);
    castleAlt.leadVibrato = 0.35;
    castleAlt.kick = "x.......x.......";
    castleAlt.snare = "........x.......";
    castleAlt.hat = "";
    castleAlt.echoFeedback = 0.35;
    songs.push_back({"Castle/torchlight.ogg", LOOP_SECONDS, castleAlt});

    Mood platforms = MakeMood(148, 65, MIXOLYDIAN, {0, 6, 3, 0}, Wave::Square, 0.5, BassStyle::RootFifth, 15);
    platforms.hat = SIXTEENTH_HATS;
    songs.push_back({"Platforms/high_wire.ogg", LOOP_SECONDS, platforms});

    Mood ghost = MakeMood(76, 64, HARMONIC_MINOR, {0, 5, 3, 4}, Wave::Triangle, 0.5, BassStyle::Long, 16);
    ghost.leadVibrato = 0.6;
    ghost.kick = "";
    ghost.snare = "............x...";
    ghost.hat = "";
    ghost.arpeggio = true;
    ghost.density = 0.35;
    ghost.echoFeedback = 0.45;
    songs.push_back({"Ghost/creaky_floors.ogg", LOOP_SECONDS, ghost});

    Mood bonus = MakeMood(160, 72, MAJOR, {0, 3, 0, 4}, Wave::Square, 0.25, BassStyle::Walk, 17);
    bonus.density = 0.75;
    songs.push_back({"Bonus/lucky_stars.ogg", LOOP_SECONDS, bonus});

    Mood battle = MakeMood(168, 60, PHRYGIAN, {0, 1, 0, 6}, Wave::Saw, 0.5, BassStyle::Pulse, 18);
    battle.bass = Wave::Square;
    battle.kick = "x.x...x.x.x...x.";
    battle.hat = SIXTEENTH_HATS;
    battle.density = 0.7;
    songs.push_back({"Battle/clash.ogg", LOOP_SECONDS, battle});

    Mood desert = MakeMood(112, 62, DOUBLE_HARMONIC, {0, 1, 0, 6}, Wave::Square, 0.25, BassStyle::RootFifth, 19);
    desert.leadVibrato = 0.3;
    desert.kick = "x.....x...x.....";
    desert.snare = "....x.....x.x...";
    songs.push_back({"Desert/hot_sands.ogg", LOOP_SECONDS, desert});

    Mood clouds = MakeMood(100, 69, LYDIAN, {0, 1, 4, 3}, Wave::Triangle, 0.5, BassStyle::Long, 20);
    clouds.arpeggio = true;
    clouds.snare = "";
    clouds.density = 0.5;
    clouds.echoFeedback = 0.35;
    songs.push_back({"Clouds/up_high.ogg", LOOP_SECONDS, clouds});

    Mood snow = MakeMood(104, 70, MAJOR, {0, 5, 1, 4}, Wave::Triangle, 0.5, BassStyle::RootFifth, 21);
    snow.arpeggio = true;
    snow.kick = "x.......x.......";
    snow.snare = "";
    snow.hat = "..x...x...x...x.";
    snow.density = 0.55;
    songs.push_back({"Snow/frost_bite.ogg", LOOP_SECONDS, snow});

    return songs;
}

// The definition file: the special tracks first (the first four songs kept),
// then the override examples. Category songs need no lines, the folder scan
// adds them.
const char *const MUSIC_TXT =
    "# Brawlbit music pack.\n"
    "# The first four songs are the special tracks: results, menu,\n"
    "# between tournament games and the tournament win tune.\n"
    "Special/results.ogg\n"
    "Special/menu.ogg\n"
    "Special/tournament.ogg\n"
    "Special/victory.ogg\n"
    "\n"
    "# Songs in the category folders (Land, Underground, ...) are found on their own.\n"
    "\n"
    "# Songs for one map: the map's name, then its songs.\n"
    "[maps]\n"
    "Lavaworks,Castle/stone_halls.ogg,Battle/clash.ogg\n"
    "\n"
    "# Songs for every map drawn on one background picture.\n"
    "[backgrounds]\n"
    "Land_Classic.png,Land/green_run.ogg,Platforms/high_wire.ogg\n";

// The song is composed from its mood and length, normalised to SONG_PEAK, then encoded. The output
// depends only on the song and the serial, so the worker that runs it does not matter.
bool WriteSong(const std::string &packDir, const Song &song, int serial)
{
    const std::string path = packDir + "/" + song.path;
    return WriteOggVorbis(path, ComposeSong(song.mood, song.seconds).normalised(SONG_PEAK), synth::SAMPLE_RATE,
                          VORBIS_QUALITY, serial);
}

// Folders are made first on the calling thread, then the songs are encoded in parallel, and
// Music.txt is written last and only when every song succeeded.
bool WriteMusicPack(const DatagenContext &context)
{
    const std::string packDir = context.outDir + "/music/" + PACK_NAME;
    const std::vector<Song> songs = PackSongs();
    for (const Song &song : songs) {
        const std::string path = packDir + "/" + song.path;
        // This makes the folder part of each path, for example "<pack>/Special" for
        // "Special/results.ogg". Doing it before the threads start means no worker creates
        // folders.
        if (!MakeDirs(path.substr(0, path.rfind('/'))))
            return false;
    }

    // Songs are independent and encoding dominates the data tool's run time,
    // so a few workers share them; each song's bytes do not depend on which
    // worker made it.
    std::atomic<size_t> nextSong{0};
    // Any worker can clear this flag. The other songs still get encoded, but the step then fails.
    std::atomic<bool> ok{true};
    auto worker = [&]() {
        // The atomic post-increment gives each index to exactly one worker, and a worker stops
        // once the index passes the list size. For example, songs[4], "Land/green_run.ogg", always
        // gets serial 5.
        for (size_t i = nextSong++; i < songs.size(); i = nextSong++)
            if (!WriteSong(packDir, songs[i], int(i) + 1))
                ok = false;
    };
    std::vector<std::thread> workers;
    // Four threads start even if there are fewer songs; the extra ones find no index and exit at
    // once.
    for (unsigned w = 0; w < MUSIC_WORKERS; w++)
        workers.emplace_back(worker);
    // Every worker is joined before ok is read, so every failure is counted.
    for (std::thread &t : workers)
        t.join();
    // On failure Music.txt is not written.
    if (!ok)
        return false;

    const std::string listPath = packDir + "/Music.txt";
    FILE *file = std::fopen(listPath.c_str(), "w");
    if (!file) {
        std::fprintf(stderr, "datagen: cannot write %s\n", listPath.c_str());
        return false;
    }
    // fputs returns a non-negative value on success and EOF on error. fclose is checked as well,
    // because buffered output can fail there.
    const bool written = std::fputs(MUSIC_TXT, file) >= 0;
    return std::fclose(file) == 0 && written;
}

// Order 22 runs before the maps step (30) once main sorts the steps.
DatagenRegistration registration("music pack", 22, WriteMusicPack);

} // namespace
