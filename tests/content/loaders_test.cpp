// Loading images, skins and sounds: the error line a failing file leaves at
// the top left while load messages are on, the wait for a key, the fallback
// to the Classic pack, and what a missing file leaves behind in each list.

#include <SDL.h>
#include <SDL_mixer.h>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/startup.h"
#include "content/contentlists.h"
#include "content/loading_testkit.h"
#include "content/loaders.h"
#include "content/splash.h"
#include "engine/gfx.h"
#include "engine/global.h"
#include "engine/options.h"
#include "engine/path.h"
#include "engine/sfx.h"
#include "engine/wiz.h"
#include "map/map.h"
#include "map/mapbackground.h"
#include "player/playerpose.h"

namespace {

using namespace loadingtest;

constexpr Uint8 HANDHELD_RETURN_BUTTON = 9; // emulates the Return key

void DrainEvents(std::vector<Uint8> *types = nullptr)
{
    SDL_Event event;
    while (SDL_PollEvent(&event))
        if (types)
            types->push_back(event.type);
}

// Video, the team colours and the start graphics (the small menu font
// draws the error lines), once per process.
void BringUpScreen()
{
    static bool up = false;
    if (!up) {
        ASSERT_TRUE(gfx_init(ARENA_WIDTH, ARENA_HEIGHT, false));
        ASSERT_TRUE(gfx_loadpalette());
        ASSERT_TRUE(LoadStartGraphics());
        up = true;
    }
    blitdest = screen;
    FillBlack(screen);
}

class LoadersOnScreen : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        BringUpScreen();
        g_fLoadMessages = true;
        DrainEvents();
    }
    void TearDown() override
    {
        RemoveHook();
        g_fLoadMessages = true;
        FreePlayerFrameSets();
        DrainEvents();
    }
};

// ---- The wait for a key ----

TEST_F(LoadersOnScreen, WaitForKeyEndsOnlyOnAKeyPress)
{
    using Round = std::function<void()>;
    struct Case {
        const char *name;
        std::vector<Round> rounds; // what happens before each poll round
        int expectedRounds;
    } cases[] = {
        {"a key press", {[] { PushKey(SDLK_a); }}, 1},
        {"window close, key release and mouse click are ignored",
         {[] {
              PushQuit();
              PushKeyUp(SDLK_a);
              PushMouseClick();
          },
          [] {}, [] { PushKey(SDLK_SPACE); }},
         3},
        {"a handheld button that emulates a key", {[] { PushJoyButton(HANDHELD_RETURN_BUTTON); }}, 1},
    };
    for (const Case &c : cases) {
        InstallHook([&c](int round) {
            if (round <= static_cast<int>(c.rounds.size()))
                c.rounds[round - 1]();
        });
        _load_waitforkey();
        EXPECT_EQ(HookRounds(), c.expectedRounds) << c.name;

        // What the wait dropped is gone, the close request included.
        std::vector<Uint8> left;
        DrainEvents(&left);
        for (Uint8 type : left)
            EXPECT_NE(type, SDL_QUIT) << c.name;
    }
}

TEST_F(LoadersOnScreen, WaitForKeyShowsTheErrorLineFirst)
{
    FillBlack(real_screen);
    _load_drawmsg("error loading sprite data/gfx/packs/Classic/none.png");
    ASSERT_TRUE(TopLeftHasInk(screen));

    InstallHook([](int) { PushKey(SDLK_a); });
    _load_waitforkey();
    // The halved frame on the display holds the line.
    EXPECT_TRUE(TopLeftHasInk(real_screen, ARENA_WIDTH / 4, 8));
}

// ---- Single loaders ----

TEST_F(LoadersOnScreen, SingleLoaderDrawsItsLineOnlyWhileMessagesAreOn)
{
    const std::string missing = convertPath("gfx/packs/Classic/none/missing.png");
    const std::string longPath = "data/" + std::string(900, 'x') + ".png"; // longer than the line
    gfxSprite sprite;
    gfxSprite **frames = NewFrameSet();

    struct Case {
        const char *name;
        std::function<bool(const std::string &)> load;
    } cases[] = {
        {"sprite", [&](const std::string &p) { return __load_gfx(sprite, p); }},
        {"colour-keyed sprite", [&](const std::string &p) { return __load_gfxck(sprite, p); }},
        {"alpha sprite", [&](const std::string &p) { return __load_gfxa(sprite, p, 128); }},
        {"full skin", [&](const std::string &p) { return __load_gfxfullskin(frames, p, 1); }},
        {"menu skin", [&](const std::string &p) { return __load_gfxmenuskin(frames, p, 2); }},
        {"sound", [&](const std::string &p) {
             sfxSound sound;
             return __load_sfx(sound, p);
         }},
    };
    InstallHook(nullptr);
    for (const Case &c : cases) {
        for (const std::string &path : {missing, longPath}) {
            for (bool messages : {true, false}) {
                g_fLoadMessages = messages;
                FillBlack(screen);
                testing::internal::CaptureStdout();
                EXPECT_FALSE(c.load(path)) << c.name;
                testing::internal::GetCapturedStdout();
                EXPECT_EQ(TopLeftHasInk(screen), messages) << c.name << ", messages " << messages;
            }
        }
    }
    // A single loader never waits.
    EXPECT_EQ(HookRounds(), 0);
    FreeFrameSet(frames);
}

TEST_F(LoadersOnScreen, SkinLoadersFillTheFramesOfTheirEntry)
{
    ASSERT_FALSE(skinlist.skins.empty());
    CreatePlayerFrameSets();
    const int16_t skinCount = static_cast<int16_t>(skinlist.skins.size());

    ASSERT_TRUE(LoadMenuSkin(2, 0, 1));
    EXPECT_NE(spr_player[2][PGFX_STANDING_R]->getSurface(), nullptr);
    EXPECT_NE(spr_player[2][PGFX_RUNNING_R]->getSurface(), nullptr);
    EXPECT_EQ(spr_player[1][PGFX_STANDING_R]->getSurface(), nullptr);

    gfxSprite **frames = NewFrameSet();
    ASSERT_TRUE(LoadFullSkin(frames, static_cast<int16_t>(skinCount - 1), 3));
    for (int pose = 0; pose < PGFX_LAST; pose++)
        EXPECT_NE(frames[pose]->getSurface(), nullptr) << "pose " << pose;

    // An index outside the list has no file: false, nothing drawn.
    FillBlack(screen);
    struct Case { int16_t player, skin; } outside[] = {{0, skinCount}, {0, -1}, {NUM_PLAYER_SLOTS, 0}, {-1, 0}};
    for (const Case &c : outside) {
        EXPECT_FALSE(LoadMenuSkin(c.player, c.skin, 0)) << c.player << " " << c.skin;
        if (c.player == 0)
            EXPECT_FALSE(LoadFullSkin(frames, c.skin, 0)) << c.skin;
    }
    EXPECT_FALSE(TopLeftHasInk(screen));
    FreeFrameSet(frames);
}

// ---- The lists, from the generated data ----

TEST_F(LoadersOnScreen, GeneratedDataLoadsEveryListWithoutAWait)
{
    CreatePlayerFrameSets();
    InstallHook(nullptr);
    testing::internal::CaptureStdout();
    bool menu = LoadMenuGraphics();
    bool game = LoadGameGraphics();
    std::string out = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(menu) << out;
    ASSERT_TRUE(game) << out;
    EXPECT_EQ(HookRounds(), 0);
    EXPECT_FALSE(TopLeftHasInk(screen));
    EXPECT_EQ(out.find(" ERROR"), std::string::npos) << out;

    // The menu shade darkens with alpha 72 after every load.
    ASSERT_NE(menu_shade.getSurface(), nullptr);
    EXPECT_TRUE(menu_shade.getSurface()->flags & SDL_SRCALPHA);
    EXPECT_EQ(menu_shade.getSurface()->format->alpha, 72);

    // Wrap flags of the sprites whose neighbours differ.
    struct Wrap { const char *name; gfxSprite *sprite; bool wrap; } wraps[] = {
        {"star", &spr_starpowerup, true},
        {"bomb power-up", &spr_bombpowerup, false},
        {"carapon", &spr_carapon, true},
        {"red carapon", &spr_redcarapon, false},
        {"fizzlet", &spr_fizzlet, false},
        {"race goal", &spr_racegoal, false},
        {"large stored power-up", &spr_storedpoweruplarge, false},
        {"above arrows", &spr_abovearrows, true},
        {"stomp icon", &menu_stomp, false},
    };
    for (const Wrap &w : wraps) {
        EXPECT_NE(w.sprite->getSurface(), nullptr) << w.name;
        EXPECT_EQ(w.sprite->GetWrap(), w.wrap) << w.name;
    }
    // One image, loaded twice: with and without alpha.
    ASSERT_NE(spr_award.getSurface(), nullptr);
    ASSERT_NE(spr_awardsolid.getSurface(), nullptr);
    EXPECT_NE(spr_award.getSurface(), spr_awardsolid.getSurface());
    // Mode skins in every colour scheme, then the tile set.
    for (int c = 0; c < NUM_COLOR_SCHEMES; c++) {
        EXPECT_NE(spr_kwekbird[c][PGFX_STANDING_R]->getSurface(), nullptr) << c;
        EXPECT_NE(spr_fusekin[c][PGFX_DEAD]->getSurface(), nullptr) << c;
    }
    for (int scale = 0; scale < NUM_TILESET_SCALES; scale++)
        EXPECT_NE(g_map.tilesetSurfaces[scale], nullptr) << scale;
}

// The backdrop's pixels, for comparing two states of it.
std::string Pixels(SDL_Surface *surface)
{
    SDL_LockSurface(surface);
    std::string bytes(static_cast<const char *>(surface->pixels), size_t(surface->pitch) * surface->h);
    SDL_UnlockSurface(surface);
    return bytes;
}

TEST_F(LoadersOnScreen, MenuBackdropIsDarkenedOncePerPicture)
{
    InstallHook(nullptr);
    testing::internal::CaptureStdout();
    ASSERT_TRUE(LoadStartGraphics());
    ASSERT_TRUE(LoadMenuGraphics());
    testing::internal::GetCapturedStdout();

    SDL_Surface *backdrop = menu_backdrop.getSurface();
    SDL_Surface *expected = SDL_ConvertSurface(backdrop, backdrop->format, backdrop->flags);
    ASSERT_NE(expected, nullptr);
    menu_shade.setalpha(static_cast<uint8_t>(GetScreenBackgroundFade()));
    SDL_BlitSurface(menu_shade.getSurface(), nullptr, expected, nullptr);
    const std::string once = Pixels(expected);
    SDL_FreeSurface(expected);
    ASSERT_NE(Pixels(backdrop), once);

    DarkenMenuBackdrop();
    EXPECT_EQ(Pixels(menu_backdrop.getSurface()), once);
    // A reload whose list stopped before the backdrop kept this picture.
    DarkenMenuBackdrop();
    EXPECT_EQ(Pixels(menu_backdrop.getSurface()), once);
    EXPECT_EQ(blitdest, screen);

    // A picture loaded anew is darkened in its turn.
    testing::internal::CaptureStdout();
    ASSERT_TRUE(LoadStartGraphics());
    testing::internal::GetCapturedStdout();
    DarkenMenuBackdrop();
    EXPECT_EQ(Pixels(menu_backdrop.getSurface()), once);
}

TEST_F(LoadersOnScreen, SoundsNeedAnOpenAudioDevice)
{
    InstallHook(nullptr);
    // Without the device: false at once, no line, no wait.
    game_values.soundAvailable = true;
    EXPECT_FALSE(LoadGameSounds());
    EXPECT_FALSE(game_values.soundAvailable);
    EXPECT_FALSE(TopLeftHasInk(screen));
    EXPECT_EQ(HookRounds(), 0);

    sfx_init();
    testing::internal::CaptureStdout();
    bool loaded = LoadGameSounds();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(loaded) << out;
    EXPECT_TRUE(game_values.soundAvailable);
    EXPECT_NE(sfx_stun.chunk, nullptr);
    EXPECT_EQ(out.find(" failed!"), std::string::npos) << out;
    sfx_close();
}

// ---- Changed data trees ----
// Each outer test prepares a copy of the data tree and runs its inner half
// there in a fresh process of this binary.

void SelectPack(SimpleFileList &packs, const std::string &name)
{
    for (size_t i = 0; i < packs.items.size(); i++)
        if (packs.items[i].size() >= name.size() &&
            packs.items[i].compare(packs.items[i].size() - name.size(), name.size(), name) == 0)
            packs.SetCurrent(static_cast<uint32_t>(i));
    ASSERT_NE(packs.currentName(), nullptr);
    ASSERT_NE(std::string(packs.currentName()).find(name), std::string::npos) << "no pack " << name;
}

void ExpectInnerPass(const DataCopy &copy, const std::string &test)
{
    testsupport::ProcessResult r = copy.Run(test);
    EXPECT_TRUE(InnerTestPassed(r)) << test << "\n" << r.out << r.err;
}

TEST(LoaderPolicy, FileMissingFromThePackComesFromClassic)
{
    DataCopy copy;
    ASSERT_TRUE(copy.ok);
    for (const char *dir : {"gfx/packs/Second", "gfx/packs/Second/blocks", "sfx/packs/Second"})
        ASSERT_TRUE(copy.MakeDir(dir)) << dir;
    ASSERT_TRUE(copy.CopyFile("gfx/packs/Classic/blocks/noteblock.png", "gfx/packs/Second/blocks/noteblock.png"));
    ASSERT_TRUE(copy.CopyFile("sfx/packs/Classic/jump.wav", "sfx/packs/Second/jump.wav"));
    ExpectInnerPass(copy, "LoaderPolicyInCopy.PackFallsBackToClassic");
}

TEST(LoaderPolicyInCopy, PackFallsBackToClassic)
{
    SKIP_UNLESS_IN_DATA_COPY();
    BringUpScreen();
    CreatePlayerFrameSets();
    SelectPack(gamegraphicspacklist, "/Second");
    SelectPack(soundpacklist, "/Second");
    sfx_init();
    InstallHook(nullptr);

    testing::internal::CaptureStdout();
    bool graphics = LoadGameGraphics();
    bool sounds = LoadGameSounds();
    std::string out = testing::internal::GetCapturedStdout();

    EXPECT_TRUE(graphics) << out;
    EXPECT_TRUE(sounds) << out;
    EXPECT_EQ(HookRounds(), 0);
    EXPECT_FALSE(TopLeftHasInk(screen)) << "no line for a file found in Classic";
    EXPECT_EQ(out.find(" ERROR"), std::string::npos) << out;
    for (const char *file : {"data/gfx/packs/Second/blocks/noteblock.png",
                             "data/gfx/packs/Classic/blocks/breakableblock.png",
                             "data/gfx/packs/Classic/eyecandy/abovearrows.png",
                             "data/sfx/packs/Second/jump.wav", "data/sfx/packs/Classic/stun.wav"})
        EXPECT_NE(out.find(file), std::string::npos) << file << "\n" << out;
    EXPECT_EQ(out.find("data/gfx/packs/Classic/blocks/noteblock.png"), std::string::npos);
    sfx_close();
}

// ---- A damaged file in the chosen pack ----
// The Broken packs hold one damaged file for each way a pack file is read,
// cut as a broken download leaves it, and a sound copy of a Classic file
// that their list loads after the damaged ones: that one must still come
// from the pack.

const char *const BROKEN_GFX = "gfx/packs/Broken/";
const char *const BROKEN_SFX = "sfx/packs/Broken/";
const char *const NAMED_BACKGROUND = "Castle_PlodkinHall.png";
constexpr size_t CUT_PICTURE_BYTES = 100;
constexpr size_t CUT_SOUND_BYTES = 30;

struct DamagedListCase {
    const char *what;
    std::function<bool()> load;
    std::vector<std::string> damaged; // below the data root
    std::string ownAfter;             // below the data root; empty for none
    int waits;                        // refusals that wait while load messages are on
    bool windowLine;                  // a refusal draws its line while load messages are on
    std::function<void()> forget;     // drops what the list loaded, so a second load must fill it again
    std::function<void()> expectFull; // every entry of the list holds a picture or sound
};

std::vector<DamagedListCase> DamagedListCases()
{
    const std::string gfx = BROKEN_GFX, sfx = BROKEN_SFX;
    return {
        {"menu graphics", [] { return LoadStartGraphics() && LoadMenuGraphics(); },
         {gfx + "menu/menu_font_small.png", gfx + "menu/menu_dialog.png"}, gfx + "menu/menu_warp_thumbnail.png", 2,
         true,
         [] {
             menu_dialog.freeSurface();
             spr_thumbnail_warps[1].freeSurface();
         },
         [] {
             EXPECT_NE(menu_font_small.getFont(), nullptr);
             EXPECT_NE(menu_version.getSurface(), nullptr);
             EXPECT_NE(menu_dialog.getSurface(), nullptr);
             EXPECT_NE(spr_thumbnail_warps[1].getSurface(), nullptr);
         }},
        {"game graphics", [] { return LoadGameGraphics(); },
         {gfx + "fonts/font_large.png", gfx + "modeskins/chicken.bmp", gfx + "blocks/powerupblock.png",
          gfx + "tileset_medium.png"},
         gfx + "tileset_small.png", 2, true,
         [] {
             spr_powerupblock.freeSurface();
             spr_abovearrows.freeSurface();
         },
         [] {
             EXPECT_NE(game_font_large.getFont(), nullptr);
             for (int scheme = 0; scheme < NUM_COLOR_SCHEMES; scheme++)
                 EXPECT_NE(spr_kwekbird[scheme][PGFX_STANDING_R]->getSurface(), nullptr) << scheme;
             EXPECT_NE(spr_powerupblock.getSurface(), nullptr);
             EXPECT_NE(spr_abovearrows.getSurface(), nullptr);
             for (int scale = 0; scale < NUM_TILESET_SCALES; scale++)
                 EXPECT_NE(g_map.tilesetSurfaces[scale], nullptr) << scale;
         }},
        {"palette", [] { return gfx_loadpalette(); }, {gfx + "palette.bmp"}, "", 0, false, [] {}, [] {}},
        {"sounds", [] { return LoadGameSounds(); }, {sfx + "jump.wav"}, sfx + "stun.wav", 1, true,
         [] {
             sfx_jump.reset();
             sfx_stun.reset();
         },
         [] {
             EXPECT_TRUE(game_values.soundAvailable);
             EXPECT_NE(sfx_jump.chunk, nullptr);
             EXPECT_NE(sfx_stun.chunk, nullptr);
         }},
        {"a map's own background", [] { return LoadMapBackground(spr_background, NAMED_BACKGROUND); },
         {gfx + "backgrounds/" + NAMED_BACKGROUND}, "", 0, false, [] { spr_background.freeSurface(); },
         [] { EXPECT_NE(spr_background.getSurface(), nullptr); }},
        {"the default background", [] { return LoadMapBackground(spr_background, "Land_Classic.png"); },
         {gfx + "backgrounds/Land_Classic.png"}, "", 0, true, [] { spr_background.freeSurface(); },
         [] { EXPECT_NE(spr_background.getSurface(), nullptr); }},
    };
}

TEST(LoaderPolicy, DamagedPackFileGivesWayToClassicsCopy)
{
    DataCopy copy;
    ASSERT_TRUE(copy.ok);
    for (const char *dir : {"gfx/packs/Broken", "gfx/packs/Broken/menu", "gfx/packs/Broken/fonts",
                            "gfx/packs/Broken/modeskins", "gfx/packs/Broken/blocks", "gfx/packs/Broken/backgrounds",
                            "sfx/packs/Broken"})
        ASSERT_TRUE(copy.MakeDir(dir)) << dir;
    for (const DamagedListCase &c : DamagedListCases()) {
        for (const std::string &file : c.damaged) {
            std::string classic = file;
            classic.replace(classic.find("/Broken/"), 8, "/Classic/");
            const size_t keep = file.find(".wav") != std::string::npos ? CUT_SOUND_BYTES : CUT_PICTURE_BYTES;
            ASSERT_TRUE(testsupport::WriteFile(copy.Data(file), testsupport::ReadFile(copy.Data(classic)).substr(0, keep)))
                << file;
        }
        if (!c.ownAfter.empty()) {
            std::string classic = c.ownAfter;
            classic.replace(classic.find("/Broken/"), 8, "/Classic/");
            ASSERT_TRUE(copy.CopyFile(classic, c.ownAfter)) << c.ownAfter;
        }
    }
    ExpectInnerPass(copy, "LoaderPolicyInCopy.ClassicsCopyStandsInForADamagedFile");
}

TEST(LoaderPolicyInCopy, ClassicsCopyStandsInForADamagedFile)
{
    SKIP_UNLESS_IN_DATA_COPY();
    // The screen comes up with Classic; then every list reads Broken.
    SelectPack(menugraphicspacklist, "/Classic");
    SelectPack(gamegraphicspacklist, "/Classic");
    BringUpScreen();
    CreatePlayerFrameSets();
    SelectPack(menugraphicspacklist, "/Broken");
    SelectPack(gamegraphicspacklist, "/Broken");
    SelectPack(soundpacklist, "/Broken");
    sfx_init();

    // Behind the splash screen each refusal shows its line and waits; in
    // the menus it goes on at once.
    for (bool messages : {true, false}) {
        for (const DamagedListCase &c : DamagedListCases()) {
            SCOPED_TRACE(std::string(c.what) + (messages ? ", at start-up" : ", in the menus"));
            g_fLoadMessages = messages;
            c.forget();
            FillBlack(screen);
            InstallHook([](int) { PushKey(SDLK_a); });
            testing::internal::CaptureStdout();
            const bool loaded = c.load();
            const std::string out = testing::internal::GetCapturedStdout();
            DrainEvents();

            EXPECT_TRUE(loaded) << out;
            EXPECT_EQ(HookRounds(), messages ? c.waits : 0);
            EXPECT_EQ(TopLeftHasInk(screen), messages && c.windowLine);
            for (const std::string &file : c.damaged) {
                // The palette and the skins print nothing when they load.
                if (file.find("palette.bmp") != std::string::npos || file.find("modeskins/") != std::string::npos)
                    EXPECT_NE(RefusalOf(out, "data/" + file), std::string::npos) << file << "\n" << out;
                else
                    ExpectRefusedThenClassic(out, "data/" + file);
            }
            if (!c.ownAfter.empty())
                EXPECT_NE(out.find("data/" + c.ownAfter), std::string::npos) << "the pack's own file\n" << out;
            c.expectFull();
        }
    }
    RemoveHook();
    g_fLoadMessages = true;
    sfx_close();
}

TEST(LoaderPolicy, FileMissingEverywhereWaitsAndSkipsTheRestOfItsList)
{
    DataCopy copy;
    ASSERT_TRUE(copy.ok);
    ASSERT_TRUE(copy.Remove("gfx/packs/Classic/blocks/flipblock.png"));
    ExpectInnerPass(copy, "LoaderPolicyInCopy.ListStopsAtTheMissingFile");
    ExpectInnerPass(copy, "LoaderPolicyInCopy.StartUpGoesOnAfterTheKey");
}

TEST(LoaderPolicyInCopy, ListStopsAtTheMissingFile)
{
    SKIP_UNLESS_IN_DATA_COPY();
    BringUpScreen();
    CreatePlayerFrameSets();
    // Two rounds without a key: the list must still be waiting.
    InstallHook([](int round) {
        if (round == 3)
            PushKey(SDLK_a);
    });
    testing::internal::CaptureStdout();
    bool loaded = LoadGameGraphics();
    std::string out = testing::internal::GetCapturedStdout();

    EXPECT_FALSE(loaded);
    EXPECT_EQ(HookRounds(), 3);
    EXPECT_TRUE(TopLeftHasInk(screen)) << "the error line";
    EXPECT_NE(out.find("data/gfx/packs/Classic/blocks/flipblock.png"), std::string::npos) << out;
    EXPECT_EQ(out.find("bounceblock"), std::string::npos) << "the rest of the list is skipped\n" << out;

    EXPECT_NE(spr_noteblock.getSurface(), nullptr);
    EXPECT_EQ(spr_flipblock.getSurface(), nullptr);
    EXPECT_EQ(spr_bounceblock.getSurface(), nullptr);
    EXPECT_EQ(spr_abovearrows.getSurface(), nullptr);
    EXPECT_EQ(g_map.tilesetSurfaces[0], nullptr);
    // Flags of finished groups are set; the failing row's group is not.
    EXPECT_TRUE(spr_ghosts[2].GetWrap());
    EXPECT_FALSE(spr_spring.GetWrap());

    // After the splash screen (a pack change in the menu) the same failure
    // draws nothing and does not wait: the menu would freeze with nothing
    // on screen to say why.
    g_fLoadMessages = false;
    FillBlack(screen);
    InstallHook([](int round) {
        if (round == 2)
            PushKey(SDLK_a);
    });
    testing::internal::CaptureStdout();
    loaded = LoadGameGraphics();
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(loaded);
    EXPECT_EQ(HookRounds(), 0);
    EXPECT_FALSE(TopLeftHasInk(screen));
}

TEST(LoaderPolicyInCopy, StartUpGoesOnAfterTheKey)
{
    SKIP_UNLESS_IN_DATA_COPY();
    InstallHook([](int) { PushKey(SDLK_RETURN); });
    testing::internal::CaptureStdout();
    int status = GameMain();
    std::string out = testing::internal::GetCapturedStdout();
    RemoveHook();

    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("ready, steady, go!"), std::string::npos) << out;
    EXPECT_EQ(out.find("bounceblock"), std::string::npos) << out;
    EXPECT_EQ(spr_abovearrows.getSurface(), nullptr);
    // The lists after the failing one still loaded.
    EXPECT_NE(spr_backmap.getSurface(), nullptr);
    EXPECT_TRUE(game_values.soundAvailable);
}

TEST(LoaderPolicy, MissingModeSkinOnlyDrawsItsLine)
{
    DataCopy copy;
    ASSERT_TRUE(copy.ok);
    ASSERT_TRUE(copy.Remove("gfx/packs/Classic/modeskins/fusekin.bmp"));
    ExpectInnerPass(copy, "LoaderPolicyInCopy.ModeSkinFailureGoesOn");
}

TEST(LoaderPolicyInCopy, ModeSkinFailureGoesOn)
{
    SKIP_UNLESS_IN_DATA_COPY();
    BringUpScreen();
    CreatePlayerFrameSets();
    InstallHook(nullptr);
    testing::internal::CaptureStdout();
    bool loaded = LoadGameGraphics();
    std::string out = testing::internal::GetCapturedStdout();

    EXPECT_TRUE(loaded) << out;
    EXPECT_EQ(HookRounds(), 0) << "no wait";
    EXPECT_TRUE(TopLeftHasInk(screen)) << "the skin's line";
    EXPECT_NE(spr_kwekbird[3][PGFX_STANDING_R]->getSurface(), nullptr);
    EXPECT_NE(spr_abovearrows.getSurface(), nullptr);
    EXPECT_NE(g_map.tilesetSurfaces[0], nullptr);
}

TEST(LoaderPolicy, MissingSoundSwitchesSoundAndMusicOff)
{
    DataCopy copy;
    ASSERT_TRUE(copy.ok);
    ASSERT_TRUE(copy.Remove("sfx/packs/Classic/stun.wav"));
    ExpectInnerPass(copy, "LoaderPolicyInCopy.StartUpWithoutAllSounds");
}

TEST(LoaderPolicyInCopy, StartUpWithoutAllSounds)
{
    SKIP_UNLESS_IN_DATA_COPY();
    InstallHook([](int) { PushKey(SDLK_RETURN); });
    testing::internal::CaptureStdout();
    int status = GameMain();
    std::string out = testing::internal::GetCapturedStdout();
    RemoveHook();

    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("data/sfx/packs/Classic/stun.wav..."), std::string::npos) << out;
    EXPECT_NE(out.find(" failed!"), std::string::npos) << out;
    EXPECT_NE(out.find("ready, steady, go!"), std::string::npos) << out;
    EXPECT_NE(sfx_gameover.chunk, nullptr) << "the sounds before it loaded";
    EXPECT_FALSE(game_values.soundAvailable);
    EXPECT_FALSE(game_values.soundOn);
    EXPECT_FALSE(game_values.musicOn);
    EXPECT_EQ(game_values.soundVolume, 0);
    EXPECT_EQ(game_values.musicVolume, 0);

    // The menu saved, but sound is off for this run only: the file, new
    // here, holds the first start's sound settings, not the silent ones.
    std::string saved = testsupport::ReadFile(OptionsFilePath());
    ASSERT_EQ(saved.size(), OPTIONS_FILE_SIZE);
    SoundSettings kept{};
    ASSERT_TRUE(DecodeSoundSettings(reinterpret_cast<const uint8_t *>(saved.data()), saved.size(), kept));
    EXPECT_EQ(kept, DefaultSoundSettings());
}

} // namespace
