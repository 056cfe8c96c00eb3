#pragma once
// The root of the game objects: everything in a match that is neither a
// player nor a map tile. Objects are created with `new`, handed to one of
// the four global object containers (objectcontainer.h), which own them,
// and end by setting `dead`.

#include <cstdint>

// Slows a sideways speed towards 0 by `friction`, never past it: the one
// friction step of players and loose carried objects.
inline float ApplyFriction(float velX, float friction)
{
    if (velX > 0.0f)
        return velX > friction ? velX - friction : 0.0f;
    if (velX < 0.0f)
        return -velX > friction ? velX + friction : 0.0f;
    return velX;
}

class gfxSprite;
class CPlayer;
class IO_MovingObject;

// What getObjectType reports; the contact passes, bots and game modes tell
// objects apart by these values, so they are fixed.
enum ObjectType : int32_t {
    object_none = 0,
    object_block = 1,
    object_moving = 2,
    object_overmap = 3,
    object_area = 4,
    object_egg = 5,
    object_frenzycard = 6,
    object_raptle = 7,
    object_explosion = 8,
    object_racegoal = 9,
    object_star = 10,
    object_flag = 11,
    object_flagbase = 12,
    object_crushlock = 13,
    object_kingofthehill = 14,
    object_drakhornfire = 15,
    object_coin = 16
};

enum BlockType : int32_t {
    block_none = 0,
    block_powerup = 1,
    block_view = 2,
    block_breakable = 3,
    block_note = 4,
    block_donut = 5,
    block_flip = 6,
    block_bounce = 7,
    block_throw = 8,
    block_onoffswitch = 9,
    block_switch = 10
};

// The kind of a moving object, stored by its constructor. The contact
// passes, bots, the POW shake and the release of carried objects select
// objects by these values, so they are fixed; 14 is never used.
enum MovingObjectType : int32_t {
    movingobject_none = 0,
    movingobject_powerup = 1,
    movingobject_fireball = 2,
    movingobject_plodkin = 3,
    movingobject_blastbolt = 4,
    movingobject_hammer = 5,
    movingobject_poisonpowerup = 6,
    movingobject_shell = 7,
    movingobject_throwblock = 8,
    movingobject_egg = 9,
    movingobject_star = 10,
    movingobject_flag = 11,
    movingobject_finflap = 12,
    movingobject_carapon = 13,
    movingobject_mysterymushroompowerup = 15,
    movingobject_boomerang = 16,
    movingobject_spring = 17,
    movingobject_sledgehammer = 18,
    movingobject_thudmaw = 19,
    movingobject_spike = 20,
    movingobject_bomb = 21,
    movingobject_superfireball = 22,
    movingobject_fizzlet = 23
};

// The way a player or object was moving when it touched a block or a
// moving platform.
enum CollisionDirection : int16_t {
    collision_none = -1,
    collision_up = 0,
    collision_right = 1,
    collision_down = 2,
    collision_left = 3
};

// Serial number handed to every object that is constructed; never reset.
extern int32_t g_iNextNetworkID;

class CObject
{
  public:
    // The box and the frame take the whole sprite (0 x 0 without an image).
    CObject(gfxSprite *sprite, int16_t x, int16_t y);
    virtual ~CObject() = default;
    CObject(const CObject &) = delete;
    CObject &operator=(const CObject &) = delete;

    // The base versions are never meant to run: they complain and do nothing.
    virtual void draw();
    virtual void update();
    // True when the contact ended the player's contacts for this frame.
    virtual bool collide(CPlayer *player);
    virtual void collide(IO_MovingObject *object);
    virtual ObjectType getObjectType();

    int32_t networkID;
    int16_t posX, posY;
    int16_t boxWidth, boxHeight;
    int16_t boxOffsetX, boxOffsetY;
    int16_t frameWidth, frameHeight;
    float exactX, exactY;
    float velX, velY;
    gfxSprite *sprite;  // not owned
    int16_t state;
    bool dead;
};

// An object occupying one cell of the map's block grid. The map collisions
// of players and moving objects talk to it through the operations below
// (in this order); a plain block answers like a solid tile.
class IO_Block : public CObject
{
  public:
    IO_Block(gfxSprite *sprite, int16_t x, int16_t y);

    void draw() override;
    void update() override;
    using CObject::collide;
    ObjectType getObjectType() override;

    // A player or moving object touching the block while moving in
    // `direction` (CollisionDirection) hits the matching side: up hits the
    // underside, right the left side, down the top, left the right side.
    // For players, false means the block dealt with him (landed, stopped);
    // true lets his collision treat the cell as free. With useBehavior false
    // (another block of the same contact acts) the block stays passive.
    virtual bool collide(CPlayer *player, int16_t direction, bool useBehavior);
    virtual bool collide(IO_MovingObject *object, int16_t direction);
    virtual BlockType getBlockType();
    // A transparent block stops nothing: boxes and falling bodies pass it.
    virtual bool isTransparent();
    virtual bool hittop(CPlayer *player, bool useBehavior);
    virtual bool hitbottom(CPlayer *player, bool useBehavior);
    virtual bool hitright(CPlayer *player, bool useBehavior);
    virtual bool hitleft(CPlayer *player, bool useBehavior);
    // For objects, hittop's false means a bump threw the object up and the
    // neighbouring block is not hit.
    virtual bool hittop(IO_MovingObject *object);
    virtual bool hitbottom(IO_MovingObject *object);
    virtual bool hitright(IO_MovingObject *object);
    virtual bool hitleft(IO_MovingObject *object);
    // The block's own action without a hitter; nothing in the base.
    virtual void triggerBehavior();
    // Whether a bump is under way, throwing up (or killing) what stands on
    // the block; the bumping blocks say so by their state.
    virtual bool isBumping();

    // What a bump does to a moving object standing on the block.
    void BounceMovingObject(IO_MovingObject *object);
    // What a bump does to a player standing on the block: thrown up, or
    // killed by the bumper.
    void BumpPlayerOnTop(CPlayer *player);
    // Starts the shared bump: the block moves 3 pixels a frame away from
    // home by (signX, signY) and back; `bumper` is credited meanwhile.
    void StartBump(CPlayer *bumper, int16_t signX, int16_t signY);
    // One frame of the bump; true on the frame it is home again. A block
    // that keeps its bumper until home (the note block) passes false.
    bool UpdateBump(bool clearBumperOnTurn = true);

    CPlayer *bumpedBy = nullptr;  // not owned
    float homeExactX = 0.0f, homeExactY = 0.0f;
    int16_t homeX = 0, homeY = 0;
    int16_t tileColumn = 0, tileRow = 0;
};

class MovingPlatform;

// An object with a collision box that moves under gravity and collides with
// the map, its blocks and its moving platforms.
class IO_MovingObject : public CObject
{
  public:
    // A negative collision width gives the box the frame size; a negative
    // animation x offset makes both animation offsets 0; a negative frame
    // size takes it from the sprite (width divided by frameCount).
    IO_MovingObject(gfxSprite *sprite, int16_t x, int16_t y, int16_t frameCount,
                    int16_t animationSpeed, int16_t collisionWidth, int16_t collisionHeight,
                    int16_t collisionOffsetX, int16_t collisionOffsetY, int16_t animationOffsetX,
                    int16_t animationOffsetY, int16_t frameHeight, int16_t frameWidth);

    // Draws the current frame of the strip row.
    void draw() override;
    // Remembers the start position, moves through the map, animates.
    void update() override;
    // A plain moving object is used up by whoever touches it.
    bool collide(CPlayer *player) override;
    void collide(IO_MovingObject *object) override;
    ObjectType getObjectType() override;

    // Called after a sideways hit against a wall, block or platform side.
    virtual void SideBounce();
    // The vertical speed after landing.
    virtual float BottomBounce();
    // Destroyed by a hazard or crushed by a platform. Virtual so that
    // collision tests can watch it.
    virtual void KillObjectMapHazard();
    // Gives back the live shot the object counts for in its owner's entry
    // of `projectiles`, if it counts for one; a shot or bomb that is gone
    // must not keep its owner's weapon blocked. Most objects count for none.
    virtual void ReleaseCountedShot();

    // One frame of movement against the map, its blocks and platforms.
    void collision_detection_map();
    // Pushes a box that overlaps solid cells out of them; false when free.
    bool collision_detection_checksides();
    // Brings a box that left the arena sideways back in from the other side.
    void flipsidesifneeded();

    float prevX = 0.0f, prevY = 0.0f;
    float nextY = 0.0f;
    int16_t frameCount = 0;
    int16_t frameSourceX = 0;
    int16_t animationTimer = 0;
    float landingVelY = 0.0f;  // negative for things that bounce
    int16_t animationSpeed = 0;
    int16_t animationWidth = 0;
    int16_t animationOffsetX = 0, animationOffsetY = 0;
    bool inAir = false;
    bool onIce = false;
    ObjectType objectType = object_moving;
    MovingObjectType movingObjectType = movingobject_none;
    MovingPlatform *platform = nullptr;  // ridden; not owned
    int16_t platformContactX = collision_none;  // collision_right / collision_left
    int16_t platformContactY = collision_none;  // collision_up / collision_down
};

// An object that moves by its velocity alone, without map collision, and
// is drawn over the map.
class IO_OverMapObject : public CObject
{
  public:
    IO_OverMapObject(gfxSprite *sprite, int16_t x, int16_t y, int16_t frameCount, int16_t animationSpeed);

    void draw() override;
    void update() override;
    bool collide(CPlayer *player) override;
    void collide(IO_MovingObject *object) override;
    ObjectType getObjectType() override;

    int16_t frameCount = 0;
    int16_t frameSourceX = 0;
    int16_t animationTimer = 0;
    int16_t animationWidth = 0;
    int16_t animationSpeed = 0;
    ObjectType objectType = object_overmap;
};

// Whole-pixel y of an object's box: a negative height rounds down, so a box
// just above the screen is never taken for one at row 0.
int16_t ObjectPixelY(float exactY);

// Advances an animation strip by one frame of time: every `speed` calls the
// frame moves on by `step`, back to restartX at the strip's end `width`.
void StepAnimation(int16_t &timer, int16_t speed, int16_t &sourceX, int16_t step, int16_t width,
                   int16_t restartX);

// Ends a player's shot (with its puff and sound) when the object is one;
// leaves every other object alone.
void removeifprojectile(IO_MovingObject *object, bool playSound, bool force);
