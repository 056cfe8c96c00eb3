/*
 * Drives a computer player by choosing its keys once per think. Think rolls the difficulty chance,
 * then GetNearestObjects clears and refills five nearest targets (threat, stompable, goal, jailed
 * team-mate, enemy) from three object containers and the player list, each by squared distance
 * taken the short way across the horizontal wrap. One action is picked by priority and steered
 * with key presses. A BotDetour held by the AI watches whether steering at the target gets any
 * closer and can replace the action with a detour. Later steps override the keys: Ztar handling,
 * dropping unwanted items, falling, pit escape, spike ceilings and the stored item. CSimpleAI only
 * hops at random.
 */
#include "player/ai/playerai.h"

#include <algorithm>
#include <cstdlib>

#include "engine/gamerandom.h"
#include "engine/global.h"
#include "engine/input.h"
#include "map/map.h"
#include "match/gamemode.h"
#include "objects/carried/carriedobject.h"
#include "objects/object.h"
#include "objects/objectcontainer.h"
#include "player/ai/botobjectfacts.h"
#include "player/player.h"

namespace {

// Think clamps botDifficulty into 0..NUM_SKILLS-1 before using it to index SKILL_CHANCE, so an
// out-of-range setting acts like the nearest end of the table.
constexpr int NUM_SKILLS = 5;
// Chance in 100 of acting in a turn, by difficulty ("Very Easy" .. "Very Hard").
constexpr int SKILL_CHANCE[NUM_SKILLS] = {25, 35, 50, 75, 100};

// Pixels across the horizontally wrapping arena; WrapDx folds any dx larger than HALF_ARENA into
// the shorter way round.
constexpr int HALF_ARENA = 320;
constexpr int ARENA = 640;
// Added to the bot's top left so that DistanceToObjectCenter measures from the bot's middle to an
// object's middle.
constexpr int BOT_CENTRE_X = 11;
constexpr int BOT_CENTRE_Y = 12;

// These int32_t limits are compared with dx*dx+dy*dy values, so they are in squared pixels; 14400
// is 120 squared.
constexpr int32_t FLEE_DISTANCE = 14400;      // 120 pixels
constexpr int32_t STOMP_DISTANCE = 14400;     // 120 pixels
constexpr int32_t CLOSE_ENEMY = 4096;         // 64 pixels
constexpr int32_t KEEP_AWAY = 8100;           // 90 pixels
// Squared-distance limits used only by the stomp steering: the first when the stompable is level
// with or above the bot's feet, the second when it is further below.
constexpr int32_t STOMP_JUMP_ABOVE = 2024;
constexpr int32_t STOMP_JUMP_BELOW = 2025;
// Horizontal pixel limits: NEAR_X decides whether a target counts as straight above or below,
// THREAT_NEAR_X when a fleeing bot also jumps or drops.
constexpr int NEAR_X = 44;
constexpr int THREAT_NEAR_X = 60;
constexpr int HIGH_ABOVE = 70;
constexpr int BELOW_FEET = 25;
// Denominators for ChanceIn, so RANDOM_JUMP gives one think in sixty on average.
constexpr int RANDOM_JUMP = 60;
constexpr int RANDOM_TURBO = 20;
// Window for throwing the Ztar: enemy at most this many pixels above and less than STAR_THROW_DX
// to the side; STAR_THROW_DELAY is written into the bot's starPickupDelay when it throws.
constexpr int STAR_THROW_HEIGHT = 59;
constexpr int STAR_THROW_DX = 90;
constexpr int16_t STAR_THROW_DELAY = 30;
// Kick window for a carried shell or block: the enemy's posY from KICK_ABOVE to KICK_BELOW pixels
// relative to the bot's, within KICK_DX sideways.
constexpr int KICK_ABOVE = -9;
constexpr int KICK_BELOW = 29;
constexpr int KICK_DX = 149;
constexpr int SIMPLE_JUMP_CHANCE = 50;
constexpr int DETOUR_JUMP_CHANCE = 4;  // a detour hops over what stands in its way

constexpr int TILE = TILESIZE;
// Also used by the pit escape: from this x the right column of the box is counted from column 0 on
// the far side.
constexpr int RIGHT_EDGE_WRAP = 618;  // a box from here on ends across the wrap

// `detour` stands in for the steering of the other approaches while a
// stand-off is broken (botdetour.h).
enum class Action { none, flee, stomp, goal, free, attack, detour };

// How the rules move a bot that attacks an enemy player. `toward` and the
// height `standOff` (away within 90 pixels of a higher enemy, no direction
// beyond) steer at the enemy; `away` (from the tagged player, an invincible
// enemy, everyone while the bot is the chicken or carries the Shine star),
// `keepClear` (off a walking bomb, as the stand-off) and `still` (waiting
// without the star, carrying a bomb, a spring or a spike) keep off it or
// stand on purpose.
enum class AttackMove { toward, standOff, away, keepClear, still };

// Only sets the key's down flag; keys stay as they are between thinks until released, which is why
// Think releases them itself.
void Press(COutputControl *keys, GameKey key)
{
    keys->keys[key].down = true;
}

void Release(COutputControl *keys, GameKey key)
{
    keys->keys[key].down = false;
}

// Reads the state left by the last think, used for jump lock and for the escape direction.
bool Held(const COutputControl *keys, GameKey key)
{
    return keys->keys[key].down;
}

// True on about one call in n; each call draws from GameRandom, and n must not be zero.
bool ChanceIn(int n)
{
    return GameRandom() % n == 0;
}

CGameMode *Mode()
{
    return game_values.gameMode;
}

// Gives -1 when there is no game mode, so every mode comparison in Think fails then.
int32_t ModeType()
{
    return Mode() ? Mode()->modeType : -1;
}

bool ShineStar()
{
    return game_values.modeOptions.star.shine != 0;
}

// Both helpers give the neutral kind when nothing is carried, so callers need not check
// carriedItem first.
MovingObjectType CarriedKind(const CPlayer &p)
{
    return p.carriedItem ? p.carriedItem->movingObjectType : movingobject_none;
}

ObjectType CarriedType(const CPlayer &p)
{
    return p.carriedItem ? p.carriedItem->getObjectType() : object_none;
}

// Compares addresses only; a bot carrying nothing never matches.
bool CarriedBy(CObject &o, const CPlayer &p)
{
    return p.carriedItem && static_cast<CObject *>(p.carriedItem) == &o;
}

// The short way from a to b across the wrap; true when it crosses it.
bool WrapDx(int &dx)
{
    // Folds dx into the half arena and reports whether it did: 500 becomes 140 and -500 becomes
    // 140, both returning true; 100 stays 100 and returns false. Callers square the result or take
    // its size, and pick the side from the returned flag.
    if (dx > HALF_ARENA) {
        dx = ARENA - dx;
        return true;
    }
    if (dx < -HALF_ARENA) {
        dx += ARENA;
        return true;
    }
    return false;
}

// Measures one candidate and keeps it as best only when strictly nearer, so on equal distances the
// first one scanned stays; the distance is returned either way. bestDistance must start at
// AI_NO_TARGET, which ClearTargets sets.
template <typename T>
int Consider(int dx, int dy, T *target, T **best, int32_t *bestDistance, bool *acrossWrap)
{
    const bool wrapped = WrapDx(dx);
    const int distance = dx * dx + dy * dy;
    if (distance < *bestDistance) {
        *best = target;
        *bestDistance = distance;
        *acrossWrap = wrapped;
    }
    return distance;
}

// Tile kinds the pit scans treat as something to land on; the hazard kinds in Deadly are what they
// treat as death.
bool SolidGround(int32_t type)
{
    return type == tile_solid || type == tile_one_way || type == tile_ice || type == tile_hazard_bottom;
}

bool Deadly(int32_t type)
{
    return type == tile_hazard || type == tile_hazard_top;
}

// The double modulo wraps negative columns too: -1 becomes MAPWIDTH-1. Rows above or below the map
// read as passable, so scans simply run out there.
int32_t Tile(int column, int row)
{
    column = ((column % MAPWIDTH) + MAPWIDTH) % MAPWIDTH;
    if (row < 0 || row >= MAPHEIGHT)
        return tile_passable;
    return g_map.tileTypeGrid[column][row];
}

// Same column wrap as Tile; rows outside the map hold no block.
bool BlockAt(int column, int row)
{
    column = ((column % MAPWIDTH) + MAPWIDTH) % MAPWIDTH;
    if (row < 0 || row >= MAPHEIGHT)
        return false;
    return g_map.blockGrid[column][row] != nullptr;
}

// Rounds toward minus infinity for a positive b, so FloorDiv(-1, 32) is -1 where plain division
// gives 0; a bot partly off the left or top edge then lands in the column or row before 0.
int FloorDiv(int a, int b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// Whether the column the bot's box is about to enter, going right or left,
// drops into a pit whose bottom is a death tile: scanned down from the bot's
// row, a death tile comes before any ground.
bool DeathPitAhead(int botX, int botY, bool right)
{
    // Looks half a tile beyond the box's leading edge, the column the bot is about to step into.
    const int column = right ? FloorDiv(botX + PLAYER_BOX_WIDTH + TILE / 2, TILE) : FloorDiv(botX - TILE / 2, TILE);
    // Starts at the bot's row, clamped to 0; ground or a block first means no pit, and running off
    // the bottom of the map without either also counts as no pit.
    for (int row = std::max(FloorDiv(botY, TILE), 0); row < MAPHEIGHT; row++) {
        if (SolidGround(Tile(column, row)) || BlockAt(column, row))
            return false;
        if (Deadly(Tile(column, row)))
            return true;
    }
    return false;
}

// Toward the target: Right when it lies at or right of the bot; the wrap
// swaps the sides.
void Toward(COutputControl *keys, int targetX, int botX, bool acrossWrap)
{
    // The wrap flag flips the side: a target to the right by a short way across the wrap lies to
    // the left on screen.
    const bool right = (targetX >= botX) != acrossWrap;
    Press(keys, right ? gamekey_right : gamekey_left);
}

void Away(COutputControl *keys, int targetX, int botX, bool acrossWrap)
{
    const bool right = (targetX >= botX) != acrossWrap;
    Press(keys, right ? gamekey_left : gamekey_right);
}

// A target at exactly the same x is never faced.
bool Facing(CPlayer &bot, const CPlayer &target)
{
    const bool facingRight = bot.IsPlayerFacingRight();
    return (target.posX > bot.posX && facingRight) || (target.posX < bot.posX && !facingRight);
}

// Jumping toward a target above or below the bot.
void ClimbTo(COutputControl *keys, int dx, int targetY, int botY)
{
    // Target level or above: jump when nearly straight below it or when it is more than HIGH_ABOVE
    // pixels up, otherwise one think in RANDOM_JUMP. Target below: Down with Jump when within
    // NEAR_X sideways, otherwise the same random hop.
    const int adx = std::abs(dx);
    if (targetY <= botY) {
        if (adx <= NEAR_X || botY - targetY > HIGH_ABOVE)
            Press(keys, gamekey_jump);
        else if (ChanceIn(RANDOM_JUMP))
            Press(keys, gamekey_jump);
    } else {
        if (adx <= NEAR_X) {
            Press(keys, gamekey_down);
            Press(keys, gamekey_jump);
        } else if (ChanceIn(RANDOM_JUMP)) {
            Press(keys, gamekey_jump);
        }
    }
}

// The bot's box touches a target whose top left lies dx, dy from the bot's.
bool Touching(int dx, int dy, int width, int height)
{
    // Box overlap with strict bounds, so boxes that only share an edge do not touch; dx is folded
    // first so boxes either side of the wrap can touch.
    WrapDx(dx);
    return dx < PLAYER_BOX_WIDTH && dx > -width && dy < PLAYER_BOX_HEIGHT && dy > -height;
}

bool TouchingObject(const CObject &o, const CPlayer &bot)
{
    return Touching(o.posX - bot.posX, o.posY - bot.posY, o.boxWidth, o.boxHeight);
}

bool TouchingPlayer(const CPlayer &p, const CPlayer &bot)
{
    return Touching(p.posX - bot.posX, p.posY - bot.posY, PLAYER_BOX_WIDTH, PLAYER_BOX_HEIGHT);
}

// What an action steers at: the target, its squared distance, whether the
// bot has reached it, where it is. No target for fleeing or for no action.
struct Aim {
    // Compared by address inside BotDetour, never followed there.
    const void *target = nullptr;
    int32_t distance = AI_NO_TARGET;
    bool arrived = false;
    int x = 0;
    int y = 0;
};

// A goal or a jailed team-mate is reached by touching it (a zone is held by
// standing in it); an enemy is beaten only by a stomp, so a bot that keeps
// bumping into one it cannot stomp has not arrived anywhere.
enum class Reach { byTouch, byStomp };

// arrived can only be true for Reach::byTouch; an enemy or stompable never counts as reached.
Aim AimAtObject(const CObject &o, int32_t distance, const CPlayer &bot, Reach reach)
{
    return Aim{&o, distance, reach == Reach::byTouch && TouchingObject(o, bot), o.posX, o.posY};
}

Aim AimAtPlayer(const CPlayer &p, int32_t distance, const CPlayer &bot, Reach reach)
{
    return Aim{&p, distance, reach == Reach::byTouch && TouchingPlayer(p, bot), p.posX, p.posY};
}

// Dereferences the target of the given action without a check; Think only picks stomp, goal, free
// or attack when the matching pointer is set. Flee, none and detour give an empty Aim.
Aim AimOf(const CPlayerAI &ai, Action action)
{
    const CPlayer &bot = *ai.player;
    switch (action) {
    case Action::stomp:
        return AimAtObject(*ai.nearestStompable, ai.stompableDistance, bot, Reach::byStomp);
    case Action::goal:
        return AimAtObject(*ai.nearestGoal, ai.goalDistance, bot, Reach::byTouch);
    case Action::free:
        return AimAtPlayer(*ai.jailedTeammate, ai.teammateDistance, bot, Reach::byTouch);
    case Action::attack:
        return AimAtPlayer(*ai.nearestEnemy, ai.enemyDistance, bot, Reach::byStomp);
    default:
        return Aim{};
    }
}

// The order of the checks decides the move. In Ztar mode nothing below applies: a bot without the
// star stands still even with a shell in hand. A carried shell or block means toward even at an
// invincible enemy, while a carried bomb, spring or spike means still. An invincible bot facing an
// invincible enemy goes away, since that check comes before its own invincibility.
AttackMove AttackMoveOf(const CPlayer &bot, const CPlayer &enemy)
{
    const CGameMode *mode = Mode();
    const MovingObjectType carriedKind = CarriedKind(bot);
    const ObjectType carriedType = CarriedType(bot);
    if (ModeType() == mode_star) {
        if (carriedType != object_star)
            return AttackMove::still;
        return ShineStar() ? AttackMove::away : AttackMove::toward;
    }
    if (carriedKind == movingobject_shell || carriedKind == movingobject_throwblock)
        return AttackMove::toward;
    if (bot.carriedItem && carriedType == object_moving)
        return AttackMove::still;  // a bomb, a spring or a spike
    if ((mode && mode->taggedPlayer == &enemy) || enemy.invincible || (mode && mode->chickenPlayer == &bot))
        return AttackMove::away;
    if (bot.invincible || bot.walkingBomb || (mode && mode->taggedPlayer == &bot))
        return AttackMove::toward;
    if (enemy.walkingBomb)
        return AttackMove::keepClear;
    // Smaller posY is higher, so an enemy above the bot gives a stand-off.
    if (enemy.posY < bot.posY)
        return AttackMove::standOff;
    return AttackMove::toward;
}

// Whether the rules steer the bot at the target of its action, so that a
// stand-off can be watched: not while it flees a threat, nor while it keeps
// off or stands still on purpose.
bool SteersAtTarget(Action action, AttackMove attackMove)
{
    // Attack counts only for toward and standOff; away, keepClear and still end the watch, as do
    // flee and none.
    switch (action) {
    case Action::stomp:
    case Action::goal:
    case Action::free:
        return true;
    case Action::attack:
        return attackMove == AttackMove::toward || attackMove == AttackMove::standOff;
    default:
        return false;
    }
}

// Decides whether to use the stored powerup now. Weapon powerups wait until the bot has no weapon,
// shells until its hands are free, and the mystery mushroom until some player on another team has
// a stored powerup (slot not -1). Kinds not listed are never used.
bool UseStoredItem(const CPlayer &bot, int16_t item)
{
    switch (item) {
    case powerup_extralife1:
    case powerup_extralife2:
    case powerup_extralife3:
    case powerup_extralife5:
    case powerup_clock:
    case powerup_pow:
    case powerup_blastbolt:
    case powerup_mod:
    case powerup_fizzlet:
        return true;
    case powerup_fire:
    case powerup_hammer:
    case powerup_feather:
    case powerup_boomerang:
    case powerup_sledgehammer:
    case powerup_bomb:
        return bot.weapon == weapon_none;
    case powerup_star:
        return !bot.invincible;
    case powerup_fusekin:
        return !bot.walkingBomb;
    case powerup_shell0:
    case powerup_shell1:
    case powerup_shell2:
    case powerup_shell3:
        return bot.carriedItem == nullptr;
    case powerup_mysterymushroom:
        for (int16_t i = 0; i < list_players_cnt; i++) {
            const CPlayer *other = list_players[i];
            if (other != &bot && other->teamID != bot.teamID && game_values.storedPowerup[other->globalID] != -1)
                return true;
        }
        return false;
    default:
        return false;  // poison, the statue suit
    }
}

} // namespace

// Shared by every CPlayerAI: when set, no bot tracks or takes detours and the jump-lock release at
// the end of Think is skipped.
bool CPlayerAI::rulesOnly = false;

void CPlayerAI::NewLife()
{
    // A detour found in the last life would run on from the spawn point in
    // the direction drawn back there, through whatever lies that way (on
    // Lavaworks, the lava), and the stall counted there says nothing of
    // where the bot now stands.
    detour.Reset();
}

// Must run before each scan, since Consider only replaces a best that is strictly nearer.
void CPlayerAI::ClearTargets()
{
    nearestEnemy = nullptr;
    jailedTeammate = nullptr;
    nearestGoal = nullptr;
    nearestStompable = nullptr;
    nearestThreat = nullptr;
    enemyDistance = teammateDistance = goalDistance = stompableDistance = threatDistance = AI_NO_TARGET;
    enemyAcrossWrap = teammateAcrossWrap = goalAcrossWrap = stompableAcrossWrap = threatAcrossWrap = false;
}

int CPlayerAI::DistanceToObject(CObject *o, CObject **best, int *bestDistance, bool *acrossWrap)
{
    return Consider(o->posX - player->posX, o->posY - player->posY, o, best, bestDistance, acrossWrap);
}

// Centre to centre, for objects whose box is large compared with a player so that top-left corners
// would misjudge the gap.
int CPlayerAI::DistanceToObjectCenter(CObject *o, CObject **best, int *bestDistance, bool *acrossWrap)
{
    const int dx = o->posX + (o->boxWidth >> 1) - player->posX - BOT_CENTRE_X;
    const int dy = o->posY + (o->boxHeight >> 1) - player->posY - BOT_CENTRE_Y;
    return Consider(dx, dy, o, best, bestDistance, acrossWrap);
}

int CPlayerAI::DistanceToPlayer(CPlayer *p, CPlayer **best, int *bestDistance, bool *acrossWrap)
{
    return Consider(p->posX - player->posX, p->posY - player->posY, p, best, bestDistance, acrossWrap);
}

// Carried objects of the bot itself are skipped. A moving or held shell is a threat unless the bot
// is invulnerable; an emerging or resting shell is a goal only while the bot carries nothing. Eggs
// are goals until the bot carries one, then raptles are. A star is a goal under Shine or for the
// star holder, a threat otherwise, even to an invulnerable bot. A flag is skipped when it is the
// bot's own at base or while the bot carries a flag.
void CPlayerAI::ScanPlayerObjects(bool invulnerable)
{
    CPlayer &bot = *player;
    CGameMode *mode = Mode();
    for (int16_t i = 0; i < objectsplayer.objectCount; i++) {
        CObject *o = objectsplayer.objects[i];
        const ObjectType type = o->getObjectType();
        if (type == object_moving) {
            const MovingObjectType kind = static_cast<IO_MovingObject *>(o)->movingObjectType;
            if (CarriedBy(*o, bot))
                continue;
            if (kind == movingobject_shell) {
                const int16_t s = BotShellState(*o);
                if (s == botshell_moving || s == botshell_held) {
                    if (!invulnerable)
                        DistanceToObject(o, &nearestThreat, &threatDistance, &threatAcrossWrap);
                } else if (!bot.carriedItem) {
                    DistanceToObject(o, &nearestGoal, &goalDistance, &goalAcrossWrap);
                }
            } else if (kind == movingobject_throwblock && !invulnerable) {
                DistanceToObject(o, &nearestThreat, &threatDistance, &threatAcrossWrap);
            }
            continue;
        }
        switch (type) {
        case object_egg:
            if (CarriedType(bot) != object_egg)
                DistanceToObject(o, &nearestGoal, &goalDistance, &goalAcrossWrap);
            break;
        case object_raptle:
            if (CarriedType(bot) == object_egg)
                DistanceToObject(o, &nearestGoal, &goalDistance, &goalAcrossWrap);
            break;
        case object_star:
            if (CarriedBy(*o, bot))
                break;
            if (ShineStar() || (mode && mode->starHolder == &bot))
                DistanceToObject(o, &nearestGoal, &goalDistance, &goalAcrossWrap);
            else
                DistanceToObject(o, &nearestThreat, &threatDistance, &threatAcrossWrap);
            break;
        case object_flag:
            if ((BotObjectTeam(*o) == bot.teamID && BotFlagAtBase(*o)) || CarriedType(bot) == object_flag)
                break;
            DistanceToObject(o, &nearestGoal, &goalDistance, &goalAcrossWrap);
            break;
        default:
            DistanceToObject(o, &nearestGoal, &goalDistance, &goalAcrossWrap);
            break;
        }
    }
}

// Fireballs count as threats unless the bot sent them; plodkins and carapons are stompable only
// while their state is 1; a thudmaw is a threat even to an invulnerable bot. A zone is a goal
// unless its owner has the bot's colour, and a flag base only while the bot carries a flag and the
// base is its team's.
void CPlayerAI::ScanCollisionItems(bool invulnerable)
{
    CPlayer &bot = *player;
    for (int16_t i = 0; i < objectcollisionitems.objectCount; i++) {
        CObject *o = objectcollisionitems.objects[i];
        const ObjectType type = o->getObjectType();
        if (type == object_moving) {
            auto *m = static_cast<IO_MovingObject *>(o);
            switch (m->movingObjectType) {
            case movingobject_powerup:
                DistanceToObject(o, &nearestGoal, &goalDistance, &goalAcrossWrap);
                break;
            case movingobject_fireball:
                if (BotObjectOwner(*o) != bot.globalID && !invulnerable)
                    DistanceToObject(o, &nearestThreat, &threatDistance, &threatAcrossWrap);
                break;
            case movingobject_poisonpowerup:
                if (!invulnerable)
                    DistanceToObject(o, &nearestThreat, &threatDistance, &threatAcrossWrap);
                break;
            case movingobject_plodkin:
            case movingobject_carapon:
                if (o->state == 1)
                    DistanceToObject(o, &nearestStompable, &stompableDistance, &stompableAcrossWrap);
                break;
            case movingobject_thudmaw:
                DistanceToObject(o, &nearestThreat, &threatDistance, &threatAcrossWrap);
                break;
            default:
                break;
            }
            continue;
        }
        if (type == object_area) {
            if (BotAreaOwnerColor(*o) != bot.colorID)
                DistanceToObject(o, &nearestGoal, &goalDistance, &goalAcrossWrap);
        } else if (type == object_flagbase) {
            if (CarriedType(bot) == object_flag && BotObjectTeam(*o) == bot.teamID)
                DistanceToObject(o, &nearestGoal, &goalDistance, &goalAcrossWrap);
        } else {
            DistanceToObject(o, &nearestGoal, &goalDistance, &goalAcrossWrap);
        }
    }
}

// Finflaps are always stompable. Explosions, crushlocks and drakhorn fire are measured centre to
// centre. A race goal counts only in Race mode and only when it is the team's next one; other
// kinds fall to goal.
void CPlayerAI::ScanFrontObjects(bool invulnerable)
{
    CPlayer &bot = *player;
    for (int16_t i = 0; i < objectsfront.objectCount; i++) {
        CObject *o = objectsfront.objects[i];
        const ObjectType type = o->getObjectType();
        if (type == object_moving) {
            switch (static_cast<IO_MovingObject *>(o)->movingObjectType) {
            case movingobject_finflap:
                DistanceToObject(o, &nearestStompable, &stompableDistance, &stompableAcrossWrap);
                break;
            case movingobject_blastbolt:
                if (!invulnerable)
                    DistanceToObject(o, &nearestThreat, &threatDistance, &threatAcrossWrap);
                break;
            case movingobject_superfireball:
            case movingobject_hammer:
            case movingobject_sledgehammer:
            case movingobject_boomerang:
            case movingobject_fizzlet:
            case movingobject_bomb:
                if (BotObjectOwner(*o) != bot.globalID && !invulnerable)
                    DistanceToObject(o, &nearestThreat, &threatDistance, &threatAcrossWrap);
                break;
            default:
                break;
            }
            continue;
        }
        switch (type) {
        case object_explosion:
        case object_crushlock:
        case object_drakhornfire:
            if (!invulnerable)
                DistanceToObjectCenter(o, &nearestThreat, &threatDistance, &threatAcrossWrap);
            break;
        case object_racegoal:
            if (ModeType() == mode_race && BotRaceGoalID(*o) == BotRaceNextGoal(bot.teamID))
                DistanceToObject(o, &nearestGoal, &goalDistance, &goalAcrossWrap);
            break;
        default:
            DistanceToObject(o, &nearestGoal, &goalDistance, &goalAcrossWrap);
            break;
        }
    }
}

// Skips the bot and players not ready. Team-mates are only ever targets as jailed players in Jail
// mode. When the chicken is on another team it is the only enemy considered; a bot on the
// chicken's team sees every other-team player.
void CPlayerAI::ScanPlayers()
{
    CPlayer &bot = *player;
    CGameMode *mode = Mode();
    CPlayer *chicken = mode ? mode->chickenPlayer : nullptr;
    const bool huntChicken = chicken && chicken->teamID != bot.teamID;
    for (int16_t i = 0; i < list_players_cnt; i++) {
        CPlayer *p = list_players[i];
        if (p == &bot || p->state != player_ready)
            continue;
        if (p->teamID == bot.teamID) {
            if (ModeType() == mode_jail && p->jailTimer > 0)
                DistanceToPlayer(p, &jailedTeammate, &teammateDistance, &teammateAcrossWrap);
            continue;
        }
        if (huntChicken && p != chicken)
            continue;
        DistanceToPlayer(p, &nearestEnemy, &enemyDistance, &enemyAcrossWrap);
    }
}

// Invulnerability is invincibility or a shield and only drops the threats the scans check it for.
void CPlayerAI::GetNearestObjects()
{
    ClearTargets();
    const bool invulnerable = player->invincible || player->shield;
    ScanPlayerObjects(invulnerable);
    ScanCollisionItems(invulnerable);
    ScanFrontObjects(invulnerable);
    ScanPlayers();
}

void CPlayerAI::Think(COutputControl *keys)
{
    CPlayer &bot = *player;
    CGameMode *mode = Mode();

    // Left and right are let go before the difficulty roll, so a bot that skips its turn stops
    // moving sideways but keeps Jump, Down, Turbo and Use Item as last set. Jump is read here,
    // before it is released below.
    Release(keys, gamekey_left);
    Release(keys, gamekey_right);
    const bool jumpHeldBefore = Held(keys, gamekey_jump);
    int skill = game_values.botDifficulty;
    skill = skill < 0 ? 0 : (skill >= NUM_SKILLS ? NUM_SKILLS - 1 : skill);
    // A roll above the chance skips the turn. With chance 50, rolls 0 to 50 act; with 100 no roll
    // can exceed it, so Very Hard acts every think.
    if (GameRandom() % 100 > SKILL_CHANCE[skill])
        return;

    Release(keys, gamekey_jump);
    Release(keys, gamekey_down);
    Release(keys, gamekey_turbo);
    Release(keys, gamekey_useitem);
    GetNearestObjects();

    // 3. The action.
    Action action = Action::none;
    // Priority: a threat within flee range, then a stompable within stomp range, then goal against
    // jailed team-mate by distance (a tie goes to freeing), or an enemy within CLOSE_ENEMY beating
    // the goal. Example: goal at 10000 and team-mate at 9000 gives free. A threat further away
    // than FLEE_DISTANCE is simply ignored.
    if (nearestThreat && threatDistance < FLEE_DISTANCE)
        action = Action::flee;
    else if (nearestStompable && stompableDistance < STOMP_DISTANCE)
        action = Action::stomp;
    else if (nearestGoal) {
        if (jailedTeammate)
            action = goalDistance < teammateDistance ? Action::goal : Action::free;
        else
            action = (nearestEnemy && enemyDistance < CLOSE_ENEMY) ? Action::attack : Action::goal;
    } else if (jailedTeammate)
        action = Action::free;
    else if (nearestEnemy)
        action = Action::attack;

    const int botX = bot.posX;
    const int botY = bot.posY;
    const bool starMode = ModeType() == mode_star;
    const MovingObjectType carriedKind = CarriedKind(bot);
    const ObjectType carriedType = CarriedType(bot);
    const bool carryingStar = carriedType == object_star;

    // escapeDir persists between thinks; while a pit escape runs, steering and the detour watch
    // are skipped and the detour is neither counted nor reset.
    if (action != Action::none && escapeDir == 0) {
        // 4. Turbo: run, fire, hold what is carried.
        if (bot.walkingBomb) {
            // A walking bomb presses Turbo only when an enemy, stompable or threat is within
            // CLOSE_ENEMY; other bots press it always when unarmed, else one think in
            // RANDOM_TURBO.
            if (enemyDistance <= CLOSE_ENEMY || stompableDistance <= CLOSE_ENEMY || threatDistance <= CLOSE_ENEMY)
                Press(keys, gamekey_turbo);
        } else if (bot.weapon == weapon_none || ChanceIn(RANDOM_TURBO)) {
            Press(keys, gamekey_turbo);
        }
        // Eggs and flags are held with Turbo, as is the star by the star holder or under Shine.
        if (carriedType == object_egg || carriedType == object_flag ||
            (carryingStar && (ShineStar() || (mode && mode->starHolder == &bot))))
            Press(keys, gamekey_turbo);

        // A stand-off is watched on what the action steers at; fleeing and
        // waiting on purpose are no stand-off.
        const AttackMove attackMove =
            action == Action::attack ? AttackMoveOf(bot, *nearestEnemy) : AttackMove::toward;
        const Aim aim = AimOf(*this, action);
        // Only acting thinks reach Track, so the stall and detour counts in BotDetour are thinks
        // the bot acted in, not frames.
        if (!rulesOnly) {
            if (!SteersAtTarget(action, attackMove)) {
                detour.Reset();
            } else if (aim.target) {
                detour.Track(aim.target, aim.distance, aim.arrived);
                // A detour heading into a death pit turns round; if both sides lead into one it
                // ends at once and the rules steer this very think.
                if (detour.Active() && DeathPitAhead(botX, botY, detour.Right())) {
                    if (DeathPitAhead(botX, botY, !detour.Right()))
                        detour.Reset();  // no safe way: back to the rules
                    else
                        detour.TurnAround();
                }
                if (detour.Active())
                    action = Action::detour;
            }
        }

        // 5. Steering.
        switch (action) {
        // Runs the drawn side while still climbing or dropping toward the aimed target, plus a hop
        // one think in DETOUR_JUMP_CHANCE to get over whatever blocks the way.
        case Action::detour: {
            // Another way to the target: run the drawn way, hopping, and
            // climb or drop toward it as the rules would.
            Press(keys, detour.Right() ? gamekey_right : gamekey_left);
            int dx = aim.x - botX;
            WrapDx(dx);
            ClimbTo(keys, dx, aim.y, botY);
            if (ChanceIn(DETOUR_JUMP_CHANCE))
                Press(keys, gamekey_jump);
            break;
        }
        // Turbo and away from the threat; within THREAT_NEAR_X sideways it also jumps when the
        // threat is lower, or presses Down with Jump when it is level or higher.
        case Action::flee: {
            CObject &t = *nearestThreat;
            Press(keys, gamekey_turbo);
            Away(keys, t.posX, botX, threatAcrossWrap);
            const int dx = t.posX - botX;
            if (std::abs(dx) < THREAT_NEAR_X) {
                if (t.posY > botY) {
                    Press(keys, gamekey_jump);
                } else {
                    Press(keys, gamekey_down);
                    Press(keys, gamekey_jump);
                }
            }
            break;
        }
        // The bot heads in when the stompable is more than BELOW_FEET pixels below it, or when
        // invincible or carrying a shell or block; otherwise it backs off inside KEEP_AWAY and
        // heads in beyond it. Jumps then follow the two squared-distance limits, with a random hop
        // beyond them.
        case Action::stomp: {
            CObject &t = *nearestStompable;
            const bool belowFeet = t.posY > botY + BELOW_FEET;
            if (belowFeet || bot.invincible || carriedKind == movingobject_shell ||
                carriedKind == movingobject_throwblock)
                Toward(keys, t.posX, botX, stompableAcrossWrap);
            else if (stompableDistance < KEEP_AWAY)
                Away(keys, t.posX, botX, stompableAcrossWrap);
            else
                Toward(keys, t.posX, botX, stompableAcrossWrap);
            if (!belowFeet) {
                if (stompableDistance <= STOMP_JUMP_ABOVE || ChanceIn(RANDOM_JUMP))
                    Press(keys, gamekey_jump);
            } else if (stompableDistance < STOMP_JUMP_BELOW) {
                Press(keys, gamekey_down);
                Press(keys, gamekey_jump);
            } else if (ChanceIn(RANDOM_JUMP)) {
                Press(keys, gamekey_jump);
            }
            break;
        }
        // Turbo picks up an egg, a flag, or a star once starPickupDelay is zero, but is let go
        // again when the bot already carries something of another type, undoing the Turbo from the
        // earlier step as well.
        case Action::goal: {
            CObject &g = *nearestGoal;
            Toward(keys, g.posX, botX, goalAcrossWrap);
            const int dx = g.posX - botX;
            ClimbTo(keys, dx, g.posY, botY);
            const ObjectType goalType = g.getObjectType();
            if (goalType == object_egg || goalType == object_flag ||
                (goalType == object_star && bot.starPickupDelay == 0))
                Press(keys, gamekey_turbo);
            if ((goalType == object_egg || goalType == object_star || goalType == object_flag) && bot.carriedItem &&
                carriedType != goalType)
                Release(keys, gamekey_turbo);
            break;
        }
        case Action::free: {
            CPlayer &t = *jailedTeammate;
            Toward(keys, t.posX, botX, teammateAcrossWrap);
            const int dx = t.posX - botX;
            ClimbTo(keys, dx, t.posY, botY);
            break;
        }
        // For standOff and keepClear the bot only backs off within KEEP_AWAY; beyond it, and for
        // still, no side key is pressed, since both were released at the start.
        case Action::attack: {
            CPlayer &e = *nearestEnemy;
            const int dx = e.posX - botX;
            switch (attackMove) {
            case AttackMove::toward:
                Toward(keys, e.posX, botX, enemyAcrossWrap);
                break;
            case AttackMove::away:
                Away(keys, e.posX, botX, enemyAcrossWrap);
                break;
            case AttackMove::standOff:
            case AttackMove::keepClear:
                if (enemyDistance < KEEP_AWAY)
                    Away(keys, e.posX, botX, enemyAcrossWrap);
                break;
            case AttackMove::still:
                break;
            }
            if (starMode) {
                // The Ztar holder throws the star at an enemy it faces just above.
                if (carryingStar && !ShineStar() && e.posY <= botY && botY - e.posY <= STAR_THROW_HEIGHT &&
                    std::abs(dx) < STAR_THROW_DX && Facing(bot, e)) {
                    // Setting the delay here keeps the Ztar step below from pressing Turbo again
                    // in this same think, so the release really throws.
                    bot.starPickupDelay = STAR_THROW_DELAY;
                    Release(keys, gamekey_turbo);
                }
            } else if (carriedKind == movingobject_shell || carriedKind == movingobject_throwblock) {
                const int dy = e.posY - botY;
                if (dy >= KICK_ABOVE && dy <= KICK_BELOW && std::abs(dx) <= KICK_DX && Facing(bot, e))
                    Release(keys, gamekey_turbo);
            }
            // Same jumping as ClimbTo, except that an enemy close below gets Down with Jump only
            // on a coin toss.
            if (e.posY <= botY) {
                if (std::abs(dx) <= NEAR_X || botY - e.posY > HIGH_ABOVE || ChanceIn(RANDOM_JUMP))
                    Press(keys, gamekey_jump);
            } else if (std::abs(dx) <= NEAR_X) {
                if (GameRandom() % 2 == 1) {
                    Press(keys, gamekey_down);
                    Press(keys, gamekey_jump);
                }
            } else if (ChanceIn(RANDOM_JUMP)) {
                Press(keys, gamekey_jump);
            }
            break;
        }
        case Action::none:
            break;
        }
    }

    // 6. Ztar: the holder keeps it, others drop it.
    if (starMode && !ShineStar()) {
        const bool holder = mode && mode->starHolder == &bot;
        if (!carryingStar) {
            if (holder && bot.starPickupDelay == 0)
                Press(keys, gamekey_turbo);
        } else if (!holder) {
            Release(keys, gamekey_turbo);
        } else if (bot.starPickupDelay == 0) {
            Press(keys, gamekey_turbo);
        }
    }

    // 7. Objects a bot does not keep hold of.
    if (bot.carriedItem) {
        // Bombs sent by others, springs and spikes are let go as soon as they are held.
        const bool foreignBomb = carriedKind == movingobject_bomb && BotObjectOwner(*bot.carriedItem) != bot.globalID;
        if (foreignBomb || carriedKind == movingobject_spring || carriedKind == movingobject_spike)
            Release(keys, gamekey_turbo);
    }

    // 8. Falling.
    if (bot.inAir && bot.velY > 0 && !(bot.weapon == weapon_feather && !bot.lockJump))
        Release(keys, gamekey_jump);

    // 9. Pit escape.
    const int col1 = FloorDiv(botX, TILE);
    // Left and right columns of the box; from RIGHT_EDGE_WRAP the right column is taken across the
    // wrap, so x 618 gives column 0.
    const int col2 = botX >= RIGHT_EDGE_WRAP ? (botX - RIGHT_EDGE_WRAP) / TILE : (botX + PLAYER_BOX_WIDTH) / TILE;
    // Scans down both columns. Ground under both ends any escape; a death tile under either first
    // starts one, keeping the side being steered this think (right held stays right, otherwise
    // left). Running off the map finds neither and leaves escapeDir as it was.
    int row = FloorDiv(botY, TILE);
    if (row < 0)
        row = 0;
    if (row < MAPHEIGHT) {
        for (int r = row; r < MAPHEIGHT; r++) {
            const bool ground1 = SolidGround(Tile(col1, r)) || BlockAt(col1, r);
            const bool ground2 = SolidGround(Tile(col2, r)) || BlockAt(col2, r);
            if (ground1 && ground2) {
                escapeDir = 0;
                break;
            }
            if (Deadly(Tile(col1, r)) || Deadly(Tile(col2, r))) {
                if (escapeDir == 0)
                    escapeDir = Held(keys, gamekey_right) ? -1 : 1;
                break;
            }
        }
    }
    // The escape overrides every steering key: run and jump toward the chosen side, with the other
    // side and Down let go.
    if (escapeDir != 0) {
        const bool right = escapeDir == -1;
        Press(keys, gamekey_turbo);
        Press(keys, gamekey_jump);
        Press(keys, right ? gamekey_right : gamekey_left);
        Release(keys, right ? gamekey_left : gamekey_right);
        Release(keys, gamekey_down);
    }

    // 10. No jumping into a spike ceiling.
    for (int r = row; r >= row - 2 && r >= 0; r--) {
        const int32_t t1 = Tile(col1, r);
        const int32_t t2 = Tile(col2, r);
        if (t1 == tile_solid || t2 == tile_solid || t1 == tile_hazard_top || t2 == tile_hazard_top ||
            t1 == tile_ice || t2 == tile_ice || BlockAt(col1, r) || BlockAt(col2, r))
            break;
        if (t1 == tile_hazard_bottom || t2 == tile_hazard_bottom || t1 == tile_hazard || t2 == tile_hazard) {
            Release(keys, gamekey_jump);
            break;
        }
    }

    // A bot that bumped its head lands before its next turn with Jump still
    // held from the last one; the jump lock then never clears and it would
    // stand holding Jump for the rest of the match. Let go for a turn, so
    // that its next jump can start.
    if (jumpHeldBefore && !bot.inAir && bot.lockJump && !rulesOnly)
        Release(keys, gamekey_jump);

    // 11. The stored item.
    const int16_t stored = game_values.storedPowerup[bot.globalID];
    // powerup_none is checked first, so UseStoredItem is only asked about a real item.
    if (stored != powerup_none && UseStoredItem(bot, stored))
        Press(keys, gamekey_useitem);
}

// Takes no difficulty roll and no targets: every key from left to use item except Jump is let go
// each think. Jump stays down while rising and is pressed one think in SIMPLE_JUMP_CHANCE on the
// ground, else released.
void CSimpleAI::Think(COutputControl *keys)
{
    for (int k = gamekey_left; k <= gamekey_useitem; k++)
        if (k != gamekey_jump)
            Release(keys, static_cast<GameKey>(k));
    const bool rising = player->inAir && player->velY < 0;
    if (rising || (!player->inAir && ChanceIn(SIMPLE_JUMP_CHANCE)))
        Press(keys, gamekey_jump);
    else
        Release(keys, gamekey_jump);
}
