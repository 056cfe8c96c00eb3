/*
 * Runs the team screen: four teams of player slots kept in teamMembers/teamSizes, each team's
 * members in order and looked up by slot number. The constructor copies a valid stored arrangement
 * from game_values or builds the default one. Reset must run each time the screen opens; it fits
 * the teams to the active slots, sets ready flags and colours, and rebuilds menu skins. SendInput
 * then moves players between teams, changes skins and toggles ready, and Update advances the
 * shared walk and random-picture animation. OrganizeTeams finally copies the non-empty teams,
 * compacted, back into game_values.
 */
#include "ui/mi_teamselect.h"

#include <cstring>

#include "content/contentlists.h"
#include "content/skinlist.h"
#include "engine/gfx.h"
#include "engine/global.h"
#include "engine/input.h"
#include "engine/sfont.h"
#include "ui/menuskin.h"
#include "ui/mi_image.h"

namespace {

// Team columns over the background: a column per team, a row per member.
constexpr int16_t TEAM_COLUMN_WIDTH = 96;
constexpr int16_t TEAM_ROW_HEIGHT = 36;
constexpr int16_t RANDOM_SKIN_DX = 43;
constexpr int16_t SKIN_DX = 48;
constexpr int16_t SKIN_DY = 52;
constexpr int16_t SKIN_SIZE = 32;
constexpr int16_t TEAM_NUMBER_DX = 44;
constexpr int16_t TEAM_NUMBER_DY = 72;

// Menu skin frames: standing, and the running frame the walk swaps in.
constexpr int16_t SKIN_FRAME_STANDING = 0;
constexpr int16_t SKIN_FRAME_RUNNING = 2;

constexpr int16_t BOXED_NUMBER_SIZE = 16;

// Player panels along the bottom of the screen.
constexpr int16_t PANEL_FIRST_X = 64;
constexpr int16_t PANEL_SPACING = 160;
constexpr int16_t PANEL_DX = -48;
constexpr int16_t PANEL_Y = 368;
constexpr int16_t PANEL_WIDTH = 128;
constexpr int16_t PANEL_HEIGHT = 96;
constexpr int16_t PANEL_NUMBER_DX = -32;
constexpr int16_t PANEL_NUMBER_Y = 388;
constexpr int16_t PANEL_NAME_DX = -12;
constexpr int16_t PANEL_NAME_BOTTOM = 404;
constexpr int16_t PANEL_NAME_WIDTH = 80;
constexpr int16_t PANEL_MARK_Y = 408;
constexpr int16_t MARK_SRC_X = 128;
constexpr int16_t MARK_READY_HUMAN_SRC_Y = 32;
constexpr int16_t MARK_READY_BOT_SRC_Y = 64;
constexpr int16_t MARK_WIDTH = 34;
constexpr int16_t MARK_HEIGHT = 32;

// The "Continue" plate: two halves of the plain field's strip.
constexpr int16_t PLATE_SRC_Y = 160;
constexpr int16_t PLATE_RIGHT_SRC_X = 412;
constexpr int16_t PLATE_HALF_WIDTH = 100;
constexpr int16_t PLATE_HEIGHT = 32;
constexpr int16_t PLATE_DX = 108;
constexpr int16_t PLATE_DY = 224;
constexpr int16_t PLATE_TEXT_X = 320;
constexpr int16_t PLATE_TEXT_DY = 229;

// Only human slots have to confirm with Select; Reset readies every other slot.
bool HumanSlot(int p)
{
    return game_values.playerControl[p] == playercontrol_human;
}

// Whether the slot takes part, as PlayerSlotActive judges its control kind.
bool ActiveSlot(int p)
{
    return PlayerSlotActive(game_values.playerControl[p]);
}

// Adding NUM_TEAMS before the modulo keeps one step back in range: with 4 teams, -1 gives 3 and 4
// gives 0. Inputs below -NUM_TEAMS would still come out negative.
int16_t WrapTeam(int team)
{
    return static_cast<int16_t>((team + NUM_TEAMS) % NUM_TEAMS);
}

void DrawFrame(gfxSprite *frame, int16_t x, int16_t y)
{
    // A slot without a loaded skin (no skin could be built) shows nothing.
    if (frame && frame->getSurface())
        frame->draw(x, y, 0, 0, SKIN_SIZE, SKIN_SIZE);
}

} // namespace

MI_TeamSelect::MI_TeamSelect(gfxSprite *sheet, int16_t x, int16_t y)
    : UI_Control(x, y), sprite(sheet), teamCount(0), animationTimer(0), skinFrame(0), randomSkinFrameY(0),
      playerReady{}, allReady(false)
{
    // The control owns this image and frees it in the destructor; it shows the sheet's top-left
    // background cell.
    backgroundImage = new MI_Image(sprite, x, y, 0, 0, TEAM_BACKGROUND_WIDTH, TEAM_BACKGROUND_HEIGHT, 1, 1, 0);

    if (TeamsValid(game_values.teamSizes, game_values.teamMembers)) {
        // Both whole arrays are copied, including the unused places past each team's size.
        std::memcpy(teamMembers, game_values.teamMembers, sizeof(teamMembers));
        std::memcpy(teamSizes, game_values.teamSizes, sizeof(teamSizes));
    } else {
        SetDefaultTeams(teamSizes, teamMembers);
    }
}

MI_TeamSelect::~MI_TeamSelect()
{
    delete backgroundImage;
}

// Always accepted; SendInput clears isModifying again when it returns a code that leaves the
// control.
MenuCodeEnum MI_TeamSelect::Modify(bool modify)
{
    isModifying = modify;
    return menucode_modify_accepted;
}

// Linear search returning the first team that lists the player; slots left out of every team, such
// as inactive ones, give -1.
int16_t MI_TeamSelect::GetTeam(int16_t player) const
{
    for (int16_t t = 0; t < NUM_TEAMS; t++)
        for (int k = 0; k < teamSizes[t]; k++)
            if (teamMembers[t][k] == player)
                return t;
    return -1;
}

// Shifts later members one place left, keeping their order, and shrinks the team. The old last
// place keeps a stale copy beyond the size. For example, [2,0,3] with place 0 removed becomes
// [0,3] in a team of size 2. The place must be below the size.
void MI_TeamSelect::RemoveMember(int16_t team, int16_t place)
{
    for (int k = place; k + 1 < teamSizes[team]; k++)
        teamMembers[team][k] = teamMembers[team][k + 1];
    teamSizes[team]--;
}

// Appends at the end with no capacity check; callers check MAX_TEAM_MEMBERS or add to a team known
// to be empty.
void MI_TeamSelect::AddMember(int16_t team, int16_t player)
{
    teamMembers[team][teamSizes[team]++] = player;
}

int16_t MI_TeamSelect::TeamsWithMembers() const
{
    int16_t teams = 0;
    for (int t = 0; t < NUM_TEAMS; t++)
        if (teamSizes[t] > 0)
            teams++;
    return teams;
}

// Rebuilding the menu skin afterwards makes the new colour show in the player's picture.
void MI_TeamSelect::SetPlayerColor(int16_t player, int16_t color)
{
    game_values.playerColor[player] = color;
    LoadMenuSkinFromCurrent(player);
}

void MI_TeamSelect::Reset()
{
    // A damaged settings file may leave unknown kinds or a lone player.
    RepairPlayerControls(game_values.playerControl);

    for (int16_t i = 0; i < NUM_PLAYER_SLOTS; i++) {
        int16_t team = -1, place = -1;
        // The `team < 0` test ends the outer search once the inner break has found the player.
        for (int16_t t = 0; t < NUM_TEAMS && team < 0; t++)
            for (int16_t k = 0; k < teamSizes[t]; k++)
                if (teamMembers[t][k] == i) {
                    team = t;
                    place = k;
                    break;
                }

        // An inactive slot still listed is dropped. An active slot not listed goes to the first
        // team with room, starting at the team of its own number and wrapping. For example, slot 2
        // with team 2 full tries 3, then 0, then 1, and stays unplaced if all are full.
        if (team >= 0 && !ActiveSlot(i)) {
            RemoveMember(team, place);
        } else if (team < 0 && ActiveSlot(i)) {
            for (int tries = 0; tries < NUM_TEAMS; tries++) {
                const int16_t t = WrapTeam(i + tries);
                if (teamSizes[t] < MAX_TEAM_MEMBERS) {
                    AddMember(t, i);
                    break;
                }
            }
        }
    }

    // Everyone in one team would make a match without opponents.
    if (TeamsWithMembers() == 1) {
        // Moves the last member of the single occupied team into the next team, which is
        // necessarily empty.
        for (int16_t t = 0; t < NUM_TEAMS; t++) {
            if (teamSizes[t] == 0)
                continue;
            const int16_t player = teamMembers[t][teamSizes[t] - 1];
            teamSizes[t]--;
            AddMember(WrapTeam(t + 1), player);
            break;
        }
    }

    // allReady starts true and each human slot clears it, so the screen waits only for humans.
    allReady = true;
    animationTimer = 0;
    skinFrame = 0;

    for (int16_t p = 0; p < NUM_PLAYER_SLOTS; p++) {
        playerReady[p] = !HumanSlot(p);
        if (HumanSlot(p))
            allReady = false;
        if (ActiveSlot(p))
            SetPlayerColor(p, game_values.teamColors ? GetTeam(p) : p);
    }
}

void MI_TeamSelect::FindNewTeam(int16_t player, int16_t direction)
{
    const int16_t oldTeam = GetTeam(player);
    if (oldTeam < 0)
        return;

    // Tries the other three teams in the given direction; with fewer than
    // two active players none is acceptable and the player stays.
    for (int step = 1; step < NUM_TEAMS; step++) {
        const int16_t t = WrapTeam(oldTeam + step * direction);
        if (teamSizes[t] >= MAX_TEAM_MEMBERS)
            continue;
        // Asks whether any team other than the target would still have members after the player
        // leaves. For example, with sizes [1,1,0,0] and the player in team 0 moving +1, team 1 is
        // skipped because the player would join the only other member there, and team 2 is taken.
        bool othersHaveMembers = false;
        for (int16_t u = 0; u < NUM_TEAMS; u++) {
            const int16_t size = static_cast<int16_t>(teamSizes[u] - (u == oldTeam ? 1 : 0));
            if (u != t && size > 0)
                othersHaveMembers = true;
        }
        if (!othersHaveMembers)
            continue;

        // Removal comes before adding, so AddMember appends into the new team's freed size.
        for (int16_t k = 0; k < teamSizes[oldTeam]; k++)
            if (teamMembers[oldTeam][k] == player) {
                RemoveMember(oldTeam, k);
                break;
            }
        AddMember(t, player);
        if (game_values.teamColors)
            SetPlayerColor(player, t);
        return;
    }
}

// Copies non-empty teams into game_values slots 0..teamCount-1 in order, closing the gaps. For
// example, sizes [0,2,0,1] write old team 1 as team 0 and old team 3 as team 1, and return 2.
// Entries beyond teamCount in game_values keep their previous contents.
int16_t MI_TeamSelect::OrganizeTeams()
{
    teamCount = 0;
    for (int t = 0; t < NUM_TEAMS; t++) {
        if (teamSizes[t] <= 0)
            continue;
        std::memcpy(game_values.teamMembers[teamCount], teamMembers[t], sizeof(teamMembers[t]));
        game_values.teamSizes[teamCount] = teamSizes[t];
        teamCount++;
    }
    return teamCount;
}

MenuCodeEnum MI_TeamSelect::SendInput(CPlayerInput *playerInput)
{
    // Slots are handled in order and a returned code ends the frame, so later slots' keys are not
    // looked at that frame.
    for (int16_t p = 0; p < NUM_PLAYER_SLOTS; p++) {
        const KeyState *keys = playerInput->outputControls[p].keys;
        uint8_t &randomSkin = game_values.randomSkin[p];
        // Only player 1 may finish or leave the screen from the keyboard.
        const bool mayLeave = p == 0 || !MenuPlayerUsesKeyboard(playerInput, p);

        if (ActiveSlot(p) && !playerReady[p]) {
            if (keys[menukey_left].pressed) {
                // Left with Right held, or Right with Left held, toggles random skin instead of
                // changing team. Up and Down below likewise pick a random skin when both are used,
                // and do nothing while random skin is on.
                if (keys[menukey_right].down)
                    randomSkin = !randomSkin;
                else
                    FindNewTeam(p, -1);
            }
            if (keys[menukey_right].pressed) {
                if (keys[menukey_left].down)
                    randomSkin = !randomSkin;
                else
                    FindNewTeam(p, +1);
            }
            if (keys[menukey_up].pressed && !randomSkin) {
                if (keys[menukey_down].down)
                    RandomMenuSkin(p);
                else
                    StepMenuSkin(p, -1);
            }
            if (keys[menukey_down].pressed && !randomSkin) {
                if (keys[menukey_up].down)
                    RandomMenuSkin(p);
                else
                    StepMenuSkin(p, +1);
            }
            // Random alone picks a random skin once; with Fast Map held it switches random-skin
            // mode.
            if (keys[menukey_random].pressed) {
                if (keys[menukey_fastmap].down)
                    randomSkin = !randomSkin;
                else if (!randomSkin)
                    RandomMenuSkin(p);
            }
        }

        // Select is taken even from ready or inactive slots. The screen is left only when everyone
        // was already ready before this press, so "Continue" needs one press after the last player
        // readies. For example, with two humans, A's Select leaves allReady false, B's sets it
        // true, and the next Select from a player allowed to leave returns menucode_teams_ready.
        if (keys[menukey_select].pressed) {
            playerReady[p] = true;
            if (allReady && mayLeave) {
                isModifying = false;
                return menucode_teams_ready;
            }
            allReady = true;
            // Recomputed over every slot, so any player still not ready keeps allReady false.
            for (bool ready : playerReady)
                allReady = allReady && ready;
        }

        // Cancel first un-readies an active player; only an unready or inactive slot allowed to
        // leave backs out of the screen.
        if (keys[menukey_cancel].pressed) {
            if (ActiveSlot(p) && playerReady[p]) {
                playerReady[p] = false;
                allReady = false;
            } else if (mayLeave) {
                isModifying = false;
                return menucode_control_done;
            }
        }
    }
    return menucode_none;
}

void MI_TeamSelect::Update()
{
    // Every TEAM_ANIMATION_TIME updates the skins swap standing and running frames, and the random
    // picture steps down one 32-pixel cell, wrapping after 4 cells: 0, 32, 64, 96, 0.
    if (++animationTimer < TEAM_ANIMATION_TIME)
        return;
    animationTimer = 0;
    skinFrame = skinFrame == SKIN_FRAME_STANDING ? SKIN_FRAME_RUNNING : SKIN_FRAME_STANDING;
    randomSkinFrameY = static_cast<int16_t>(randomSkinFrameY + RANDOM_SKIN_HEIGHT);
    if (randomSkinFrameY >= RANDOM_SKIN_HEIGHT * RANDOM_SKIN_FRAME_COUNT)
        randomSkinFrameY = 0;
}

// Each team is a 96-pixel column and each member place a 36-pixel row. Ready players stand still:
// the random picture shows its first cell and skins their standing frame.
void MI_TeamSelect::DrawTeams()
{
    for (int16_t t = 0; t < NUM_TEAMS; t++) {
        for (int16_t k = 0; k < teamSizes[t]; k++) {
            const int16_t p = teamMembers[t][k];
            const int16_t cx = static_cast<int16_t>(posX + TEAM_COLUMN_WIDTH * t);
            const int16_t cy = static_cast<int16_t>(posY + TEAM_ROW_HEIGHT * k);

            if (game_values.randomSkin[p]) {
                sprite->draw(static_cast<int16_t>(cx + RANDOM_SKIN_DX), static_cast<int16_t>(cy + SKIN_DY),
                             RANDOM_SKIN_SRC_X, playerReady[p] ? 0 : randomSkinFrameY, RANDOM_SKIN_WIDTH,
                             RANDOM_SKIN_HEIGHT);
            } else if (spr_player[p]) {
                DrawFrame(spr_player[p][playerReady[p] ? SKIN_FRAME_STANDING : skinFrame],
                          static_cast<int16_t>(cx + SKIN_DX), static_cast<int16_t>(cy + SKIN_DY));
            }

            // Boxed numbers pick the column by slot number and the row by the player's colour.
            spr_menu_boxed_numbers.draw(static_cast<int16_t>(cx + TEAM_NUMBER_DX),
                                        static_cast<int16_t>(cy + TEAM_NUMBER_DY),
                                        static_cast<int16_t>(BOXED_NUMBER_SIZE * p),
                                        static_cast<int16_t>(BOXED_NUMBER_SIZE * game_values.playerColor[p]),
                                        BOXED_NUMBER_SIZE, BOXED_NUMBER_SIZE);
        }
    }
}

// Panels sit at fixed screen positions, not relative to posX, 160 pixels apart per slot: slot 0 at
// 64, slot 1 at 224, and so on.
void MI_TeamSelect::DrawPanels()
{
    const SFontRecord *font = menu_font_small.getFont();
    // Without a loaded font the text height counts as 0 and the name is drawn with its top at the
    // baseline position.
    const int textHeight = font ? SFont_TextHeight(font) : 0;

    for (int16_t i = 0; i < NUM_PLAYER_SLOTS; i++) {
        if (!ActiveSlot(i))
            continue;
        const int16_t px = static_cast<int16_t>(PANEL_FIRST_X + PANEL_SPACING * i);

        spr_player_select_ready.draw(static_cast<int16_t>(px + PANEL_DX), PANEL_Y, 0, 0, PANEL_WIDTH,
                                     PANEL_HEIGHT);
        spr_menu_boxed_numbers.draw(static_cast<int16_t>(px + PANEL_NUMBER_DX), PANEL_NUMBER_Y,
                                    static_cast<int16_t>(BOXED_NUMBER_SIZE * i),
                                    static_cast<int16_t>(BOXED_NUMBER_SIZE * game_values.playerColor[i]),
                                    BOXED_NUMBER_SIZE, BOXED_NUMBER_SIZE);

        const char *name = "Random";
        if (!game_values.randomSkin[i]) {
            const int16_t skin = game_values.playerSkin[i];
            // A negative skin index, or a lookup that returns null, shows an empty name instead.
            name = skin >= 0 ? skinlist.GetSkinName(static_cast<uint32_t>(skin)) : nullptr;
            if (!name)
                name = "";
        }
        // Subtracting the text height aligns the name's bottom edge at PANEL_NAME_BOTTOM.
        menu_font_small.drawChopRight(px + PANEL_NAME_DX, PANEL_NAME_BOTTOM - textHeight, PANEL_NAME_WIDTH, name);

        // The mark's sheet row is 0 while not ready, 32 for a ready human and 64 for a ready bot.
        int16_t markY = 0;
        if (playerReady[i])
            markY = HumanSlot(i) ? MARK_READY_HUMAN_SRC_Y : MARK_READY_BOT_SRC_Y;
        spr_player_select_ready.draw(px, PANEL_MARK_Y, MARK_SRC_X, markY, MARK_WIDTH, MARK_HEIGHT);
    }
}

void MI_TeamSelect::Draw()
{
    if (!isVisible)
        return;

    backgroundImage->Draw();
    DrawTeams();
    DrawPanels();

    if (allReady) {
        // Left half from column 0 and right half from column 412 placed side by side give a
        // 200-pixel plate. The text's x is a fixed screen position rather than one relative to
        // posX.
        menu_plain_field.draw(static_cast<int16_t>(posX + PLATE_DX), static_cast<int16_t>(posY + PLATE_DY), 0,
                              PLATE_SRC_Y, PLATE_HALF_WIDTH, PLATE_HEIGHT);
        menu_plain_field.draw(static_cast<int16_t>(posX + PLATE_DX + PLATE_HALF_WIDTH),
                              static_cast<int16_t>(posY + PLATE_DY), PLATE_RIGHT_SRC_X, PLATE_SRC_Y,
                              PLATE_HALF_WIDTH, PLATE_HEIGHT);
        menu_font_large.drawCentered(PLATE_TEXT_X, posY + PLATE_TEXT_DY, "Continue");
    }
}
