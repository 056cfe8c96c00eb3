// The navigation graphs of the settings screens, link by link: the list
// screens (a column above "Back"), the two-column item selection, frenzy and
// weapon screens, and the empty mode screens.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/loading_testkit.h"
#include "menu/menu_rig.h"
#include "ui/mi_button.h"
#include "ui/mi_packsfield.h"
#include "ui/mi_storedpowerupresetbutton.h"
#include "ui/mi_powerupslider.h"
#include "ui/mi_selectfield.h"

namespace {

using loadingtest::DataCopy;
using loadingtest::InnerTestPassed;
using namespace menurig;

// Every step reaches the global menu through this reference, so the checks read the live controls
// and their links rather than a copy.
Menu &M()
{
    return g_Menu;
}

// One row of expected links: a null pointer in a direction means the control must have no
// neighbour that way, and the name only labels failures through SCOPED_TRACE.
struct Links {
    const char *name;
    UI_Control *control;
    UI_Control *up, *down, *left, *right;
};

// ASSERT_NE returns from this function on a null control, so the rows after it go unchecked; the
// four EXPECT_EQ checks let every wrong direction of one control be reported together.
void CheckLinks(const std::vector<Links> &table)
{
    for (const Links &row : table) {
        SCOPED_TRACE(row.name);
        ASSERT_NE(row.control, nullptr);
        EXPECT_EQ(row.control->neighbours[nav_up], row.up);
        EXPECT_EQ(row.control->neighbours[nav_down], row.down);
        EXPECT_EQ(row.control->neighbours[nav_left], row.left);
        EXPECT_EQ(row.control->neighbours[nav_right], row.right);
    }
}

// A column c1..cn over "Back": Up/Down round through "Back", Right "Back".
void CheckList(const char *screen, UI_Menu &menu, const std::vector<UI_Control *> &column, UI_Control *back)
{
    SCOPED_TRACE(screen);
    // The column must hold at least one control: with none, column[n - 1] and column[0] below
    // would read outside the vector.
    const size_t n = column.size();
    std::vector<Links> table;
    // For the team screen's two fields c1 and c2, this builds c1 with Up "Back", Down c2 and Right
    // "Back", and c2 with Up c1, Down "Back" and Right "Back"; neither has a Left neighbour.
    for (size_t i = 0; i < n; i++)
        table.push_back({"column", column[i], i == 0 ? back : column[i - 1], i + 1 == n ? back : column[i + 1],
                         nullptr, back});
    // "Back" closes the ring: Up and Left both lead to the column's last entry, Down to its first,
    // and it has no Right neighbour.
    table.push_back({"Back", back, column[n - 1], column[0], column[n - 1], nullptr});
    CheckLinks(table);
    // The screen's head control must be the column's top entry, not "Back".
    EXPECT_EQ(menu.headControl, column[0]);
}

TEST(SettingsNavigationInCopy, EveryScreensLinks)
{
    // The body runs only inside the data copy that the parameterised test below starts as a
    // separate process.
    SKIP_UNLESS_IN_DATA_COPY();
    Script script;
    // All checks sit in a single Do step, so they run while the game started by RunGameWith is
    // running, after it has built the menus.
    script.steps.push_back(Do([] {
        Menu &m = M();
        CheckList("options", m.optionsMenu,
                  {m.optionsGameplayButton, m.optionsTeamButton, m.optionsItemSelectionButton,
                   m.optionsItemSettingsButton, m.optionsWeaponsButton, m.optionsGraphicsButton, m.optionsSoundButton,
                   m.optionsRefreshMapsButton},
                  m.optionsBackButton);
        CheckList("gameplay", m.gameplayOptionsMenu,
                  {m.gameplayRespawnField, m.gameplayShieldField, m.gameplayBoundsTimeField, m.gameplayWarpLocksField,
                   m.gameplayBotsField, m.gameplayFrameLimitField, m.gameplayPointSpeedField, m.gameplaySecretsField},
                  m.gameplayBackButton);
        CheckList("team", m.teamOptionsMenu, {m.teamKillsField, m.teamColorsField}, m.teamOptionsBackButton);
        CheckList("graphics", m.graphicsOptionsMenu,
                  {m.graphicsSpawnField, m.graphicsAwardsField, m.graphicsScoresField, m.graphicsCrunchField,
                   m.graphicsTopLayerField, m.graphicsCrownField, m.graphicsScreenField,
                   m.graphicsMenuPackField,
                   m.graphicsGamePackField},
                  m.graphicsBackButton);
        CheckList("item settings", m.itemSettingsMenu,
                  {m.itemStoredUseField, m.itemSpawnField, m.itemSwapStyleField, m.itemBonusWheelField,
                   m.itemBonusItemField, m.itemResetStoredButton},
                  m.itemSettingsBackButton);
        // The one-field screens: Up, Down and Right of the field lead to
        // "Back"; Up, Down and Left of "Back" to the field.
        CheckList("chicken", m.modeSettingsMenus[8], {m.chickenShowTargetField}, m.chickenBackButton);
        CheckList("tag", m.modeSettingsMenus[9], {m.tagTouchTagField}, m.tagBackButton);
        CheckList("jail", m.modeSettingsMenus[3], {m.jailFreeTimerField, m.jailTagFreeField}, m.jailBackButton);
        CheckList("domination", m.modeSettingsMenus[11],
                  {m.dominationQuantityField, m.dominationRelocateField, m.dominationLoseBasesField,
                   m.dominationMoveBasesField, m.dominationStealBasesField},
                  m.dominationBackButton);
        CheckList("survival", m.modeSettingsMenus[16],
                  {m.survivalEnemySliders[0], m.survivalEnemySliders[1], m.survivalEnemySliders[2],
                   m.survivalDensityField, m.survivalSpeedField, m.survivalShieldField},
                  m.survivalBackButton);
        // The two index lists together name each mode screen from 0 to 16 exactly once: five must
        // stay empty with no head control, and the other twelve must cancel with the mode-settings
        // back code.
        for (int empty : {0, 1, 2, 6, 14}) {
            EXPECT_TRUE(m.modeSettingsMenus[empty].controls.empty()) << empty;
            EXPECT_EQ(m.modeSettingsMenus[empty].headControl, nullptr) << empty;
        }
        for (int built : {3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 15, 16})
            EXPECT_EQ(m.modeSettingsMenus[built].cancelCode, menucode_mode_settings_back) << built;
    }));
    EXPECT_EQ(RunGameWith(script), 0);
    // Equality with the step count shows the script reached its check step rather than ending
    // early.
    EXPECT_EQ(script.next, script.steps.size());
}

TEST(SettingsNavigationInCopy, TwoColumnScreens)
{
    SKIP_UNLESS_IN_DATA_COPY();
    Script script;
    script.steps.push_back(Do([] {
        Menu &m = M();
        // The array is indexed by kind, not by slot; the positions fit slots 38 pixels apart from
        // y 44, so kind 0 in left slot 4 sits at 44 + 4 × 38 = 196 and kind 7 in right slot 12,
        // the third down, at 44 + 2 × 38 = 120.
        MI_PowerupSlider *const *w = m.itemWeightSliders;
        // Where the kinds sit.
        EXPECT_EQ(w[0]->posX, 50);
        EXPECT_EQ(w[0]->posY, 196);
        EXPECT_EQ(m.itemSelectionMenu.headControl, w[1]);
        EXPECT_EQ(w[1]->posX, 50);
        EXPECT_EQ(w[1]->posY, 44);
        EXPECT_EQ(w[7]->posX, 345);
        EXPECT_EQ(w[7]->posY, 120);
        // Each slider shows the icon of its own kind, even though the slots order the kinds
        // differently.
        for (int k = 0; k < NUM_POWERUPS; k++)
            EXPECT_EQ(w[k]->iconIndex, k);
        UI_Control *restore = m.itemRestoreDefaultsButton, *back = m.itemSelectionBackButton;
        // Kinds by slot: left 1 2 3 4 0 18 5 11 19 17, right 6 8 7 10 9 16 12 13 14 15.
        CheckLinks({
            {"kind 1 (slot 0)", w[1], back, w[2], nullptr, w[6]},
            {"kind 3 (slot 2)", w[3], w[2], w[4], nullptr, w[7]},
            {"kind 17 (slot 9)", w[17], w[19], restore, nullptr, w[15]},
            {"kind 6 (slot 10)", w[6], restore, w[8], w[1], nullptr},
            {"kind 12 (slot 16)", w[12], w[16], w[13], w[5], nullptr},
            {"kind 15 (slot 19)", w[15], w[14], back, w[17], nullptr},
            {"Restore Defaults", restore, w[17], w[6], nullptr, back},
            {"Back", back, w[15], w[1], restore, nullptr},
        });

        // The first six cards form the left column, down to y 380, and the rest start a right
        // column at x 330, y 180.
        MI_PowerupSlider *const *f = m.frenzyCardSliders;
        UI_Control *fb = m.frenzyBackButton;
        EXPECT_EQ(f[5]->posY, 380);
        EXPECT_EQ(f[6]->posY, 180);
        EXPECT_EQ(f[6]->posX, 330);
        // The screen is one Down chain from "Limit" through the fields and all twelve cards to
        // "Back"; F5's Down leads to F6 at the top of the right column, and Right from the fields
        // and the right column leads to "Back".
        CheckLinks({
            {"Limit", m.frenzyLimitField, fb, m.frenzyRateField, nullptr, fb},
            {"Store Shells", m.frenzyStoreShellsField, m.frenzyRateField, f[0], nullptr, fb},
            {"F0", f[0], m.frenzyStoreShellsField, f[1], nullptr, f[6]},
            {"F5", f[5], f[4], f[6], nullptr, f[11]},
            {"F6", f[6], f[5], f[7], f[0], fb},
            {"F11", f[11], f[10], fb, f[5], fb},
            {"Back", fb, f[11], m.frenzyLimitField, f[11], nullptr},
        });
        for (int k = 6; k < NUM_FRENZY_CARDS; k++)
            EXPECT_EQ(f[k]->neighbours[nav_right], fb) << k;

        // The weapon screen: one Up/Down chain and the table across.
        UI_Control *chain[] = {m.weaponOptionsBackButton, m.fireballLifeField, m.fireballLimitField,
                               m.featherJumpsField,       m.featherLimitField, m.boomerangStyleField,
                               m.boomerangLifeField,      m.boomerangLimitField, m.hammerLifeField,
                               m.hammerDelayField,        m.hammerPowerField,  m.hammerLimitField,
                               m.shellLifeField,          m.blueBlockLifeField};
        // This must equal the number of entries in chain, since it bounds the loop and closes the
        // ring.
        const int n = 14;
        for (int i = 0; i < n; i++) {
            EXPECT_EQ(chain[i]->neighbours[nav_down], chain[(i + 1) % n]) << i;
            EXPECT_EQ(chain[(i + 1) % n]->neighbours[nav_up], chain[i]) << i;
        }
        struct Across {
            UI_Control *from;
            int direction;
            UI_Control *to;
        };
        // Several rows share a target, so Left and Right are not each other's reverse: all three
        // boomerang fields go Right to the blue block field, which goes Left only to boomerang
        // life, and both hammer delay and hammer power go Left to fireball limit.
        const Across across[] = {
            {m.fireballLifeField, nav_right, m.hammerLifeField},
            {m.fireballLimitField, nav_right, m.hammerDelayField},
            {m.featherJumpsField, nav_right, m.hammerLimitField},
            {m.featherLimitField, nav_right, m.shellLifeField},
            {m.boomerangStyleField, nav_right, m.blueBlockLifeField},
            {m.boomerangLifeField, nav_right, m.blueBlockLifeField},
            {m.boomerangLimitField, nav_right, m.blueBlockLifeField},
            {m.hammerLifeField, nav_left, m.fireballLifeField},
            {m.hammerDelayField, nav_left, m.fireballLimitField},
            {m.hammerPowerField, nav_left, m.fireballLimitField},
            {m.hammerLimitField, nav_left, m.featherJumpsField},
            {m.shellLifeField, nav_left, m.featherLimitField},
            {m.blueBlockLifeField, nav_left, m.boomerangLifeField},
            {m.weaponOptionsBackButton, nav_left, m.blueBlockLifeField},
        };
        for (const Across &a : across)
            EXPECT_EQ(a.from->neighbours[a.direction], a.to) << static_cast<MI_SelectField *>(a.from)->title;
        // Chain entries 1 to 7 form the left column and have no Left neighbour, and entries 8 to
        // 13 form the right column and have no Right neighbour.
        for (int i = 1; i <= 7; i++)
            EXPECT_EQ(chain[i]->neighbours[nav_left], nullptr) << i;
        for (int i = 8; i < n; i++)
            EXPECT_EQ(chain[i]->neighbours[nav_right], nullptr) << i;
        EXPECT_EQ(m.weaponOptionsBackButton->neighbours[nav_right], nullptr);
    }));
    EXPECT_EQ(RunGameWith(script), 0);
    EXPECT_EQ(script.next, script.steps.size());
}

// Each parameter names one in-copy test; that test runs in its own process inside a private data
// copy, and that process's output is printed if the test fails.
class SettingsNavigation : public testing::TestWithParam<const char *>
{
};

TEST_P(SettingsNavigation, InTheRealProgram)
{
    DataCopy copy;
    ASSERT_TRUE(copy.ok);
    testsupport::ProcessResult r = copy.Run(std::string("SettingsNavigationInCopy.") + GetParam());
    EXPECT_TRUE(InnerTestPassed(r)) << r.out << r.err;
}

// The name generator reuses the parameter, so each case carries the name of the inner test it
// runs.
INSTANTIATE_TEST_SUITE_P(Scenarios, SettingsNavigation, testing::Values("EveryScreensLinks", "TwoColumnScreens"),
                         [](const testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

} // namespace
