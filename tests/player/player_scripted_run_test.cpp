// Two players on a compiled test arena, driven by key scripts through their
// output controls with a fixed seed: a headless run that counts deaths by
// cause, warps and stomps, saves the frame at the door, swirl, warp, stomp,
// statue and cape moments as bitmaps to look at, and must replay frame by
// frame. Also a contact sheet of a generated skin's poses and colours.

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "content/loaders.h"
#include "content/contentlists.h"
#include "content/skinlist.h"
#include "engine/gfx_sprite.h"
#include "player_testkit.h"
#include "support/process_runner.h"

namespace {

using playertest::RecordingMode;

// A floor with two hazard pits, two one-way ledges and a platform in the
// middle, and one warp connection between openings in the floor at both
// ends. Players spawn only on the floor cells 4-5 and 14-15.
const char *const kArena =
    "# scripted run arena\n"
    "background Land_Classic.png\n"
    "tile # 33 solid\n"
    "tile = 64 one_way\n"
    "tile x 940 hazard\n"
    "layer 1\n"
    "\n\n\n\n\n"
    "..======....======..\n"
    "\n\n\n"
    "........====........\n"
    "\n\n\n"
    "######xx####xx######\n"
    "####################\n"
    "nospawn players\n"
    "xxxxxxxxxxxxxxxxxxxx\n"
    "xxxxxxxxxxxxxxxxxxxx\n"
    "xxxxxxxxxxxxxxxxxxxx\n"
    "xxxxxxxxxxxxxxxxxxxx\n"
    "xxxxxxxxxxxxxxxxxxxx\n"
    "xxxxxxxxxxxxxxxxxxxx\n"
    "xxxxxxxxxxxxxxxxxxxx\n"
    "xxxxxxxxxxxxxxxxxxxx\n"
    "xxxxxxxxxxxxxxxxxxxx\n"
    "xxxxxxxxxxxxxxxxxxxx\n"
    "xxxxxxxxxxxxxxxxxxxx\n"
    "xxxxxxxxxxxxxxxxxxxx\n"
    "xxxx..xxxxxxxx..xxxx\n"
    "xxxxxxxxxxxxxxxxxxxx\n"
    "xxxxxxxxxxxxxxxxxxxx\n"
    "warp 2 13 up 0 2\n"
    "warp 17 13 up 0 2\n";

// The length of each run. Both runs in the replay test use it, and the key scripts repeat within
// it.
constexpr int RUN_FRAMES = 2400;

// Records what the run is about.
class RunMode : public RecordingMode
{
  public:
    // Counts stomps as they happen. Run sets the counter to zero before each frame and reads it
    // afterwards, then the call is passed on to the recording mode.
    int16_t playerkilledplayer(CPlayer &killer, CPlayer &victim) override
    {
        stompsThisFrame++;
        return RecordingMode::playerkilledplayer(killer, victim);
    }
    int stompsThisFrame = 0;
};

// What one run produces. Two runs are compared by checksum, deaths and warps. pictures holds the
// first frame of each moment, or "-" when nothing was saved.
struct RunResult {
    std::map<std::string, int> deaths;
    int warps = 0;
    int stomps = 0;
    // The starting hash value. Each run starts a new result from it.
    uint64_t checksum = 1469598103934665603ull;
    std::map<std::string, std::string> pictures;  // moment -> bitmap file
};

// Folds v into h one byte at a time, lowest byte first: each byte is XORed in, then h is
// multiplied by the constant. The order of the Mix calls therefore shapes the hash.
void Mix(uint64_t &h, uint64_t v)
{
    for (int i = 0; i < 8; i++) {
        h ^= (v >> (i * 8)) & 0xFF;
        h *= 1099511628211ull;
    }
}

// Uses the float's exact bit pattern, so the comparison catches any difference in the last bit,
// including -0.0 against 0.0.
uint64_t Bits(float f)
{
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

class ScriptedRun : public playertest::World
{
  protected:
    // Real graphics and skins are loaded once, because each run draws every frame and saves
    // bitmaps.
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(gfx_init(ARENA_WIDTH, ARENA_HEIGHT, false));
        ASSERT_TRUE(gfx_loadpalette());
        g_fLoadMessages = false;
        ASSERT_TRUE(LoadGameGraphics());
        CreatePlayerFrameSets();
        // At least one skin is required, because the next line takes p modulo the skin count. With
        // only one skin, both players share it.
        ASSERT_GE(skinlist.skins.size(), 1u);
        for (int16_t p = 0; p < 2; p++)
            ASSERT_TRUE(LoadFullSkin(spr_player[p], int16_t(p % skinlist.skins.size()), p));

        // The output stays under the build directory after the suite ends so the bitmaps can be
        // viewed. Only the previous run's files are removed first.
        dir = std::string(BRAWLBIT_BUILD_DIR) + "/player_run";
        testsupport::RemoveTree(dir);
        mkdir(dir.c_str(), 0755);
        playertest::CompileArena(kArena, dir);
    }
    static void TearDownTestSuite() { FreePlayerFrameSets(); }

    void SetUp() override
    {
        World::SetUp();
        // The recording mode must be set before any player moves, since kills are reported to it.
        game_values.gameMode = &runMode;
        ASSERT_TRUE(g_map.loadMap(dir + "/arena.map", read_full));
        for (auto &column : g_map.blockGrid)
            for (IO_Block *&b : column)
                b = nullptr;
        // Clears locks left by an earlier test so both runs start with the warp open.
        g_map.clearWarpLocks();
        // A plain sky of 16-bit 5-6-5 pixels. predrawbackground renders the map onto the blank
        // backmap over it, and each frame starts from that backmap.
        SDL_Surface *sky = SDL_CreateRGBSurface(SDL_SWSURFACE, ARENA_WIDTH, ARENA_HEIGHT, VIDEO_BPP, 0xF800,
                                                0x07E0, 0x001F, 0);
        SDL_FillRect(sky, nullptr, SDL_MapRGB(sky->format, 96, 160, 224));
        spr_background.setSurface(sky);
        spr_backmap.setSurface(SDL_CreateRGBSurface(SDL_SWSURFACE, ARENA_WIDTH, ARENA_HEIGHT, VIDEO_BPP, 0xF800,
                                                    0x07E0, 0x001F, 0));
        g_map.clearAnimations();
        g_map.predrawbackground(spr_background, spr_backmap);
        // Player, platform and effect drawing then goes to the screen.
        blitdest = screen;
    }
    void TearDown() override
    {
        g_map.clearAnimations();
        World::TearDown();
    }

    // Keys of player 0: a fixed tour of the arena with Down held on the floor.
    static uint8_t RunnerKeys(int frame)
    {
        // The script lasts 60+20+40+25+70+30+45+80+20+35+15+40 = 480 frames, so a run of 2400
        // frames repeats it five times. For example, frame 100 leaves t = 100 - 60 - 20 = 20,
        // which falls inside the 40 frames of L.
        enum : uint8_t { L = 1, R = 2, J = 4, D = 8 };
        static const struct {
            int frames;
            uint8_t keys;
        } script[] = {{60, R}, {20, R | J}, {40, L}, {25, L | J}, {70, L | D}, {30, 0},
                      {45, R | J}, {80, R | D}, {20, J}, {35, L}, {15, L | J}, {40, R}};
        int total = 0;
        for (const auto &s : script)
            total += s.frames;
        int t = frame % total;
        for (const auto &s : script) {
            if (t < s.frames)
                return s.keys;
            t -= s.frames;
        }
        // Never reached, because t is always less than total.
        return 0;
    }

    // Keys of player 1: chases player 0 and hops; now and then turns to
    // stone (Down, then Turbo) or walks with Down held.
    static uint8_t ChaserKeys(int frame, const CPlayer &me, const CPlayer &other)
    {
        enum : uint8_t { L = 1, R = 2, J = 4, D = 8, T = 16 };
        uint8_t keys = 0;
        // The chaser moves only when the other player is more than 8 pixels away, which keeps it
        // from jittering. It jumps on 14 of every 47 frames.
        const int dx = other.posX - me.posX;
        if (dx > 8)
            keys |= R;
        else if (dx < -8)
            keys |= L;
        if (frame % 47 < 14)
            keys |= J;
        const int phase = frame % 500;
        // For frames 300..379 of every 500 it holds Down alone, and Turbo joins only at 305. For
        // frames 420..469 it keeps its direction and adds Down.
        if (phase >= 300 && phase < 380) {
            keys = D;
            if (phase == 305)
                keys |= T;
        } else if (phase >= 420 && phase < 470) {
            keys = uint8_t((keys & (L | R)) | D);
        }
        return keys;
    }

    // Bit i of keys drives map[i]. pressed is true only on the frame a key goes down, because it
    // compares with the key's previous down state. It must therefore run exactly once per frame,
    // after ClearPressedKeys.
    static void SetKeys(int16_t player, uint8_t keys)
    {
        COutputControl &c = game_values.playerInput.outputControls[player];
        const int16_t map[5] = {gamekey_left, gamekey_right, gamekey_jump, gamekey_down, gamekey_turbo};
        for (int i = 0; i < 5; i++) {
            const bool down = (keys >> i) & 1;
            c.keys[map[i]].pressed = down && !c.keys[map[i]].down;
            c.keys[map[i]].down = down;
        }
    }

    // Tests whether two boxes touch, allowing for the 640-wide wrap. For example, a at 630 (right
    // edge 652) and b at 5 (right edge 27) take the second branch: 630 <= 666 and 644 < 652, so
    // they overlap. The vertical test counts touching edges as overlap.
    static bool Overlap(const CPlayer &a, const CPlayer &b)
    {
        const int w = PLAYER_BOX_WIDTH, aw = a.posX + w, bw = b.posX + w;
        bool x;
        if (aw < b.posX)
            x = a.posX + 640 < bw && b.posX <= aw + 640;
        else if (bw < a.posX)
            x = a.posX <= bw + 639 && b.posX + 639 < aw;
        else
            x = a.posX < bw;
        return x && a.posY <= b.posY + PLAYER_BOX_HEIGHT && b.posY <= a.posY + PLAYER_BOX_HEIGHT;
    }

    static void DrawEffects(CEyecandyContainer &c)
    {
        for (int16_t i = 0; i < c.effectCount; i++)
            c.effects[i]->draw();
    }

    // Only the first occurrence of each moment is kept. When save is false, "-" is recorded
    // instead, so the second run can fill the same keys without writing files.
    void Save(RunResult &r, const std::string &moment, int frame, bool save)
    {
        if (r.pictures.count(moment))
            return;
        const std::string file = save ? dir + "/" + moment + ".bmp" : std::string("-");
        if (save)
            SDL_SaveBMP(screen, file.c_str());
        r.pictures[moment] = file;
        if (save)
            printf("frame %4d: %s -> %s\n", frame, moment.c_str(), file.c_str());
    }

    RunResult Run(bool save)
    {
        RunResult r;
        // A fixed seed, the same settings and newly created players make two runs follow the same
        // frames.
        SeedGameRandom(20261214);
        game_values.spawnStyle = spawnstyle_door;
        game_values.shieldTime = 31;
        game_values.outOfBoundsTime = 3;
        game_values.screenCrunch = true;
        runMode.kills = runMode.selfKills = 0;
        eyecandyfront.clean();
        eyecandyback.clean();
        x_shake = y_shake = 0;
        CPlayer *players[2];
        for (int16_t p = 0; p < 2; p++)
            players[p] = new CPlayer(p, p, p, 0, p, spr_player[p], nullptr, &respawn[p], nullptr);

        for (int frame = 0; frame < RUN_FRAMES; frame++) {
            game_values.playerInput.ClearPressedKeys(keyset_game);
            SetKeys(0, RunnerKeys(frame));
            SetKeys(1, ChaserKeys(frame, *players[1], *players[0]));
            // Player 0 gets the feather again whenever he is ready and unarmed, and player 1 gets
            // the statue suit. This happens again after each respawn.
            if (players[0]->state == player_ready && players[0]->weapon == weapon_none)
                players[0]->weapon = weapon_feather;
            if (players[1]->state == player_ready)
                players[1]->hasStatueSuit = true;

            const int selfBefore = runMode.selfKills;
            runMode.stompsThisFrame = 0;
            // States above player_ready mark a player as warping. A warp is counted only on the
            // frame a player moves from not warping to a warp state.
            const bool warpingBefore[2] = {players[0]->state > player_ready, players[1]->state > player_ready};

            // Player-to-player contact is checked before anyone moves, and only between players
            // who are at least ready.
            if (players[0]->state >= player_ready && players[1]->state >= player_ready &&
                Overlap(*players[0], *players[1]))
                collisionhandler_p2p(*players[0], *players[1]);
            g_map.updatePlatforms();
            for (CPlayer *p : players)
                p->move();
            // Dead effects are removed before the rest are updated.
            eyecandyfront.cleandeadobjects();
            eyecandyback.cleandeadobjects();
            for (CEyecandyContainer *c : {&eyecandyback, &eyecandyfront})
                for (int16_t i = 0; i < c->effectCount; i++)
                    c->effects[i]->update();
            g_map.update();
            if (y_shake > 0)
                y_shake--;

            // A self kill counts as a hazard or out-of-bounds death here, and stomps are counted
            // from the frame's counter.
            r.deaths["hazard or bounds"] += runMode.selfKills - selfBefore;
            r.deaths["stomped"] += runMode.stompsThisFrame;
            r.stomps += runMode.stompsThisFrame;
            for (int p = 0; p < 2; p++)
                if (!warpingBefore[p] && players[p]->state >= player_enterwarpup)
                    r.warps++;

            // The picture.
            spr_backmap.draw(0, 0);
            // The drawing order matters for the bitmaps: back effects, players, platforms, the
            // front layer over them, front effects, then the off-screen arrows on top.
            DrawEffects(eyecandyback);
            for (CPlayer *p : players)
                p->draw();
            g_map.drawPlatforms();
            g_map.drawfrontlayer();
            DrawEffects(eyecandyfront);
            for (CPlayer *p : players)
                p->drawarrows();

            for (CPlayer *p : players) {
                // Each frame's state, exact position, speed and pose go into the hash in a fixed
                // order, with the front effect count shifted 16 bits above the back count.
                Mix(r.checksum, uint64_t(p->state));
                Mix(r.checksum, Bits(p->exactX));
                Mix(r.checksum, Bits(p->exactY));
                Mix(r.checksum, Bits(p->velX));
                Mix(r.checksum, Bits(p->velY));
                Mix(r.checksum, uint64_t(uint16_t(p->pose)));
            }
            Mix(r.checksum, uint64_t(eyecandyfront.effectCount) << 16 | uint64_t(eyecandyback.effectCount));

            for (CPlayer *p : players) {
                // Each moment is caught at a fixed point. For example, the door moment is caught
                // at spawn timer 18, the warp moment at warp counter 15, and the statue moment
                // once its timer is below 100.
                if (p->state == player_spawning && game_values.spawnStyle == spawnstyle_door && p->spawnTimer == 18)
                    Save(r, "door", frame, save);
                if (p->state == player_spawning && game_values.spawnStyle == spawnstyle_swirl &&
                    p->spawnRadius < 60.0f)
                    Save(r, "swirl", frame, save);
                if (p->state >= player_enterwarpup && p->warpCounter == 15)
                    Save(r, "warp", frame, save);
                if (p->statueTimer > 0 && p->statueTimer < 100)
                    Save(r, "statue", frame, save);
                if (p->weapon == weapon_feather && p->inAir && p->state == player_ready && p->capeFrameY == 0 &&
                    frame > 100)
                    Save(r, "cape", frame, save);
            }
            if (runMode.stompsThisFrame > 0)
                Save(r, "stomp", frame, save);

            // After the first death the players come back in a swirl.
            if (runMode.kills + runMode.selfKills > 0)
                game_values.spawnStyle = spawnstyle_swirl;
        }

        // The last picture's pixels belong to the checksum too.
        SDL_LockSurface(screen);
        // Rows are read through pitch, because a row in memory can be longer than 640 pixels of 16
        // bits.
        for (int y = 0; y < ARENA_HEIGHT; y++) {
            const uint16_t *row = reinterpret_cast<const uint16_t *>(static_cast<uint8_t *>(screen->pixels) +
                                                                     y * screen->pitch);
            for (int x = 0; x < ARENA_WIDTH; x++)
                Mix(r.checksum, row[x]);
        }
        SDL_UnlockSurface(screen);

        for (CPlayer *p : players)
            delete p;
        return r;
    }

    RunMode runMode;
    static std::string dir;
};
std::string ScriptedRun::dir;

TEST_F(ScriptedRun, TwoPlayersReplayFrameByFrame)
{
    // Only the first run writes bitmaps. The second run's pictures hold only "-", so the two are
    // compared by checksum, deaths and warps alone.
    RunResult first = Run(true);
    printf("deaths by cause:");
    for (const auto &d : first.deaths)
        printf(" %s %d;", d.first.c_str(), d.second);
    printf(" warps %d; stomps %d; checksum %016llx\n", first.warps, first.stomps,
           static_cast<unsigned long long>(first.checksum));

    // Each of the six moments must occur at least once during the run.
    for (const char *moment : {"door", "swirl", "warp", "stomp", "statue", "cape"})
        EXPECT_EQ(first.pictures.count(moment), 1u) << moment;
    EXPECT_GT(first.warps, 0);
    EXPECT_GT(first.stomps, 0);
    EXPECT_GT(first.deaths["hazard or bounds"], 0);

    RunResult second = Run(false);
    EXPECT_EQ(second.checksum, first.checksum);
    EXPECT_EQ(second.deaths, first.deaths);
    EXPECT_EQ(second.warps, first.warps);
}

TEST_F(ScriptedRun, ContactSheetOfASkinsPosesAndColours)
{
    // Ten poses down, the nine colour columns of each frame across.
    SDL_Surface *sheet = SDL_CreateRGBSurface(SDL_SWSURFACE, 9 * PLAYER_FRAME_SIZE, PGFX_LAST * PLAYER_FRAME_SIZE,
                                              VIDEO_BPP, 0xF800, 0x07E0, 0x001F, 0);
    SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 96, 96, 96));
    SDL_Surface *saved = blitdest;
    // Drawing goes to the sheet for now and is pointed back at the saved target afterwards, so
    // later tests draw on the screen again.
    blitdest = sheet;
    for (int pose = 0; pose < PGFX_LAST; pose++) {
        gfxSprite *frame = spr_player[0][pose];
        ASSERT_NE(frame->getSurface(), nullptr) << pose;
        // Each pose frame holds all nine colour columns side by side, which is why it must be that
        // wide.
        EXPECT_EQ(frame->getWidth(), 9 * PLAYER_FRAME_SIZE) << pose;
        frame->draw(0, int16_t(pose * PLAYER_FRAME_SIZE), 0, 0, int16_t(9 * PLAYER_FRAME_SIZE), PLAYER_FRAME_SIZE);
    }
    blitdest = saved;
    const std::string file = dir + "/skin_contact_sheet.bmp";
    // SDL_SaveBMP returns 0 on success.
    EXPECT_EQ(SDL_SaveBMP(sheet, file.c_str()), 0);
    printf("contact sheet -> %s\n", file.c_str());
    SDL_FreeSurface(sheet);
}

} // namespace
