// Writes the announcer file and its twelve sounds. The lines are spoken by
// espeak-ng when the build machine has it; otherwise each slot gets a short
// jingle of its own, so the file always points at sounds that exist.

#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

#include "audio/synth.h"
#include "audio/wav_file.h"
#include "generator.h"

extern char **environ;

namespace {

const char *const ANNOUNCER_FILE = "/sfx/announcer/Brawlbit.txt";
const char *const VOICE_FOLDER = "sfx/announcer/brawlbit"; // relative to the data folder
const char *const SPEAKER = "espeak-ng";
const char *const SPEED_WORDS_PER_MINUTE = "150";
const char *const PITCH = "40";
constexpr double JINGLE_PEAK = 0.8;

struct Slot {
    const char *file;
    const char *line; // what the announcer says
};

// In slot order: the nine kill-streak calls, two kills in the air, a streak
// ended, the start of a match.
const Slot SLOTS[] = {
    {"doublekill.wav", "Double kill!"},
    {"triplekill.wav", "Triple kill!"},
    {"killingspree.wav", "Killing spree!"},
    {"killingspree2.wav", "Killing spree, times two!"},
    {"killingspree3.wav", "Killing spree, times three!"},
    {"dominating.wav", "Dominating!"},
    {"dominating2.wav", "Dominating, times two!"},
    {"dominating3.wav", "Dominating, times three!"},
    {"unstoppable.wav", "Unstoppable!"},
    {"airstrike.wav", "Air strike!"},
    {"streakbroken.wav", "Streak broken!"},
    {"fight.wav", "Ready? Fight!"},
};
constexpr int SLOT_COUNT = int(sizeof(SLOTS) / sizeof(SLOTS[0]));

bool NonEmptyFile(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 44;
}

// Starts espeak-ng with a fixed argument list (no shell), its chatter sent
// to /dev/null. Returns the child's id, or -1 when it could not start.
pid_t StartSpeaking(const std::string &text, const std::string &outPath)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> args = {SPEAKER, "-w", outPath, "-s", SPEED_WORDS_PER_MINUTE, "-p", PITCH, text};
    std::vector<char *> argv;
    for (std::string &arg : args)
        argv.push_back(&arg[0]);
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, SPEAKER, &actions, nullptr, argv.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

bool FinishedWell(pid_t pid)
{
    if (pid <= 0)
        return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Stand-in without a speech engine: a rising figure whose length grows with
// the slot, so the calls still tell apart.
synth::Buffer Jingle(int slot)
{
    synth::Buffer b;
    synth::Tone t;
    t.wave = synth::Wave::Square;
    t.duty = 0.25;
    t.volume = 0.4;
    t.release = 0.03;
    std::vector<int> notes;
    if (slot == SLOT_COUNT - 1) {
        notes = {67, -1, 67, -1, 79}; // ready ... go
    } else if (slot == SLOT_COUNT - 2) {
        notes = {76, 72, 67, 60};     // streak broken: falling
    } else if (slot == SLOT_COUNT - 3) {
        notes = {72, 84, 72, 84};     // in the air: leaping
    } else {
        for (int i = 0; i < slot + 2; i++)
            notes.push_back(64 + 2 * i + (i % 2 ? 3 : 0));
    }
    b.addNotes(t, 0.0, 0.08, notes);
    b.echo(0.09, 0.3, 2);
    return b;
}

bool WriteAnnouncer(const DatagenContext &context)
{
    const std::string voiceDir = context.outDir + "/" + VOICE_FOLDER;
    if (!MakeDirs(voiceDir))
        return false;

    // Speak all lines at once; each process writes its own file.
    std::vector<pid_t> speakers;
    for (const Slot &slot : SLOTS)
        speakers.push_back(StartSpeaking(slot.line, voiceDir + "/" + slot.file));

    for (int i = 0; i < SLOT_COUNT; i++) {
        const std::string path = voiceDir + "/" + SLOTS[i].file;
        if (FinishedWell(speakers[size_t(i)]) && NonEmptyFile(path))
            continue;
        if (!WriteWavFile(path, Jingle(i).toPcm16(JINGLE_PEAK), synth::SAMPLE_RATE))
            return false;
    }

    const std::string listPath = context.outDir + ANNOUNCER_FILE;
    FILE *file = std::fopen(listPath.c_str(), "w");
    if (!file) {
        std::fprintf(stderr, "datagen: cannot write %s\n", listPath.c_str());
        return false;
    }
    bool ok = std::fputs("# Brawlbit announcer: one sound per line, in slot order\n"
                         "# (nine kill streaks, two kills in the air, streak ended, match start).\n",
                         file) >= 0;
    for (const Slot &slot : SLOTS)
        ok = ok && std::fprintf(file, "%s/%s\n", VOICE_FOLDER, slot.file) > 0;
    return std::fclose(file) == 0 && ok;
}

DatagenRegistration registration("announcer", 36, WriteAnnouncer);

} // namespace
