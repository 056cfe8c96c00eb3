#pragma once
// Finds bots that stop playing: a player in play who stays within
// STUCK_RADIUS pixels of one spot for STUCK_FRAMES frames while a player of
// another team is in play too. The watch restarts whenever the player
// leaves the spot, is out of play, or has nobody to play against. A player
// the map has shut in (shutin.h) is no stuck bot: he is listed apart.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/gfx.h"
#include "engine/global.h"

constexpr int STUCK_RADIUS = 64;
constexpr uint32_t STUCK_FRAMES = 30 * 62;  // 30 seconds

class StuckWatch
{
  public:
    void Reset();
    // Looks at list_players on this frame.
    void Sample(uint32_t frame);
    // One line per player found stuck in this match: who, where, from when.
    const std::vector<std::string> &Findings() const { return findings; }
    // The same for players found shut in by the map instead.
    const std::vector<std::string> &ShutInFindings() const { return shutIn; }

  private:
    struct Spot {
        bool watching = false;
        bool found = false;
        int x = 0;
        int y = 0;
        uint32_t since = 0;
    };
    Spot spots[NUM_PLAYER_SLOTS];
    std::vector<std::string> findings;
    std::vector<std::string> shutIn;
};
