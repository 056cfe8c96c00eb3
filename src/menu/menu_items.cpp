// "Item Selection Menu" (how often each power-up kind comes out of item
// blocks, in two columns of weight sliders), "Item Settings Menu" and the
// weapon screen "Projectile & Weapon Options Menu" (two columns of fields).

#include "menu/menu.h"

#include "menu/menu_build.h"
#include "menu/settings_build.h"
#include "ui/mi_button.h"
#include "ui/mi_powerupslider.h"
#include "ui/mi_selectfield.h"
#include "ui/mi_storedpowerupresetbutton.h"
#include "ui/mi_text.h"

// Maps each power-up kind to its slot on the selection screen. Slots 0 to 9 fill the left column
// from top to bottom and slots 10 to 19 fill the right. iPowerupPositionMap below is its inverse,
// so the two tables must be changed together: kind 5 goes to slot 6 here, and slot 6 gives back
// kind 5 there.
const int16_t iPowerupDisplayMap[NUM_POWERUPS] = {4, 0, 1, 2, 3, 6, 10, 12, 11, 14, 13, 7, 16, 17, 18, 19, 15, 9, 5, 8};
// Maps a slot back to the kind shown in it and drives the navigation links, which follow slot
// order. For example, slot 0 holds kind 1, and slot 10, the top of the right column, holds kind 6.
const int16_t iPowerupPositionMap[NUM_POWERUPS] = {1, 2, 3, 4, 0, 18, 5, 11, 19, 17, 6, 8, 7, 10, 9, 16, 12, 13, 14, 15};

namespace {

// Slots below this count go in the left column. With twenty kinds, this leaves ten slots for the
// right column.
constexpr int SLOTS_PER_COLUMN = 10;
// A slot's y is ITEM_FIRST_Y plus ITEM_STEP_Y for each row within its column. The tenth row
// therefore sits at 44 + 38 × 9 = 386, above the Restore Defaults button at y 432.
constexpr int16_t ITEM_LEFT_X = 50, ITEM_RIGHT_X = 345, ITEM_FIRST_Y = 44, ITEM_STEP_Y = 38, ITEM_WIDTH = 245;
constexpr int16_t RESTORE_X = 220, RESTORE_Y = 432;

constexpr int16_t ITEM_SETTINGS_FIRST_Y = 120, ITEM_SETTINGS_LABEL_COLUMN = 180;

constexpr int16_t WEAPON_LEFT_X = 10, WEAPON_RIGHT_X = 325, WEAPON_WIDTH = 305, WEAPON_LABEL_COLUMN = 105;
constexpr int16_t LARGE_FONT = 1;

const Choice STORED_USE_CHOICES[] = {{"Very Slow", 2}, {"Slow", 3}, {"Moderate", 4}, {"Fast", 5}, {"Very Fast", 6}};
// Values rise by 62 for each labelled second, as in the other timed tables here: "5 Seconds"
// stores 310 and "60 Seconds" stores 3720.
const Choice ITEM_SPAWN_CHOICES[] = {{"5 Seconds", 310},   {"10 Seconds", 620},  {"15 Seconds", 930},
                                     {"20 Seconds", 1240}, {"25 Seconds", 1550}, {"30 Seconds", 1860},
                                     {"35 Seconds", 2170}, {"40 Seconds", 2480}, {"45 Seconds", 2790},
                                     {"50 Seconds", 3100}, {"55 Seconds", 3410}, {"60 Seconds", 3720}};
const Choice SWAP_STYLE_CHOICES[] = {{"Walk", 0}, {"Blink", 1}, {"Instant", 2}};
const Choice BONUS_WHEEL_CHOICES[] = {{"Off", 0}, {"Tournament Win", 1}, {"Every Game", 2}};

// Uses the same 62-per-second scale as the spawn table, but starts at one second: "1 Second"
// stores 62 and "10 Seconds" stores 620.
const Choice WEAPON_LIFE_CHOICES[] = {{"1 Second", 62},   {"2 Seconds", 124}, {"3 Seconds", 186}, {"4 Seconds", 248},
                                      {"5 Seconds", 310}, {"6 Seconds", 372}, {"7 Seconds", 434}, {"8 Seconds", 496},
                                      {"9 Seconds", 558}, {"10 Seconds", 620}};
// "Unlimited" stores 0, and every other entry stores the count on its label. The same table serves
// all four weapon limits.
const Choice WEAPON_LIMIT_CHOICES[] = {{"Unlimited", 0}, {"2", 2},   {"5", 5},   {"8", 8},   {"10", 10}, {"12", 12},
                                       {"15", 15},       {"20", 20}, {"25", 25}, {"30", 30}, {"40", 40}, {"50", 50}};
const Choice FEATHER_JUMP_CHOICES[] = {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}};
const Choice BOOMERANG_STYLE_CHOICES[] = {{"Flat", 0}, {"Vintage3", 1}, {"Questa", 2}, {"Random", 3}};
const Choice HAMMER_LIFE_CHOICES[] = {{"No Limit", 310},   {"0.5 Seconds", 31}, {"0.6 Seconds", 37},
                                      {"0.7 Seconds", 43}, {"0.8 Seconds", 49}, {"0.9 Seconds", 55},
                                      {"1.0 Seconds", 62}, {"1.1 Seconds", 68}, {"1.2 Seconds", 74}};
const Choice HAMMER_DELAY_CHOICES[] = {{"None", 0},         {"0.1 Seconds", 6},  {"0.2 Seconds", 12},
                                       {"0.3 Seconds", 19}, {"0.4 Seconds", 25}, {"0.5 Seconds", 31},
                                       {"0.6 Seconds", 37}, {"0.7 Seconds", 43}, {"0.8 Seconds", 49},
                                       {"0.9 Seconds", 55}, {"1.0 Seconds", 62}};
// Unlike WEAPON_LIFE_CHOICES, this table opens with "Unlimited", stored as 0, and continues in
// five-second steps after ten seconds.
const Choice THROWN_LIFE_CHOICES[] = {
    {"Unlimited", 0},   {"1 Second", 62},   {"2 Seconds", 124}, {"3 Seconds", 186},   {"4 Seconds", 248},
    {"5 Seconds", 310}, {"6 Seconds", 372}, {"7 Seconds", 434}, {"8 Seconds", 496},   {"9 Seconds", 558},
    {"10 Seconds", 620}, {"15 Seconds", 930}, {"20 Seconds", 1240}, {"25 Seconds", 1550}, {"30 Seconds", 1860}};

// Deducing N from the array reference hands ChoiceField the choice count along with the table.
// Every weapon field therefore shares this screen's width and label column.
template <size_t N>
MI_SelectField *WeaponField(int16_t x, int16_t y, const char *title, const Choice (&choices)[N], int16_t *target)
{
    return ChoiceField(x, y, title, WEAPON_WIDTH, WEAPON_LABEL_COLUMN, choices, target);
}

// Headings are plain text, left-aligned at the column's x. They are added with AddNonControl, so
// Up, Down, Left and Right never land on them.
MI_Text *GroupText(const char *text, int16_t x, int16_t y)
{
    return new MI_Text(text, x, y, 0, LARGE_FONT, text_left);
}

} // namespace

void Menu::CreateItemMenus()
{
    // "Item Selection Menu": one weight slider per kind, placed by its slot.
    for (int16_t kind = 0; kind < NUM_POWERUPS; kind++) {
        // Worked trace: kind 6 maps to slot 10. That is not below 10, so it goes to the right
        // column at x 345, and 10 % 10 gives row 0, so y is 44.
        const int16_t slot = iPowerupDisplayMap[kind];
        const int16_t x = slot < SLOTS_PER_COLUMN ? ITEM_LEFT_X : ITEM_RIGHT_X;
        const int16_t y = static_cast<int16_t>(ITEM_FIRST_Y + ITEM_STEP_Y * (slot % SLOTS_PER_COLUMN));
        // Each slider writes to powerupWeights at its kind's index. The slider array is indexed by
        // kind, while placement and links follow the slot.
        itemWeightSliders[kind] =
            WeightSlider(&spr_storedpoweruplarge, kind, x, y, ITEM_WIDTH, &game_values.powerupWeights[kind]);
    }
    itemSelectionBackButton = BackButton(menucode_back_to_options);
    itemRestoreDefaultsButton =
        new MI_Button(&spr_selectfield, RESTORE_X, RESTORE_Y, "Restore Defaults", ITEM_WIDTH, justify_center);
    // The button only raises menucode_restore_defaults. The confirmation dialog built below
    // answers through its own yes and no codes.
    itemRestoreDefaultsButton->activateCode = menucode_restore_defaults;

    // S(p): the slider shown in slot p. Down runs down the left column,
    // through "Restore Defaults", down the right column and through "Back".
    auto S = [this](int slot) -> UI_Control * { return itemWeightSliders[iPowerupPositionMap[slot]]; };
    const int lastLeft = SLOTS_PER_COLUMN - 1, firstRight = SLOTS_PER_COLUMN, lastRight = NUM_POWERUPS - 1;
    for (int p = 0; p < NUM_POWERUPS; p++) {
        const bool left = p < SLOTS_PER_COLUMN;
        // Neither column's top has a slider above it. Slot 0 wraps Up to Back, and slot 10 goes Up
        // to Restore Defaults, which sits between the two columns in the chain.
        UI_Control *up = p == 0 ? itemSelectionBackButton : p == firstRight ? itemRestoreDefaultsButton : S(p - 1);
        // Mirrors the Up links: slot 9 leads Down to Restore Defaults and slot 19 to Back, which
        // in turn wraps to slot 0.
        UI_Control *down = p == lastLeft ? itemRestoreDefaultsButton : p == lastRight ? itemSelectionBackButton
                                                                                      : S(p + 1);
        // After the control, the arguments are the Up, Down, Left and Right targets. A left-column
        // slider has no Left link and points Right to the slot ten on; a right-column slider
        // points Left ten slots back and has no Right link. For example, slots 3 and 13 pair up.
        itemSelectionMenu.AddControl(S(p), up, down, left ? nullptr : S(p - SLOTS_PER_COLUMN),
                                     left ? S(p + SLOTS_PER_COLUMN) : nullptr);
    }
    // Restore Defaults joins the chain between slot 9 and slot 10, and Right moves to Back beside
    // it.
    itemSelectionMenu.AddControl(itemRestoreDefaultsButton, S(lastLeft), S(firstRight), nullptr,
                                 itemSelectionBackButton);
    // Back closes the loop: Down wraps to slot 0, and Left returns to Restore Defaults.
    itemSelectionMenu.AddControl(itemSelectionBackButton, S(lastRight), S(0), itemRestoreDefaultsButton, nullptr);
    itemSelectionTitleBar = AddTitleBar(itemSelectionMenu, "Item Selection Menu");
    // The dialog is built on this menu after the sliders and buttons, and AddDialogButtons then
    // adds its buttons to the same menu.
    restoreItemsDialog = CreateDialog(itemSelectionMenu, "Are You", "Sure?", menucode_restore_defaults_yes,
                                      menucode_restore_defaults_no);
    AddDialogButtons(itemSelectionMenu, restoreItemsDialog);
    // The slider in slot 0 (kind 1) is the control given to FinishScreen, together with the code
    // for returning to the options screen.
    FinishScreen(itemSelectionMenu, S(0), menucode_back_to_options);

    // "Item Settings Menu".
    SettingsColumn itemSettings(ITEM_SETTINGS_FIRST_Y, ITEM_SETTINGS_LABEL_COLUMN);
    // Each field call takes the column's next row, so the order of these calls is both the
    // on-screen order and the navigation order.
    itemStoredUseField = itemSettings.field("Stored Use", STORED_USE_CHOICES, &game_values.storedUseSpeed);
    itemSpawnField = itemSettings.field("Item Spawn", ITEM_SPAWN_CHOICES, &game_values.itemSpawnTime);
    itemSwapStyleField = itemSettings.field("Swap Style", SWAP_STYLE_CHOICES, &game_values.swapStyle);
    itemBonusWheelField = itemSettings.field("Bonus Wheel", BONUS_WHEEL_CHOICES, &game_values.bonusWheelMode);
    // The two extra strings replace the default wording of this on/off field's states, which the
    // other onOff calls keep.
    itemBonusItemField =
        itemSettings.onOff("Bonus Item", &game_values.keepBonusPowerup, "Until Next Spin", "Keep Always");
    // The reset button is built by hand at the column's current row, with the shared field x and
    // width. add() then puts it into the column's sequence like the fields above it.
    itemResetStoredButton =
        itemSettings.add(new MI_StoredPowerupResetButton(&spr_selectfield, SETTINGS_FIELD_X, itemSettings.y(),
                                                         "Reset Stored Items", SETTINGS_FIELD_WIDTH, justify_left));
    itemResetStoredButton->activateCode = menucode_reset_stored_items;
    itemSettingsBackButton = BackButton(menucode_back_to_options);
    // finish joins the rows with the Back button and titles the screen. Its result is kept as the
    // screen's title bar.
    itemSettingsTitleBar = itemSettings.finish(itemSettingsMenu, itemSettingsBackButton, "Item Settings Menu");

    // "Projectile & Weapon Options Menu": a left and a right column.
    const int16_t l = WEAPON_LEFT_X, r = WEAPON_RIGHT_X;
    // Within a group, rows are 40 apart, and a heading takes the slot above the group's first row.
    // For example, the Fireball heading is at y 50 and its fields are at 80 and 120.
    fireballLifeField = WeaponField(l, 80, "Life", WEAPON_LIFE_CHOICES, &game_values.fireballLifetime);
    fireballLimitField = WeaponField(l, 120, "Limit", WEAPON_LIMIT_CHOICES, &game_values.fireballLimit);
    featherJumpsField = WeaponField(l, 200, "Jumps", FEATHER_JUMP_CHOICES, &game_values.featherJumps);
    featherLimitField = WeaponField(l, 240, "Limit", WEAPON_LIMIT_CHOICES, &game_values.featherLimit);
    boomerangStyleField = WeaponField(l, 320, "Style", BOOMERANG_STYLE_CHOICES, &game_values.boomerangStyle);
    boomerangLifeField = WeaponField(l, 360, "Life", WEAPON_LIFE_CHOICES, &game_values.boomerangLifetime);
    boomerangLimitField = WeaponField(l, 400, "Limit", WEAPON_LIMIT_CHOICES, &game_values.boomerangLimit);
    hammerLifeField = WeaponField(r, 80, "Life", HAMMER_LIFE_CHOICES, &game_values.hammerLifetime);
    hammerDelayField = WeaponField(r, 120, "Delay", HAMMER_DELAY_CHOICES, &game_values.hammerDelay);
    // "Power" shows the flag inverted: "One Kill" is the set flag. A stored
    // byte other than 0 or 1 counts as set and is kept until changed.
    hammerPowerField =
        new MI_SelectField(&spr_selectfield, r, 160, "Power", WEAPON_WIDTH, WEAPON_LABEL_COLUMN);
    // Keys 0 and 1 belong to the field itself. The stored byte is linked through byteTarget rather
    // than the int16_t target that WeaponField uses.
    hammerPowerField->Add("One Kill", 0, "", true, false);
    hammerPowerField->Add("Multiple Kills", 1, "", false, false);
    hammerPowerField->byteTarget = &game_values.hammerOneKill;
    hammerPowerField->advanceOnSelect = true;
    // Worked trace: hammerOneKill 1, or any other non-zero byte, gives 1 - 1 = key 0, "One Kill".
    // A value of 0 gives key 1, "Multiple Kills".
    hammerPowerField->SetKey(static_cast<int16_t>(1 - (game_values.hammerOneKill != 0 ? 1 : 0)));
    hammerLimitField = WeaponField(r, 200, "Limit", WEAPON_LIMIT_CHOICES, &game_values.hammerLimit);
    shellLifeField = WeaponField(r, 280, "Life", THROWN_LIFE_CHOICES, &game_values.shellLifetime);
    blueBlockLifeField = WeaponField(r, 360, "Life", THROWN_LIFE_CHOICES, &game_values.throwBlockLifetime);
    weaponOptionsBackButton = BackButton(menucode_back_to_options);

    // One Up/Down chain through both columns and "Back"; Left and Right
    // cross to the field beside.
    MI_Button *back = weaponOptionsBackButton;
    // The array order is the Up/Down order: the seven left-column fields from top to bottom, then
    // the six right-column fields, with Back before the first and after the last.
    UI_Control *const chain[] = {fireballLifeField,  fireballLimitField, featherJumpsField,  featherLimitField,
                                 boomerangStyleField, boomerangLifeField, boomerangLimitField, hammerLifeField,
                                 hammerDelayField,   hammerPowerField,   hammerLimitField,   shellLifeField,
                                 blueBlockLifeField};
    struct Across {
        UI_Control *left;
        UI_Control *right;
    };
    // Needs exactly one entry per chain element, in the same order, because the loop indexes it
    // with the chain's count. Each entry pairs a field with the field at or nearest its height in
    // the other column. For example, fireball life at 80 pairs with hammer life at 80, and all
    // three boomerang rows lead to blue block life at 360.
    const Across across[] = {
        {nullptr, hammerLifeField},           {nullptr, hammerDelayField},      {nullptr, hammerLimitField},
        {nullptr, shellLifeField},            {nullptr, blueBlockLifeField},    {nullptr, blueBlockLifeField},
        {nullptr, blueBlockLifeField},        {fireballLifeField, nullptr},     {fireballLimitField, nullptr},
        {fireballLimitField, nullptr},        {featherJumpsField, nullptr},     {featherLimitField, nullptr},
        {boomerangLifeField, nullptr}};
    const int n = static_cast<int>(sizeof(chain) / sizeof(chain[0]));
    // Only the first and last chain entries link to Back, so Up from fireball life and Down from
    // blue block life both reach it.
    for (int i = 0; i < n; i++)
        weaponOptionsMenu.AddControl(chain[i], i == 0 ? back : chain[i - 1], i + 1 == n ? back : chain[i + 1],
                                     across[i].left, across[i].right);
    // Back's Up goes to the last field, its Down wraps to the first, and its Left also goes to
    // blue block life.
    weaponOptionsMenu.AddControl(back, blueBlockLifeField, fireballLifeField, blueBlockLifeField, nullptr);

    fireballText = GroupText("Fireball", l, 50);
    featherText = GroupText("Feather", l, 170);
    boomerangText = GroupText("Boomerang", l, 290);
    hammerText = GroupText("Hammer", r, 50);
    shellText = GroupText("Shell", r, 250);
    blueBlockText = GroupText("Blue Block", r, 330);
    // Each heading sits 30 above its group's first field and is added as a non-control.
    for (MI_Text *text : {fireballText, featherText, boomerangText, hammerText, shellText, blueBlockText})
        weaponOptionsMenu.AddNonControl(text);
    weaponOptionsTitleBar = AddTitleBar(weaponOptionsMenu, "Projectile & Weapon Options Menu");
    // Fireball life, at the top of the left column, is the screen's starting control.
    FinishScreen(weaponOptionsMenu, fireballLifeField, menucode_back_to_options);
}
