#pragma once
// A match's players, teams and scores without a map or a match loop.

#include <cstdint>
#include <vector>

#include "engine/gamerandom.h"
#include "engine/gamestate.h"
#include "engine/global.h"
#include "match/gamemode.h"
#include "match/score.h"
#include "player/player.h"

namespace matchtest {

// Lists one player per entry of teams (team index of each), player numbers
// in list order, every team's score reset; the listed players are owned by
// list_players (CleanUp or Clear deletes them).
class MatchSetup
{
  public:
    explicit MatchSetup(std::vector<int16_t> teams, CGameMode *mode = nullptr)
    {
        Clear();
        game_values.soundOn = false;
        game_values.musicOn = false;
        game_values.scoreboardShown = false;
        game_values.teamsEliminated = 0;
        game_values.gameMode = mode ? mode : &fallbackMode;
        score_cnt = 0;
        for (int t = 0; t < NUM_TEAMS; t++) {
            records[t] = CScore(static_cast<int16_t>(t));
            records[t].knockoutOrder = -1;
            score[t] = &records[t];
            game_values.teamSizes[t] = 0;
        }
        list_players_cnt = 0;
        for (size_t i = 0; i < teams.size(); i++) {
            CPlayer *p = new CPlayer();
            p->globalID = p->localID = static_cast<int16_t>(i);
            p->teamID = p->colorID = teams[i];
            p->teamScore = score[teams[i]];
            p->state = player_ready;
            list_players[list_players_cnt++] = p;
            respawn[i] = 0;
            int16_t &size = game_values.teamSizes[teams[i]];
            game_values.teamMembers[teams[i]][size++] = static_cast<int16_t>(i);
            if (teams[i] + 1 > score_cnt)
                score_cnt = static_cast<int16_t>(teams[i] + 1);
        }
    }

    ~MatchSetup()
    {
        Clear();
        for (CScore *&s : score)
            s = nullptr;
        score_cnt = 0;
        game_values.gameMode = nullptr;
    }

    static void Clear()
    {
        for (int16_t i = 0; i < list_players_cnt; i++) {
            delete list_players[i];
            list_players[i] = nullptr;
        }
        list_players_cnt = 0;
    }

    CScore records[NUM_TEAMS];
    CGameMode fallbackMode;
};

} // namespace matchtest
