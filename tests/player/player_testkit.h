#pragma once
// A small world for the player tests: the game state's defaults with a
// plain game mode, an empty map whose cells the test types in, and players
// made the way the match makes them.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/eyecandy.h"
#include "engine/gamerandom.h"
#include "engine/gfx.h"
#include "engine/global.h"
#include "engine/sfx.h"
#include "map/map.h"
#include "match/gamemode.h"
#include "objects/object.h"
#include "player/ai/playerai.h"
#include "player/player.h"
#include "engine/sfx_test_wav.h"

namespace playertest {

// A clock that moves on a second at every look, so that no sound is ever
// held back by the repeat guard and every start is counted.
inline uint32_t AdvancingClock()
{
    static uint32_t now = 0;
    return now += 1000;
}

// The sounds the player tests count, loaded with a long quiet tone on the
// dummy audio device (a start is counted only when it gets a channel).
inline void LoadTestSounds()
{
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    sfx_init();
    const std::string dir = testsupport::MakeTempDir();
    const std::string wav = dir + "/tone.wav";
    ASSERT_TRUE(sfxtest::WriteWav(wav, 20000));
    testing::internal::CaptureStdout();
    for (sfxSound *s : {&sfx_jump, &sfx_burnup, &sfx_mip, &sfx_deathsound, &sfx_chicken, &sfx_transform, &sfx_pipe})
        s->init(wav);
    testing::internal::GetCapturedStdout();
    testsupport::RemoveTree(dir);
}

// Compiles a map source text with the map compiler into dir/arena.map.
inline void CompileArena(const std::string &text, const std::string &dir)
{
    const std::string source = dir + "/arena.txt";
    ASSERT_TRUE(testsupport::WriteFile(source, text));
    testsupport::ProcessOptions options;
    options.workingDir = dir;
    testsupport::ProcessResult r = testsupport::RunProcess(
        {std::string(BRAWLBIT_BUILD_DIR) + "/tools/mapc/mapc", source, dir + "/arena.map"}, options);
    ASSERT_EQ(r.exitStatus, 0) << r.out << r.err;
}

// A game mode that records its kill hooks and can take the victim out.
class RecordingMode : public CGameMode
{
  public:
    int16_t playerkilledplayer(CPlayer &killer, CPlayer &victim) override
    {
        kills++;
        lastKiller = &killer;
        lastVictimLook = victim.deathLook;
        return removeVictims;
    }
    int16_t playerkilledself(CPlayer &victim) override
    {
        selfKills++;
        return removeVictims;
    }
    int kills = 0, selfKills = 0;
    CPlayer *lastKiller = nullptr;
    int16_t lastVictimLook = -1;
    int16_t removeVictims = 0;
};

class World : public testing::Test
{
  protected:
    void SetUp() override
    {
        SetGameStateDefaults(game_values, 0, nullptr);
        game_values.gameMode = &mode;
        game_values.soundOn = true;
        LoadTestSounds();
        sfx_setclock(AdvancingClock);
        sfx_stopallsounds();
        SeedGameRandom(1);
        g_map.clearMap();
        for (auto &column : g_map.blockGrid)
            for (IO_Block *&b : column)
                b = nullptr;
        g_map.warpExitCount = 0;
        g_map.spawnAreaCount[spawnarea_player] = 0;
        g_map.spawnAreaCount[spawnarea_object] = 0;
        for (bool &locked : g_map.warpLocked)
            locked = false;
        for (int p = 0; p < NUM_PLAYER_SLOTS; p++) {
            respawn[p] = 0;
            projectiles[p] = 0;
        }
        game_values.playerInput.ResetKeys();
        y_shake = x_shake = 0;
    }
    void TearDown() override
    {
        sfx_stopallsounds();
        sfx_setclock(nullptr);
        eyecandyfront.clean();
        eyecandyback.clean();
        game_values.gameMode = nullptr;
        FreeGameStateFilterArrays(game_values);
    }

    // A player of slot `id` as the match makes it (dead, waiting to spawn).
    std::unique_ptr<CPlayer> NewPlayer(int16_t id = 0, int16_t team = -1)
    {
        return std::make_unique<CPlayer>(id, id, team < 0 ? id : team, 0, id, nullptr, nullptr, &respawn[id],
                                         nullptr);
    }

    // A player of slot `id` standing ready with its box's top left at (x, y).
    std::unique_ptr<CPlayer> ReadyPlayer(float x, float y, int16_t id = 0, int16_t team = -1)
    {
        std::unique_ptr<CPlayer> p = NewPlayer(id, team);
        Place(*p, x, y);
        p->state = player_ready;
        p->shield = false;
        p->shieldTimer = 0;
        p->lockJump = false;
        p->inAir = false;
        p->velX = p->velY = 0.0f;
        return p;
    }

    static void Place(CPlayer &p, float x, float y)
    {
        p.exactX = p.prevX = x;
        p.exactY = p.prevY = y;
        p.posX = int16_t(x);
        p.posY = int16_t(y);
    }

    static void Hold(int16_t player, int16_t key, bool down = true)
    {
        KeyState &k = game_values.playerInput.outputControls[player].keys[key];
        k.pressed = down && !k.down;
        k.down = down;
    }
    static void ReleaseAll() { game_values.playerInput.ResetKeys(); }
    static void ClearPressed() { game_values.playerInput.ClearPressedKeys(keyset_game); }

    // Sets cells of the map: a row of `count` cells of type t from column c.
    static void Tiles(int c, int r, TileType t, int count = 1)
    {
        for (int i = 0; i < count; i++)
            g_map.tileTypeGrid[(c + i) % MAPWIDTH][r] = t;
    }

    // A floor of type t along the whole row r.
    static void Floor(int r, TileType t = tile_solid) { Tiles(0, r, t, MAPWIDTH); }

    // The top y of a box standing on row r.
    static float StandingY(int r) { return float(r * TILESIZE - PLAYER_BOX_HEIGHT) - 0.2f; }

    // Runs `move` with the key pressed flags cleared between frames.
    static void Frames(CPlayer &p, int n)
    {
        for (int i = 0; i < n; i++) {
            p.move();
            ClearPressed();
        }
    }

    RecordingMode mode;
};

} // namespace playertest
