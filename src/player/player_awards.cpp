// Kill streaks and their awards: the announcer's call, the five award
// styles, the lost streak shown on death, and the star burst of several
// stomps without touching the ground.

#include <cmath>
#include <cstdio>

#include "engine/eyecandy.h"
#include "engine/eyecandy_awards.h"
#include "engine/eyecandy_effects.h"
#include "engine/gamerandom.h"
#include "engine/gfx.h"
#include "engine/global.h"
#include "engine/sfx.h"
#include "match/gamemode.h"
#include "match/matchservices.h"
#include "player/player.h"
#include "player/player_awards.h"
#include "player/player_effects.h"

namespace {

constexpr float PI = 3.14159265f;

constexpr int16_t MAX_STREAK_SHOWN = 10;
constexpr int16_t EFFECT_STREAK = 3;   // fireworks, spiral, ring and souls
constexpr int16_t CALLED_STREAK = 2;   // announcer and text
constexpr int16_t PEEKER_STREAK = 10;
constexpr int PEEKER_CHANCE = 5;

constexpr int ANNOUNCER_AIR_KILLS = 9;
constexpr int ANNOUNCER_STREAK_STOPPED = 10;

constexpr int16_t ICON_OFFSET_X = 3;
constexpr int16_t ICON_OFFSET_Y = 4;
constexpr int16_t CENTRE_OFFSET_X = 11;
constexpr int16_t SOULS_OFFSET_Y = 12;
constexpr int16_t TEXT_OFFSET_Y = 25;
constexpr float KILLER_TEXT_SPEED = -9.0f;
constexpr float VICTIM_TEXT_SPEED = -11.7f;

constexpr float ROCKET_SPEED = 9.0f;
constexpr int16_t ROCKET_LIFETIME = 80;
constexpr float ROCKET_FAN_HALF_STEP = PI / 80.0f;
constexpr float ROCKET_FAN_STEP = PI / 40.0f;
constexpr float SWIRL_RADIUS = 30.0f;
constexpr float SWIRL_SPEED = 0.05f;
constexpr int16_t SWIRL_LIFETIME = 60;
constexpr float RING_RADIUS = 30.0f;
constexpr float RING_BURST_SPEED = 7.0f;
constexpr int16_t RING_BURST_LIFETIME = 30;
constexpr int16_t SOUL_LIFETIME = 60;
constexpr float SOUL_INTERVAL = 9.0f;

constexpr int NUM_AIR_STARS = 15;
constexpr float AIR_STAR_ANGLE_STEP = 0.2243949f;
constexpr float AIR_STAR_SLOW = 7.0f;
constexpr float AIR_STAR_FAST = 12.0f;
constexpr int16_t AIR_STAR_FRAMES = 4;
constexpr int16_t AIR_STAR_DELAY = 2;
constexpr int16_t AIR_STAR_SIZE = 16;

// Souls icons of enemy kills (victim colours are 0 .. 3).
constexpr int16_t SOUL_PLODKIN = 4;
constexpr int16_t SOUL_BLASTBOLT = 5;
constexpr int16_t SOUL_FINFLAP = 6;
constexpr int16_t SOUL_CARAPON = 7;
constexpr int16_t SOUL_OTHER_ENEMY = 8;

// Maps a streak to its entry in `awards` and the announcer table: a streak of 2 gives 0, 3 gives
// 1, and any streak past the table's end keeps the last entry. Callers only pass streaks of
// CALLED_STREAK or more.
int AwardIndex(int16_t streak)
{
    const int index = streak - CALLED_STREAK;
    return index < NUM_STREAK_AWARDS - 1 ? index : NUM_STREAK_AWARDS - 1;
}

// Caps how many icons an effect shows: a streak of 14 still shows 10.
int16_t StreakShown(int16_t streak)
{
    return streak < MAX_STREAK_SHOWN ? streak : MAX_STREAK_SHOWN;
}

// True when the call started on a channel.
bool Announce(int entry)
{
    // A call is skipped, not queued, when sound is off or the sample did not load; a negative play
    // result means no free channel.
    sfxSound &sound = sfx_announcer[entry];
    if (!game_values.soundOn || !sound.ready)
        return false;
    return sound.play() >= 0;
}

// Stomps and the enemy kills listed here raise the air count; fireballs, hammers, shells and the
// rest never do.
bool CountsInAir(killstyle style)
{
    switch (style) {
    case kill_stomp:
    case kill_plodkin:
    case kill_blastbolt:
    case kill_finflap:
    case kill_carapon:
    case kill_featherstomp:
        return true;
    default:
        return false;
    }
}

// Icons 0..3 are the victim player's colour. Enemy kills have no victim player, so their style
// picks icons 4..8.
int16_t SoulIcon(const CPlayer *victim, killstyle style)
{
    if (victim)
        return victim->colorID;
    switch (style) {
    case kill_plodkin:
        return SOUL_PLODKIN;
    case kill_blastbolt:
        return SOUL_BLASTBOLT;
    case kill_finflap:
        return SOUL_FINFLAP;
    case kill_carapon:
        return SOUL_CARAPON;
    default:
        return SOUL_OTHER_ENEMY;
    }
}

// Needs a streak of at least 10 and secrets turned on, then has one chance in five per kill.
void MaybeSummonPeeker(int16_t streak)
{
    if (streak < PEEKER_STREAK || !game_values.secretsEnabled)
        return;
    if (GameRandom() % PEEKER_CHANCE != 0)
        return;
    ShowBossPeeker(boss_flame);
}

// The shared start of the fireworks, spiral and ring effects: they show a
// streak of 3 or more with a cannon shot; the number of icons, 0 for none.
int16_t StartBurst(int16_t streak)
{
    // The cannon sounds only when icons follow, so a streak below 3 is silent and draws nothing.
    if (streak < EFFECT_STREAK)
        return 0;
    ifSoundOnPlay(sfx_cannon);
    return StreakShown(streak);
}

void RiseText(const CPlayer &player, const char *text, gfxFont *font, float speed)
{
    // The text starts at the player's box centre and lower edge; the victim's start speed is more
    // negative than the killer's.
    eyecandyfront.add(new EC_GravText(font, static_cast<int16_t>(player.posX + CENTRE_OFFSET_X),
                                      static_cast<int16_t>(player.posY + TEXT_OFFSET_Y), text, speed));
}

} // namespace

// Fills at most two calls, best first: the air-kill call wins over the stopped-streak call, then
// the streak's own call follows. For example, streak 3 with 2 air kills gives {9, 1}. Without a
// call, count is 0.
int AnnouncerCalls(int16_t streak, int16_t airKills, int16_t victimStreak, int calls[MAX_ANNOUNCER_CALLS])
{
    int count = 0;
    if (airKills >= 2)
        calls[count++] = ANNOUNCER_AIR_KILLS;
    else if (victimStreak >= 2)
        calls[count++] = ANNOUNCER_STREAK_STOPPED;
    if (streak >= CALLED_STREAK)
        calls[count++] = AwardIndex(streak);
    return count;
}

void AddAwardKill(CPlayer *killer, CPlayer *victim, killstyle style)
{
    // Kills with no player to credit start no streak and show nothing.
    if (!killer)
        return;
    const int16_t n = ++killer->killsInRow;

    // Uses the streak after this kill, so the tenth kill in a row is the first that can summon.
    MaybeSummonPeeker(n);

    if (killer->inAir && CountsInAir(style))
        killer->killsInRowInAir++;

    int calls[MAX_ANNOUNCER_CALLS];
    // Tries the calls in order and stops at the first that starts, so at most one plays per kill.
    const int callCount = AnnouncerCalls(n, killer->killsInRowInAir, victim ? victim->killsInRow : 0, calls);
    for (int c = 0; c < callCount; c++)
        if (Announce(calls[c]))
            break;

    // Ring and souls icons wrap every 10 kills: kill 11 overwrites slot 0, the icon of kill 1.
    const int16_t slot = static_cast<int16_t>((n - 1) % NUM_AWARD_ICONS);
    switch (game_values.awardStyle) {
    // Returns before the air-star burst, so no award style also means no air stars.
    case awardstyle_none:
        return;
    case awardstyle_fireworks:
        killer->addrocketawards();
        break;
    case awardstyle_spiral:
        killer->addswirlingawards();
        break;
    case awardstyle_ring:
        killer->awardIcons[slot] = static_cast<int16_t>(style);
        break;
    case awardstyle_souls:
        killer->awardIcons[slot] = SoulIcon(victim, style);
        break;
    default:
        break;
    }

    // Counts from the second air kill, so every further air kill bursts again.
    if (killer->killsInRowInAir >= 2)
        killer->AddKillsInRowInAirAward();

    // The killer's text needs a streak of 2; the victim's text reads his streak as it stands when
    // this runs.
    if (game_values.awardStyle == awardstyle_text) {
        char text[64];
        if (n >= CALLED_STREAK) {
            const StreakAward &award = awards[AwardIndex(n)];
            std::snprintf(text, sizeof(text), "%d - %s", n, award.name);
            RiseText(*killer, text, award.font, KILLER_TEXT_SPEED);
        }
        if (victim && victim->killsInRow >= CALLED_STREAK) {
            const StreakAward &award = awards[AwardIndex(victim->killsInRow)];
            std::snprintf(text, sizeof(text), "%s Stopped!", award.name);
            RiseText(*victim, text, award.font, VICTIM_TEXT_SPEED);
        }
    }
}

void CPlayer::addrocketawards()
{
    // With n icons, the start angle subtracts (n - 1) half steps, centring the fan on straight up.
    // For example, n = 3 gives -PI/2 - PI/40, -PI/2 and -PI/2 + PI/40.
    const int16_t n = StartBurst(killsInRow);
    for (int16_t i = 0; i < n; i++) {
        const float angle = -PI / 2 - (n - 1) * ROCKET_FAN_HALF_STEP + i * ROCKET_FAN_STEP;
        eyecandyfront.add(new EC_RocketAward(&spr_awardkillsinrow[colorID], static_cast<int16_t>(posX + ICON_OFFSET_X),
                                             static_cast<int16_t>(posY + ICON_OFFSET_Y),
                                             ROCKET_SPEED * std::cos(angle), ROCKET_SPEED * std::sin(angle),
                                             ROCKET_LIFETIME, static_cast<int16_t>(n - 1), MAX_STREAK_SHOWN));
    }
}

void CPlayer::addswirlingawards()
{
    const int16_t n = StartBurst(killsInRow);
    for (int16_t i = 0; i < n; i++) {
        // Spaces the icons evenly round a full circle, starting at `awardAngle`.
        const float angle = awardAngle + i * 2 * PI / n;
        eyecandyfront.add(new EC_SwirlingAward(&spr_awardkillsinrow[colorID],
                                               static_cast<int16_t>(posX + ICON_OFFSET_X),
                                               static_cast<int16_t>(posY + ICON_OFFSET_Y), angle, SWIRL_RADIUS,
                                               SWIRL_SPEED, SWIRL_LIFETIME, static_cast<int16_t>(n - 1)));
    }
}

void CPlayer::explodeawards()
{
    // Each icon is placed on the ring at its angle and flies outward along that same angle. Icon i
    // draws `awardIcons[i]`, and n is at most 10, so the index stays inside the array.
    const int16_t n = StartBurst(killsInRow);
    for (int16_t i = 0; i < n; i++) {
        const float angle = awardAngle + i * 2 * PI / n;
        const int16_t x = static_cast<int16_t>(posX + ICON_OFFSET_X + static_cast<int>(RING_RADIUS * std::cos(angle)));
        const int16_t y = static_cast<int16_t>(posY + ICON_OFFSET_Y + static_cast<int>(RING_RADIUS * std::sin(angle)));
        eyecandyfront.add(new EC_ExplodingAward(&spr_awardsolid, x, y, RING_BURST_SPEED * std::cos(angle),
                                                RING_BURST_SPEED * std::sin(angle), RING_BURST_LIFETIME,
                                                awardIcons[i]));
    }
}

void CPlayer::DeathAwards()
{
    // StartBurst limits the ring burst to streaks of 3. Souls need the same streak, checked here,
    // and are handed the whole icon array with the streak.
    if (game_values.awardStyle == awardstyle_ring) {
        explodeawards();
    } else if (game_values.awardStyle == awardstyle_souls && killsInRow >= EFFECT_STREAK) {
        eyecandyfront.add(new EC_SoulsAward(&spr_awardsouls, &spr_awardsoulspawn,
                                            static_cast<int16_t>(posX + CENTRE_OFFSET_X),
                                            static_cast<int16_t>(posY + SOULS_OFFSET_Y), SOUL_LIFETIME, SOUL_INTERVAL,
                                            killsInRow, awardIcons));
    }
}

void CPlayer::AddKillsInRowInAirAward()
{
    // Fifteen stars fan out from angle 0 in negative steps. Even stars move at 7 and odd ones at
    // 12, so two rings spread apart.
    for (int i = 0; i < NUM_AIR_STARS; i++) {
        const float angle = -i * AIR_STAR_ANGLE_STEP;
        const float speed = (i % 2 == 0) ? AIR_STAR_SLOW : AIR_STAR_FAST;
        // The source column is colorID times 16, which picks this player's colour from the bonus
        // sheet.
        eyecandyfront.add(new EC_FallingObject(&spr_bonus, static_cast<int16_t>(posX + ICON_OFFSET_X),
                                               static_cast<int16_t>(posY + ICON_OFFSET_Y), speed * std::cos(angle),
                                               speed * std::sin(angle), AIR_STAR_FRAMES, AIR_STAR_DELAY, 0,
                                               static_cast<int16_t>(colorID * AIR_STAR_SIZE), AIR_STAR_SIZE,
                                               AIR_STAR_SIZE));
    }
}
