// The rules screens of the twelve configurable game modes, opened from the
// match setup's "Settings" button. Each edits its mode's record in
// game_values.modeOptions; the modes 0, 1, 2, 6 and 14 have no screen.

#include "menu/menu.h"

#include "match/gamemode.h"
#include "menu/menu_build.h"
#include "menu/settings_build.h"
#include "ui/mi_button.h"
#include "ui/mi_powerupslider.h"
#include "ui/mi_selectfield.h"
#include "ui/mi_sliderfield.h"
#include "ui/mi_text.h"

// Holds one icon per frenzy card. It is passed to WeightSlider where the items screen passes the
// kind itself, and it follows cardWeights, so card k's slider shows entry k.
const int16_t g_iFrenzyCardIcons[NUM_FRENZY_CARDS] = {8, 5, 11, 17, 19, 9, 16, 10, 12, 13, 14, 15};

namespace {

// Places of the configurable modes in the menu's mode list.
enum ModeScreen : int {
    // These values index modeSettingsMenus, so each mode's screen is built into the slot matching
    // its place.
    settings_jail = 3,
    settings_coins = 4,
    settings_stomp = 5,
    settings_ctf = 7,
    settings_chicken = 8,
    settings_tag = 9,
    settings_star = 10,
    settings_domination = 11,
    settings_koth = 12,
    settings_race = 13,
    settings_frenzy = 15,
    settings_survival = 16
};

// Every mode screen shares this label column, so only the first row differs between screens.
constexpr int16_t MODE_LABEL_COLUMN = 180;
// The first row of each screen.
constexpr int16_t JAIL_FIRST_Y = 200, COINS_FIRST_Y = 200, STOMP_FIRST_Y = 160, CTF_FIRST_Y = 140;
constexpr int16_t CHICKEN_FIRST_Y = 220, TAG_FIRST_Y = 220, STAR_FIRST_Y = 200, DOMINATION_FIRST_Y = 120;
constexpr int16_t KOTH_FIRST_Y = 200, RACE_FIRST_Y = 180, FRENZY_FIRST_Y = 60, SURVIVAL_FIRST_Y = 120;
constexpr int16_t CTF_SPEED_LABEL_INDENT = 380;
constexpr int16_t ON_DEATH_X = 120, ON_DEATH_Y = 210;
constexpr int16_t LARGE_FONT = 1;
// Cards 0 to 5 fill the left column and cards 6 to 11 the right, 40 apart.
constexpr int FRENZY_CARDS_PER_COLUMN = 6;
constexpr int16_t FRENZY_LEFT_X = 65, FRENZY_RIGHT_X = 330, FRENZY_CARDS_Y = 180, FRENZY_CARD_STEP_Y = 40;
constexpr int16_t FRENZY_CARD_WIDTH = 245;

const Choice SECONDS_5_TO_60[] = {{"5 Seconds", 310},   {"10 Seconds", 620},  {"15 Seconds", 930},
                                  {"20 Seconds", 1240}, {"25 Seconds", 1550}, {"30 Seconds", 1860},
                                  {"35 Seconds", 2170}, {"40 Seconds", 2480}, {"45 Seconds", 2790},
                                  {"50 Seconds", 3100}, {"55 Seconds", 3410}, {"60 Seconds", 3720}};
// "None" stores 1. The timed entries follow the 62-per-second scale, from 310 at 5 seconds to 3720
// at 60.
const Choice JAIL_FREE_CHOICES[] = {{"None", 1},           {"5 Seconds", 310},   {"10 Seconds", 620},
                                    {"15 Seconds", 930},   {"20 Seconds", 1240}, {"25 Seconds", 1550},
                                    {"30 Seconds", 1860},  {"35 Seconds", 2170}, {"40 Seconds", 2480},
                                    {"45 Seconds", 2790},  {"50 Seconds", 3100}, {"55 Seconds", 3410},
                                    {"60 Seconds", 3720}};
const Choice COIN_QUANTITY_CHOICES[] = {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}};
// Slower labels store larger values, from 150 for "Very Slow" down to 30 for "Very Fast".
const Choice STOMP_RATE_CHOICES[] = {
    {"Very Slow", 150}, {"Slow", 120}, {"Moderate", 90}, {"Fast", 60}, {"Very Fast", 30}};
// Each label is the value it stores, 0 to 8.
const Choice CTF_SPEED_CHOICES[] = {{"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4},
                                    {"5", 5}, {"6", 6}, {"7", 7}, {"8", 8}};
// "None" stores 0, and the rest use 62 per second.
const Choice CTF_AUTO_RETURN_CHOICES[] = {{"None", 0},           {"5 Seconds", 310},   {"10 Seconds", 620},
                                          {"15 Seconds", 930},   {"20 Seconds", 1240}, {"25 Seconds", 1550},
                                          {"30 Seconds", 1860},  {"35 Seconds", 2170}, {"40 Seconds", 2480},
                                          {"45 Seconds", 2790},  {"50 Seconds", 3100}, {"55 Seconds", 3410},
                                          {"60 Seconds", 3720}};
// These store whole seconds rather than the 62-per-second scale. "5 Seconds" is 5 here, but 310 in
// JAIL_FREE_CHOICES.
const Choice STAR_TIME_CHOICES[] = {{"5 Seconds", 5},   {"10 Seconds", 10}, {"15 Seconds", 15}, {"20 Seconds", 20},
                                    {"25 Seconds", 25}, {"30 Seconds", 30}, {"35 Seconds", 35}, {"40 Seconds", 40},
                                    {"45 Seconds", 45}, {"50 Seconds", 50}, {"55 Seconds", 55}, {"60 Seconds", 60}};
// Values 1 to 10 are fixed base counts. From 11 on, each value stands for the player-based count
// on its label, in label order.
const Choice DOMINATION_QUANTITY_CHOICES[] = {
    {"1 Base", 1},          {"2 Bases", 2},         {"3 Bases", 3},         {"4 Bases", 4},
    {"5 Bases", 5},         {"6 Bases", 6},         {"7 Bases", 7},         {"8 Bases", 8},
    {"9 Bases", 9},         {"10 Bases", 10},       {"# Players - 1", 11},  {"# Players", 12},
    {"# Players + 1", 13},  {"# Players + 2", 14},  {"# Players + 3", 15},  {"# Players + 4", 16},
    {"# Players + 5", 17},  {"# Players + 6", 18},  {"2x Players - 3", 19}, {"2x Players - 2", 20},
    {"2x Players - 1", 21}, {"2x Players", 22},     {"2x Players + 1", 23}, {"2x Players + 2", 24}};
// Steps widen after 20 seconds. For example, "1 Minute" stores 60 × 62 = 3720 and "3 Minutes"
// stores 11160.
const Choice RELOCATE_CHOICES[] = {{"Never", 0},          {"5 Seconds", 310},    {"10 Seconds", 620},
                                   {"15 Seconds", 930},   {"20 Seconds", 1240},  {"30 Seconds", 1860},
                                   {"45 Seconds", 2790},  {"1 Minute", 3720},    {"1.5 Minutes", 5580},
                                   {"2 Minutes", 7440},   {"2.5 Minutes", 9300}, {"3 Minutes", 11160}};
// Each label's number is the value it stores, so "3 x 3" stores 3.
const Choice KOTH_SIZE_CHOICES[] = {{"2 x 2", 2}, {"3 x 3", 3}, {"4 x 4", 4}, {"5 x 5", 5}};
const Choice RACE_QUANTITY_CHOICES[] = {{"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}, {"6", 6}, {"7", 7}, {"8", 8}};
// Shared by the race and survival screens. The values are not evenly spaced: they end with 4, 6
// and 8.
const Choice SPEED_CHOICES[] = {{"Very Slow", 2}, {"Slow", 3}, {"Moderate", 4}, {"Fast", 6}, {"Very Fast", 8}};
const Choice RACE_PENALTY_CHOICES[] = {{"None", 0}, {"One Goal", 1}, {"All Goals", 2}};
// 0 is "Single Powerup" and 1 to 5 are fixed counts. From 6 on, the values follow the player-based
// labels.
const Choice FRENZY_LIMIT_CHOICES[] = {
    {"Single Powerup", 0}, {"1 Powerup", 1},     {"2 Powerups", 2},    {"3 Powerups", 3},
    {"4 Powerups", 4},     {"5 Powerups", 5},    {"# Players - 1", 6}, {"# Players", 7},
    {"# Players + 1", 8},  {"# Players + 2", 9}, {"# Players + 3", 10}};
// "Instant" stores 0, and the rest use the 62-per-second scale.
const Choice FRENZY_RATE_CHOICES[] = {{"Instant", 0},      {"1 Second", 62},     {"2 Seconds", 124},
                                      {"3 Seconds", 186},  {"5 Seconds", 310},   {"10 Seconds", 620},
                                      {"15 Seconds", 930}, {"20 Seconds", 1240}, {"25 Seconds", 1550},
                                      {"30 Seconds", 1860}};
// Denser labels store smaller values, from 40 for "Very Low" to 10 for "Very High".
const Choice SURVIVAL_DENSITY_CHOICES[] = {
    {"Very Low", 40}, {"Low", 30}, {"Medium", 20}, {"High", 15}, {"Very High", 10}};

// The rows of a mode's screen.
SettingsColumn ModeColumn(int16_t firstY)
{
    return SettingsColumn(firstY, MODE_LABEL_COLUMN);
}

MI_Button *ModeBackButton()
{
    // Every mode screen's Back button raises the same code.
    return BackButton(menucode_mode_settings_back);
}

} // namespace

void Menu::CreateModeSettingsMenus()
{
    // Every field below writes through a pointer into this record.
    GameModeOptions &o = game_values.modeOptions;

    SettingsColumn jail = ModeColumn(JAIL_FIRST_Y);
    jailFreeTimerField = jail.field("Free Timer", JAIL_FREE_CHOICES, &o.jail.timeFree);
    jailTagFreeField = jail.onOff("Tag Free", &o.jail.tagFree);
    jailBackButton = ModeBackButton();
    // finish joins the rows with Back and titles the screen in the mode's slot of
    // modeSettingsMenus.
    jail.finish(modeSettingsMenus[settings_jail], jailBackButton, "Jail Mode Menu");

    SettingsColumn coins = ModeColumn(COINS_FIRST_Y);
    coinsPenaltyField = coins.onOff("Penalty", &o.coins.penalty);
    coinsQuantityField = coins.field("Quantity", COIN_QUANTITY_CHOICES, &o.coins.quantity);
    coinsBackButton = ModeBackButton();
    coins.finish(modeSettingsMenus[settings_coins], coinsBackButton, "Coin Collection Mode Menu");

    SettingsColumn stomp = ModeColumn(STOMP_FIRST_Y);
    stompRateField = stomp.field("Rate", STOMP_RATE_CHOICES, &o.stomp.rate);
    // Each stomp enemy gets a weight slider on its own row, placed at the column's current y and
    // writing to enemyWeights at the same index.
    for (int16_t k = 0; k < NUM_STOMP_ENEMIES; k++)
        stompEnemySliders[k] = stomp.add(WeightSlider(&menu_stomp, k, SETTINGS_FIELD_X, stomp.y(),
                                                      SETTINGS_FIELD_WIDTH, &o.stomp.enemyWeights[k]));
    stompBackButton = ModeBackButton();
    stomp.finish(modeSettingsMenus[settings_stomp], stompBackButton, "Stomp Mode Menu");

    SettingsColumn ctf = ModeColumn(CTF_FIRST_Y);
    // The speed control is a slider of choices with its own label indent, added at the column's
    // current row.
    ctfSpeedSlider = ctf.add(ChoiceSlider(ctf.y(), "Speed", MODE_LABEL_COLUMN, CTF_SPEED_LABEL_INDENT,
                                          CTF_SPEED_CHOICES, &o.captureTheFlag.baseSpeed));
    ctfTouchReturnField = ctf.onOff("Touch Return", &o.captureTheFlag.touchReturn);
    ctfPointMoveField = ctf.onOff("Point Move", &o.captureTheFlag.pointMove);
    ctfAutoReturnField = ctf.field("Auto Return", CTF_AUTO_RETURN_CHOICES, &o.captureTheFlag.autoReturn);
    ctfNeedHomeField = ctf.onOff("Need Home", &o.captureTheFlag.homeScore);
    ctfBackButton = ModeBackButton();
    ctf.finish(modeSettingsMenus[settings_ctf], ctfBackButton, "Capture The Flag Mode Menu");

    SettingsColumn chicken = ModeColumn(CHICKEN_FIRST_Y);
    chickenShowTargetField = chicken.onOff("Show Target", &o.chicken.showTarget);
    chickenBackButton = ModeBackButton();
    chicken.finish(modeSettingsMenus[settings_chicken], chickenBackButton, "Chicken Mode Menu");

    SettingsColumn tag = ModeColumn(TAG_FIRST_Y);
    tagTouchTagField = tag.onOff("Touch Tag", &o.tag.tagOnTouch);
    tagBackButton = ModeBackButton();
    tag.finish(modeSettingsMenus[settings_tag], tagBackButton, "Tag Mode Menu");

    SettingsColumn star = ModeColumn(STAR_FIRST_Y);
    starTimeField = star.field("Time", STAR_TIME_CHOICES, &o.star.time);
    starTypeField = star.onOff("Star Type", &o.star.shine, "Ztar", "Shine");
    starBackButton = ModeBackButton();
    star.finish(modeSettingsMenus[settings_star], starBackButton, "Star Mode Menu");

    // The "On Death" heading stands in the empty row.
    SettingsColumn domination = ModeColumn(DOMINATION_FIRST_Y);
    dominationQuantityField = domination.field("Quantity", DOMINATION_QUANTITY_CHOICES, &o.domination.quantity);
    dominationRelocateField = domination.field("Relocate", RELOCATE_CHOICES, &o.domination.relocationFrequency);
    // Leaves one row without a control between Relocate and Lose Bases.
    domination.skip();
    dominationLoseBasesField = domination.onOff("Lose Bases", &o.domination.loseOnDeath);
    dominationMoveBasesField = domination.onOff("Move Bases", &o.domination.relocateOnDeath);
    dominationStealBasesField = domination.onOff("Steal Bases", &o.domination.stealOnDeath);
    dominationBackButton = ModeBackButton();
    domination.finish(modeSettingsMenus[settings_domination], dominationBackButton, "Domination Mode Menu");
    // Added after finish as a non-control, so it never takes part in navigation.
    dominationOnDeathText = new MI_Text("On Death", ON_DEATH_X, ON_DEATH_Y, 0, LARGE_FONT, text_left);
    modeSettingsMenus[settings_domination].AddNonControl(dominationOnDeathText);

    SettingsColumn koth = ModeColumn(KOTH_FIRST_Y);
    kothSizeField = koth.field("Size", KOTH_SIZE_CHOICES, &o.kingOfTheHill.areaSize);
    kothRelocateField = koth.field("Relocate", RELOCATE_CHOICES, &o.kingOfTheHill.relocationFrequency);
    kothBackButton = ModeBackButton();
    koth.finish(modeSettingsMenus[settings_koth], kothBackButton, "King of the Hill Mode Menu");

    SettingsColumn race = ModeColumn(RACE_FIRST_Y);
    raceQuantityField = race.field("Quantity", RACE_QUANTITY_CHOICES, &o.race.quantity);
    raceSpeedField = race.field("Speed", SPEED_CHOICES, &o.race.speed);
    racePenaltyField = race.field("Penalty", RACE_PENALTY_CHOICES, &o.race.penalty);
    raceBackButton = ModeBackButton();
    race.finish(modeSettingsMenus[settings_race], raceBackButton, "Race Mode Menu");

    // Frenzy has its own builder because its two columns of cards need links a single settings
    // column does not give.
    CreateFrenzySettingsMenu();

    SettingsColumn survival = ModeColumn(SURVIVAL_FIRST_Y);
    // The enemy sliders fill the first rows, and the density, speed and shield fields follow
    // beneath them.
    for (int16_t k = 0; k < NUM_SURVIVAL_ENEMIES; k++)
        survivalEnemySliders[k] = survival.add(WeightSlider(&menu_survival, k, SETTINGS_FIELD_X, survival.y(),
                                                            SETTINGS_FIELD_WIDTH, &o.survival.enemyWeights[k]));
    survivalDensityField = survival.field("Density", SURVIVAL_DENSITY_CHOICES, &o.survival.density);
    survivalSpeedField = survival.field("Speed", SPEED_CHOICES, &o.survival.speed);
    survivalShieldField = survival.onOff("Shield", &o.survival.shield);
    survivalBackButton = ModeBackButton();
    survival.finish(modeSettingsMenus[settings_survival], survivalBackButton, "Survival Mode Menu");
}

// The frenzy screen has two columns of card sliders with their own links.
void Menu::CreateFrenzySettingsMenu()
{
    FrenzyModeOptions &frenzy = game_values.modeOptions.frenzy;
    UI_Menu &menu = modeSettingsMenus[settings_frenzy];

    // The rows above the cards; their links are set below.
    SettingsColumn rows = ModeColumn(FRENZY_FIRST_Y);
    frenzyLimitField = rows.field("Limit", FRENZY_LIMIT_CHOICES, &frenzy.quantity);
    frenzyRateField = rows.field("Rate", FRENZY_RATE_CHOICES, &frenzy.rate);
    frenzyStoreShellsField = rows.onOff("Store Shells", &frenzy.storedShells);
    // Worked trace: card 7 is not below 6, so it goes right at x 330. Its row is 7 % 6 = 1, giving
    // y 180 + 40 = 220.
    for (int16_t k = 0; k < NUM_FRENZY_CARDS; k++) {
        const bool left = k < FRENZY_CARDS_PER_COLUMN;
        const int16_t row = static_cast<int16_t>(k % FRENZY_CARDS_PER_COLUMN);
        // The icon comes from g_iFrenzyCardIcons, while the weight written is still
        // cardWeights[k].
        frenzyCardSliders[k] = WeightSlider(&spr_storedpoweruplarge, g_iFrenzyCardIcons[k],
                                            left ? FRENZY_LEFT_X : FRENZY_RIGHT_X,
                                            static_cast<int16_t>(FRENZY_CARDS_Y + FRENZY_CARD_STEP_Y * row),
                                            FRENZY_CARD_WIDTH, &frenzy.cardWeights[k]);
    }
    frenzyBackButton = ModeBackButton();

    MI_Button *back = frenzyBackButton;
    // Each of the three top rows sends Right to Back and has no Left link.
    menu.AddControl(frenzyLimitField, back, frenzyRateField, nullptr, back);
    menu.AddControl(frenzyRateField, frenzyLimitField, frenzyStoreShellsField, nullptr, back);
    // Store Shells leads Down to card 0 at the top of the left column.
    menu.AddControl(frenzyStoreShellsField, frenzyRateField, frenzyCardSliders[0], nullptr, back);
    const int last = NUM_FRENZY_CARDS - 1;
    for (int k = 0; k < NUM_FRENZY_CARDS; k++) {
        const bool left = k < FRENZY_CARDS_PER_COLUMN;
        // The casts give both branches of each ?: the common type UI_Control *.
        UI_Control *up = k == 0 ? static_cast<UI_Control *>(frenzyStoreShellsField) : frenzyCardSliders[k - 1];
        UI_Control *down = k == last ? static_cast<UI_Control *>(back) : frenzyCardSliders[k + 1];
        // A left card links Right to the card six on. A right card links Left six back and Right
        // to Back. For example, card 7 has Up 6, Down 8, Left 1 and Right Back, and card 5
        // continues Down to card 6, the top of the right column.
        menu.AddControl(frenzyCardSliders[k], up, down, left ? nullptr : frenzyCardSliders[k - FRENZY_CARDS_PER_COLUMN],
                        left ? static_cast<UI_Control *>(frenzyCardSliders[k + FRENZY_CARDS_PER_COLUMN]) : back);
    }
    // Back's Up goes to the last card, its Down wraps to Limit, and its Left also goes to the last
    // card.
    menu.AddControl(back, frenzyCardSliders[last], frenzyLimitField, frenzyCardSliders[last], nullptr);
    AddTitleBar(menu, "Frenzy Mode Menu");
    // Limit, the first row, is the screen's starting control.
    FinishScreen(menu, frenzyLimitField, menucode_mode_settings_back);
}
