// The pack, announcer and playlist fields: wrapping through their lists,
// the change code only for a real change, empty lists, names cut at their
// last dot and at the field's end, the lower-numbered player first, and the
// playlist's menu track reload.

#include <sys/stat.h>

#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "content/dirlist.h"
#include "engine/path.h"
#include "engine/sfx.h"
#include "mapcontrols_testkit.h"
#include "ui/mi_announcerfield.h"
#include "ui/mi_image.h"
#include "ui/mi_packsfield.h"
#include "ui/mi_playlistfield.h"

using namespace mapcontrolstest;

namespace {

// The tests look for the name's ink between FIELD_X + FIELD_INDENT + 8 and 16 pixels before the
// field's right end.
constexpr int16_t FIELD_X = 120, FIELD_Y = 340, FIELD_WIDTH = 400, FIELD_INDENT = 150;
// Made a graphics pack directory in the data copy; long enough to run past the 400-pixel field.
const char *const LONG_PACK = "AVeryLongPackNameThatRunsOnAndOnFarPastTheEndOfItsField";
// The strip is filled with this single colour, so any other pixel inside the field is text.
constexpr RGB STRIP = {96, 96, 96};

// Takes a UI_Control so the pack, announcer and playlist fields share it; one key of one player
// per frame.
MenuCodeEnum Press(UI_Control &field, MenuKey key, int player = 0)
{
    Keys keys;
    keys.Press(player, key);
    return field.SendInput(keys.get());
}

// Matches either the field's display name or the part after the last '/'; the second form finds
// "a.b.c", whose display name is cut to "a.b". With no '/', rfind gives npos and npos + 1 wraps to
// 0, comparing the whole item. Gives -1 when nothing matches.
int IndexOf(const SimpleFileList &list, const std::string &name)
{
    for (size_t i = 0; i < list.items.size(); i++)
        if (GetNameFromFileName(list.items[i]) == name || list.items[i].substr(list.items[i].rfind('/') + 1) == name)
            return static_cast<int>(i);
    return -1;
}

// The name a field is expected to show for that index.
std::string NameAt(const SimpleFileList &list, int index)
{
    return GetNameFromFileName(list.items[static_cast<size_t>(index)]);
}

// The field steps the list it is given, so the test reads the list's currentIndex to see each
// step.
std::unique_ptr<MI_PacksField> PackField(SimpleFileList &list, MenuCodeEnum code)
{
    return std::unique_ptr<MI_PacksField>(
        new MI_PacksField(&spr_selectfield, FIELD_X, FIELD_Y, "Pack", FIELD_WIDTH, FIELD_INDENT, &list, code));
}

} // namespace

// Builds a data copy with a second graphics pack, a dotted one, the long one, a second sound pack,
// an empty sfx/none directory and a second music pack, then runs the PackFieldsInCopy tests
// against it; they skip themselves when not inside such a copy.
TEST(PackFields, InADataCopy)
{
    loadingtest::DataCopy copy;
    ASSERT_TRUE(copy.ok);
    for (const std::string &dir : {std::string("gfx/packs/Second"), std::string("gfx/packs/a.b.c"), std::string("gfx/packs/") + LONG_PACK,
                                  std::string("sfx/packs/Second"), std::string("sfx/none")})
        ASSERT_TRUE(copy.MakeDir(dir)) << dir;
    ASSERT_TRUE(testsupport::CopyTree(copy.Data("music/Brawlbit"), copy.Data("music/Second")));
    ExpectInnerPass(copy, "PackFieldsInCopy.*");
}

// For each of the three lists: Right and Down step forward, Left and Up back, both wrap, and every
// step returns that list's own change code.
TEST(PackFieldsInCopy, StepsWrapAtBothEndsAndReportTheirCode)
{
    SKIP_UNLESS_IN_DATA_COPY();
    BringUpMenuWorld();
    struct Case {
        SimpleFileList *list;
        MenuCodeEnum code;
    } cases[] = {{&menugraphicspacklist, menucode_menu_graphics_pack_changed},
                 {&gamegraphicspacklist, menucode_game_graphics_pack_changed},
                 {&soundpacklist, menucode_sound_pack_changed}};
    for (const Case &c : cases) {
        SimpleFileList &list = *c.list;
        const int last = static_cast<int>(list.items.size()) - 1;
        ASSERT_GE(last, 1);
        // Starting at the last item makes the first Right a wrap to 0.
        list.SetCurrent(static_cast<uint32_t>(last));
        std::unique_ptr<MI_PacksField> field = PackField(list, c.code);
        EXPECT_EQ(field->currentName, NameAt(list, last));
        EXPECT_EQ(field->Modify(true), menucode_modify_accepted);
        EXPECT_TRUE(field->leftArrow->isVisible && field->rightArrow->isVisible);

        EXPECT_EQ(Press(*field, menukey_right), c.code);
        EXPECT_EQ(list.currentIndex, 0);
        EXPECT_EQ(field->currentName, NameAt(list, 0));
        EXPECT_EQ(Press(*field, menukey_up, 1), c.code);
        EXPECT_EQ(list.currentIndex, last);
        EXPECT_EQ(Press(*field, menukey_down, 3), c.code);
        EXPECT_EQ(list.currentIndex, 0);
        EXPECT_EQ(Press(*field, menukey_left), c.code);
        EXPECT_EQ(list.currentIndex, last);
        EXPECT_EQ(field->currentName, NameAt(list, last));

        // Cancel keeps what was stepped to.
        EXPECT_EQ(Press(*field, menukey_cancel), menucode_control_done);
        EXPECT_FALSE(field->isModifying);
        EXPECT_FALSE(field->leftArrow->isVisible || field->rightArrow->isVisible);
        EXPECT_EQ(list.currentIndex, last);
        // The lists are globals shared by the tests, so each one is put back at index 0.
        list.SetCurrent(0);
    }
}

TEST(PackFieldsInCopy, NoCodeWithoutAChange)
{
    SKIP_UNLESS_IN_DATA_COPY();
    BringUpMenuWorld();
    // The announcer directory holds exactly one text file, so no key can move the field and none
    // of them reports a change.
    SimpleFileList one(convertPath(ANNOUNCER_DIR), TEXT_FILE_SUFFIX);
    ASSERT_EQ(one.items.size(), 1u);
    std::unique_ptr<MI_PacksField> single = PackField(one, menucode_sound_pack_changed);
    single->Modify(true);
    for (MenuKey key : {menukey_right, menukey_left, menukey_random}) {
        EXPECT_EQ(Press(*single, key), menucode_none) << key;
        EXPECT_EQ(one.currentIndex, 0);
    }

    // A random pick reports only when it lands on another pack.
    ASSERT_EQ(soundpacklist.items.size(), 2u);
    std::unique_ptr<MI_PacksField> field = PackField(soundpacklist, menucode_sound_pack_changed);
    field->Modify(true);
    bool sawSame = false, sawOther = false;
    // Seeding, taking rand() % 2 and reseeding predicts the field's random pick; twelve seeds must
    // give both a pick equal to the current pack (no code) and a different one (the change code).
    for (unsigned seed = 1; seed <= 12; seed++) {
        srand(seed);
        const int expected = rand() % 2;
        srand(seed);
        const int before = soundpacklist.currentIndex;
        const MenuCodeEnum result = Press(*field, menukey_random, 2);
        EXPECT_EQ(soundpacklist.currentIndex, expected);
        EXPECT_EQ(result, expected != before ? menucode_sound_pack_changed : menucode_none);
        EXPECT_EQ(field->currentName, NameAt(soundpacklist, expected));
        (expected == before ? sawSame : sawOther) = true;
    }
    EXPECT_TRUE(sawSame && sawOther);
    soundpacklist.SetCurrent(0);
}

TEST(PackFieldsInCopy, AnEmptyAnnouncerListShowsNothingAndStays)
{
    SKIP_UNLESS_IN_DATA_COPY();
    BringUpMenuWorld();
    // An empty directory leaves currentIndex at -1; the field then shows an empty name, every key
    // returns menucode_none, Draw still runs and Select still ends modify mode.
    SimpleFileList none(convertPath("sfx/none/"), TEXT_FILE_SUFFIX);
    ASSERT_EQ(none.currentIndex, -1);
    MI_AnnouncerField field(&spr_selectfield, FIELD_X, 240, "Announcer", FIELD_WIDTH, FIELD_INDENT, &none);
    EXPECT_EQ(field.currentName, "");
    field.Modify(true);
    for (MenuKey key : {menukey_right, menukey_down, menukey_left, menukey_up, menukey_random}) {
        EXPECT_EQ(Press(field, key), menucode_none);
        EXPECT_EQ(none.currentIndex, -1);
        EXPECT_EQ(field.currentName, "");
    }
    field.Draw();
    EXPECT_EQ(Press(field, menukey_select), menucode_control_done);

    MI_AnnouncerField files(&spr_selectfield, FIELD_X, 240, "Announcer", FIELD_WIDTH, FIELD_INDENT, &announcerlist);
    EXPECT_EQ(files.currentName, "Brawlbit") << "a file shows without its ending";
}

TEST(PackFieldsInCopy, NamesAreCutAtTheirLastDotAndAtTheFieldsEnd)
{
    SKIP_UNLESS_IN_DATA_COPY();
    BringUpMenuWorld();
    // "a.b.c" is shown as "a.b", cut at its last dot.
    const int dotted = IndexOf(gamegraphicspacklist, "a.b.c");
    ASSERT_GE(dotted, 0);
    gamegraphicspacklist.SetCurrent(static_cast<uint32_t>(dotted));
    EXPECT_EQ(PackField(gamegraphicspacklist, menucode_game_graphics_pack_changed)->currentName, "a.b");

    const int longOne = IndexOf(gamegraphicspacklist, LONG_PACK);
    ASSERT_GE(longOne, 0);
    gamegraphicspacklist.SetCurrent(static_cast<uint32_t>(longOne));
    // With the strip one colour, the name must leave ink inside its room, and the last 16 columns,
    // rows FIELD_Y + 5 to FIELD_Y + 26, must stay strip colour, so the long name is cut there.
    SDL_Surface *strip = gfxtest::MakeSurface(512, 128, 16);
    gfxtest::Fill(strip, STRIP);
    spr_selectfield.setSurface(strip);
    std::unique_ptr<MI_PacksField> field = PackField(gamegraphicspacklist, menucode_game_graphics_pack_changed);
    EXPECT_EQ(field->currentName, LONG_PACK);
    FillScreen(gfxtest::BLACK);
    field->Draw();
    bool ink = false;
    for (int y = FIELD_Y + 5; y < FIELD_Y + 27; y++) {
        for (int x = FIELD_X + FIELD_INDENT + 8; x < FIELD_X + FIELD_WIDTH - 16; x++)
            ink = ink || At(x, y) != STRIP;
        for (int x = FIELD_X + FIELD_WIDTH - 16; x < FIELD_X + FIELD_WIDTH; x++)
            ASSERT_EQ(At(x, y), STRIP) << "text past the field's room at " << x << "," << y;
    }
    EXPECT_TRUE(ink) << "the name is drawn";
    gamegraphicspacklist.SetCurrent(0);
}

TEST(PackFieldsInCopy, TheLowerNumberedPlayersKeyWins)
{
    SKIP_UNLESS_IN_DATA_COPY();
    BringUpMenuWorld();
    soundpacklist.SetCurrent(0);
    std::unique_ptr<MI_PacksField> field = PackField(soundpacklist, menucode_sound_pack_changed);
    field->Modify(true);
    Keys keys;
    // Player 1's Select ends modify mode, so player 2's Right never steps the list and the index
    // stays 0.
    keys.Press(1, menukey_select).Press(2, menukey_right).Press(3, menukey_cancel);
    EXPECT_EQ(field->SendInput(keys.get()), menucode_control_done);
    EXPECT_EQ(soundpacklist.currentIndex, 0);

    field->Modify(true);
    keys.Clear();
    // One player's Cancel, Random and Right: Right is taken, stepping 0 to 1 with the change code.
    keys.Press(0, menukey_cancel).Press(0, menukey_random).Press(0, menukey_right);
    EXPECT_EQ(field->SendInput(keys.get()), menucode_sound_pack_changed) << "Right comes first of one player's keys";
    EXPECT_EQ(soundpacklist.currentIndex, 1);
    soundpacklist.SetCurrent(0);
}

// musiclist has two packs from the data copy. Each step reloads the menu track from the new pack,
// prints the track path, returns menucode_none even though the pack changed, and plays the track
// only when music is on.
TEST(PackFieldsInCopy, ThePlaylistReloadsTheMenuTrackAndPlaysItOnlyWithMusicOn)
{
    SKIP_UNLESS_IN_DATA_COPY();
    BringUpMenuWorld();
    sfx_init();
    ASSERT_EQ(musiclist.packs.size(), 2u);
    musiclist.currentPack = 0;
    MI_PlaylistField field(&spr_selectfield, FIELD_X, 280, "Playlist", FIELD_WIDTH, FIELD_INDENT);
    field.Modify(true);
    sfxMusic &menuTrack = backgroundmusic[2];

    struct Case {
        MenuKey key;
        unsigned seed;
        bool musicOn;
        int32_t packAfter;
    } cases[] = {
        {menukey_right, 0, false, 1}, {menukey_down, 0, true, 0},   // wraps past the last pack
        {menukey_left, 0, true, 1},   {menukey_up, 0, false, 0},
    };
    for (const Case &c : cases) {
        game_values.musicOn = c.musicOn;
        menuTrack.reset();
        testing::internal::CaptureStdout();
        EXPECT_EQ(Press(field, c.key), menucode_none);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(musiclist.currentPack, c.packAfter);
        EXPECT_TRUE(menuTrack.loaded);
        // The captured output must name the reloaded track, and that track's path must contain the
        // new pack's name.
        EXPECT_NE(out.find(musiclist.GetMusic(1)), std::string::npos) << out;
        EXPECT_NE(musiclist.GetMusic(1).find(musiclist.packs[size_t(c.packAfter)]->name), std::string::npos);
        EXPECT_EQ(menuTrack.isplaying(), c.musicOn);
    }

    // A random pick of the same pack reloads all the same.
    for (unsigned seed = 1; seed < 40; seed++) {
        srand(seed);
        if (rand() % 2 != musiclist.currentPack)
            continue;
        srand(seed);
        game_values.musicOn = false;
        menuTrack.stop();
        menuTrack.reset();
        testing::internal::CaptureStdout();
        EXPECT_EQ(Press(field, menukey_random), menucode_none);
        testing::internal::GetCapturedStdout();
        EXPECT_TRUE(menuTrack.loaded);
        EXPECT_FALSE(menuTrack.isplaying());
        break;
    }

    EXPECT_EQ(Press(field, menukey_select, 3), menucode_control_done);
    EXPECT_FALSE(field.isModifying);
    // Stops the track before sfx_close so no later test inherits playing music.
    menuTrack.stop();
    sfx_close();
}
