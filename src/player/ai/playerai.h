#pragma once
// The bot brain of a computer-controlled player: each turn it writes the
// player's key record as a human's keys would.
//
// Stand-in until the bot controller lands: a bot that presses nothing.

class CPlayer;
class COutputControl;

class CPlayerAI
{
  public:
    CPlayerAI() = default;
    virtual ~CPlayerAI() = default;
    CPlayerAI(const CPlayerAI &) = delete;
    CPlayerAI &operator=(const CPlayerAI &) = delete;

    void SetPlayer(CPlayer *p) { player = p; }
    virtual void Think(COutputControl *keys);

    CPlayer *player = nullptr;  // not owned: the player owns its brain
};
