/*
 * Checks the fixed binary layout of the saved options file through EncodeOptions and
 * DecodeOptions: the absolute offset of each field, a byte-exact round trip, how the decoder
 * treats odd bytes, and which damaged files it refuses or repairs. Each test encodes from the
 * fixture's defaulted state, with goals of 100 plus the index, team data copied from that state
 * and list indices 1 to 5, so every written file holds known values. Multi-byte fields are 16-bit
 * little-endian, read and written by the two helpers. The last two tests cover where the file
 * lives, taken from PWD, and that saving replaces the file through a temporary name.
 */
#include <cstring>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <vector>

#include <gtest/gtest.h>

#include "engine/options.h"
#include "match/gamemode.h"
#include "support/process_runner.h"

namespace {

int16_t ReadI16(const std::vector<uint8_t> &b, size_t at)
{
    // Low byte first: the bytes 0x14, 0x01 give 0x0114 = 276. The cast to int16_t makes 0xFF, 0xFF
    // read as -1, as the device words expect.
    return static_cast<int16_t>(b[at] | (b[at + 1] << 8));
}

void PutI16(std::vector<uint8_t> &b, size_t at, int16_t v)
{
    b[at] = static_cast<uint8_t>(v & 0xFF);
    // Casting to uint16_t before the shift keeps a negative value's high byte exact: -1 writes
    // 0xFF, 0xFF.
    b[at + 1] = static_cast<uint8_t>((static_cast<uint16_t>(v) >> 8) & 0xFF);
}

class OptionsFile : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        state = new SharedGameState();
        // The defaults supply the team sizes and members that the menu values copy below, so
        // encoded files carry valid teams unless a test changes them.
        SetGameStateDefaults(*state, 0, nullptr);
        for (int i = 0; i < NUM_OPTION_GOALS; i++)
            modes[i] = new CGameMode();
        // Distinct goals of 100, 101 and so on show which goal word landed in which mode.
        for (int i = 0; i < NUM_OPTION_GOALS; i++)
            menu.goals[i] = static_cast<int16_t>(100 + i);
        std::memcpy(menu.teamSizes, state->teamSizes, sizeof(menu.teamSizes));
        std::memcpy(menu.teamMembers, state->teamMembers, sizeof(menu.teamMembers));
        // Five different list indices, so a swapped announcer, music, menu graphics, game graphics
        // or sound index shows up.
        lists = OptionsListIndices{1, 2, 3, 4, 5};
    }
    void TearDown() override
    {
        for (CGameMode *m : modes)
            delete m;
        // Each state that went through SetGameStateDefaults has its filter arrays freed before it
        // is deleted, here and in the tests.
        FreeGameStateFilterArrays(*state);
        delete state;
    }

    // Decodes into a fresh default state.
    OptionsReadResult DecodeFresh(const std::vector<uint8_t> &bytes, int16_t joysticks,
                                  SharedGameState &into, OptionsListIndices &readLists)
    {
        // Resetting first means any field the decoder leaves alone, for example after a refusal,
        // reads as its default, which RefusedFilesKeepDefaults relies on.
        SetGameStateDefaults(into, 0, nullptr);
        // The modes array receives the goals from the file; joysticks is the number present, which
        // decides whether a stored joystick configuration is kept.
        return DecodeOptions(bytes.data(), bytes.size(), into, modes, joysticks, readLists);
    }

    SharedGameState *state = nullptr;
    CGameMode *modes[NUM_OPTION_GOALS] = {};
    OptionsMenuValues menu{};
    OptionsListIndices lists{};
};

TEST_F(OptionsFile, LayoutOffsets)
{
    // Non-default values in fields spread across the file, so each offset below checks a value
    // that could not come from a default.
    state->shieldTime = 111;
    state->warpLockTime = 222;
    state->hammerOneKill = 0;
    state->inputConfigurations[1][1].keys[keyset_menu][menukey_fastmap] = 29;
    state->fullscreen = 0;
    state->powerupWeights[19] = 9;
    state->modeOptions.survival.speed = 7;
    state->playerSkin[3] = 5;
    state->randomSkin[2] = 1;
    state->playerControl[3] = playercontrol_bot;
    state->secretsEnabled = false;
    state->swapStyle = swapstyle_instant;
    menu.teamSizes[3] = 0;
    menu.teamMembers[3][2] = 3;

    std::vector<uint8_t> b = EncodeOptions(*state, menu, lists);
    // The encoder writes the same full size whatever the state holds.
    ASSERT_EQ(b.size(), OPTIONS_FILE_SIZE);

    // The first four words are the version 1, 7, 1, 0; RefusedFilesKeepDefaults shows that a 1 at
    // offset 6 is refused as wrongVersion.
    EXPECT_EQ(ReadI16(b, 0), 1);
    EXPECT_EQ(ReadI16(b, 2), 7);
    EXPECT_EQ(ReadI16(b, 4), 1);
    EXPECT_EQ(ReadI16(b, 6), 0);
    // Offsets 10, 21, 24, 25 and 33 hold the fixture's list indices 1, 2, 3, 5 and 4; 348 is the
    // fullscreen flag; and 555 is player 2's randomSkin byte, 553 + 2.
    struct ByteCase { size_t at; int value; } bytes[] = {
        {8, spawnstyle_swirl}, {10, 1}, {16, 1}, {18, 128}, {21, 2}, {24, 3},
        {25, 5}, {26, 16}, {32, swapstyle_instant}, {33, 4}, {34, 0},
        {47, 0}, {348, 0}, {555, 1},
    };
    for (const ByteCase &c : bytes)
        EXPECT_EQ(b[c.at], c.value) << "offset " << c.at;
    // Input records are 34 bytes, with a keyboard record then a joystick record per player, so
    // player 1's joystick record starts at 68 + 34 * 3, and its word at 32 is Fast Map. Goals are
    // words from 349, so goal 16 at 381 is 116. Weight 19 is at 383 + 2 * 19. Team member [3][2]
    // is word 3 * 3 + 2 = 11 from 521.
    struct WordCase { size_t at; int16_t value; } words[] = {
        {35, 111}, {37, 1860}, {48, 0}, {66, 222},
        {68, -1}, {70, 276},                       // player 0 keyboard record
        {68 + 34, 0},                              // player 0 joystick record
        {68 + 34 * 3 + 32, 29},                    // player 1 joystick, Fast Map
        {340, -1}, {346, -1},
        {349, 100}, {349 + 32, 116},
        {383, 5}, {383 + 38, 9},
        {423, 0x0001 | (0 << 8)}, {423 + 86, 7},
        {513 + 6, 0}, {521 + 22, 3},
        {545 + 6, 5}, {557, 1}, {563, playercontrol_bot},
    };
    for (const WordCase &c : words)
        EXPECT_EQ(ReadI16(b, c.at), c.value) << "offset " << c.at;
}

// A stored file of known bytes, laid out by offset alone: every settings
// byte and every single field after it holds its own value, so a reader or
// writer that swaps two fields fails here.
TEST_F(OptionsFile, GoldenRecordReadsAndWritesEveryFieldAtItsOffset)
{
    // One golden field: its offset, whether it is a 16-bit word, the value stored there, and a
    // getter for what the decoder put in the state or the list indices.
    struct Field {
        size_t at;
        bool word; // int16, else one byte
        int value;
        std::function<int(const SharedGameState &, const OptionsListIndices &)> read;
    };
    using S = const SharedGameState &;
    using L = const OptionsListIndices &;
    // Byte values 41 to 58 and word values of 1000 plus the offset are all distinct. Boolean bytes
    // use only 0 and 1, because a bool read back as int gives 1 for any non-zero byte and 5 would
    // fail the check.
    const Field fields[] = {
        {8, false, 41, [](S s, L) { return int(s.spawnStyle); }},
        {9, false, 42, [](S s, L) { return int(s.awardStyle); }},
        {10, false, 43, [](S, L l) { return int(l.announcer); }},
        {11, false, 1, [](S s, L) { return int(s.friendlyFire); }},
        {12, false, 0, [](S s, L) { return int(s.screenCrunch); }},
        {13, false, 1, [](S s, L) { return int(s.frontLayerOverPlayers); }},
        {14, false, 44, [](S s, L) { return int(s.scoreBoxPosition); }},
        {15, false, 0, [](S s, L) { return int(s.teamColors); }},
        {16, false, 1, [](S s, L) { return int(s.soundOn); }},
        {17, false, 0, [](S s, L) { return int(s.musicOn); }},
        {18, false, 45, [](S s, L) { return int(s.musicVolume); }},
        {19, false, 46, [](S s, L) { return int(s.soundVolume); }},
        {20, false, 47, [](S s, L) { return int(s.respawnDelay); }},
        {21, false, 48, [](S, L l) { return int(l.music); }},
        {22, false, 49, [](S s, L) { return int(s.outOfBoundsTime); }},
        {23, false, 50, [](S s, L) { return int(s.botDifficulty); }},
        {24, false, 51, [](S, L l) { return int(l.menuGraphics); }},
        {25, false, 52, [](S, L l) { return int(l.sound); }},
        {26, false, 53, [](S s, L) { return int(s.frameDelayMs); }},
        {27, false, 54, [](S s, L) { return int(s.bonusWheelMode); }},
        {28, false, 1, [](S s, L) { return int(s.keepBonusPowerup); }},
        {29, false, 0, [](S s, L) { return int(s.showCrown); }},
        {30, false, 1, [](S s, L) { return int(s.playNextMusic); }},
        {31, false, 55, [](S s, L) { return int(s.pointSpeed); }},
        {32, false, 56, [](S s, L) { return int(s.swapStyle); }},
        {33, false, 57, [](S, L l) { return int(l.gameGraphics); }},
        {34, false, 0, [](S s, L) { return int(s.secretsEnabled); }},
        {35, true, 1035, [](S s, L) { return int(s.shieldTime); }},
        {37, true, 1037, [](S s, L) { return int(s.itemSpawnTime); }},
        {39, true, 1039, [](S s, L) { return int(s.fireballLifetime); }},
        {41, true, 1041, [](S s, L) { return int(s.fireballLimit); }},
        {43, true, 1043, [](S s, L) { return int(s.hammerDelay); }},
        {45, true, 1045, [](S s, L) { return int(s.hammerLifetime); }},
        {47, false, 58, [](S s, L) { return int(s.hammerOneKill); }},
        {48, true, 1048, [](S s, L) { return int(s.hammerLimit); }},
        {50, true, 1050, [](S s, L) { return int(s.boomerangStyle); }},
        {52, true, 1052, [](S s, L) { return int(s.boomerangLifetime); }},
        {54, true, 1054, [](S s, L) { return int(s.boomerangLimit); }},
        {56, true, 1056, [](S s, L) { return int(s.featherJumps); }},
        {58, true, 1058, [](S s, L) { return int(s.featherLimit); }},
        {60, true, 1060, [](S s, L) { return int(s.shellLifetime); }},
        {62, true, 1062, [](S s, L) { return int(s.throwBlockLifetime); }},
        {64, true, 1064, [](S s, L) { return int(s.storedUseSpeed); }},
        {66, true, 1066, [](S s, L) { return int(s.warpLockTime); }},
    };

    // Everything else from a saved default record, so the teams and the
    // devices are valid; then the golden values.
    std::vector<uint8_t> golden = EncodeOptions(*state, menu, lists);
    ASSERT_EQ(golden.size(), OPTIONS_FILE_SIZE);
    // The golden values are written over a default record, so only the settings and word fields
    // differ from it.
    for (const Field &f : fields) {
        if (f.word)
            PutI16(golden, f.at, static_cast<int16_t>(f.value));
        else
            golden[f.at] = static_cast<uint8_t>(f.value);
    }

    // A separate state holds what was decoded, apart from the fixture's state that produced the
    // bytes.
    SharedGameState *read = new SharedGameState();
    OptionsListIndices readLists{};
    ASSERT_EQ(DecodeFresh(golden, 0, *read, readLists), OptionsReadResult::ok);
    for (const Field &f : fields)
        EXPECT_EQ(f.read(*read, readLists), f.value) << "offset " << f.at;

    // Written back, every byte lands where it was read from.
    OptionsMenuValues readMenu = menu;
    // readMenu copies the fixture's menu, so the goal and team words, which the encoder takes from
    // the menu and not from the state, match the golden bytes.
    std::vector<uint8_t> written = EncodeOptions(*read, readMenu, readLists);
    ASSERT_EQ(written.size(), OPTIONS_FILE_SIZE);
    // The whole file, from header to player kinds, must come back byte for byte.
    for (size_t at = 0; at < OPTIONS_FILE_SIZE; at++)
        EXPECT_EQ(written[at], golden[at]) << "offset " << at;
    FreeGameStateFilterArrays(*read);
    delete read;
}

TEST_F(OptionsFile, RoundTripKeepsEverySavedMember)
{
    state->spawnStyle = spawnstyle_door;
    state->soundVolume = 0;
    state->musicVolume = 96;
    state->frameDelayMs = 20;
    state->botDifficulty = 4;
    state->friendlyFire = true;
    state->fireballLimit = 3;
    state->boomerangStyle = boomerangstyle_random;
    state->modeOptions.frenzy.cardWeights[11] = 10;
    state->modeOptions.jail.pad0 = 0x5A; // pad bytes travel unchanged
    state->inputConfigurations[2][0].keys[keyset_game][gamekey_turbo] = 331;
    state->playerControl[2] = playercontrol_human;
    state->randomSkin[0] = 7;                 // a raw byte survives
    menu.teamSizes[0] = 2;
    menu.teamMembers[0][1] = 1;
    menu.teamSizes[1] = 0;

    // Byte 0 of randomSkin is 7 and the mode options carry a pad byte; both must travel as raw
    // values.
    std::vector<uint8_t> b = EncodeOptions(*state, menu, lists);
    SharedGameState *read = new SharedGameState();
    OptionsListIndices readLists{};
    ASSERT_EQ(DecodeFresh(b, 0, *read, readLists), OptionsReadResult::ok);

    EXPECT_EQ(read->spawnStyle, spawnstyle_door);
    EXPECT_EQ(read->soundVolume, 0);
    EXPECT_EQ(read->musicVolume, 96);
    EXPECT_EQ(read->frameDelayMs, 20);
    EXPECT_EQ(read->botDifficulty, 4);
    EXPECT_TRUE(read->friendlyFire);
    EXPECT_EQ(read->fireballLimit, 3);
    EXPECT_EQ(read->boomerangStyle, boomerangstyle_random);
    // The mode options are compared as raw memory, pad bytes included, so the 0x5A set above must
    // survive the trip.
    EXPECT_EQ(std::memcmp(&read->modeOptions, &state->modeOptions, sizeof(GameModeOptions)), 0);
    EXPECT_EQ(std::memcmp(read->inputConfigurations, state->inputConfigurations,
                          sizeof(state->inputConfigurations)), 0);
    EXPECT_EQ(read->playerControl[2], playercontrol_human);
    EXPECT_EQ(read->randomSkin[0], 7);
    // Team data goes in through the menu values but comes back in the state: team 0 = [0, 1] and
    // team 1 is empty, so no player sits in two teams and nothing is reset.
    EXPECT_EQ(read->teamSizes[0], 2);
    EXPECT_EQ(read->teamMembers[0][1], 1);
    EXPECT_EQ(read->teamSizes[1], 0);
    // The goals end up in the modes array, not in the state.
    for (int i = 0; i < NUM_OPTION_GOALS; i++)
        EXPECT_EQ(modes[i]->goal, 100 + i);
    EXPECT_EQ(readLists.announcer, 1);
    EXPECT_EQ(readLists.music, 2);
    EXPECT_EQ(readLists.menuGraphics, 3);
    EXPECT_EQ(readLists.gameGraphics, 4);
    EXPECT_EQ(readLists.sound, 5);

    // Writing what was read gives the same bytes.
    EXPECT_EQ(EncodeOptions(*read, menu, lists), b);
    FreeGameStateFilterArrays(*read);
    delete read;
}

TEST_F(OptionsFile, SettingsBlockByteRules)
{
    // Offsets 11, 32 and 18 are 8 plus each field's place in the settings block.
    std::vector<uint8_t> b = EncodeOptions(*state, menu, lists);
    b[8 + 3] = 5;   // friendlyFire: any non-zero byte is true
    b[8 + 24] = 5;  // swapStyle: taken as it is
    b[8 + 10] = 200; // music volume: widened without sign
    b[348] = 9;     // fullscreen byte kept as it is
    SharedGameState *read = new SharedGameState();
    OptionsListIndices readLists{};
    ASSERT_EQ(DecodeFresh(b, 0, *read, readLists), OptionsReadResult::ok);
    EXPECT_TRUE(read->friendlyFire);
    EXPECT_EQ(read->swapStyle, 5);
    // Read as a signed byte, 200 would be -56; it must read as 200.
    EXPECT_EQ(read->musicVolume, 200);
    EXPECT_EQ(read->fullscreen, 9);
    FreeGameStateFilterArrays(*read);
    delete read;
}

TEST_F(OptionsFile, RefusedFilesKeepDefaults)
{
    std::vector<uint8_t> good = EncodeOptions(*state, menu, lists);
    good[348] = 0; // fullscreen off in the file

    // Only the last version word changes, from 0 to 1.
    std::vector<uint8_t> newer = good;
    PutI16(newer, 6, 1); // 1.7.1.1
    // A 400-byte file ends inside the powerup weights, 383 to 422, far short of the full size.
    std::vector<uint8_t> shortFile(good.begin(), good.begin() + 400);
    std::vector<uint8_t> tiny(good.begin(), good.begin() + 3);

    struct Case { const char *name; std::vector<uint8_t> bytes; OptionsReadResult expected; } cases[] = {
        {"newer version", newer, OptionsReadResult::wrongVersion},
        {"cut at 400 bytes", shortFile, OptionsReadResult::tooShort},
        {"three bytes", tiny, OptionsReadResult::tooShort},
    };
    for (const Case &c : cases) {
        SharedGameState *read = new SharedGameState();
        OptionsListIndices readLists{};
        // Setting the goals to 42 before decoding shows that a refused file never reaches the goal
        // words.
        for (CGameMode *m : modes)
            m->goal = 42;
        EXPECT_EQ(DecodeFresh(c.bytes, 0, *read, readLists), c.expected) << c.name;
        // 1 is the default that DecodeFresh sets; the file's 0 would reveal a partial read.
        EXPECT_EQ(read->fullscreen, 1) << c.name;
        EXPECT_EQ(modes[0]->goal, 42) << c.name;
        FreeGameStateFilterArrays(*read);
        delete read;
    }

    // A longer file is read for its first 565 bytes.
    std::vector<uint8_t> longer = good;
    // The file is padded past the full size with 0xEE bytes; they are ignored, and the file's
    // fullscreen 0 is read.
    longer.resize(700, 0xEE);
    SharedGameState *read = new SharedGameState();
    OptionsListIndices readLists{};
    EXPECT_EQ(DecodeFresh(longer, 0, *read, readLists), OptionsReadResult::ok);
    EXPECT_EQ(read->fullscreen, 0);
    FreeGameStateFilterArrays(*read);
    delete read;
}

TEST_F(OptionsFile, MissingJoystickFallsBackToKeyboard)
{
    // Player 2 uses its second, joystick, record with device 1, and the encoder writes 1 into
    // player 2's word at 344.
    state->playerInput.inputConfig[2] = &state->inputConfigurations[2][1];
    state->inputConfigurations[2][1].device = 1;
    std::vector<uint8_t> b = EncodeOptions(*state, menu, lists);
    EXPECT_EQ(ReadI16(b, 340 + 4), 1);

    // Device 1 needs at least two joysticks: with 0 or 1, the player falls back to record 0; with
    // 2, the record chosen in the file stays.
    struct Case { int16_t joysticks; int expectedConfig; } cases[] = {{0, 0}, {1, 0}, {2, 1}};
    for (const Case &c : cases) {
        SharedGameState *read = new SharedGameState();
        OptionsListIndices readLists{};
        ASSERT_EQ(DecodeFresh(b, c.joysticks, *read, readLists), OptionsReadResult::ok);
        EXPECT_EQ(read->playerInput.inputConfig[2], &read->inputConfigurations[2][c.expectedConfig])
            << c.joysticks << " joysticks";
        // The stored configuration keeps its own device either way.
        EXPECT_EQ(read->inputConfigurations[2][1].device, 1);
        // Player 0 stays on its keyboard record, whatever the joystick count.
        EXPECT_EQ(read->playerInput.inputConfig[0], &read->inputConfigurations[0][0]);
        FreeGameStateFilterArrays(*read);
        delete read;
    }
}

TEST_F(OptionsFile, OutOfRangeTeamsResetToDefaults)
{
    // Each case breaks one team word: 515 is team 1's size, 513 team 0's, 529 is member [1][1]
    // (word 4 from 521, three members to a team), and 543 is member [3][2].
    struct Case { const char *name; size_t at; int16_t value; } cases[] = {
        {"team size 4", 513 + 2, 4},
        {"team size -1", 513, -1},
        {"member 4", 521 + 8, 4},
        {"member -2", 521 + 22, -2},
    };
    for (const Case &c : cases) {
        menu.teamSizes[0] = 2;
        menu.teamMembers[0][1] = 1;
        std::vector<uint8_t> b = EncodeOptions(*state, menu, lists);
        PutI16(b, c.at, c.value);
        SharedGameState *read = new SharedGameState();
        OptionsListIndices readLists{};
        // A non-default size is placed before decoding, without SetGameStateDefaults, so the reset
        // values can only come from the decoder.
        read->teamSizes[0] = 3;
        ASSERT_EQ(DecodeOptions(b.data(), b.size(), *read, modes, 0, readLists), OptionsReadResult::ok);
        // The reset gives each team one member, its own index, with the next slot cleared.
        for (int t = 0; t < NUM_TEAMS; t++) {
            EXPECT_EQ(read->teamSizes[t], 1) << c.name;
            EXPECT_EQ(read->teamMembers[t][0], t) << c.name;
            EXPECT_EQ(read->teamMembers[t][1], 0) << c.name;
        }
        delete read;
    }
}

TEST_F(OptionsFile, PlayerInTwoTeamsResetsToDefaults)
{
    // Team 0 = [0, 1] while team 1 still holds player 1.
    menu.teamSizes[0] = 2;
    menu.teamMembers[0][1] = 1;
    std::vector<uint8_t> b = EncodeOptions(*state, menu, lists);
    SharedGameState *read = new SharedGameState();
    OptionsListIndices readLists{};
    ASSERT_EQ(DecodeFresh(b, 0, *read, readLists), OptionsReadResult::ok);
    // A player found in two teams discards the whole stored layout: every team falls back to one
    // member instead of keeping team 0's pair.
    for (int t = 0; t < NUM_TEAMS; t++) {
        EXPECT_EQ(read->teamSizes[t], 1);
        EXPECT_EQ(read->teamMembers[t][0], t);
    }
    FreeGameStateFilterArrays(*read);
    delete read;
}

TEST_F(OptionsFile, DamagedPlayerKindsAreRepaired)
{
    // The player kind words start at 557, right after the randomSkin bytes from 553.
    constexpr size_t PLAYER_CONTROL_AT = 557;
    struct Case {
        const char *name;
        int16_t stored[NUM_PLAYER_SLOTS];
        int16_t expected[NUM_PLAYER_SLOTS];
    } cases[] = {
        {"kind 7 counts as off", {1, 2, 7, -3}, {1, 2, 0, 0}},
        {"one active slot", {0, 0, 2, 0}, {1, 1, 2, 0}},
        {"only damaged kinds", {7, 3, 0, 0}, {1, 1, 0, 0}},
        {"two bots stay", {0, 2, 0, 2}, {0, 2, 0, 2}},
    };
    // In these cases a kind outside 0 to 2 (7, -3, 3) becomes 0. When fewer than two slots are
    // left non-zero, slots 0 and 1 are set to 1, so {0, 0, 2, 0} becomes {1, 1, 2, 0}. Two
    // non-zero slots, bots included, stay as stored.
    for (const Case &c : cases) {
        std::vector<uint8_t> b = EncodeOptions(*state, menu, lists);
        for (int p = 0; p < NUM_PLAYER_SLOTS; p++)
            PutI16(b, PLAYER_CONTROL_AT + 2 * p, c.stored[p]);
        SharedGameState *read = new SharedGameState();
        OptionsListIndices readLists{};
        ASSERT_EQ(DecodeFresh(b, 0, *read, readLists), OptionsReadResult::ok);
        for (int p = 0; p < NUM_PLAYER_SLOTS; p++)
            EXPECT_EQ(read->playerControl[p], c.expected[p]) << c.name << ", slot " << p;
        FreeGameStateFilterArrays(*read);
        delete read;
    }
}

TEST(OptionsFilePath, FollowsPwd)
{
    // The value is copied before setenv, since setenv may invalidate the pointer getenv returned.
    const char *old = getenv("PWD");
    std::string saved = old ? old : "";
    setenv("PWD", "/some/where", 1);
    EXPECT_EQ(OptionsFilePath(), "/some/where/options.bin");
    // Unset and empty PWD both fall back to the current directory, "./".
    unsetenv("PWD");
    EXPECT_EQ(OptionsFilePath(), "./options.bin");
    setenv("PWD", "", 1);
    EXPECT_EQ(OptionsFilePath(), "./options.bin");
    setenv("PWD", saved.c_str(), 1);
}

TEST(OptionsFileWrite, ReplacesAtomicallyAndKeepsOldFileOnFailure)
{
    std::string dir = testsupport::MakeTempDir();
    ASSERT_FALSE(dir.empty());
    std::string path = dir + "/options.bin";
    std::vector<uint8_t> first(OPTIONS_FILE_SIZE, 1), second(OPTIONS_FILE_SIZE, 2);

    // A second write over the first must read back as the second.
    ASSERT_TRUE(WriteOptionsFileBytes(path, first));
    ASSERT_TRUE(WriteOptionsFileBytes(path, second));
    std::vector<uint8_t> back;
    ASSERT_TRUE(ReadOptionsFileBytes(path, back));
    EXPECT_EQ(back, second);
    struct stat st;
    // A failing stat means the save left no temporary file behind.
    EXPECT_NE(stat((path + ".tmp").c_str(), &st), 0);

    // A folder that cannot be written: the save fails, the old file stays.
    // (root ignores permission bits, so block the temporary name instead.)
    ASSERT_EQ(mkdir((path + ".tmp").c_str(), 0755), 0);
    // A directory under the temporary name makes the save fail before the old file is touched,
    // which holds even for root.
    EXPECT_FALSE(WriteOptionsFileBytes(path, first));
    ASSERT_TRUE(ReadOptionsFileBytes(path, back));
    EXPECT_EQ(back, second);

    // A missing parent folder makes the write fail, and a missing file makes the read fail.
    EXPECT_FALSE(WriteOptionsFileBytes(dir + "/no/such/folder/options.bin", first));
    EXPECT_FALSE(ReadOptionsFileBytes(dir + "/missing.bin", back));
    testsupport::RemoveTree(dir);
}

} // namespace
