/*
 * Detects and dispatches contacts for one match frame: box tests that wrap horizontally, a pass
 * between players, a pass from each player to the objects, and object-to-object scans driven by
 * the rule tables below. The coldec functions only compare boxes, and the handlers ask one side's
 * collide method to decide the outcome. The passes share the containers objectcollisionitems,
 * objectsfront and objectsplayer and the list_players array. A collide call can mark objects dead
 * or change a player's state partway through a pass, so each loop re-checks dead and state as it
 * goes. The player-to-object pass ends early once game_values.swapActive is set.
 */
#include "match/collisionpasses.h"

#include <iterator>

#include "engine/global.h"
#include "objects/object.h"
#include "objects/objectcontainer.h"
#include "player/player.h"

namespace {

// Horizontal wrap distance: a box near one edge also meets a box near the other edge once shifted
// by this amount.
constexpr int WRAP = 640;
constexpr int WRAP_INCLUSIVE = WRAP - 1;

// ---- Which moving objects meet which objects ----
//
// A scan walks one container; each of its objects that a rule accepts as
// the acting object A is tested against the candidates of the rule's rows,
// in order. A candidate B meets A when the boxes overlap, and then
// B.collide(&A) decides what happens. New kinds join by adding a kind to a
// list or a row to a rule.

struct KindList {
    // A list matches an object by moving-object kind or by object type; when any is set, it
    // matches every object.
    const MovingObjectType *kinds;
    int kindCount;
    const ObjectType *types;
    int typeCount;
    bool any;
};

// Length of an array, so each list and its count come from a single name.
template <typename T, int N>
constexpr int Count(const T (&)[N])
{
    return N;
}

const MovingObjectType FIREBALL[] = {movingobject_fireball};
const MovingObjectType WALKING_ENEMIES[] = {movingobject_plodkin, movingobject_carapon, movingobject_thudmaw};
const MovingObjectType GROUND_SHOOTERS[] = {movingobject_plodkin, movingobject_carapon, movingobject_thudmaw,
                                            movingobject_fireball};
const MovingObjectType CARRIED_WEAPONS[] = {movingobject_shell, movingobject_throwblock};
const MovingObjectType FLYING_HAZARDS[] = {movingobject_fizzlet, movingobject_blastbolt, movingobject_finflap};
const MovingObjectType FRONT_SHOTS[] = {movingobject_fizzlet,     movingobject_blastbolt, movingobject_superfireball,
                                        movingobject_hammer,      movingobject_sledgehammer, movingobject_finflap,
                                        movingobject_boomerang};
const MovingObjectType HEAVY_SHOTS[] = {movingobject_superfireball, movingobject_hammer, movingobject_sledgehammer,
                                        movingobject_boomerang};
const ObjectType EXPLOSION[] = {object_explosion};
const ObjectType FLAG[] = {object_flag};
const ObjectType FLAGBASE[] = {object_flagbase};
const ObjectType EGG[] = {object_egg};
const ObjectType RAPTLE[] = {object_raptle};

constexpr KindList Kinds(const MovingObjectType *k, int n)
{
    return {k, n, nullptr, 0, false};
}
constexpr KindList Types(const ObjectType *t, int n)
{
    return {nullptr, 0, t, n, false};
}
constexpr KindList KindsAndTypes(const MovingObjectType *k, int n, const ObjectType *t, int m)
{
    return {k, n, t, m, false};
}
constexpr KindList ANY_OBJECT = {nullptr, 0, nullptr, 0, true};

#define KINDS(list) Kinds(list, Count(list))
#define TYPES(list) Types(list, Count(list))

enum class ContainerId { collisionitems, front, player };

// Any id other than the first two maps to objectsplayer.
CObjectContainer &Container(ContainerId id)
{
    switch (id) {
    case ContainerId::collisionitems:
        return objectcollisionitems;
    case ContainerId::front:
        return objectsfront;
    default:
        return objectsplayer;
    }
}

struct ContactRow {
    ContainerId candidates;
    KindList accepts;
    bool candidateStateOne; // only candidates in state 1
    bool stopWhenActorDead; // the row ends as soon as A is dead
};

// The rowCount of each rule must not exceed this.
constexpr int MAX_ROWS = 3;

// An object that the actor list accepts, and that is in state 1 when actorStateOne is set, runs
// the rule's rows in order.
struct ActorRule {
    KindList actor;
    bool actorStateOne;
    int rowCount;
    ContactRow rows[MAX_ROWS];
};

// A container whose objects act, and the rules tried on each of them; an object that matches
// several rules runs all of them.
struct Scan {
    ContainerId container;
    const ActorRule *rules;
    int ruleCount;
};

// A fireball in state 1 matches both rules. It first meets state-1 collision items and carried
// weapons, then everything in the front container.
const ActorRule COLLISIONITEM_RULES[] = {
    {KINDS(FIREBALL), true, 2,
     {{ContainerId::collisionitems, ANY_OBJECT, true, false}, {ContainerId::player, KINDS(CARRIED_WEAPONS), false, false}}},
    {KINDS(GROUND_SHOOTERS), true, 1, {{ContainerId::front, ANY_OBJECT, false, false}}},
};

// Heavy shots are also front shots, so they meet hazards and explosions (stopping once the shot is
// dead), then walking enemies, and then carried weapons.
const ActorRule FRONT_RULES[] = {
    {KINDS(FRONT_SHOTS), false, 2,
     {{ContainerId::front, KindsAndTypes(FLYING_HAZARDS, Count(FLYING_HAZARDS), EXPLOSION, Count(EXPLOSION)), false,
       true},
      {ContainerId::collisionitems, KINDS(WALKING_ENEMIES), false, false}}},
    {KINDS(HEAVY_SHOTS), false, 1, {{ContainerId::player, KINDS(CARRIED_WEAPONS), false, false}}},
};

// Carried weapons meet walking enemies, other carried weapons, and front hazards and explosions;
// flags meet flag bases, and eggs meet raptles.
const ActorRule PLAYER_CONTAINER_RULES[] = {
    {KINDS(CARRIED_WEAPONS), false, 3,
     {{ContainerId::collisionitems, KINDS(WALKING_ENEMIES), false, false},
      {ContainerId::player, KINDS(CARRIED_WEAPONS), false, false},
      {ContainerId::front, KindsAndTypes(FLYING_HAZARDS, Count(FLYING_HAZARDS), EXPLOSION, Count(EXPLOSION)), false,
       false}}},
    {TYPES(FLAG), false, 1, {{ContainerId::collisionitems, TYPES(FLAGBASE), false, false}}},
    {TYPES(EGG), false, 1, {{ContainerId::player, TYPES(RAPTLE), false, false}}},
};

#undef KINDS
#undef TYPES

// The scans run in this order: collision items, then the front container, then the player
// container.
const Scan OBJECT_SCANS[] = {
    {ContainerId::collisionitems, COLLISIONITEM_RULES, static_cast<int>(std::size(COLLISIONITEM_RULES))},
    {ContainerId::front, FRONT_RULES, static_cast<int>(std::size(FRONT_RULES))},
    {ContainerId::player, PLAYER_CONTAINER_RULES, static_cast<int>(std::size(PLAYER_CONTAINER_RULES))},
};

bool Accepts(const KindList &list, CObject &o)
{
    if (list.any)
        return true;
    // Types are checked before kinds, so a list that has both matches on either.
    const ObjectType type = o.getObjectType();
    for (int i = 0; i < list.typeCount; i++)
        if (list.types[i] == type)
            return true;
    // Kinds are looked up only for object_moving objects, which is the type the cast below
    // assumes.
    if (type != object_moving || list.kindCount == 0)
        return false;
    const MovingObjectType kind = static_cast<IO_MovingObject &>(o).movingObjectType;
    for (int i = 0; i < list.kindCount; i++)
        if (list.kinds[i] == kind)
            return true;
    return false;
}

void RunRow(IO_MovingObject &a, const ContactRow &row)
{
    CObjectContainer &candidates = Container(row.candidates);
    for (int16_t j = 0; j < candidates.objectCount; j++) {
        // Checked before each candidate, so a shot that dies on one hazard meets no more
        // candidates in this row.
        if (row.stopWhenActorDead && a.dead)
            return;
        CObject *b = candidates.objects[j];
        // An object never meets itself, and a candidate already dead is skipped.
        if (b == &a || b->dead)
            continue;
        if (row.candidateStateOne && b->state != 1)
            continue;
        if (!Accepts(row.accepts, *b))
            continue;
        // The candidate's collide method, given the actor, decides the outcome.
        if (coldec_obj2obj(a, *b))
            collisionhandler_o2o(a, *b);
    }
}

void RunScan(const Scan &scan)
{
    CObjectContainer &actors = Container(scan.container);
    for (int16_t i = 0; i < actors.objectCount; i++) {
        // A dead object does not act; one that dies while acting finishes
        // its rows (but for the rows that stop on it).
        if (actors.objects[i]->dead)
            continue;
        for (int r = 0; r < scan.ruleCount; r++) {
            CObject *object = actors.objects[i];
            const ActorRule &rule = scan.rules[r];
            if ((rule.actorStateOne && object->state != 1) || !Accepts(rule.actor, *object))
                continue;
            // Every acting kind is a moving object (shots, enemies, carried
            // objects); anything else is left out rather than miscast.
            auto *a = dynamic_cast<IO_MovingObject *>(object);
            if (!a)
                continue;
            for (int k = 0; k < rule.rowCount; k++)
                RunRow(*a, rule.rows[k]);
        }
    }
}

bool OverlapY(int ay, int ah, int by, int bh)
{
    // The sums are cut to 16 bits. The test is strict at one edge and inclusive at the other: ay
    // 10, ah 5, by 15, bh 4 overlap because 10 < 19 and 15 <= 15.
    return ay < static_cast<int16_t>(by + bh) && by <= static_cast<int16_t>(ay + ah);
}

bool PlayersOverlap(const CPlayer &a, const CPlayer &b)
{
    // Vertical edges that touch count as an overlap in either order.
    return OverlapX(a.posX, PLAYER_BOX_WIDTH, b.posX, PLAYER_BOX_WIDTH) && a.posY <= b.posY + PLAYER_BOX_HEIGHT &&
           b.posY <= a.posY + PLAYER_BOX_HEIGHT;
}

bool ContactsOf(CPlayer &player, CObjectContainer &container, bool stateAboveZero)
{
    for (int16_t i = 0; i < container.objectCount; i++) {
        CObject *o = container.objects[i];
        // With stateAboveZero, only objects in a positive state are tried.
        if (o->dead || (stateAboveZero && o->state <= 0))
            continue;
        // The first handler that returns true ends the scan of this container.
        if (coldec_player2obj(player, *o) && collisionhandler_p2o(player, *o))
            break;
    }
    // Tells the caller whether the player is still ready to meet more objects.
    return player.state == player_ready;
}

} // namespace

bool OverlapX(int ax, int aw, int bx, int bw)
{
    // A lies wholly left of B: A is shifted one wrap to the right and tested again.
    if (ax + aw < bx)
        return ax + WRAP < bx + bw && bx <= ax + aw + WRAP;
    // B lies wholly left of A. With ax 630, aw 20, bx 2, bw 10, the test gives 630 <= 651 and 641
    // < 650, so boxes at the two edges meet.
    if (bx + bw < ax)
        return ax <= bx + bw + WRAP_INCLUSIVE && bx + WRAP_INCLUSIVE < ax + aw;
    // The spans touch or cross; this is true unless B ends exactly where A starts.
    return ax < bx + bw;
}

bool coldec_player2player(CPlayer &a, CPlayer &b)
{
    return PlayersOverlap(a, b);
}

bool coldec_player2obj(CPlayer &p, CObject &o)
{
    // The object's bottom edge is tested strictly and the player's bottom edge inclusively.
    return OverlapX(p.posX, PLAYER_BOX_WIDTH, o.posX, o.boxWidth) && p.posY < o.posY + o.boxHeight &&
           o.posY <= p.posY + PLAYER_BOX_HEIGHT;
}

bool coldec_obj2obj(CObject &a, CObject &b)
{
    return OverlapX(a.posX, a.boxWidth, b.posX, b.boxWidth) && OverlapY(a.posY, a.boxHeight, b.posY, b.boxHeight);
}

bool collisionhandler_p2o(CPlayer &p, CObject &o)
{
    // A result of true ends the player's scan of the current container.
    return o.collide(&p);
}

void collisionhandler_o2o(IO_MovingObject &a, CObject &b)
{
    b.collide(&a);
}

void PlayerToPlayerPass()
{
    for (int16_t i = 0; i < list_players_cnt; i++) {
        CPlayer &a = *list_players[i];
        // Players below ready take no part in this pass.
        if (a.state < player_ready)
            continue;
        // Starting at i + 1 handles each pair only once.
        for (int16_t j = i + 1; j < list_players_cnt; j++) {
            CPlayer &b = *list_players[j];
            if (b.state < player_ready || !PlayersOverlap(a, b))
                continue;
            collisionhandler_p2p(a, b);
            // Once A leaves ready, it meets no other player in this pass.
            if (a.state < player_ready)
                break;
        }
    }
}

bool PlayerToObjectPasses()
{
    for (int16_t i = 0; i < list_players_cnt; i++) {
        CPlayer &player = *list_players[i];
        if (player.state != player_ready)
            continue;
        if (objectcollisionitems.objectCount > 0) {
            // Collision items are met only while in a positive state.
            const bool ready = ContactsOf(player, objectcollisionitems, true);
            // A swap started by a collision item ends the whole pass for every player, and the
            // function returns false.
            if (game_values.swapActive)
                return false;
            if (!ready)
                continue;
        }
        // The front container is reached only while the player is still ready after the player
        // container.
        if (!ContactsOf(player, objectsplayer, false))
            continue;
        ContactsOf(player, objectsfront, false);
    }
    // False tells the caller that a swap started during the pass.
    return !game_values.swapActive;
}

void ObjectToObjectPasses()
{
    for (const Scan &scan : OBJECT_SCANS)
        RunScan(scan);
}
