// The map field: stepping, jumping and random picks through the filtered
// set, Fast Map belonging to the player who stepped, the read-only field of
// the tour stop, the preview's place and layers, moving platforms, the
// empty preview of a map that cannot be read, and the default background of
// a map that names no picture.

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "map/map.h"
#include "map/map_file_builder.h"
#include "mapcontrols_testkit.h"
#include "ui/mi_image.h"
#include "ui/mi_mapfield.h"

using namespace mapcontrolstest;
using gfxtest::AllPixels;
using gfxtest::GetRGB;

namespace {

// Tests of MI_MapField, run like the browser's inside a data copy with added filter, broken and
// background maps. NewSetupField builds the setup screen's field on spr_selectfield. Tests set the
// current map with MakeCurrent, send Keys frames to SendInput, then compare CurrentKey, mapName
// and the previewBack and previewFront surfaces. Screen probes use colour-coded dialog, strip or
// warp sheets. game_values.frontLayerOverPlayers and the filter are shared with later tests, so
// tests that change them set them back.
constexpr int16_t FIELD_X = 70, FIELD_Y = 165, FIELD_WIDTH = 500, FIELD_INDENT = 120;
// The preview's top-left lies 16 pixels right of and 44 below the field's own origin.
constexpr int PREVIEW_X = 86, PREVIEW_Y = 209;
// Painted straight onto preview surfaces, so a rebuild that repaints them shows up.
constexpr RGB MARK = {8, 132, 200};
constexpr RGB WARP = {8, 252, 136};
constexpr RGB ARROW = {200, 100, 48};
constexpr RGB STRIP = {96, 96, 96};

MI_MapField *NewSetupField()
{
    // With true here, tests see a previewShift of 74; the tour stop built with false has 0.
    return new MI_MapField(&spr_selectfield, FIELD_X, FIELD_Y, "Map", FIELD_WIDTH, FIELD_INDENT, true);
}

// The key n maps after the current one in the catalogue, wrapping.
std::string KeyAfter(int steps)
{
    // Walks the whole catalogue maplist.maps rather than the filtered set, going from its end back
    // to begin.
    auto it = maplist.current;
    for (int i = 0; i < steps; i++)
        if (++it == maplist.maps.end())
            it = maplist.maps.begin();
    return it->first;
}

// A strip sheet whose arrow frames have a colour of their own.
void UseColourCodedStrips(gfxSprite &sheet)
{
    SDL_Surface *s = gfxtest::MakeSurface(512, 256, 16);
    gfxtest::Fill(s, STRIP);
    // The arrow frames are four 26-pixel cells side by side from x 32, 48 high at y 64. The rest
    // of the sheet is STRIP grey, so a drawn arrow probes as ARROW and a bare strip as STRIP.
    SDL_Rect arrows = {32, 64, 4 * 26, 48};
    SDL_FillRect(s, &arrows, SDL_MapRGB(s->format, ARROW.r, ARROW.g, ARROW.b));
    sheet.setSurface(s);
}

bool SurfaceIs(SDL_Surface *s, RGB colour)
{
    // Samples every third pixel in both directions, not the whole surface.
    for (int y = 0; y < s->h; y += 3)
        for (int x = 0; x < s->w; x += 3)
            if (GetRGB(s, x, y) != colour)
                return false;
    return true;
}

std::vector<RGB> PreviewPixels()
{
    std::vector<RGB> pixels;
    // Every second pixel of the on-screen preview, row by row, so two draws can be compared as
    // vectors.
    for (int y = PREVIEW_Y; y < PREVIEW_Y + MAP_PREVIEW_HEIGHT; y += 2)
        for (int x = PREVIEW_X; x < PREVIEW_X + MAP_PREVIEW_WIDTH; x += 2)
            pixels.push_back(At(x, y));
    return pixels;
}

// Maps of the background test: empty maps whose backgrounds are these, with
// the keys the catalogue gives them.
struct BackgroundMap {
    const char *key;
    const char *background;
};
const BackgroundMap DEFAULT_BACKGROUND_MAP = {"BgDefault", "Land_Classic.png"};
const BackgroundMap PLAIN_BACKGROUND_MAP = {"BgPlain", "Underground_Cave.png"};
const BackgroundMap NO_PICTURE_MAPS[] = {
    {"BgDot", "."},
    {"BgDotDot", ".."},
    {"BgFolder", "Sub"},            // a folder inside the backgrounds folder
    {"BgMissing", "Missing.png"},   // no such file
    {"BgNoPicture", "NoPicture.png"}, // a file that does not load
};

bool AddBackgroundMap(const loadingtest::DataCopy &copy, const BackgroundMap &map)
{
    maptest::MapSource source;
    source.background = map.background;
    // Each map is written as zz_<key>.map, an empty map file from build17 that carries the given
    // background.
    return testsupport::WriteFile(copy.Data(std::string("maps/zz_") + map.key + ".map"), source.build17(0, 2));
}

} // namespace

TEST(MapField, InADataCopy)
{
    loadingtest::DataCopy copy;
    ASSERT_TRUE(copy.ok);
    // Solo.txt lists only Reef, giving a set of one map.
    ASSERT_TRUE(AddFilterFile(copy, "Solo.txt", "Reef\n"));
    ASSERT_TRUE(AddTruncatedMap(copy, "kit_Skyway.map", "zz_Broken.map"));
    ExpectInnerPass(copy, "MapFieldInCopy.*");
}

TEST(MapField, BackgroundsInADataCopy)
{
    loadingtest::DataCopy copy;
    ASSERT_TRUE(copy.ok);
    // The Sub folder and a NoPicture.png holding text supply the folder case and the
    // unloadable-file case.
    ASSERT_TRUE(copy.MakeDir("gfx/packs/Classic/backgrounds/Sub"));
    ASSERT_TRUE(testsupport::WriteFile(copy.Data("gfx/packs/Classic/backgrounds/NoPicture.png"), "not a picture\n"));
    ASSERT_TRUE(AddBackgroundMap(copy, DEFAULT_BACKGROUND_MAP));
    ASSERT_TRUE(AddBackgroundMap(copy, PLAIN_BACKGROUND_MAP));
    for (const BackgroundMap &map : NO_PICTURE_MAPS)
        ASSERT_TRUE(AddBackgroundMap(copy, map));
    ExpectInnerPass(copy, "MapPreviewInCopy.*");
}

TEST(MapFieldInCopy, AFilteredSetOfOneMapNeverChangesOrReloads)
{
    SKIP_UNLESS_IN_DATA_COPY();
    BringUpMenuWorld();
    const int solo = FilterIndex("Solo.txt");
    ASSERT_GE(solo, 0);
    ApplyOnlyFilter(solo);
    ASSERT_EQ(maplist.filteredCount, 1);
    ASSERT_EQ(CurrentKey(), "Reef");

    std::unique_ptr<MI_MapField> field(NewSetupField());
    // Accepted, so the keys below change the map.
    ASSERT_EQ(field->Modify(true), menucode_modify_accepted);
    // A reload would paint over this mark.
    gfxtest::PutRGB(field->previewBack, 0, 0, MARK);

    struct Case {
        const char *what;
        MenuKey key;
        SDLKey typed;
    } cases[] = {{"Right", menukey_right, SDLK_UNKNOWN}, {"Left", menukey_left, SDLK_UNKNOWN},
                 {"Down", menukey_down, SDLK_UNKNOWN},   {"Up", menukey_up, SDLK_UNKNOWN},
                 {"Random", menukey_random, SDLK_UNKNOWN}, {"r (its own letter)", menukey_fastmap, SDLK_r},
                 {"m (a map outside the set)", menukey_fastmap, SDLK_m}};
    for (const Case &c : cases) {
        Keys keys;
        if (c.typed != SDLK_UNKNOWN)
            keys.Type(c.typed);
        else
            keys.Press(0, c.key).Hold(0, menukey_fastmap);
        EXPECT_EQ(field->SendInput(keys.get()), menucode_none) << c.what;
        EXPECT_EQ(CurrentKey(), "Reef") << c.what;
        // The mark survives only if the field never rebuilt previewBack for the map it was already
        // on.
        EXPECT_EQ(GetRGB(field->previewBack, 0, 0), MARK) << c.what << " rebuilt the preview";
    }
    ApplyOnlyFilter(-1);
}

TEST(MapFieldInCopy, FastMapCountsOnlyForThePlayerWhoSteps)
{
    SKIP_UNLESS_IN_DATA_COPY();
    BringUpMenuWorld();
    ApplyOnlyFilter(-1);
    MakeCurrent("Caverns");
    std::unique_ptr<MI_MapField> field(NewSetupField());
    field->Modify(true);

    // Fast Map and Right from player 1 step ten catalogue maps, answer menucode_map_changed and
    // update mapName.
    const std::string tenOn = KeyAfter(10);
    Keys keys;
    keys.Hold(1, menukey_fastmap).Press(1, menukey_right);
    EXPECT_EQ(field->SendInput(keys.get()), menucode_map_changed);
    EXPECT_EQ(CurrentKey(), tenOn);
    EXPECT_EQ(std::string(field->mapName), tenOn);

    MakeCurrent("Caverns");
    const std::string oneOn = KeyAfter(1);
    keys.Clear();
    // Fast Map held by player 0 does not speed player 1's step, which moves one map.
    keys.Hold(0, menukey_fastmap).Press(1, menukey_right);
    EXPECT_EQ(field->SendInput(keys.get()), menucode_map_changed);
    EXPECT_EQ(CurrentKey(), oneOn);

    // Ten steps back with Left from the same player.
    keys.Clear();
    keys.Hold(1, menukey_fastmap).Press(1, menukey_left);
    const std::string before = CurrentKey();
    EXPECT_EQ(field->SendInput(keys.get()), menucode_map_changed);
    // Ten steps back: stepping ten forward from the new map leads to the old one again.
    EXPECT_EQ(KeyAfter(10), before);
}

TEST(MapFieldInCopy, TypedKeysJumpToTheNextMapWithThatInitial)
{
    SKIP_UNLESS_IN_DATA_COPY();
    BringUpMenuWorld();
    ApplyOnlyFilter(-1);
    MakeCurrent("Caverns");
    std::unique_ptr<MI_MapField> field(NewSetupField());
    field->Modify(true);

    // A typed letter jumps to the next map whose key starts with it, regardless of case, and
    // wraps: S goes from Skyway through Starlight and Switchyard back to Skyway. A letter with no
    // match changes nothing. A typed key also pressed with Right does only the jump, and a failed
    // jump blocks the step as well.
    struct Case {
        SDLKey typed;
        MenuKey alsoPressed;  // menukey_fastmap: nothing else this frame
        MenuCodeEnum result;
        const char *landsOn;
    } cases[] = {
        {SDLK_m, menukey_fastmap, menucode_map_changed, "Meadow"},
        {SDLK_s, menukey_fastmap, menucode_map_changed, "Skyway"},
        {SDLK_s, menukey_fastmap, menucode_map_changed, "Starlight"},
        {SDLK_s, menukey_fastmap, menucode_map_changed, "Switchyard"},
        {SDLK_s, menukey_fastmap, menucode_map_changed, "Skyway"},  // wraps
        {SDLK_q, menukey_fastmap, menucode_none, "Skyway"},         // no key starts with Q
        {SDLK_1, menukey_fastmap, menucode_none, "Skyway"},
        {SDLK_c, menukey_right, menucode_map_changed, "Caverns"},   // the jump only
        {SDLK_x, menukey_right, menucode_none, "Caverns"},          // and no step either
    };
    for (const Case &c : cases) {
        Keys keys;
        keys.Type(c.typed);
        if (c.alsoPressed != menukey_fastmap)
            keys.Press(0, c.alsoPressed);
        EXPECT_EQ(field->SendInput(keys.get()), c.result) << SDL_GetKeyName(c.typed);
        EXPECT_EQ(CurrentKey(), c.landsOn) << SDL_GetKeyName(c.typed);
        EXPECT_EQ(std::string(field->mapName), c.landsOn);
    }

    // SetMap ignores case: "haunt" selects Haunt and refreshes mapName.
    field->SetMap("haunt");
    EXPECT_EQ(CurrentKey(), "Haunt");
    EXPECT_EQ(std::string(field->mapName), "Haunt");
}

TEST(MapFieldInCopy, RandomNeverStaysOnTheSameMap)
{
    SKIP_UNLESS_IN_DATA_COPY();
    BringUpMenuWorld();
    ApplyOnlyFilter(-1);
    std::unique_ptr<MI_MapField> field(NewSetupField());
    field->Modify(true);
    srand(27);
    for (int i = 0; i < 30; i++) {
        const std::string before = CurrentKey();
        Keys keys;
        keys.Press(2, menukey_random);
        EXPECT_EQ(field->SendInput(keys.get()), menucode_map_changed);
        // Each of 30 Random presses from player 2 must land on a different map than before.
        EXPECT_NE(CurrentKey(), before);
    }
}

TEST(MapFieldInCopy, SelectOrCancelLeavesModifyMode)
{
    SKIP_UNLESS_IN_DATA_COPY();
    BringUpMenuWorld();
    std::unique_ptr<MI_MapField> field(NewSetupField());
    for (MenuKey key : {menukey_select, menukey_cancel}) {
        // Each round enters modify mode afresh, because the previous key left it.
        ASSERT_EQ(field->Modify(true), menucode_modify_accepted);
        EXPECT_TRUE(field->leftArrow->isVisible && field->rightArrow->isVisible);
        Keys keys;
        keys.Press(3, key);
        // Select or Cancel from player 3 answers menucode_control_done, ends modify mode and hides
        // both arrows.
        EXPECT_EQ(field->SendInput(keys.get()), menucode_control_done);
        EXPECT_FALSE(field->isModifying);
        EXPECT_FALSE(field->leftArrow->isVisible || field->rightArrow->isVisible);
    }
}

TEST(MapFieldInCopy, TheReadOnlyFieldRefusesModifyModeAndShowsNoArrows)
{
    SKIP_UNLESS_IN_DATA_COPY();
    BringUpMenuWorld();
    UseColourCodedStrips(spr_selectfield);
    UseColourCodedStrips(spr_selectfielddisabled);
    // The probe is centred in the 26 pixels left of the indent, 16 pixels below the field's top.
    const int arrowX = FIELD_X + FIELD_INDENT - 26 + 13, arrowY = FIELD_Y + 4 + 12;

    // The setup screen's field shows its arrows in modify mode...
    std::unique_ptr<MI_MapField> editable(NewSetupField());
    editable->Modify(true);
    editable->Draw();
    EXPECT_EQ(At(arrowX, arrowY), ARROW);

    // ...the tour stop's never does.
    MI_MapField tourStop(&spr_selectfielddisabled, FIELD_X, FIELD_Y, "Map", FIELD_WIDTH, FIELD_INDENT, false);
    tourStop.isReadOnly = true;
    EXPECT_EQ(tourStop.previewShift, 0);
    // A read-only field answers menucode_control_done to Modify(true) and never enters modify
    // mode.
    EXPECT_EQ(tourStop.Modify(true), menucode_control_done);
    EXPECT_FALSE(tourStop.isModifying);
    EXPECT_FALSE(tourStop.leftArrow->isVisible || tourStop.rightArrow->isVisible);
    FillScreen(gfxtest::BLACK);
    tourStop.Update();
    tourStop.Draw();
    // Bare strip shows where the left arrow would be, and no arrow appears 16 pixels from the
    // field's right end either.
    EXPECT_EQ(At(arrowX, arrowY), STRIP);
    EXPECT_NE(At(FIELD_X + FIELD_WIDTH - 16 + 13, arrowY), ARROW);
}

TEST(MapFieldInCopy, ThePreviewSitsInItsFrameBelowTheField)
{
    SKIP_UNLESS_IN_DATA_COPY();
    BringUpMenuWorld();
    UseColourCodedDialog();
    MakeCurrent("Caverns");  // no platforms over the probes
    // Cleared here and set back to true at the end, as it is shared global state.
    game_values.frontLayerOverPlayers = false;
    std::unique_ptr<MI_MapField> field(NewSetupField());
    EXPECT_EQ(field->previewShift, 74);
    // A uniform previewBack makes the picture's bounds exact on screen.
    gfxtest::Fill(field->previewBack, MARK);

    FillScreen(gfxtest::BLACK);
    field->Draw();
    EXPECT_EQ(field->previewRect.x, PREVIEW_X);
    EXPECT_EQ(field->previewRect.y, PREVIEW_Y);

    // Frame from (70, 195) to (422, 465).
    EXPECT_EQ(At(70, 195), BODY);
    EXPECT_EQ(At(78, 300), BODY);
    EXPECT_EQ(At(421, 300), RIGHT_EDGE);
    EXPECT_EQ(At(70, 464), BOTTOM_EDGE);
    EXPECT_EQ(At(421, 464), CORNER);
    EXPECT_EQ(At(69, 300), gfxtest::BLACK);
    EXPECT_EQ(At(422, 300), gfxtest::BLACK);
    EXPECT_EQ(At(200, 465), gfxtest::BLACK);

    // Picture from (86, 209), 320 x 240.
    EXPECT_EQ(At(86, 209), MARK);
    // The frame shows one pixel left of and above the picture. Its right and bottom edges start
    // just past the picture's last column 405 and last row 448 (86 + 320 - 1, 209 + 240 - 1).
    EXPECT_EQ(At(85, 209), BODY);
    EXPECT_EQ(At(86, 208), BODY);
    EXPECT_EQ(At(405, 448), MARK);
    EXPECT_EQ(At(406, 448), RIGHT_EDGE);
    EXPECT_EQ(At(405, 449), BOTTOM_EDGE);
    game_values.frontLayerOverPlayers = true;
}

TEST(MapFieldInCopy, WarpIconsShowOnlyWithTheTopLayerOverThePlayers)
{
    SKIP_UNLESS_IN_DATA_COPY();
    BringUpMenuWorld();
    SDL_Surface *warps = gfxtest::MakeSurface(160, 64, 16);
    gfxtest::Fill(warps, WARP);
    // The warp sheet is solid WARP, so any warp icon probes as WARP.
    spr_thumbnail_warps[0].setSurface(warps);
    MakeCurrent("Crossroads");

    game_values.frontLayerOverPlayers = true;
    std::unique_ptr<MI_MapField> field(NewSetupField());
    std::vector<std::pair<int, int>> cells;
    for (int c = 0; c < MAPWIDTH; c++)
        for (int r = 0; r < MAPHEIGHT; r++)
            if (g_map.warpGrid[c][r].connection >= 0)
                cells.emplace_back(PREVIEW_X + 16 * c + 8, PREVIEW_Y + 16 * r + 8);
    ASSERT_FALSE(cells.empty()) << "Crossroads has warps";
    field->Draw();
    for (const auto &cell : cells)
        EXPECT_EQ(At(cell.first, cell.second), WARP) << cell.first << "," << cell.second;

    game_values.frontLayerOverPlayers = false;
    // LoadCurrentMap rebuilds the preview, so the changed flag takes effect.
    field->LoadCurrentMap();
    FillScreen(gfxtest::BLACK);
    field->Draw();
    for (const auto &cell : cells)
        EXPECT_NE(At(cell.first, cell.second), WARP) << cell.first << "," << cell.second;
    game_values.frontLayerOverPlayers = true;
}

TEST(MapFieldInCopy, ThePlatformsMoveWhileTheFieldUpdates)
{
    SKIP_UNLESS_IN_DATA_COPY();
    BringUpMenuWorld();
    MakeCurrent("Skyway");
    std::unique_ptr<MI_MapField> field(NewSetupField());
    // Skyway has platforms, which the comparison needs.
    ASSERT_GT(g_map.platformCount, 0);

    field->Draw();
    const std::vector<RGB> first = PreviewPixels();
    // Twenty updates must move a platform enough to change the sampled pixels.
    for (int i = 0; i < 20; i++)
        field->Update();
    field->Draw();
    EXPECT_NE(PreviewPixels(), first);
}

TEST(MapFieldInCopy, AMapThatCannotBeReadShowsAnEmptyPreview)
{
    SKIP_UNLESS_IN_DATA_COPY();
    BringUpMenuWorld();
    MakeCurrent("Skyway");
    std::unique_ptr<MI_MapField> field(NewSetupField());
    ASSERT_GT(g_map.platformCount, 0);
    // Skyway's preview is not black, so a black one later shows that Broken replaced it.
    ASSERT_FALSE(SurfaceIs(field->previewBack, gfxtest::BLACK));

    MakeCurrent("Broken");
    testing::internal::CaptureStdout();
    field->LoadCurrentMap();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(std::string(field->mapName), "Broken");
    EXPECT_EQ(g_map.platformCount, 0) << "the last map's platforms would move over the empty preview";
    // Both layers are reset, previewBack to black and previewFront to one uniform colour, so
    // nothing of Skyway remains.
    EXPECT_TRUE(SurfaceIs(field->previewBack, gfxtest::BLACK));
    EXPECT_TRUE(SurfaceIs(field->previewFront, {248, 0, 248}));

    FillScreen(gfxtest::BLACK);
    field->Update();
    field->Draw();
    const std::vector<RGB> shown = PreviewPixels();
    // After an Update and a Draw, every sampled pixel of the on-screen preview is black.
    EXPECT_EQ(std::vector<RGB>(shown.size(), gfxtest::BLACK), shown);
}

// A map whose background names no picture file (a folder, ".", "..", a
// missing file, a file that does not load) is previewed on the default
// background, as a map that names "Land_Classic.png" is, and nothing of the
// map previewed before shows through.
TEST(MapPreviewInCopy, ABackgroundThatIsNoPictureShowsTheDefault)
{
    SKIP_UNLESS_IN_DATA_COPY();
    BringUpMenuWorld();
    // Stdout is captured while loading so load messages stay out of the log.
    testing::internal::CaptureStdout();
    MakeCurrent(DEFAULT_BACKGROUND_MAP.key);
    std::unique_ptr<MI_MapField> field(NewSetupField());
    const std::vector<RGB> defaultPreview = AllPixels(field->previewBack);
    MakeCurrent(PLAIN_BACKGROUND_MAP.key);
    field->LoadCurrentMap();
    const std::vector<RGB> plainPreview = AllPixels(field->previewBack);
    testing::internal::GetCapturedStdout();
    // Without distinct pictures, the default case could not be told apart from the plain one.
    ASSERT_NE(plainPreview, defaultPreview) << "the two backgrounds must tell apart";

    struct Case {
        BackgroundMap map;
        const std::vector<RGB> &expected;
    };
    // The plain map must keep its own picture, and every no-picture map must match the default
    // preview.
    std::vector<Case> cases = {{PLAIN_BACKGROUND_MAP, plainPreview}};
    for (const BackgroundMap &map : NO_PICTURE_MAPS)
        cases.push_back({map, defaultPreview});
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "\"" << c.map.background << "\"");
        testing::internal::CaptureStdout();
        MakeCurrent("Haunt");  // another map's picture first
        field->LoadCurrentMap();
        MakeCurrent(c.map.key);
        // Haunt was loaded just before, so a field that kept stale pixels would fail the
        // comparison.
        field->LoadCurrentMap();
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(std::string(field->mapName), c.map.key);
        EXPECT_TRUE(AllPixels(field->previewBack) == c.expected);
    }
}
