/*
 * Converts the user's settings to and from the fixed-size options.bin byte record, and reads or
 * writes that record as a file. EncodeOptions and DecodeOptions walk the fields in the same order
 * through the little-endian Writer and Reader. The order is: version parts, a byte-per-setting
 * block, item timings, input configurations, selected devices, then goals, weights, mode options,
 * teams and skins. Decoding only goes ahead once CheckRecordHead accepts the data, so the
 * unchecked Reader runs over a full-length record only. Saving writes a temporary file and renames
 * it over the target.
 */
#include "engine/options.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "match/gamemode.h"

namespace {

const char *const OPTIONS_FILE_NAME = "options.bin";
// Appended to the target path to name the file that is written before the rename.
const char *const TEMP_SUFFIX = ".tmp";

// Settings block entries, by byte index.
enum SettingsByte {
    // Each entry is a position inside the block, and the block starts right after the version
    // parts. Reordering or inserting an entry moves every later byte, so older files would decode
    // into the wrong fields.
    sb_spawnStyle = 0, sb_awardStyle, sb_announcer, sb_friendlyFire, sb_screenCrunch,
    sb_frontLayerOverPlayers, sb_scoreBoxPosition, sb_teamColors, sb_soundOn, sb_musicOn,
    sb_musicVolume, sb_soundVolume, sb_respawnDelay, sb_musicPack, sb_outOfBoundsTime,
    sb_botDifficulty, sb_menuGraphics, sb_soundPack, sb_frameDelayMs, sb_bonusWheelMode,
    sb_keepBonusPowerup, sb_showCrown, sb_playNextMusic, sb_pointSpeed, sb_swapStyle,
    sb_gameGraphics, sb_secretsEnabled
};
// Ties the enum's length to the block size that is written and read. Adding an entry without
// growing OPTIONS_SETTINGS_BLOCK_SIZE fails to compile.
static_assert(sb_secretsEnabled + 1 == OPTIONS_SETTINGS_BLOCK_SIZE, "settings block entries");

// Appends to a vector owned by the caller. i16 writes the low byte first, whatever the host byte
// order; for example, -2 becomes 0xFE then 0xFF.
class Writer
{
  public:
    explicit Writer(std::vector<uint8_t> &out) : out_(out) {}
    // Only the low 8 bits are kept, so 300 is stored as 44.
    void byte(int v) { out_.push_back(static_cast<uint8_t>(v & 0xFF)); }
    void i16(int16_t v)
    {
        uint16_t u = static_cast<uint16_t>(v);
        out_.push_back(static_cast<uint8_t>(u & 0xFF));
        out_.push_back(static_cast<uint8_t>(u >> 8));
    }
    void raw(const void *p, size_t n)
    {
        const uint8_t *b = static_cast<const uint8_t *>(p);
        out_.insert(out_.end(), b, b + n);
    }

  private:
    std::vector<uint8_t> &out_;
};

// Advances a raw pointer with no end check. The caller must guarantee that enough bytes remain,
// which DecodeOptions does by calling CheckRecordHead first.
class Reader
{
  public:
    Reader(const uint8_t *data) : p_(data) {}
    uint8_t byte() { return *p_++; }
    int16_t i16()
    {
        // Rebuilds the little-endian pair and casts it back to signed, so 0xFE 0xFF reads as -2.
        uint16_t u = static_cast<uint16_t>(p_[0] | (p_[1] << 8));
        p_ += 2;
        return static_cast<int16_t>(u);
    }
    void raw(void *dest, size_t n)
    {
        std::memcpy(dest, p_, n);
        p_ += n;
    }

  private:
    const uint8_t *p_;
};

// Writes the device, then NUM_KEYSETS times NUM_KEYS codes, one set at a time.
// ReadInputConfiguration reads them back in exactly this order.
void WriteInputConfiguration(Writer &w, const InputConfiguration &c)
{
    w.i16(c.device);
    for (int set = 0; set < NUM_KEYSETS; set++)
        for (int k = 0; k < NUM_KEYS; k++)
            w.i16(c.keys[set][k]);
}

void ReadInputConfiguration(Reader &r, InputConfiguration &c)
{
    c.device = r.i16();
    for (int set = 0; set < NUM_KEYSETS; set++)
        for (int k = 0; k < NUM_KEYS; k++)
            c.keys[set][k] = r.i16();
}

// The sound settings in a settings block.
SoundSettings GetSoundSettings(const uint8_t *block)
{
    // Any nonzero byte counts as on. Volumes come back as the raw byte values 0 to 255.
    return SoundSettings{block[sb_soundOn] != 0, block[sb_musicOn] != 0, block[sb_soundVolume],
                         block[sb_musicVolume]};
}

// Volumes keep only their low 8 bits when stored, while the flags are stored as 0 or 1.
void PutSoundSettings(uint8_t *block, const SoundSettings &sound)
{
    block[sb_soundOn] = sound.soundOn;
    block[sb_musicOn] = sound.musicOn;
    block[sb_soundVolume] = static_cast<uint8_t>(sound.soundVolume);
    block[sb_musicVolume] = static_cast<uint8_t>(sound.musicVolume);
}

// Two bytes per version part. The settings block starts immediately after them.
constexpr size_t VERSION_BYTES = NUM_VERSION_PARTS * sizeof(int16_t);
constexpr size_t SETTINGS_BLOCK_AT = VERSION_BYTES;

// Whether data starts a whole record of this version.
OptionsReadResult CheckRecordHead(const uint8_t *data, size_t size)
{
    // Null data, or too few bytes to hold the version, is reported as tooShort before anything is
    // read.
    if (!data || size < VERSION_BYTES)
        return OptionsReadResult::tooShort;

    Reader r(data);
    // The version is compared before the full length, so a short file of another version reports
    // wrongVersion rather than tooShort.
    for (int i = 0; i < NUM_VERSION_PARTS; i++)
        if (r.i16() != g_iVersion[i])
            return OptionsReadResult::wrongVersion;

    // A file cut short is refused as a whole: no member takes a value that
    // is not in the file.
    if (size < OPTIONS_FILE_SIZE)
        return OptionsReadResult::tooShort;
    return OptionsReadResult::ok;
}

} // namespace

std::string OptionsFilePath()
{
    // Uses the PWD environment variable rather than querying the working directory. When PWD is
    // unset or empty, the result is the relative path "./options.bin".
    const char *pwd = getenv("PWD");
    std::string dir = pwd && *pwd ? pwd : ".";
    return dir + "/" + OPTIONS_FILE_NAME;
}

std::vector<uint8_t> EncodeOptions(const SharedGameState &s, const OptionsMenuValues &menu,
                                   const OptionsListIndices &lists)
{
    std::vector<uint8_t> out;
    // This is only a capacity hint; the final length is the sum of the writes below.
    out.reserve(OPTIONS_FILE_SIZE);
    Writer w(out);

    for (int i = 0; i < NUM_VERSION_PARTS; i++)
        w.i16(g_iVersion[i]);

    // All 27 entries are set below, the four sound entries through PutSoundSettings. A new entry
    // must also be set here, or uninitialised stack bytes reach the file.
    uint8_t block[OPTIONS_SETTINGS_BLOCK_SIZE];
    block[sb_spawnStyle] = static_cast<uint8_t>(s.spawnStyle);
    block[sb_awardStyle] = static_cast<uint8_t>(s.awardStyle);
    block[sb_announcer] = lists.announcer;
    block[sb_friendlyFire] = s.friendlyFire;
    block[sb_screenCrunch] = s.screenCrunch;
    block[sb_frontLayerOverPlayers] = s.frontLayerOverPlayers;
    block[sb_scoreBoxPosition] = static_cast<uint8_t>(s.scoreBoxPosition);
    block[sb_teamColors] = s.teamColors;
    PutSoundSettings(block, SoundSettings{s.soundOn, s.musicOn, s.soundVolume, s.musicVolume});
    block[sb_respawnDelay] = static_cast<uint8_t>(s.respawnDelay);
    block[sb_musicPack] = lists.music;
    block[sb_outOfBoundsTime] = static_cast<uint8_t>(s.outOfBoundsTime);
    block[sb_botDifficulty] = static_cast<uint8_t>(s.botDifficulty);
    block[sb_menuGraphics] = lists.menuGraphics;
    block[sb_soundPack] = lists.sound;
    block[sb_frameDelayMs] = static_cast<uint8_t>(s.frameDelayMs);
    block[sb_bonusWheelMode] = static_cast<uint8_t>(s.bonusWheelMode);
    block[sb_keepBonusPowerup] = s.keepBonusPowerup;
    block[sb_showCrown] = s.showCrown;
    block[sb_playNextMusic] = s.playNextMusic;
    block[sb_pointSpeed] = static_cast<uint8_t>(s.pointSpeed);
    block[sb_swapStyle] = static_cast<uint8_t>(s.swapStyle);
    block[sb_gameGraphics] = lists.gameGraphics;
    block[sb_secretsEnabled] = s.secretsEnabled;
    w.raw(block, sizeof(block));

    w.i16(s.shieldTime);
    w.i16(s.itemSpawnTime);
    w.i16(s.fireballLifetime);
    w.i16(s.fireballLimit);
    w.i16(s.hammerDelay);
    w.i16(s.hammerLifetime);
    // This is the one single-byte field in this run, and DecodeOptions reads it with byte() at the
    // same position.
    w.byte(s.hammerOneKill);
    w.i16(s.hammerLimit);
    w.i16(s.boomerangStyle);
    w.i16(s.boomerangLifetime);
    w.i16(s.boomerangLimit);
    w.i16(s.featherJumps);
    w.i16(s.featherLimit);
    w.i16(s.shellLifetime);
    w.i16(s.throwBlockLifetime);
    w.i16(s.storedUseSpeed);
    w.i16(s.warpLockTime);

    // Each slot stores two configurations. Index 0 is chosen for the keyboard and index 1 for any
    // joystick when DecodeOptions picks between them.
    for (int p = 0; p < NUM_PLAYER_SLOTS; p++)
        for (int d = 0; d < 2; d++)
            WriteInputConfiguration(w, s.inputConfigurations[p][d]);

    // Only the device of the selected configuration is saved. A slot with no selection is saved as
    // keyboard.
    for (int p = 0; p < NUM_PLAYER_SLOTS; p++) {
        const InputConfiguration *selected = s.playerInput.inputConfig[p];
        w.i16(selected ? selected->device : static_cast<int16_t>(inputdevice_keyboard));
    }

    w.byte(s.fullscreen);
    // Goals are taken from the menu values, whereas DecodeOptions writes them straight into the
    // game modes.
    for (int i = 0; i < NUM_OPTION_GOALS; i++)
        w.i16(menu.goals[i]);
    for (int i = 0; i < NUM_POWERUPS; i++)
        w.i16(s.powerupWeights[i]);
    // The mode options block is stored as it lies in memory, pad bytes too.
    w.raw(&s.modeOptions, GAME_MODE_OPTIONS_SIZE);
    for (int t = 0; t < NUM_TEAMS; t++)
        w.i16(menu.teamSizes[t]);
    for (int t = 0; t < NUM_TEAMS; t++)
        for (int k = 0; k < MAX_TEAM_MEMBERS; k++)
            w.i16(menu.teamMembers[t][k]);
    for (int p = 0; p < NUM_PLAYER_SLOTS; p++)
        w.i16(s.playerSkin[p]);
    for (int p = 0; p < NUM_PLAYER_SLOTS; p++)
        w.byte(s.randomSkin[p]);
    for (int p = 0; p < NUM_PLAYER_SLOTS; p++)
        w.i16(s.playerControl[p]);
    return out;
}

// Uses the same head check as DecodeOptions, so sound settings come only from a full record of the
// current version.
bool DecodeSoundSettings(const uint8_t *data, size_t size, SoundSettings &sound)
{
    if (CheckRecordHead(data, size) != OptionsReadResult::ok)
        return false;
    sound = GetSoundSettings(data + SETTINGS_BLOCK_AT);
    return true;
}

void EncodeSoundSettings(const SoundSettings &sound, std::vector<uint8_t> &record)
{
    // The four sound bytes are written at fixed offsets, so the record must be full length. The
    // assert checks this only when NDEBUG is not defined.
    assert(record.size() == OPTIONS_FILE_SIZE);
    PutSoundSettings(record.data() + SETTINGS_BLOCK_AT, sound);
}

OptionsReadResult DecodeOptions(const uint8_t *data, size_t size, SharedGameState &s,
                                CGameMode *const *modes, int16_t joystickCount,
                                OptionsListIndices &lists)
{
    const OptionsReadResult head = CheckRecordHead(data, size);
    if (head != OptionsReadResult::ok)
        return head;

    // Starts after the version parts, which CheckRecordHead has already compared.
    Reader r(data + VERSION_BYTES);
    uint8_t block[OPTIONS_SETTINGS_BLOCK_SIZE];
    r.raw(block, sizeof(block));
    // The content list indices go into lists rather than into state; ReadGameOptions applies them
    // afterwards.
    s.spawnStyle = block[sb_spawnStyle];
    s.awardStyle = block[sb_awardStyle];
    s.friendlyFire = block[sb_friendlyFire] != 0;
    s.screenCrunch = block[sb_screenCrunch] != 0;
    s.frontLayerOverPlayers = block[sb_frontLayerOverPlayers] != 0;
    s.scoreBoxPosition = block[sb_scoreBoxPosition];
    s.teamColors = block[sb_teamColors] != 0;
    SetSoundSettings(s, GetSoundSettings(block));
    s.respawnDelay = block[sb_respawnDelay];
    s.outOfBoundsTime = block[sb_outOfBoundsTime];
    s.botDifficulty = block[sb_botDifficulty];
    s.frameDelayMs = block[sb_frameDelayMs];
    s.bonusWheelMode = block[sb_bonusWheelMode];
    s.keepBonusPowerup = block[sb_keepBonusPowerup] != 0;
    s.showCrown = block[sb_showCrown] != 0;
    s.playNextMusic = block[sb_playNextMusic] != 0;
    s.pointSpeed = block[sb_pointSpeed];
    s.swapStyle = block[sb_swapStyle];
    s.secretsEnabled = block[sb_secretsEnabled] != 0;
    lists.announcer = block[sb_announcer];
    lists.music = block[sb_musicPack];
    lists.menuGraphics = block[sb_menuGraphics];
    lists.gameGraphics = block[sb_gameGraphics];
    lists.sound = block[sb_soundPack];

    s.shieldTime = r.i16();
    s.itemSpawnTime = r.i16();
    s.fireballLifetime = r.i16();
    s.fireballLimit = r.i16();
    s.hammerDelay = r.i16();
    s.hammerLifetime = r.i16();
    s.hammerOneKill = r.byte();
    s.hammerLimit = r.i16();
    s.boomerangStyle = r.i16();
    s.boomerangLifetime = r.i16();
    s.boomerangLimit = r.i16();
    s.featherJumps = r.i16();
    s.featherLimit = r.i16();
    s.shellLifetime = r.i16();
    s.throwBlockLifetime = r.i16();
    s.storedUseSpeed = r.i16();
    s.warpLockTime = r.i16();

    for (int p = 0; p < NUM_PLAYER_SLOTS; p++)
        for (int d = 0; d < 2; d++)
            ReadInputConfiguration(r, s.inputConfigurations[p][d]);

    // A stored joystick index that no longer exists falls back to keyboard; for example, device 2
    // with joystickCount 1. The keyboard then selects configuration 0, and any other device
    // selects 1.
    for (int p = 0; p < NUM_PLAYER_SLOTS; p++) {
        int16_t device = r.i16();
        if (device >= joystickCount)
            device = inputdevice_keyboard;
        s.playerInput.inputConfig[p] =
            &s.inputConfigurations[p][device == inputdevice_keyboard ? 0 : 1];
    }

    s.fullscreen = r.byte();
    // Each goal is consumed even when its mode pointer is null, so the reader stays aligned with
    // the record.
    for (int i = 0; i < NUM_OPTION_GOALS; i++) {
        int16_t goal = r.i16();
        if (modes && modes[i])
            modes[i]->goal = goal;
    }
    for (int i = 0; i < NUM_POWERUPS; i++)
        s.powerupWeights[i] = r.i16();
    r.raw(&s.modeOptions, GAME_MODE_OPTIONS_SIZE);

    // Teams are read into locals first, so state changes only if the whole arrangement passes
    // TeamsValid.
    int16_t sizes[NUM_TEAMS];
    int16_t members[NUM_TEAMS][MAX_TEAM_MEMBERS];
    for (int t = 0; t < NUM_TEAMS; t++)
        sizes[t] = r.i16();
    for (int t = 0; t < NUM_TEAMS; t++)
        for (int k = 0; k < MAX_TEAM_MEMBERS; k++)
            members[t][k] = r.i16();
    // The team arrays index player slots later: out-of-range or doubled
    // members are replaced by the default one player per team.
    if (TeamsValid(sizes, members)) {
        std::memcpy(s.teamSizes, sizes, sizeof(sizes));
        std::memcpy(s.teamMembers, members, sizeof(members));
    } else {
        SetDefaultTeams(s.teamSizes, s.teamMembers);
    }

    for (int p = 0; p < NUM_PLAYER_SLOTS; p++)
        s.playerSkin[p] = r.i16();
    for (int p = 0; p < NUM_PLAYER_SLOTS; p++)
        s.randomSkin[p] = r.byte();
    for (int p = 0; p < NUM_PLAYER_SLOTS; p++)
        s.playerControl[p] = r.i16();
    RepairPlayerControls(s.playerControl);
    return OptionsReadResult::ok;
}

// Reads at most one record's length, so any trailing bytes are ignored. A short file gives a
// shorter vector, which CheckRecordHead later refuses. A read error is not reported and shows up
// only as fewer bytes.
bool ReadOptionsFileBytes(const std::string &path, std::vector<uint8_t> &bytes)
{
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    bytes.assign(OPTIONS_FILE_SIZE, 0);
    size_t got = std::fread(bytes.data(), 1, OPTIONS_FILE_SIZE, f);
    bytes.resize(got);
    std::fclose(f);
    return true;
}

// Any failure in writing, flushing, closing or renaming deletes the temporary file and returns
// false. The existing file at path is left as it was.
bool WriteOptionsFileBytes(const std::string &path, const std::vector<uint8_t> &bytes)
{
    std::string temp = path + TEMP_SUFFIX;
    FILE *f = std::fopen(temp.c_str(), "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // The flush and close calls sit on the left of &&, so each is attempted even after an earlier
    // step has failed.
    ok = (std::fflush(f) == 0) && ok;
    ok = (std::fclose(f) == 0) && ok;
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}
