#pragma once
// One player of a match: a human whose keys come from the shared input
// state, or a bot whose CPlayerAI writes the same key record. The match loop
// creates the players, calls `move` and `draw` once per frame for each and
// deletes them at the end of the match or when a game mode removes them.
//
// The class is split by concern over the files beside this header:
// lifecycle (construction, spawning, death), movement, map collision,
// warps, drawing, contact between players and kills.

#include <cstdint>

#include "player/playerpose.h"

class COutputControl;
class CScore;
class CPlayerAI;
class gfxSprite;
class MovingPlatform;
class MO_CarriedObject;
struct Warp;

enum PlayerState : int32_t {
    player_dead = 0,
    player_spawning = 1,
    player_removed = 2,
    player_ready = 3,
    player_enterwarpup = 4,
    player_enterwarpright = 5,
    player_enterwarpdown = 6,
    player_enterwarpleft = 7,
    player_exitwarpdown = 8,
    player_exitwarpleft = 9,
    player_exitwarpup = 10,
    player_exitwarpright = 11
};

enum Weapon : int16_t {
    weapon_none = 0,
    weapon_fire = 1,
    weapon_hammer = 2,
    weapon_feather = 3,
    weapon_boomerang = 4,
    weapon_sledgehammer = 5,
    weapon_bomb = 6
};

enum DeathStyle : int16_t { death_jump = 0, death_squish = 1 };

enum DeathLook : int16_t { deathlook_own = 0, deathlook_kwekbird = 1, deathlook_fusekin = 2 };

// How a kill was made: the icon column of the ring award, the multi-kill
// rule and the chicken's sound read it.
enum killstyle : int32_t {
    kill_stomp = 0,
    kill_star = 1,
    kill_fireball = 2,
    kill_explosion = 3,
    kill_bounce = 4,
    kill_pow = 5,
    kill_plodkin = 6,
    kill_blastbolt = 7,
    kill_hammer = 8,
    kill_shell = 9,
    kill_throwblock = 10,
    kill_finflap = 11,
    kill_carapon = 12,
    kill_boomerang = 13,
    kill_featherstomp = 14
};

// The collision box of every player.
constexpr int16_t PLAYER_BOX_WIDTH = 22;
constexpr int16_t PLAYER_BOX_HEIGHT = 25;
// The 32 x 32 frame is drawn at (posX - 5, posY - 4).
constexpr int16_t PLAYER_FRAME_OFFSET_X = 5;
constexpr int16_t PLAYER_FRAME_OFFSET_Y = 4;
constexpr int16_t PLAYER_FRAME_SIZE = 32;
constexpr int NUM_AWARD_ICONS = 10;
constexpr int NUM_BOSS_CODE_PARTS = 3;

// Completed hidden inputs that survive a death (the reset keeps them).
constexpr int32_t QUILLAN_CODE_LENGTH = 11;
constexpr int16_t SECRET_SPRING_CODE_LENGTH = 9;
constexpr int16_t SECRET_SPIKE_CODE_LENGTH = 6;

class CPlayer
{
  public:
    // A bare player for tests: every member value-initialised, standing
    // ready, touching no global.
    CPlayer();
    CPlayer(int16_t globalID, int16_t localID, int16_t teamID, int16_t subTeamID, int16_t colorID,
            gfxSprite **sprites, CScore *teamScore, int16_t *respawnCounter, CPlayerAI *ai);
    // Virtual only so that collision tests can watch KillPlayerMapHazard.
    virtual ~CPlayer();
    CPlayer(const CPlayer &) = delete;
    CPlayer &operator=(const CPlayer &) = delete;

    // ---- lifecycle (player_lifecycle.cpp) ----
    void SetupNewPlayer();
    void FindSpawnPoint();
    void die(int16_t deathStyle, bool removing);
    void cpu_think();

    // ---- movement (player_movement.cpp) ----
    void move();
    void Jump(int16_t direction, float multiplier);
    bool bouncejump();
    void updateswap();
    bool IsPlayerFacingRight();

    // ---- map collision (player_mapcollision.cpp) ----
    void collision_detection_map();
    bool collision_detection_checktop();
    bool collision_detection_checkleft();
    bool collision_detection_checkright();
    void collision_detection_checksides();
    // Brings a box that left the arena sideways back in from the other side.
    void flipsidesifneeded();

    // ---- warps (player_warps.cpp) ----
    void enterwarp(Warp *warp);
    void increasewarpcounter(int16_t limit);
    void chooseWarpExit();
    void decreasewarpcounter();

    // ---- drawing (player_draw.cpp) ----
    void draw();
    void DrawCape();
    void drawswap();
    void drawarrows();
    void spawnText(const char *text);
    void SetSprite();

    // ---- contact and kills (player_contact.cpp, player_kills.cpp) ----
    bool isstomping(CPlayer &other);
    // Death by the map: a hazard, or crushed by a moving platform. Virtual
    // so that collision tests can watch it.
    virtual void KillPlayerMapHazard();

    // ---- steps of move owned by the power-up, secret-input and award code
    // (player_items.cpp, player_secrets.cpp, player_awards.cpp) ----
    // Hidden inputs; counts the Down hold (`downHeldFrames`).
    void updateSecretInputs();
    // The stored-item ring of a ready player.
    void updateItemRing();
    // The star's colour and duration, while invincible.
    void updateStarTimer();
    void updateUseItemKey();
    // Sets `turboPressed`, then fires, explodes or throws.
    void updateTurboKey();
    // Shows the lost streak of a dying player.
    void DeathAwards();
    // The award effects (player_awards.cpp): the star burst of several
    // kills in the air, and the fireworks, spiral and ring styles.
    void AddKillsInRowInAirAward();
    void addrocketawards();
    void addswirlingawards();
    void explodeawards();
    // One limited use of the weapon spent; the last one takes it away.
    void DecreaseProjectileLimit();

    // ---- power-ups, weapons and stored items (player_items.cpp) ----
    // Gives a weapon (1..6), the walking-bomb form (0) or a stored item
    // (7..13: POW, MOd, Blastbolt, shells 0..3).
    void SetPowerup(short code);
    void makeinvincible();
    // The clock item: the other teams are slowed, or frozen.
    void turnslowdownon(bool freeze);
    // Takes a carried object into the hands when Turbo allows a pick-up and
    // the player is no statue; at most one a frame. The object sets its own
    // `owner` after a true answer.
    bool AcceptItem(MO_CarriedObject *object);

    // Key state of this player's record (false without one).
    bool keyHeld(int16_t key) const;
    bool keyPressed(int16_t key) const;
    // Another team's clock holds this player back, or stops him.
    bool isSlowed() const;
    bool isFrozen() const;

    // The record, in its documented order.
    COutputControl *playerKeys = nullptr;  // not owned
    int16_t inputDevice = 0;
    bool hasStatueSuit = false;
    bool isStatue = false;
    int32_t statueTimer = 0;
    int32_t quillanCodeProgress = 0;
    int16_t superKickPressCount = 0;
    int16_t secretSpringCodeProgress = 0;
    int16_t secretSpikeCodeProgress = 0;
    CScore *teamScore = nullptr;  // not owned
    int16_t killsInRow = 0;
    int16_t killsInRowInAir = 0;
    float awardAngle = 0.0f;
    int16_t awardIcons[NUM_AWARD_ICONS] = {};
    int16_t globalID = 0;
    int16_t localID = 0;
    int16_t teamID = 0;
    int16_t subTeamID = 0;
    int16_t colorID = 0;
    int16_t posX = 0;
    int16_t posY = 0;
    float exactX = 0.0f;
    float exactY = 0.0f;
    float velX = 0.0f;
    float velY = 0.0f;
    float prevX = 0.0f;
    float prevY = 0.0f;
    float nextY = 0.0f;
    float swapToX = 0.0f, swapToY = 0.0f;
    float swapFromX = 0.0f, swapFromY = 0.0f;
    int16_t spriteColumnX = 0;
    gfxSprite **spriteSet = nullptr;  // not owned
    int16_t swapItemToX = 0, swapItemToY = 0;
    int16_t swapItemFromX = 0, swapItemFromY = 0;
    bool inAir = false;
    bool onIce = false;
    bool lockJump = false;
    bool lockDown = false;
    bool lockFire = false;
    int16_t starPickupDelay = 0;
    int32_t downHeldFrames = 0;
    int32_t downGraceFrames = 0;
    int32_t leftHeldFrames = 0, leftGraceFrames = 0;
    int32_t rightHeldFrames = 0, rightGraceFrames = 0;
    int16_t featherJumpCount = 0;
    bool flying = false;
    int16_t flyingFrames = 0;
    int16_t zenkoFireballCodeProgressLeft = 0, zenkoFireballCodeProgressRight = 0;
    bool zenkoFireballLeft = false, zenkoFireballRight = false;
    int16_t superSledgeHammerCodeProgress = 0;
    bool superSledgeHammer = false;
    int16_t superHammerCodeProgressLeft = 0, superHammerCodeProgressRight = 0;
    bool superHammerRight = false, superHammerLeft = false;
    int16_t superBoomerangCodeProgressLeft = 0, superBoomerangCodeProgressRight = 0;
    bool superBoomerang = false;
    int16_t superFusekinCodeProgress = 0;
    bool superFusekin = false;
    int16_t superPowCodeProgress = 0;
    bool superPowActive = false;
    int16_t superPowTimer = 0;
    int16_t superModCodeProgress = 0;
    bool superModActive = false;
    int16_t superModTimer = 0;
    int16_t dashTapsLeft = 0, dashTapsRight = 0;
    bool dashLeft = false, dashRight = false;
    int16_t sparkleTimer = 0;
    int16_t homingBlastboltsCodeProgress = 0;
    bool homingBlastbolts = false;
    int16_t redCaraponCodeProgress = 0;
    int16_t redThrowBlockCodeProgress = 0;
    int16_t viewBlockCodeProgress = 0;
    int16_t bossCodeProgress[NUM_BOSS_CODE_PARTS] = {};
    int16_t superJumpTimer = 0;
    int16_t hammerCooldown = 0;
    int16_t skidSmokeTimer = 0;
    int16_t bombSmokeTimer = 0;
    CPlayerAI *ai = nullptr;  // owned
    gfxSprite *ownSprites[PGFX_LAST] = {};  // not owned
    int16_t starColumnX = 0;
    int16_t starColumnTimer = 0;
    int16_t pose = pose_standright;
    int16_t runAnimTimer = 0;
    bool invincible = false;
    int16_t invincibleTimer = 0;
    bool shield = false;
    int16_t shieldTimer = 0;
    int16_t burnFrames = 0;
    int16_t fallCapFrames = 0;
    int16_t aboveScreenFrames = 0;
    int16_t aboveScreenSteps = 0;
    int16_t weapon = weapon_none;
    int16_t projectileLimit = 0;
    bool walkingBomb = false;
    int16_t capeTimer = 0;
    int16_t capeFrameX = 0, capeFrameY = 0;
    int16_t capeMoving = 0;
    int16_t capeOffsetY = 0;
    int32_t state = player_ready;
    float spawnRadius = 0.0f;
    float spawnAngle = 0.0f;
    int16_t spawnTimer = 0;
    int16_t respawnTick = 0;
    int16_t *respawnCounter = nullptr;  // not owned
    int16_t warpCounter = 0;
    int16_t warpConnection = 0;
    int16_t warpID = 0;
    int16_t warpPlane = 0;
    int16_t itemInUse = -1;
    float itemRingRadius = 0.0f;
    float itemRingAngle = 0.0f;
    bool mayPickUp = false;
    bool turboPressed = false;
    MO_CarriedObject *carriedItem = nullptr;  // not owned
    MovingPlatform *platform = nullptr;       // not owned
    int16_t platformContactX = -1;
    int16_t platformContactY = -1;
    int16_t ownerID = -1;
    int16_t ownerTagX = 0;
    int16_t jailTimer = 0;
    bool dropThrough = false;
    int16_t deathLook = deathlook_own;
    int16_t textDelay = 0;
    CPlayer *swapCredit = nullptr;  // not owned; cleared when that player leaves
    int16_t swapCreditTimer = 0;

  private:
    // The stored item's effect once its ring has closed.
    void useStoredItem(int16_t item);
    // The Turbo key's uses.
    void releaseCarriedItem();
    void explodeWalkingBomb();
    void shootFireball();
    void throwHammer();
    void throwSledgeHammer();
    void throwBoomerang();
    void placeBomb();
    // The small puff at the player's frame corner.
    void puff();

    // The per-frame pieces of move and its states.
    void updateDeadState();
    bool updateSpawningState();
    void updateWarpState();
    void updateStatue();
    void updateJumpKey(int16_t direction);
    void updateFlight();
    void updateDownKey();
    void updateHorizontalSpeed(int16_t direction);
    bool updateBurning();
    bool updateAboveScreen();
    void updateJail();
    int16_t bodyColumn();
    bool tryDropThrough();

    // Pieces of collision_detection_map.
    bool collideSideways();
    void collideVertically();
    void collideMovingUp(int16_t colMain, int16_t colOther, int16_t colL, int16_t colM, int16_t colR,
                         float sideSnap);
    void collideMovingDown(int16_t colMain, int16_t colOther, int16_t colL, int16_t colR);
    void alignAfterVerticalWarp(int16_t colL, int16_t colR);
    void alignAfterSidewaysWarp(int16_t rowTop, int16_t rowBottom);
};

// ---- contact between players (player_contact.cpp) ----
// One overlapping pair, a the player of the lower list index.
void collisionhandler_p2p(CPlayer &a, CPlayer &b);
// Separates two players and exchanges their horizontal speeds; left has
// the smaller posX.
void _collisionhandler_p2p_pushback(CPlayer &left, CPlayer &right);
// The tag of Tag mode passes from `from` to `to` (both must be playing).
void TransferTag(CPlayer &from, CPlayer &to);
// The tag passes whatever the two players are doing (a kill by the tagged
// player): the old holder gets a short shield, the new one the "Tagged!" text.
void PassTag(CPlayer &from, CPlayer &to);

// ---- kills (player_kills.cpp) ----
void PlayerKilledPlayer(CPlayer &killer, CPlayer &victim, int16_t deathStyle, killstyle style);
// The death of a player nobody is credited with: lost streak, the mode's
// hook, the body and respawn, the death sound. Objects that kill without a
// player to credit call it too.
void KillPlayerUncredited(CPlayer &victim);
// Forgets every pointer the other players of the list and the blocks of
// `objectblocks` keep to a player that is about to be deleted (swap
// credits, bumpers), so that neither outlives him: a bump without its
// bumper kills nobody, a death without its swapper is a plain hazard
// death. The deletion sweep of the match calls it before deleting a
// removed player (ForgetPlayer of the match services runs it).
void ForgetPlayerCredits(CPlayer *player, CPlayer *const *players, int16_t playerCount);

// ---- kill awards ----
void AddAwardKill(CPlayer *killer, CPlayer *victim, killstyle style);
