#pragma once
// Players and a recording game mode for the object tests. The mode takes
// every victim out of the match (its hooks return 1), so a death never runs
// the body and respawn steps that need a loaded skin.

#include <vector>

#include "engine/global.h"
#include "engine/input.h"
#include "match/gamemode.h"
#include "player/player.h"

namespace objtest {

class RecordingMode : public CGameMode
{
  public:
    int16_t playerkilledplayer(CPlayer &killer, CPlayer &victim) override
    {
        kills.push_back({killer.globalID, victim.globalID});
        victim.state = player_removed;
        return 1;
    }
    int16_t playerkilledself(CPlayer &victim) override
    {
        kills.push_back({-1, victim.globalID});
        victim.state = player_removed;
        return 1;
    }
    void playerextraguy(CPlayer &player, short lives) override
    {
        extraLives.push_back({player.globalID, lives});
    }

    struct Pair {
        int16_t a, b;
        bool operator==(const Pair &o) const { return a == o.a && b == o.b; }
    };
    std::vector<Pair> kills;       // {killer or -1, victim}
    std::vector<Pair> extraLives;  // {player, lives}
};

// Installs a recording mode as the running game mode for a test's length.
class ModeScope
{
  public:
    ModeScope() : saved(game_values.gameMode) { game_values.gameMode = &mode; }
    ~ModeScope() { game_values.gameMode = saved; }
    RecordingMode mode;

  private:
    CGameMode *saved;
};

// Up to four bare players standing ready, listed in list_players.
class Players
{
  public:
    explicit Players(int count)
    {
        for (int i = 0; i < count; i++) {
            CPlayer *p = new CPlayer();
            p->globalID = p->localID = p->teamID = p->colorID = static_cast<int16_t>(i);
            p->state = player_ready;
            p->playerKeys = &keys[i];
            p->posX = static_cast<int16_t>(100 + 40 * i);
            p->exactX = p->posX;
            p->posY = 200;
            p->exactY = 200.0f;
            list_players[i] = p;
        }
        list_players_cnt = static_cast<int16_t>(count);
    }
    ~Players()
    {
        for (int i = 0; i < list_players_cnt; i++) {
            delete list_players[i];
            list_players[i] = nullptr;
        }
        list_players_cnt = 0;
    }
    CPlayer &operator[](int i) { return *list_players[i]; }

    void hold(int player, int key, bool down = true) { keys[player].keys[key].down = down; }

    COutputControl keys[NUM_PLAYER_SLOTS] = {};
};

}  // namespace objtest
