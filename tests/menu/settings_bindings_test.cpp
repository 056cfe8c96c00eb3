// Every field of the settings screens against the setting it edits, as one
// table: a field bound to the wrong member, or with the wrong values,
// silently changes another rule. Each row stores a value in the member
// before the menus are built (from the splash hook, after options.bin was
// read), and checks what the field shows, that opening it kept the stored
// value, and what its first step to the right writes.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/loading_testkit.h"
#include "menu/menu_rig.h"
#include "ui/mi_button.h"
#include "ui/mi_powerupslider.h"
#include "ui/mi_selectfield.h"
#include "ui/mi_sliderfield.h"

namespace {

using loadingtest::DataCopy;
using loadingtest::InnerTestPassed;
using namespace menurig;

// Checks each settings field against the game_values or modeOptions member it edits, using a table
// of Row records built by Table(). RunGameWith first calls StoreTableValues to write each row's
// stored value. Once the menus exist, a scripted Do step runs CheckRow on every row, then checks
// wrapping, slider ends and a few extra labels. A second scenario does the same for stored values
// that match no choice. The parameterized SettingsBindings suite runs each SettingsBindingsInCopy
// test by name through DataCopy::Run, and those tests only run under SKIP_UNLESS_IN_DATA_COPY.
Menu &M()
{
    return g_Menu;
}

// Exactly one of the three is set: the member the field must write.
struct Target {
    // Read and Write test these pointers in the order short, bool, byte and use the first non-null
    // one. CheckRow compares all three with the field's own targets, so the two unused ones must
    // stay null.
    int16_t *shortMember = nullptr;
    bool *boolMember = nullptr;
    uint8_t *byteMember = nullptr;

    // Every kind is widened to int16_t so a row holds one expected number: a bool reads as 0 or 1,
    // and a byte as 0..255 (the raw 7 or 3 a row stores reads back as 7 or 3).
    int16_t Read() const
    {
        if (shortMember)
            return *shortMember;
        if (boolMember)
            return *boolMember ? 1 : 0;
        return *byteMember;
    }
    // A bool member keeps only value != 0, so storing 7 into a Flag target reads back as 1. A byte
    // member keeps the low 8 bits of the value.
    void Write(int16_t value) const
    {
        if (shortMember)
            *shortMember = value;
        else if (boolMember)
            *boolMember = value != 0;
        else
            *byteMember = static_cast<uint8_t>(value);
    }
};
// Short, Flag and Byte each return a Target with just the one matching pointer set, which is what
// the comparison in CheckRow expects.
Target Short(int16_t &m)
{
    Target t;
    t.shortMember = &m;
    return t;
}
Target Flag(bool &m)
{
    Target t;
    t.boolMember = &m;
    return t;
}
Target Byte(uint8_t &m)
{
    Target t;
    t.byteMember = &m;
    return t;
}

struct Row {
    std::string screen; // for messages
    // menu and field are functions so they are looked up only when called. Table() is also run by
    // StoreTableValues before the menus are built, when these members cannot be read yet.
    std::function<UI_Menu &()> menu;
    std::function<MI_SelectField *()> field;
    const char *title;
    // Called anew for each use; the members it points at are written before the menus exist, so
    // they are resolved independently of menu and field.
    std::function<Target()> target;
    std::vector<int16_t> values; // the choices' stored values, in order
    int16_t stored;              // put in the member before the menus exist
    const char *shows;           // label shown for it (null: a slider stop)
    int16_t afterRight;          // the member after the first Right
};

// Builds count values starting at from, each step apart. For example, Steps(310, 310, 12) gives
// 310, 620, ..., 3720 and Steps(0, 1, 11) gives 0..10.
std::vector<int16_t> Steps(int from, int step, int count)
{
    std::vector<int16_t> v;
    for (int i = 0; i < count; i++)
        v.push_back(static_cast<int16_t>(from + step * i));
    return v;
}
// a is taken by value, so the result is a new concatenation and neither input changes. The rows
// use it to put a leading 0 or 1 choice before a list.
std::vector<int16_t> Join(std::vector<int16_t> a, const std::vector<int16_t> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
const std::vector<int16_t> ON_OFF = {0, 1};
const std::vector<int16_t> WEIGHTS = Steps(0, 1, 11);
// The rows pair 620 with "10 Seconds", 186 with "3 Seconds" and 3720 with "1 Minute", which is 62
// per second. This list therefore runs from 5 to 60 seconds in 5-second steps.
const std::vector<int16_t> SECONDS_5_TO_60 = Steps(310, 310, 12);
const std::vector<int16_t> RELOCATE = {0, 310, 620, 930, 1240, 1860, 2790, 3720, 5580, 7440, 9300, 11160};
const std::vector<int16_t> LIMITS = {0, 2, 5, 8, 10, 12, 15, 20, 25, 30, 40, 50};
const std::vector<int16_t> SPEEDS = {2, 3, 4, 6, 8};
// Fifteen choices: 0 (shown as "Unlimited"), then ten steps of 62 up to 620, then 930, 1240, 1550
// and 1860 (shown as "30 Seconds").
const std::vector<int16_t> THROWN_LIFE = Join(Join({0}, Steps(62, 62, 10)), {930, 1240, 1550, 1860});

// Expands to two initializers, filling both Row::screen (the member name as text) and Row::menu.
// MODE_SCREEN does the same for an index into modeSettingsMenus.
#define SCREEN(member) #member, [] () -> UI_Menu & { return M().member; }
#define MODE_SCREEN(i) "modeSettingsMenus[" #i "]", [] () -> UI_Menu & { return M().modeSettingsMenus[i]; }
// Casts to the MI_SelectField base so slider and powerup-slider members fit the same column as
// plain select fields.
#define FIELD(member) [] { return static_cast<MI_SelectField *>(M().member); }
#define GV game_values
#define MO game_values.modeOptions

// Rebuilds the whole list on every call. The copies it returns are cheap, and the field objects
// they reach are the same each time, so changes made to a field through one copy carry over to the
// next.
std::vector<Row> Table()
{
    // Worked Right steps. Respawn stores 4 in Steps(0, 1, 21), so Right gives 5. Shield stores
    // 310, the last of 0..310 by 31, so Right wraps to 0. Frame Limit stores 16 at index 10, so
    // Right gives 15. The Sound slider stores 128, its top stop, so it stays at 128.
    std::vector<Row> rows = {
        // Gameplay
        {SCREEN(gameplayOptionsMenu), FIELD(gameplayRespawnField), "Respawn", [] { return Short(GV.respawnDelay); },
         Steps(0, 1, 21), 4, "2.0 Seconds", 5},
        {SCREEN(gameplayOptionsMenu), FIELD(gameplayShieldField), "Shield", [] { return Short(GV.shieldTime); },
         Steps(0, 31, 11), 310, "5.0 Seconds", 0},
        {SCREEN(gameplayOptionsMenu), FIELD(gameplayBoundsTimeField), "Bounds Time",
         [] { return Short(GV.outOfBoundsTime); }, Steps(0, 1, 11), 0, "Infinite", 1},
        {SCREEN(gameplayOptionsMenu), FIELD(gameplayWarpLocksField), "Warp Locks",
         [] { return Short(GV.warpLockTime); }, Steps(0, 62, 11), 186, "3 Seconds", 248},
        {SCREEN(gameplayOptionsMenu), FIELD(gameplayBotsField), "Bots", [] { return Short(GV.botDifficulty); },
         Steps(0, 1, 5), 4, "Very Hard", 0},
        {SCREEN(gameplayOptionsMenu), FIELD(gameplayFrameLimitField), "Frame Limit",
         [] { return Short(GV.frameDelayMs); },
         {100, 67, 50, 40, 33, 28, 25, 22, 20, 18, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 0}, 16,
         "62 FPS (Normal)", 15},
        {SCREEN(gameplayOptionsMenu), FIELD(gameplayPointSpeedField), "Point Speed",
         [] { return Short(GV.pointSpeed); }, {60, 40, 20, 10, 5}, 20, "Moderate", 10},
        {SCREEN(gameplayOptionsMenu), FIELD(gameplaySecretsField), "Secrets", [] { return Flag(GV.secretsEnabled); },
         ON_OFF, 0, "Off", 1},
        // Team
        {SCREEN(teamOptionsMenu), FIELD(teamKillsField), "Kills", [] { return Flag(GV.friendlyFire); }, ON_OFF, 1,
         "On", 0},
        {SCREEN(teamOptionsMenu), FIELD(teamColorsField), "Colors", [] { return Flag(GV.teamColors); }, ON_OFF, 0,
         "Off", 1},
        // Graphics
        {SCREEN(graphicsOptionsMenu), FIELD(graphicsSpawnField), "Spawn", [] { return Short(GV.spawnStyle); },
         Steps(0, 1, 3), 2, "Swirl", 0},
        {SCREEN(graphicsOptionsMenu), FIELD(graphicsAwardsField), "Awards", [] { return Short(GV.awardStyle); },
         Steps(0, 1, 6), 5, "Text", 0},
        {SCREEN(graphicsOptionsMenu), FIELD(graphicsScoresField), "Scores", [] { return Short(GV.scoreBoxPosition); },
         Steps(0, 1, 3), 1, "Bottom", 2},
        {SCREEN(graphicsOptionsMenu), FIELD(graphicsCrunchField), "Crunch", [] { return Flag(GV.screenCrunch); },
         ON_OFF, 1, "On", 0},
        {SCREEN(graphicsOptionsMenu), FIELD(graphicsTopLayerField), "Top Layer",
         [] { return Flag(GV.frontLayerOverPlayers); }, ON_OFF, 1, "Foreground", 0},
        {SCREEN(graphicsOptionsMenu), FIELD(graphicsCrownField), "Crown", [] { return Flag(GV.showCrown); }, ON_OFF,
         0, "Off", 1},
        // A raw byte other than 0 or 1 is "on" and kept until the switch changes.
        {SCREEN(graphicsOptionsMenu), FIELD(graphicsScreenField), "Screen", [] { return Byte(GV.fullscreen); },
         ON_OFF, 0, "Windowed", 1},
        // Sound
        {SCREEN(soundOptionsMenu), FIELD(soundVolumeSlider), "Sound", [] { return Short(GV.soundVolume); },
         Steps(0, 16, 9), 128, "Max", 128},
        {SCREEN(soundOptionsMenu), FIELD(musicVolumeSlider), "Music", [] { return Short(GV.musicVolume); },
         Steps(0, 16, 9), 64, "4", 80},
        {SCREEN(soundOptionsMenu), FIELD(soundNextMusicField), "Next Music", [] { return Flag(GV.playNextMusic); },
         ON_OFF, 0, "Off", 1},
        // Item settings
        {SCREEN(itemSettingsMenu), FIELD(itemStoredUseField), "Stored Use", [] { return Short(GV.storedUseSpeed); },
         Steps(2, 1, 5), 6, "Very Fast", 2},
        {SCREEN(itemSettingsMenu), FIELD(itemSpawnField), "Item Spawn", [] { return Short(GV.itemSpawnTime); },
         SECONDS_5_TO_60, 620, "10 Seconds", 930},
        {SCREEN(itemSettingsMenu), FIELD(itemSwapStyleField), "Swap Style", [] { return Short(GV.swapStyle); },
         Steps(0, 1, 3), 1, "Blink", 2},
        {SCREEN(itemSettingsMenu), FIELD(itemBonusWheelField), "Bonus Wheel",
         [] { return Short(GV.bonusWheelMode); }, Steps(0, 1, 3), 2, "Every Game", 0},
        {SCREEN(itemSettingsMenu), FIELD(itemBonusItemField), "Bonus Item", [] { return Flag(GV.keepBonusPowerup); },
         ON_OFF, 1, "Keep Always", 0},
        // Weapons
        {SCREEN(weaponOptionsMenu), FIELD(fireballLifeField), "Life", [] { return Short(GV.fireballLifetime); },
         Steps(62, 62, 10), 124, "2 Seconds", 186},
        {SCREEN(weaponOptionsMenu), FIELD(fireballLimitField), "Limit", [] { return Short(GV.fireballLimit); },
         LIMITS, 0, "Unlimited", 2},
        {SCREEN(weaponOptionsMenu), FIELD(featherJumpsField), "Jumps", [] { return Short(GV.featherJumps); },
         Steps(1, 1, 5), 5, "5", 1},
        {SCREEN(weaponOptionsMenu), FIELD(featherLimitField), "Limit", [] { return Short(GV.featherLimit); }, LIMITS,
         50, "50", 0},
        {SCREEN(weaponOptionsMenu), FIELD(boomerangStyleField), "Style", [] { return Short(GV.boomerangStyle); },
         Steps(0, 1, 4), 1, "Vintage3", 2},
        {SCREEN(weaponOptionsMenu), FIELD(boomerangLifeField), "Life", [] { return Short(GV.boomerangLifetime); },
         Steps(62, 62, 10), 620, "10 Seconds", 62},
        {SCREEN(weaponOptionsMenu), FIELD(boomerangLimitField), "Limit", [] { return Short(GV.boomerangLimit); },
         LIMITS, 8, "8", 10},
        {SCREEN(weaponOptionsMenu), FIELD(hammerLifeField), "Life", [] { return Short(GV.hammerLifetime); },
         {310, 31, 37, 43, 49, 55, 62, 68, 74}, 310, "No Limit", 31},
        {SCREEN(weaponOptionsMenu), FIELD(hammerDelayField), "Delay", [] { return Short(GV.hammerDelay); },
         {0, 6, 12, 19, 25, 31, 37, 43, 49, 55, 62}, 19, "0.3 Seconds", 25},
        // "Power" is the flag inverted: a set byte shows "One Kill", and the
        // first step ("Multiple Kills") clears it.
        {SCREEN(weaponOptionsMenu), FIELD(hammerPowerField), "Power", [] { return Byte(GV.hammerOneKill); }, {0, 1},
         7, "One Kill", 0},
        {SCREEN(weaponOptionsMenu), FIELD(hammerLimitField), "Limit", [] { return Short(GV.hammerLimit); }, LIMITS,
         12, "12", 15},
        {SCREEN(weaponOptionsMenu), FIELD(shellLifeField), "Life", [] { return Short(GV.shellLifetime); },
         THROWN_LIFE, 0, "Unlimited", 62},
        {SCREEN(weaponOptionsMenu), FIELD(blueBlockLifeField), "Life", [] { return Short(GV.throwBlockLifetime); },
         THROWN_LIFE, 1860, "30 Seconds", 0},
        // Game modes
        {MODE_SCREEN(3), FIELD(jailFreeTimerField), "Free Timer", [] { return Short(MO.jail.timeFree); },
         Join({1}, SECONDS_5_TO_60), 1, "None", 310},
        {MODE_SCREEN(3), FIELD(jailTagFreeField), "Tag Free", [] { return Byte(MO.jail.tagFree); }, ON_OFF, 3, "On",
         0},
        {MODE_SCREEN(4), FIELD(coinsPenaltyField), "Penalty", [] { return Byte(MO.coins.penalty); }, ON_OFF, 0, "Off",
         1},
        {MODE_SCREEN(4), FIELD(coinsQuantityField), "Quantity", [] { return Short(MO.coins.quantity); },
         Steps(1, 1, 5), 3, "3", 4},
        {MODE_SCREEN(5), FIELD(stompRateField), "Rate", [] { return Short(MO.stomp.rate); }, {150, 120, 90, 60, 30},
         30, "Very Fast", 150},
        {MODE_SCREEN(7), FIELD(ctfSpeedSlider), "Speed", [] { return Short(MO.captureTheFlag.baseSpeed); },
         Steps(0, 1, 9), 8, "8", 8},
        {MODE_SCREEN(7), FIELD(ctfTouchReturnField), "Touch Return",
         [] { return Byte(MO.captureTheFlag.touchReturn); }, ON_OFF, 1, "On", 0},
        {MODE_SCREEN(7), FIELD(ctfPointMoveField), "Point Move", [] { return Byte(MO.captureTheFlag.pointMove); },
         ON_OFF, 0, "Off", 1},
        {MODE_SCREEN(7), FIELD(ctfAutoReturnField), "Auto Return",
         [] { return Short(MO.captureTheFlag.autoReturn); }, Join({0}, SECONDS_5_TO_60), 0, "None", 310},
        {MODE_SCREEN(7), FIELD(ctfNeedHomeField), "Need Home", [] { return Byte(MO.captureTheFlag.homeScore); },
         ON_OFF, 1, "On", 0},
        {MODE_SCREEN(8), FIELD(chickenShowTargetField), "Show Target", [] { return Byte(MO.chicken.showTarget); },
         ON_OFF, 0, "Off", 1},
        {MODE_SCREEN(9), FIELD(tagTouchTagField), "Touch Tag", [] { return Byte(MO.tag.tagOnTouch); }, ON_OFF, 1,
         "On", 0},
        {MODE_SCREEN(10), FIELD(starTimeField), "Time", [] { return Short(MO.star.time); }, Steps(5, 5, 12), 60,
         "60 Seconds", 5},
        {MODE_SCREEN(10), FIELD(starTypeField), "Star Type", [] { return Byte(MO.star.shine); }, ON_OFF, 0, "Ztar", 1},
        {MODE_SCREEN(11), FIELD(dominationQuantityField), "Quantity", [] { return Short(MO.domination.quantity); },
         Steps(1, 1, 24), 12, "# Players", 13},
        {MODE_SCREEN(11), FIELD(dominationRelocateField), "Relocate",
         [] { return Short(MO.domination.relocationFrequency); }, RELOCATE, 3720, "1 Minute", 5580},
        {MODE_SCREEN(11), FIELD(dominationLoseBasesField), "Lose Bases", [] { return Byte(MO.domination.loseOnDeath); },
         ON_OFF, 1, "On", 0},
        {MODE_SCREEN(11), FIELD(dominationMoveBasesField), "Move Bases",
         [] { return Byte(MO.domination.relocateOnDeath); }, ON_OFF, 0, "Off", 1},
        {MODE_SCREEN(11), FIELD(dominationStealBasesField), "Steal Bases",
         [] { return Byte(MO.domination.stealOnDeath); }, ON_OFF, 1, "On", 0},
        {MODE_SCREEN(12), FIELD(kothSizeField), "Size", [] { return Short(MO.kingOfTheHill.areaSize); },
         Steps(2, 1, 4), 5, "5 x 5", 2},
        {MODE_SCREEN(12), FIELD(kothRelocateField), "Relocate",
         [] { return Short(MO.kingOfTheHill.relocationFrequency); }, RELOCATE, 0, "Never", 310},
        {MODE_SCREEN(13), FIELD(raceQuantityField), "Quantity", [] { return Short(MO.race.quantity); },
         Steps(2, 1, 7), 8, "8", 2},
        {MODE_SCREEN(13), FIELD(raceSpeedField), "Speed", [] { return Short(MO.race.speed); }, SPEEDS, 6, "Fast", 8},
        {MODE_SCREEN(13), FIELD(racePenaltyField), "Penalty", [] { return Short(MO.race.penalty); }, Steps(0, 1, 3),
         1, "One Goal", 2},
        {MODE_SCREEN(15), FIELD(frenzyLimitField), "Limit", [] { return Short(MO.frenzy.quantity); }, Steps(0, 1, 11),
         7, "# Players", 8},
        {MODE_SCREEN(15), FIELD(frenzyRateField), "Rate", [] { return Short(MO.frenzy.rate); },
         {0, 62, 124, 186, 310, 620, 930, 1240, 1550, 1860}, 186, "3 Seconds", 310},
        {MODE_SCREEN(15), FIELD(frenzyStoreShellsField), "Store Shells", [] { return Byte(MO.frenzy.storedShells); },
         ON_OFF, 0, "Off", 1},
        {MODE_SCREEN(16), FIELD(survivalDensityField), "Density", [] { return Short(MO.survival.density); },
         {40, 30, 20, 15, 10}, 10, "Very High", 40},
        {MODE_SCREEN(16), FIELD(survivalSpeedField), "Speed", [] { return Short(MO.survival.speed); }, SPEEDS, 2,
         "Very Slow", 3},
        {MODE_SCREEN(16), FIELD(survivalShieldField), "Shield", [] { return Byte(MO.survival.shield); }, ON_OFF, 1,
         "On", 0},
    };

    // Weight sliders: one row each, stored weights spread over 0..10 (the
    // slider stops at 10, so Right there writes 10 again).
    for (int k = 0; k < NUM_POWERUPS; k++)
        rows.push_back({"itemSelectionMenu", [] () -> UI_Menu & { return M().itemSelectionMenu; },
                        [k] { return static_cast<MI_SelectField *>(M().itemWeightSliders[k]); }, "",
                        [k] { return Short(GV.powerupWeights[k]); }, WEIGHTS, static_cast<int16_t>(k % 11), nullptr,
                        static_cast<int16_t>(k % 11 == 10 ? 10 : k % 11 + 1)});
    // Stomp weights store 3 + k and expect 4 + k. For example, k = 0 stores 3 and Right writes 4.
    for (int k = 0; k < NUM_STOMP_ENEMIES; k++)
        rows.push_back({"modeSettingsMenus[5]", [] () -> UI_Menu & { return M().modeSettingsMenus[5]; },
                        [k] { return static_cast<MI_SelectField *>(M().stompEnemySliders[k]); }, "",
                        [k] { return Short(MO.stomp.enemyWeights[k]); }, WEIGHTS, static_cast<int16_t>(3 + k),
                        nullptr, static_cast<int16_t>(4 + k)});
    // k % 10 yields 0..9 and never the top stop 10, so Right always writes one more.
    for (int k = 0; k < NUM_FRENZY_CARDS; k++)
        rows.push_back({"modeSettingsMenus[15]", [] () -> UI_Menu & { return M().modeSettingsMenus[15]; },
                        [k] { return static_cast<MI_SelectField *>(M().frenzyCardSliders[k]); }, "",
                        [k] { return Short(MO.frenzy.cardWeights[k]); }, WEIGHTS, static_cast<int16_t>(k % 10),
                        nullptr, static_cast<int16_t>(k % 10 + 1)});
    // Survival weights count down from 10. k = 0 stores 10, the top stop, so Right keeps 10; k = 1
    // stores 9 and Right writes 10.
    for (int k = 0; k < NUM_SURVIVAL_ENEMIES; k++)
        rows.push_back({"modeSettingsMenus[16]", [] () -> UI_Menu & { return M().modeSettingsMenus[16]; },
                        [k] { return static_cast<MI_SelectField *>(M().survivalEnemySliders[k]); }, "",
                        [k] { return Short(MO.survival.enemyWeights[k]); }, WEIGHTS, static_cast<int16_t>(10 - k),
                        nullptr, static_cast<int16_t>(k == 0 ? 10 : 11 - k)});
    return rows;
}

// Stored values that match no choice: shown as the first choice, and kept.
struct Unmatched {
    // Unlike Row, no menu, title or value list is checked here. After Right the field must hold
    // the value of its second item.
    std::function<MI_SelectField *()> field;
    std::function<Target()> target;
    int16_t stored;
    const char *shows;
};
// None of these values is a choice. Jail's 0 is not in {1, 310..3720} and shows the first label,
// "None". Shield's 45 is not a multiple of 31, so it also shows "None". Item Spawn's 7 shows "5
// Seconds", the label for 310.
std::vector<Unmatched> UnmatchedRows()
{
    return {
        {FIELD(jailFreeTimerField), [] { return Short(MO.jail.timeFree); }, 0, "None"},
        {FIELD(gameplayShieldField), [] { return Short(GV.shieldTime); }, 45, "None"},
        {FIELD(itemSpawnField), [] { return Short(GV.itemSpawnTime); }, 7, "5 Seconds"},
    };
}

// Runs as the RunGameWith hook, before the menus are built. The field constructors then find these
// values already in place.
void StoreTableValues()
{
    for (const Row &row : Table())
        row.target().Write(row.stored);
}

// Matches by pointer identity, so the field must be the very object held by that screen, not just
// one with the same title.
bool IsControlOf(UI_Menu &menu, UI_Control *control)
{
    for (UI_Control *c : menu.controls)
        if (c == control)
            return true;
    return false;
}

void CheckRow(const Row &row)
{
    // Tags every failure below with the screen and title. ASSERT_NE returns early on a null field,
    // so the remaining checks of that row are skipped.
    SCOPED_TRACE(row.screen + " \"" + row.title + "\"");
    MI_SelectField *field = row.field();
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(IsControlOf(row.menu(), field));
    EXPECT_STREQ(field->title, row.title);

    const Target target = row.target();
    // Comparing all three pointers catches a field bound to the wrong member, and also one bound
    // to the right memory through the wrong kind.
    EXPECT_EQ(target.shortMember, field->shortTarget);
    EXPECT_EQ(target.boolMember, field->boolTarget);
    EXPECT_EQ(target.byteMember, field->byteTarget);
    EXPECT_EQ(field->stringTarget, nullptr);

    // Item values are collected in display order. A hidden item fails the row even if its value is
    // correct.
    std::vector<int16_t> values;
    for (const SF_ListItem *item : field->items) {
        values.push_back(item->shortValue);
        EXPECT_FALSE(item->isHidden);
    }
    EXPECT_EQ(values, row.values);

    // Opening the screens wrote nothing: the stored value is still there.
    EXPECT_EQ(target.Read(), row.stored);
    // Slider rows have shows set to null, so they compare the selected value with the stored one
    // instead of a label.
    if (row.shows)
        EXPECT_EQ(field->GetCurrentItem()->label, row.shows);
    else
        EXPECT_EQ(field->GetShortValue(), row.stored);

    // MoveNext is the step to the right. The test relies on it writing the new choice to the
    // member at once, so the member is read right after.
    field->MoveNext();
    EXPECT_EQ(target.Read(), row.afterRight);
}

TEST(SettingsBindingsInCopy, EveryFieldAgainstItsSetting)
{
    SKIP_UNLESS_IN_DATA_COPY();
    Script script;
    // CheckRow runs first and leaves each field one step to the right. The second loop then moves
    // the same field objects again, so its checks do not depend on the stored values.
    script.steps.push_back(Do([] {
        for (const Row &row : Table())
            CheckRow(row);

        // On/Off switches are two wrapping choices; sliders stop at both ends.
        for (const Row &row : Table()) {
            MI_SelectField *field = row.field();
            // A field is treated as a slider exactly when it is an MI_SliderField. Only sliders
            // must have noWrap set and are tested at both ends.
            const bool slider = dynamic_cast<MI_SliderField *>(field) != nullptr;
            EXPECT_EQ(field->noWrap, slider) << row.screen << " " << row.title;
            // advanceOnSelect must be set exactly for {0, 1} lists. The Power row spells {0, 1}
            // out, but it still compares equal to ON_OFF and is expected to advance.
            EXPECT_EQ(field->advanceOnSelect, row.values == ON_OFF) << row.screen << " " << row.title;
            if (!slider)
                continue;
            // From index 0, MovePrev must refuse. From the last index, MoveNext must refuse, so
            // that the slider stops at both ends instead of wrapping.
            field->SetIndex(0);
            EXPECT_FALSE(field->MovePrev()) << row.screen << " " << row.title;
            field->SetIndex(static_cast<uint16_t>(field->GetItemCount() - 1));
            EXPECT_FALSE(field->MoveNext()) << row.screen << " " << row.title;
        }

        // Labels the table does not reach with its stored values.
        M().gameplayFrameLimitField->SetIndex(25);
        M().gameplayFrameLimitField->SetValues();
        EXPECT_EQ(M().gameplayFrameLimitField->GetCurrentItem()->label, "No Limit");
        EXPECT_EQ(game_values.frameDelayMs, 0);
        // SetKey selects by value. 24 is the last of Steps(1, 1, 24) and carries the label "2x
        // Players + 2".
        M().dominationQuantityField->SetKey(24);
        EXPECT_EQ(M().dominationQuantityField->GetCurrentItem()->label, "2x Players + 2");
        // Index 0 of Power is "Multiple Kills" in the row's comment. Checking hammerOneKill for 1
        // here tests the inverted mapping together with that row's Right step.
        M().hammerPowerField->SetIndex(0);
        M().hammerPowerField->SetValues();
        EXPECT_EQ(game_values.hammerOneKill, 1);
        M().graphicsScreenField->SetIndex(1);
        EXPECT_EQ(M().graphicsScreenField->GetCurrentItem()->label, "Fullscreen");
    }));
    // The scripted step runs inside the game loop. A nonzero return from RunGameWith fails the
    // test even if every expectation passed.
    EXPECT_EQ(RunGameWith(script, StoreTableValues), 0);
    // script.next reaching the step count shows the Do step actually ran, rather than the game
    // ending before reaching it.
    EXPECT_EQ(script.next, script.steps.size());
}

TEST(SettingsBindingsInCopy, UnmatchedStoredValuesAreKept)
{
    SKIP_UNLESS_IN_DATA_COPY();
    Script script;
    script.steps.push_back(Do([] {
        for (const Unmatched &row : UnmatchedRows()) {
            MI_SelectField *field = row.field();
            EXPECT_EQ(field->GetCurrentItem()->label, row.shows) << field->title;
            EXPECT_EQ(row.target().Read(), row.stored) << field->title;
            field->MoveNext();
            EXPECT_EQ(row.target().Read(), field->items[1]->shortValue) << field->title;
        }
    }));
    // The hook stores only the unmatched values, so the other fields start from whatever was read
    // at startup.
    EXPECT_EQ(RunGameWith(script,
                          [] {
                              for (const Unmatched &row : UnmatchedRows())
                                  row.target().Write(row.stored);
                          }),
              0);
    EXPECT_EQ(script.next, script.steps.size());
}

// The parameter is the name of a SettingsBindingsInCopy test to run inside the data copy.
class SettingsBindings : public testing::TestWithParam<const char *>
{
};

TEST_P(SettingsBindings, InTheRealProgram)
{
    DataCopy copy;
    // Without a working copy nothing can run, so ASSERT stops here instead of reporting a
    // misleading failure.
    ASSERT_TRUE(copy.ok);
    // The inner test is selected by its full suite.test name. Its output is shown only when it
    // fails.
    testsupport::ProcessResult r = copy.Run(std::string("SettingsBindingsInCopy.") + GetParam());
    EXPECT_TRUE(InnerTestPassed(r)) << r.out << r.err;
}

// The generator uses the scenario string as the test name, so each instance is named after the
// inner test it runs.
INSTANTIATE_TEST_SUITE_P(Scenarios, SettingsBindings,
                         testing::Values("EveryFieldAgainstItsSetting", "UnmatchedStoredValuesAreKept"),
                         [](const testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

} // namespace
