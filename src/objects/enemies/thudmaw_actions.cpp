// MO_Thudmaw: choosing the next action by boss type, starting it, the
// thrown projectiles and the landing effects.

#include "engine/gamerandom.h"
#include "engine/gfx_sprite.h"
#include "engine/global.h"
#include "engine/sfx.h"
#include "objects/enemies/carriedcontacts.h"
#include "objects/enemies/hazards.h"
#include "objects/enemies/thudmaw.h"
#include "objects/objectcontainer.h"
#include "objects/projectiles/projectiles.h"
#include "player/player_effects.h"

namespace {

// The actions randomaction can pick. No table has a wait row except the hammer's, so bomb and
// flame bosses never wait.
enum class Choice { jump, throwing, turn, wait, taunt, walk };

// One line of the choice table: it matches when the roll r lies in
// [rollMin, rollMax] or the passive score reaches `passive`.
struct ChoiceRule {
    // Rules are tried in table order and the first match wins. With rollMin 0, a rule in effect
    // covers only the rolls above the previous rule's rollMax. A passive of NEVER keeps a rule to
    // its roll range.
    int rollMin, rollMax;
    int passive;
    Choice choice;
};

// randomaction rolls 0 to 19 against these tables; LAST_ROLL lets a final row span every roll.
constexpr int ROLL_RANGE = 20;
constexpr int NEVER = 32767;
constexpr int LAST_ROLL = ROLL_RANGE - 1;

// First match over rolls: jump 0, throw 1 to 11, turn 12 to 13, wait 14 to 15, taunt 16 to 17,
// walk 18 to 19. The passive thresholds override the roll in the same order. For example, passive
// 5 with roll 15 fails the jump rule (5 < 8) and matches throw, so after a walk, turn or taunt
// (each +5) the next action is a jump or a throw.
const ChoiceRule HAMMER_RULES[] = {
    {0, 0, 8, Choice::jump},         {0, 11, 5, Choice::throwing},   {0, 13, 3, Choice::turn},
    {0, 15, NEVER, Choice::wait},    {0, 17, NEVER, Choice::taunt},  {0, LAST_ROLL, NEVER, Choice::walk},
};
// Bomb rolls: jump 0, throw 1 to 5, turn 6 to 11, taunt 12 to 13, walk 14 to 19. It jumps only on
// roll 0, and a passive of 3 or more leaves only jump, throw or turn.
const ChoiceRule BOMB_RULES[] = {
    {0, 0, NEVER, Choice::jump},  {0, 5, 7, Choice::throwing},         {0, 11, 3, Choice::turn},
    {0, 13, NEVER, Choice::taunt}, {0, LAST_ROLL, NEVER, Choice::walk},
};
// Flame rolls: jump 0, throw 1 to 11, turn 12 to 15, taunt only on 16, walk 17 to 19.
const ChoiceRule FLAME_RULES[] = {
    {0, 0, 8, Choice::jump},          {0, 11, 5, Choice::throwing},        {0, 15, 3, Choice::turn},
    {16, 16, NEVER, Choice::taunt},   {0, LAST_ROLL, NEVER, Choice::walk},
};

struct RuleTable {
    const ChoiceRule *rules;
    int count;
};

// N is deduced from the array, so count always matches the table's length.
template <int N>
constexpr RuleTable Table(const ChoiceRule (&rules)[N])
{
    return {rules, N};
}

// Any boss type other than bomb or flame gets the hammer table, matching the default branches of
// throwProjectile and land.
RuleTable RulesFor(int16_t bossType)
{
    switch (bossType) {
    case boss_bomb:
        return Table(BOMB_RULES);
    case boss_flame:
        return Table(FLAME_RULES);
    default:
        return Table(HAMMER_RULES);
    }
}

// Upward jump speed; the note in land relies on a jump from exactly this value ending on the
// ground line.
constexpr float JUMP_VEL_Y = -9.0f;
constexpr int16_t THROW_FRAMES = 20;
constexpr int16_t THROW_FRAME_X = 96;
constexpr int16_t TURN_WAIT_MIN = 10, TURN_WAIT_EXTRA = 20;
constexpr int16_t WAIT_MIN = 20, WAIT_MAX = 40;
constexpr int16_t TAUNT_FRAMES = 60;
constexpr int TAUNT_SOUND_REPEATS = 3;
constexpr int16_t PASSIVE_TURN = 5, PASSIVE_WAIT = 3, PASSIVE_TAUNT = 5, PASSIVE_WALK = 5;

// Projectiles.
constexpr int16_t SLEDGE_FRAMES = 8, SLEDGE_SPEED = 5;
constexpr int16_t SLEDGE_RIGHT_X = 24, SLEDGE_LEFT_X = -8;
constexpr float SLEDGE_VEL_Y = -8.5f;
constexpr int SLEDGE_STEPS = 9, SLEDGE_MIN_STEP = 2;
constexpr float SLEDGE_LEFT_SHIFT = 6.0f;

constexpr int FUSE_MIN = 120, FUSE_EXTRA = 60;
constexpr int16_t BOMB_RIGHT_X_FROM_EDGE = 32, BOMB_LEFT_X = -20;
constexpr int BOMB_STEPS = 5, BOMB_MIN_STEP = 12;
constexpr float BOMB_LEFT_SHIFT = 14.0f;
constexpr int BOMB_UP_STEPS = 13;
constexpr float BOMB_UP_BASE = -6.0f;

constexpr int16_t FIREBALL_FRAMES = 4, FIREBALL_SPEED = 4;
constexpr int16_t FIREBALL_RIGHT_X_FROM_EDGE = 32, FIREBALL_LEFT_X = -16;
constexpr int FIREBALL_STEPS = 9, FIREBALL_MIN_STEP = 6;
constexpr float FIREBALL_LEFT_SHIFT = 10.0f;
constexpr int FIREBALL_UP_STEPS = 17;
constexpr float FIREBALL_UP_BASE = -4.0f;

constexpr float HALF = 0.5f;

// Landing effects.
constexpr int STONES_MIN = 6, STONES_EXTRA = 5;
constexpr int STONE_X_RANGE = 591;
constexpr int STONE_SPEED_STEPS = 20;
constexpr float STONE_SPEED_STEP = 0.1f, STONE_SPEED_BASE = 2.0f;
constexpr int LAVA_MIN = 8, LAVA_EXTRA = 5;
constexpr int LAVA_X_RANGE = 608;
constexpr int LAVA_STEPS = 9;
constexpr float LAVA_BASE = -9.0f;

} // namespace

// Rolls once, takes the first matching rule of the boss's table and starts that action. Every
// start method sets action, so the boss always leaves the idle state here.
void MO_Thudmaw::randomaction()
{
    const int roll = GameRandom() % ROLL_RANGE;
    const RuleTable table = RulesFor(bossType);
    // Each table ends with a row spanning every roll, so the loop always matches; this walk is
    // only the fallback for a table without such a row.
    Choice choice = Choice::walk;
    for (int i = 0; i < table.count; i++) {
        const ChoiceRule &rule = table.rules[i];
        if ((roll >= rule.rollMin && roll <= rule.rollMax) || passiveScore >= rule.passive) {
            choice = rule.choice;
            break;
        }
    }

    switch (choice) {
    case Choice::jump:
        startJump();
        break;
    case Choice::throwing:
        startThrow();
        break;
    case Choice::turn:
        startTurn();
        break;
    case Choice::wait:
        startWait(WAIT_MIN, WAIT_MAX);
        break;
    case Choice::taunt:
        startTaunt();
        break;
    case Choice::walk:
        startWalk();
        break;
    }
}

void MO_Thudmaw::startJump()
{
    velY = JUMP_VEL_Y;
    action = thudmaw_jump;
    // Jump and throw reset passiveScore to 0, while turn, wait, taunt and walk raise it by 5, 3, 5
    // and 5. That is how the tables' passive thresholds force an attack after a run of quiet
    // actions.
    passiveScore = 0;
}

void MO_Thudmaw::startThrow()
{
    throwTimer = THROW_FRAMES;
    action = thudmaw_throw;
    throwFrameX = THROW_FRAME_X;
    // The projectile leaves as the throw starts, not when throwTimer runs out.
    throwProjectile();
    passiveScore = 0;
}

void MO_Thudmaw::startTurn()
{
    facingRight = !facingRight;
    // A turn is followed by a wait of 10 to 29 frames.
    waitTimer = int16_t(TURN_WAIT_MIN + GameRandom() % TURN_WAIT_EXTRA);
    passiveScore = int16_t(passiveScore + PASSIVE_TURN);
    action = thudmaw_wait;
}

void MO_Thudmaw::startWait(int16_t minFrames, int16_t maxFrames)
{
    // Waits minFrames to maxFrames - 1 frames, 20 to 39 for the chosen wait. maxFrames must exceed
    // minFrames or the modulo divides by zero.
    waitTimer = int16_t(minFrames + GameRandom() % (maxFrames - minFrames));
    passiveScore = int16_t(passiveScore + PASSIVE_WAIT);
    action = thudmaw_wait;
}

void MO_Thudmaw::startTaunt()
{
    if (game_values.soundOn)
        sfx_boomerang.playloop(TAUNT_SOUND_REPEATS);
    passiveScore = int16_t(passiveScore + PASSIVE_TAUNT);
    tauntTimer = TAUNT_FRAMES;
    action = thudmaw_taunt;
}

void MO_Thudmaw::startWalk()
{
    // The five stand places form a line. From either end the only step is inward (0 to 1, 4 to 3);
    // otherwise a coin flip moves one place left or right.
    if (standIndex <= 0)
        standIndex = 1;
    else if (standIndex >= THUDMAW_PLACES - 1)
        standIndex = THUDMAW_PLACES - 2;
    else
        standIndex = int16_t(standIndex + ((GameRandom() & 1) ? -1 : 1));
    targetX = standX[standIndex];
    // Faces the target; when posX already equals it, the boss faces left.
    facingRight = posX < targetX;
    action = thudmaw_walk;
    passiveScore = int16_t(passiveScore + PASSIVE_WALK);
}

void MO_Thudmaw::throwProjectile()
{
    switch (bossType) {
    case boss_bomb: {
        const int16_t fuse = int16_t(FUSE_MIN + GameRandom() % FUSE_EXTRA);
        // Spawns 32 pixels in from the frame's right edge when facing right, 20 pixels left of
        // posX otherwise.
        const int16_t x = facingRight ? int16_t(posX + frameWidth - BOMB_RIGHT_X_FROM_EDGE) : int16_t(posX + BOMB_LEFT_X);
        // Right throws get vx 6.0 to 8.0 in half steps; subtracting 14 mirrors that to -8.0 to
        // -6.0.
        float vx = float(GameRandom() % BOMB_STEPS + BOMB_MIN_STEP) * HALF;
        if (!facingRight)
            vx -= BOMB_LEFT_SHIFT;
        // vy runs from -6.0 to -12.0, the same sign as the jump speed.
        const float vy = float(GameRandom() % BOMB_UP_STEPS) * -HALF + BOMB_UP_BASE;
        LaunchBossBomb(x, posY, vx, vy, fuse);
        break;
    }
    case boss_flame: {
        const int16_t x =
            facingRight ? int16_t(posX + frameWidth - FIREBALL_RIGHT_X_FROM_EDGE) : int16_t(posX + FIREBALL_LEFT_X);
        // vx 3.0 to 7.0, mirrored to -7.0 to -3.0 by subtracting 10.
        float vx = float(GameRandom() % FIREBALL_STEPS + FIREBALL_MIN_STEP) * HALF;
        if (!facingRight)
            vx -= FIREBALL_LEFT_SHIFT;
        // Unlike the bomb, vy spans -4.0 to 4.0, so a fireball may leave with either sign.
        const float vy = float(GameRandom() % FIREBALL_UP_STEPS) * HALF + FIREBALL_UP_BASE;
        objectsfront.add(new MO_SuperFireball(&spr_superfireball, x, posY, FIREBALL_FRAMES, vx, vy, FIREBALL_SPEED,
                                              -1, -1, -1));
        break;
    }
    default: {
        const int16_t x = int16_t(posX + (facingRight ? SLEDGE_RIGHT_X : SLEDGE_LEFT_X));
        // vx 1.0 to 5.0, mirrored to -5.0 to -1.0 by subtracting 6; the vertical speed is always
        // -8.5.
        float vx = float(GameRandom() % SLEDGE_STEPS + SLEDGE_MIN_STEP) * HALF;
        if (!facingRight)
            vx -= SLEDGE_LEFT_SHIFT;
        objectsfront.add(new MO_SledgeHammer(&spr_sledgehammer, x, posY, SLEDGE_FRAMES, vx, SLEDGE_VEL_Y, SLEDGE_SPEED,
                                             -1, -1, -1, false));
        break;
    }
    }
}

// Returns the boss to idle, plays thunder and adds the landing effect of its boss type.
void MO_Thudmaw::land()
{
    // Position and speed stay as they are: a jump from -9.0 ends exactly on
    // the ground line.
    action = thudmaw_idle;
    ifSoundOnPlay(sfx_thunder);

    switch (bossType) {
    case boss_bomb: {
        // 6 to 10 stones at x 0 to 590, each with speed 2.0 to 3.9.
        const int stones = STONES_MIN + GameRandom() % STONES_EXTRA;
        for (int i = 0; i < stones; i++) {
            const int16_t x = int16_t(GameRandom() % STONE_X_RANGE);
            const float speed = float(GameRandom() % STONE_SPEED_STEPS) * STONE_SPEED_STEP + STONE_SPEED_BASE;
            objectsfront.add(new OMO_Crushlock(&spr_crushlock, x, speed));
        }
        break;
    }
    case boss_flame: {
        // 8 to 12 lava balls at x 0 to 607, each with speed -9.0 to -13.0, the sign of the jump
        // speed.
        const int balls = LAVA_MIN + GameRandom() % LAVA_EXTRA;
        for (int i = 0; i < balls; i++) {
            const int16_t x = int16_t(GameRandom() % LAVA_X_RANGE);
            const float speed = float(GameRandom() % LAVA_STEPS) * -HALF + LAVA_BASE;
            objectsfront.add(new OMO_Fizzlet(&spr_fizzlet, x, speed, -1, -1, -1));
        }
        break;
    }
    default:
        // The ground shakes with nobody shaking it: grounded players die.
        game_values.shakeFrames = THUDMAW_SHAKE_FRAMES;
        game_values.shakePlayer = -1;
        game_values.shakeTeam = -1;
        game_values.shakeKills = 0;
        game_values.shakeHitsAirborne = false;
        break;
    }
}
