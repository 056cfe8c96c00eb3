// The main menu's "Players" field: slot kinds, the selector, the layout.

#include <gtest/gtest.h>

#include "engine/global.h"
#include "player_testkit.h"
#include "ui/mi_image.h"
#include "ui/mi_playerselect.h"

namespace {

using playertest::Press;

constexpr int16_t X = 120, Y = 220;

class PlayerSelect : public ::testing::Test
{
  protected:
    // Slots 0 and 1 human, 2 and 3 off, field in modify mode, so keys reach the slot logic
    // directly.
    void SetUp() override
    {
        playertest::KeyboardPlayers();
        Kinds(playercontrol_human, playercontrol_human, playercontrol_none, playercontrol_none);
        field.Modify(true);
    }

    static void Kinds(int16_t a, int16_t b, int16_t c, int16_t d)
    {
        const int16_t kinds[NUM_PLAYER_SLOTS] = {a, b, c, d};
        for (int p = 0; p < NUM_PLAYER_SLOTS; p++)
            game_values.playerControl[p] = kinds[p];
    }

    // Releases every key first, so only this one key of this player is down in the frame sent.
    MenuCodeEnum Send(int player, MenuKey key)
    {
        playertest::ReleaseAll();
        Press(player, key);
        return field.SendInput(&game_values.playerInput);
    }

    MI_PlayerSelect field{&menu_player_select, X, Y, "Players", 400, 140};
};

TEST_F(PlayerSelect, SlotOffsetsAndSelectorFollowTheCurrentSlot)
{
    // Slots sit 58 pixels apart from 164; the selector is placed 22 left of the slot's offset and
    // 7 above the field.
    const int16_t offsets[NUM_PLAYER_SLOTS] = {164, 222, 280, 338};
    for (int k = 0; k < NUM_PLAYER_SLOTS; k++) {
        EXPECT_EQ(field.slotOffsets[k], offsets[k]);
        field.currentSlot = static_cast<int16_t>(k);
        field.SetImagePosition();
        EXPECT_EQ(field.selector->posX, X + offsets[k] - 22) << k;
        EXPECT_EQ(field.selector->posY, Y - 7) << k;
    }
}

TEST_F(PlayerSelect, SelectorShowsOnlyInModifyMode)
{
    EXPECT_TRUE(field.selector->isVisible);
    field.Modify(false);
    EXPECT_FALSE(field.selector->isVisible);
    EXPECT_FALSE(field.isModifying);
    EXPECT_EQ(field.Modify(true), menucode_modify_accepted);
    EXPECT_TRUE(field.selector->isVisible);
}

// Up cycles human to off to bot to human, Down the other way; when only two slots are active, off
// is skipped so two stay active. A kind of 7 steps like off, and only the current slot changes.
TEST_F(PlayerSelect, KindSteps)
{
    const int16_t OFF = playercontrol_none, HUMAN = playercontrol_human, BOT = playercontrol_bot;
    struct Case {
        const char *name;
        int16_t kinds[NUM_PLAYER_SLOTS];
        int16_t slot;
        MenuKey key;
        int16_t expected;
    } cases[] = {
        {"Up on one of two humans skips off", {HUMAN, HUMAN, OFF, OFF}, 0, menukey_up, BOT},
        {"Down on one of two active bots skips off", {BOT, HUMAN, OFF, OFF}, 0, menukey_down, HUMAN},
        {"Up on a bot", {BOT, HUMAN, OFF, OFF}, 0, menukey_up, HUMAN},
        {"Down on a human", {HUMAN, HUMAN, OFF, OFF}, 1, menukey_down, BOT},
        {"Up on a human of three", {HUMAN, HUMAN, HUMAN, OFF}, 2, menukey_up, OFF},
        {"Down on a bot of three", {HUMAN, HUMAN, BOT, OFF}, 2, menukey_down, OFF},
        {"Up on off", {HUMAN, HUMAN, OFF, OFF}, 3, menukey_up, BOT},
        {"Down on off", {HUMAN, HUMAN, OFF, OFF}, 3, menukey_down, HUMAN},
        {"Up on off, all others active", {HUMAN, BOT, HUMAN, OFF}, 3, menukey_up, BOT},
        {"a damaged kind counts as off", {HUMAN, HUMAN, 7, OFF}, 2, menukey_down, HUMAN},
    };
    for (const Case &c : cases) {
        Kinds(c.kinds[0], c.kinds[1], c.kinds[2], c.kinds[3]);
        field.currentSlot = c.slot;
        EXPECT_EQ(Send(0, c.key), menucode_none) << c.name;
        EXPECT_EQ(game_values.playerControl[c.slot], c.expected) << c.name;
        for (int p = 0; p < NUM_PLAYER_SLOTS; p++)
            if (p != c.slot)
                EXPECT_EQ(game_values.playerControl[p], c.kinds[p]) << c.name << ", slot " << p;
    }
}

// Left and Right wrap across the four slots, and player 2's key moves the field as well.
TEST_F(PlayerSelect, LeftAndRightWrap)
{
    field.currentSlot = 3;
    Send(0, menukey_right);
    EXPECT_EQ(field.currentSlot, 0);
    EXPECT_EQ(field.selector->posX, X + field.slotOffsets[0] - 22);
    Send(0, menukey_left);
    EXPECT_EQ(field.currentSlot, 3);
    // Keyboard players 2 to 4 move the field too: it reads every player.
    Send(2, menukey_left);
    EXPECT_EQ(field.currentSlot, 2);
}

// Player 0's Select or Cancel ends modify mode at once and hides the selector; player 1's Right in
// the same frame is never read, so the slot stays 0.
TEST_F(PlayerSelect, SelectOrCancelLeavesAtOnce)
{
    for (MenuKey key : {menukey_select, menukey_cancel}) {
        field.Modify(true);
        field.currentSlot = 0;
        playertest::ReleaseAll();
        Press(0, key);
        Press(1, menukey_right); // a later player is not looked at
        EXPECT_EQ(field.SendInput(&game_values.playerInput), menucode_control_done) << key;
        EXPECT_FALSE(field.isModifying);
        EXPECT_FALSE(field.selector->isVisible);
        EXPECT_EQ(field.currentSlot, 0) << key;
    }
}

} // namespace
