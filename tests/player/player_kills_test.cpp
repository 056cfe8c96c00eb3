// Kills and deaths: who may be killed, the walking bomb passing on, the
// death sounds, streaks, the game mode's say, and the swap credit.

#include "player_testkit.h"

namespace {

using playertest::World;

// Puts a killer and a victim on the floor at row 12 with different last arguments;
// ATeamKillEarnsNoStreak has to copy the team to make them teammates. Zeroes the four death sounds
// so each test counts only its own plays.
class Kills : public World
{
  protected:
    void SetUp() override
    {
        World::SetUp();
        Floor(12);
        killer = ReadyPlayer(100.0f, StandingY(12), 0, 0);
        victim = ReadyPlayer(300.0f, StandingY(12), 1, 1);
        for (sfxSound *s : {&sfx_chicken, &sfx_mip, &sfx_deathsound, &sfx_transform})
            s->playCount = 0;
    }

    std::unique_ptr<CPlayer> killer, victim;
};

TEST_F(Kills, OnlyAPlayingVictimCanBeKilled)
{
    // For each of these states the kill is ignored completely: no count, no sound, no streak, and
    // the state is kept.
    for (int32_t state : {player_dead, player_spawning, player_removed, player_enterwarpdown, player_exitwarpup}) {
        SCOPED_TRACE(state);
        victim->state = state;
        PlayerKilledPlayer(*killer, *victim, death_jump, kill_fireball);
        EXPECT_EQ(mode.kills, 0);
        EXPECT_EQ(sfx_deathsound.playCount, 0);
        EXPECT_EQ(killer->killsInRow, 0);
        EXPECT_EQ(victim->state, state);
    }
}

TEST_F(Kills, ACreditedKill)
{
    PlayerKilledPlayer(*killer, *victim, death_jump, kill_fireball);
    EXPECT_EQ(mode.kills, 1);
    EXPECT_EQ(mode.lastKiller, killer.get());
    EXPECT_EQ(killer->killsInRow, 1);
    EXPECT_EQ(victim->state, player_dead);
    EXPECT_EQ(sfx_deathsound.playCount, 1);
}

TEST_F(Kills, TheWalkingBombPassesToItsKiller)
{
    // The bomb moves to the killer, the victim's body takes the fusekin look, and the transform
    // sound plays.
    victim->walkingBomb = true;
    PlayerKilledPlayer(*killer, *victim, death_jump, kill_stomp);
    EXPECT_TRUE(killer->walkingBomb);
    EXPECT_EQ(mode.lastVictimLook, deathlook_fusekin);
    EXPECT_EQ(sfx_transform.playCount, 1);
    EXPECT_FALSE(victim->walkingBomb);  // reset for the next life
}

TEST_F(Kills, DeathSounds)
{
    struct Case {
        const char *name;
        bool chickenKills;
        int16_t deathStyle;
        killstyle style;
        sfxSound *sound;
    };
    // A chicken killer plays the chicken sound except for a POW kill, a squish plays mip, and
    // every other kill plays the death sound; exactly one sound plays each time.
    const Case cases[] = {
        {"chicken stomps", true, death_squish, kill_stomp, &sfx_chicken},
        {"chicken shoots", true, death_jump, kill_fireball, &sfx_chicken},
        {"chicken's POW", true, death_jump, kill_pow, &sfx_deathsound},
        {"squash", false, death_squish, kill_stomp, &sfx_mip},
        {"shot", false, death_jump, kill_fireball, &sfx_deathsound},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (sfxSound *s : {&sfx_chicken, &sfx_mip, &sfx_deathsound})
            s->playCount = 0;
        // The previous case left the victim dead, so it is made playable again.
        victim->state = player_ready;
        mode.chickenPlayer = c.chickenKills ? killer.get() : nullptr;
        PlayerKilledPlayer(*killer, *victim, c.deathStyle, c.style);
        EXPECT_EQ(c.sound->playCount, 1);
        EXPECT_EQ(sfx_chicken.playCount + sfx_mip.playCount + sfx_deathsound.playCount, 1);
    }
}

TEST_F(Kills, ATeamKillEarnsNoStreak)
{
    // With friendly fire, a teammate kill still counts for the mode and still kills, but adds no
    // streak.
    game_values.friendlyFire = true;
    victim->teamID = killer->teamID;
    PlayerKilledPlayer(*killer, *victim, death_jump, kill_fireball);
    EXPECT_EQ(killer->killsInRow, 0);
    EXPECT_EQ(mode.kills, 1);
    EXPECT_EQ(victim->state, player_dead);
}

TEST_F(Kills, TheModesHookMayTakeTheVictimOut)
{
    // The mode's hook takes the victim out: the kill counts, but the victim neither dies nor
    // leaves a squished body in the back container.
    mode.removeVictims = 1;
    PlayerKilledPlayer(*killer, *victim, death_squish, kill_stomp);
    EXPECT_EQ(mode.kills, 1);
    EXPECT_EQ(victim->state, player_ready);  // no die, no respawn
    EXPECT_EQ(eyecandyback.effectCount, 0);

    // An uncredited kill goes to selfKills, and the death sound still plays.
    KillPlayerUncredited(*victim);
    EXPECT_EQ(mode.selfKills, 1);
    EXPECT_EQ(victim->state, player_ready);
    EXPECT_EQ(sfx_deathsound.playCount, 1);
}

TEST_F(Kills, HazardDeathIsUncreditedUnlessASwapPutThePlayerThere)
{
    victim->KillPlayerMapHazard();
    EXPECT_EQ(mode.selfKills, 1);
    EXPECT_EQ(mode.kills, 0);
    EXPECT_EQ(sfx_deathsound.playCount, 1);

    // Swapped into danger: credited to the swapper for 62 frames.
    auto swapped = ReadyPlayer(300.0f, StandingY(12), 2, 2);
    swapped->swapCredit = killer.get();
    swapped->swapCreditTimer = 62;
    // After 61 of the 62 frames the credit still stands, so the hazard kill is credited to the
    // swapper.
    Frames(*swapped, 61);
    ASSERT_EQ(swapped->swapCredit, killer.get());
    swapped->KillPlayerMapHazard();
    EXPECT_EQ(mode.kills, 1);
    EXPECT_EQ(mode.lastKiller, killer.get());
    EXPECT_EQ(killer->killsInRow, 1);

    auto later = ReadyPlayer(300.0f, StandingY(12), 3, 3);
    later->swapCredit = killer.get();
    later->swapCreditTimer = 62;
    // After all 62 frames the credit is cleared, and the hazard death counts as a self kill.
    Frames(*later, 62);
    EXPECT_EQ(later->swapCredit, nullptr);
    later->KillPlayerMapHazard();
    EXPECT_EQ(mode.kills, 1);
    EXPECT_EQ(mode.selfKills, 2);
}

} // namespace
