/*
 * Keeps one Spot per player slot across frames. Sample, called once a frame, restarts a spot
 * whenever its player moves more than STUCK_RADIUS from where watching began. Once he has stayed
 * STUCK_FRAMES frames, it files one line: into shutIn when ShutIn holds on that frame, into
 * findings otherwise. found is cleared only by Reset, so each player is reported at most once
 * between Resets.
 */
#include "stuckwatch.h"

#include <cstdio>
#include <cstdlib>

#include "match/gamemode.h"
#include "player/player.h"
#include "shutin.h"

namespace {

bool InPlay(const CPlayer &p)
{
    return p.state == player_ready;
}

bool OpponentInPlay(const CPlayer &p)
{
    // Only players of another team count, so a teammate in play does not keep the watch running.
    for (int16_t i = 0; i < list_players_cnt; i++) {
        const CPlayer &other = *list_players[i];
        if (&other != &p && other.teamID != p.teamID && InPlay(other))
            return true;
    }
    return false;
}

// Squared distance between two spots, the short way round the wrap.
int SquaredDistance(int x1, int y1, int x2, int y2)
{
    int dx = std::abs(x1 - x2);
    // The horizontal gap wraps, so spots near opposite edges are ARENA_WIDTH minus dx apart.
    if (dx > ARENA_WIDTH / 2)
        dx = ARENA_WIDTH - dx;
    const int dy = y1 - y2;
    return dx * dx + dy * dy;
}

} // namespace

void StuckWatch::Reset()
{
    for (Spot &s : spots)
        s = Spot();
    findings.clear();
    shutIn.clear();
}

void StuckWatch::Sample(uint32_t frame)
{
    const CGameMode *mode = game_values.gameMode;
    const bool over = mode && mode->gameOver;
    bool seen[NUM_PLAYER_SLOTS] = {};
    for (int16_t i = 0; i < list_players_cnt; i++) {
        const CPlayer &p = *list_players[i];
        // IDs outside the slot range are skipped so that they never index spots or seen.
        if (p.globalID < 0 || p.globalID >= NUM_PLAYER_SLOTS)
            continue;
        seen[p.globalID] = true;
        Spot &s = spots[p.globalID];
        // Leaving watching false makes the next frame in play start a fresh spot at the player's
        // position.
        if (over || !InPlay(p) || !OpponentInPlay(p)) {
            s.watching = false;
            continue;
        }
        if (!s.watching || SquaredDistance(p.posX, p.posY, s.x, s.y) > STUCK_RADIUS * STUCK_RADIUS) {
            s.watching = true;
            s.x = p.posX;
            s.y = p.posY;
            s.since = frame;
        } else if (!s.found && frame - s.since >= STUCK_FRAMES) {
            s.found = true;
            char line[128];
            std::snprintf(line, sizeof(line), "player %d near (%d, %d) from frame %u", p.globalID + 1, s.x, s.y,
                          s.since);
            (ShutIn(p) ? shutIn : findings).push_back(line);
        }
    }
    // A player missing from list_players loses his watch, so he starts afresh when he is listed
    // again.
    for (int id = 0; id < NUM_PLAYER_SLOTS; id++)
        if (!seen[id])
            spots[id].watching = false;
}
