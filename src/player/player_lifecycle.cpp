// A player's life: construction, the reset before every spawn, death, and
// the dead and spawning states of the frame.

#include <cmath>

#include "engine/eyecandy_effects.h"
#include "engine/gamerandom.h"
#include "engine/gfx.h"
#include "engine/global.h"
#include "map/map.h"
#include "match/gamemode.h"
#include "objects/carried/carriedobject.h"
#include "objects/objectcontainer.h"
#include "player/ai/playerai.h"
#include "player/player.h"
#include "player/player_effects.h"

namespace {
// Upward starting speed of a new life when spawns do not come through a door; y grows downward, so
// a negative speed rises until gravity wins.
constexpr float SPAWN_POP_VELOCITY = -4.5f;
constexpr float SPAWN_START_RADIUS = 100.0f;
// With GameRandom() % 1000 giving 0 to 999, the start angle runs from 0 to 999 * 0.00628, about
// 6.27 radians, just short of a full turn.
constexpr float SPAWN_ANGLE_STEP = 0.00628f;  // radians per unit of GameRandom() % 1000
constexpr int SPAWN_ANGLE_CHOICES = 1000;
// Survival uses this many frames of shield when its shield option is on but shieldTime is not
// positive.
constexpr int16_t SURVIVAL_SHIELD_FALLBACK = 62;
// updateDeadState lowers the respawn counter by one each time respawnTick reaches this many
// frames.
constexpr int16_t FRAMES_PER_HALF_SECOND = 31;

// Starting vertical speed of the body thrown up by a non-squish death.
constexpr float DEATH_JUMP_VELOCITY = -10.2f;
constexpr int16_t BODY_OFFSET_Y = 7;
// Each death adds this to y_shake when screen crunch is on, and y_shake is then held at
// CRUNCH_SHAKE_MAX or below, so three quick deaths give 16, 32, 32.
constexpr int16_t CRUNCH_SHAKE = 16;
constexpr int16_t CRUNCH_SHAKE_MAX = 32;

// updateSpawningState tests ++spawnTimer > 36, so a door spawn ends on its 37th call.
constexpr int16_t DOOR_SPAWN_FRAMES = 36;
// The swirl radius starts at SPAWN_START_RADIUS and drops by 2 per call: it is 0 after 50 calls
// and first negative, ending the spawn, on the 51st.
constexpr int16_t SWIRL_RADIUS_STEP = 2;
constexpr float SWIRL_ANGLE_STEP = 0.05f;
// Every second swirl call adds four smoke puffs, one quarter turn apart.
constexpr int16_t SWIRL_SMOKE_INTERVAL = 2;
constexpr int SWIRL_SMOKE_PUFFS = 4;
constexpr float QUARTER_TURN = 1.5707963f;
constexpr int16_t SPAWN_SMOKE_FRAMES = 4;
constexpr int16_t SPAWN_SMOKE_DELAY = 4;
constexpr int16_t DOOR_FRAME_DELAY = 1;
} // namespace

CPlayer::CPlayer() = default;

// Binds the AI, copies the sprite pointers, finds the input slot, runs SetupNewPlayer for the
// first life and then sets the per-life fields that SetupNewPlayer leaves alone.
CPlayer::CPlayer(int16_t globalID, int16_t localID, int16_t teamID, int16_t subTeamID, int16_t colorID,
                 gfxSprite **sprites, CScore *teamScore, int16_t *respawnCounter, CPlayerAI *ai)
    : globalID(globalID), localID(localID), teamID(teamID), subTeamID(subTeamID), colorID(colorID), ai(ai)
{
    // The AI learns its player before SetupNewPlayer calls ai->NewLife.
    if (ai)
        ai->SetPlayer(this);

    // Only the pointers are copied; a null array leaves every entry null, and die then draws no
    // body.
    for (int i = 0; i < PGFX_LAST; i++)
        ownSprites[i] = sprites ? sprites[i] : nullptr;

    CPlayerInput &input = game_values.playerInput;
    playerKeys = &input.outputControls[globalID];
    // A slot with no input configuration is treated as keyboard input.
    inputDevice = input.inputConfig[globalID] ? input.inputConfig[globalID]->device
                                              : int16_t(inputdevice_keyboard);

    this->teamScore = teamScore;
    pose = pose_jumpright;
    ownerID = -1;
    runAnimTimer = 0;
    shield = false;
    shieldTimer = 0;
    carriedItem = nullptr;
    ownerTagX = 0;
    jailTimer = 0;
    textDelay = 20;
    itemInUse = -1;
    // Must be assigned before SetupNewPlayer, which writes the respawn delay through this pointer;
    // the lines below then overwrite that delay with zero.
    this->respawnCounter = respawnCounter;

    SetupNewPlayer();

    // The first spawn starts on the first move, whatever the respawn option.
    if (this->respawnCounter)
        *this->respawnCounter = 0;

    // SetupNewPlayer does not touch mayPickUp, turboPressed or the swap credit, so they carry from
    // one life to the next; the three code counters are zeroed here and later kept once complete.
    mayPickUp = false;
    secretSpikeCodeProgress = 0;
    turboPressed = false;
    swapCredit = nullptr;
    swapCreditTimer = 0;
    quillanCodeProgress = 0;
    secretSpringCodeProgress = 0;
}

// The player owns and deletes his AI; a carried object is kept but loses its owner pointer.
CPlayer::~CPlayer()
{
    // An object still in his hands outlives him in its container.
    if (carriedItem && carriedItem->owner == this)
        carriedItem->owner = nullptr;
    delete ai;
}

// The map chooses a spot that fits the player box, and the exact float position is synced from the
// integer one.
void CPlayer::FindSpawnPoint()
{
    g_map.findspawnpoint(spawnarea_player, &posX, &posY, PLAYER_BOX_WIDTH, PLAYER_BOX_HEIGHT, false);
    exactX = posX;
    exactY = posY;
}

// Resets all per-life state for a new life and leaves the player in player_dead, so
// updateDeadState runs the respawn wait next.
void CPlayer::SetupNewPlayer()
{
    spriteSet = ownSprites;
    if (ai)
        ai->NewLife();

    FindSpawnPoint();
    // The spawn spot is pushed out of any tile the box overlaps before the first move.
    collision_detection_checksides();

    velX = 0.0f;
    // Door spawns start still; other styles start with the upward pop.
    velY = game_values.spawnStyle == spawnstyle_door ? 0.0f : SPAWN_POP_VELOCITY;
    // Previous equals current, so the first collision step sees no earlier movement.
    prevX = exactX;
    prevY = exactY;

    lockJump = true;
    inAir = true;
    onIce = false;
    superJumpTimer = 0;
    weapon = weapon_none;
    projectileLimit = 0;
    walkingBomb = false;
    hammerCooldown = 0;
    hasStatueSuit = false;
    isStatue = false;
    statueTimer = 0;

    // A completed one of these three inputs cannot be entered again this match.
    if (quillanCodeProgress != QUILLAN_CODE_LENGTH)
        quillanCodeProgress = 0;
    if (secretSpringCodeProgress != SECRET_SPRING_CODE_LENGTH)
        secretSpringCodeProgress = 0;
    if (secretSpikeCodeProgress != SECRET_SPIKE_CODE_LENGTH)
        secretSpikeCodeProgress = 0;

    awardAngle = 0.0f;
    superKickPressCount = 0;
    invincible = false;
    invincibleTimer = 0;
    starColumnX = 0;
    starColumnTimer = 0;
    killsInRow = 0;
    killsInRowInAir = 0;
    featherJumpCount = 0;
    downHeldFrames = downGraceFrames = 0;
    leftHeldFrames = leftGraceFrames = 0;
    rightHeldFrames = rightGraceFrames = 0;
    flying = false;
    flyingFrames = 0;

    zenkoFireballCodeProgressLeft = zenkoFireballCodeProgressRight = 0;
    zenkoFireballLeft = zenkoFireballRight = false;
    superSledgeHammerCodeProgress = 0;
    superSledgeHammer = false;
    superHammerCodeProgressLeft = superHammerCodeProgressRight = 0;
    superHammerLeft = superHammerRight = false;
    superBoomerangCodeProgressLeft = superBoomerangCodeProgressRight = 0;
    superBoomerang = false;
    superFusekinCodeProgress = 0;
    superFusekin = false;
    superPowCodeProgress = 0;
    superPowActive = false;
    superPowTimer = 0;
    superModCodeProgress = 0;
    superModActive = false;
    superModTimer = 0;
    dashLeft = dashRight = false;
    homingBlastboltsCodeProgress = 0;
    homingBlastbolts = false;
    redCaraponCodeProgress = 0;
    redThrowBlockCodeProgress = 0;
    viewBlockCodeProgress = 0;
    for (int16_t &part : bossCodeProgress)
        part = 0;
    dashTapsLeft = dashTapsRight = 0;
    sparkleTimer = 0;
    capeTimer = 0;
    capeFrameX = capeFrameY = 0;
    capeMoving = 0;
    capeOffsetY = 0;
    skidSmokeTimer = 0;
    bombSmokeTimer = 0;

    // Example: GameRandom() % 1000 giving 250 yields 250 * 0.00628 = 1.57 radians, a quarter turn.
    spawnAngle = float(GameRandom() % SPAWN_ANGLE_CHOICES) * SPAWN_ANGLE_STEP;
    spawnTimer = 0;
    respawnTick = 0;

    // The wait is counted in half-seconds by updateDeadState.
    if (respawnCounter)
        *respawnCounter = game_values.respawnDelay;

    deathLook = deathlook_own;
    spriteColumnX = 0;
    burnFrames = 0;
    fallCapFrames = 0;
    aboveScreenFrames = 0;
    spawnRadius = SPAWN_START_RADIUS;
    aboveScreenSteps = int16_t(game_values.outOfBoundsTime - 1);

    platformContactY = -1;
    // A new life begins dead; the respawn wait and the spawning state must pass before the player
    // is ready.
    state = player_dead;
    dropThrough = false;
    warpCounter = 0;
    itemInUse = -1;
    platform = nullptr;
    platformContactX = -1;

    // A new life starts unprotected: a statue's shield has no timer and must
    // not outlive the statue.
    shield = false;
    shieldTimer = 0;
    // Example: in survival with the shield option on and shieldTime 0, the shield lasts 62 frames;
    // in another mode shieldTime 0 gives no shield at all.
    const CGameMode *mode = game_values.gameMode;
    if (mode && mode->modeType == mode_survival) {
        if (game_values.modeOptions.survival.shield) {
            shield = true;
            shieldTimer = game_values.shieldTime > 0 ? game_values.shieldTime : SURVIVAL_SHIELD_FALLBACK;
        }
    } else if (game_values.shieldTime > 0) {
        shield = true;
        shieldTimer = game_values.shieldTime;
    }

    starPickupDelay = 0;
}

// Draws the body, drops any carried object and, unless the player is being removed, shakes the
// screen and starts his next life at once through SetupNewPlayer.
void CPlayer::die(int16_t deathStyle, bool removing)
{
    // A squish leaves a corpse on the back layer; other deaths throw the body up on the front
    // layer.
    const int16_t bodyPose = deathStyle == death_squish ? pose_squished : pose_dead;
    const CGameMode *mode = game_values.gameMode;
    // When NUM_PLAYER_SLOTS is a power of two this mask keeps the colour inside the per-slot
    // sprite arrays: with 4 slots, colorID 5 gives 1.
    const int16_t colour = int16_t(colorID & (NUM_PLAYER_SLOTS - 1));

    gfxSprite *body = ownSprites[bodyPose];
    // The chicken look wins over the walking-bomb look; if that look has no sprites the player's
    // own sprite is kept.
    if (deathLook == deathlook_kwekbird || (mode && mode->chickenPlayer == this)) {
        if (spr_kwekbird[colour])
            body = spr_kwekbird[colour][bodyPose];
    } else if (deathLook == deathlook_fusekin || walkingBomb) {
        if (spr_fusekin[colour])
            body = spr_fusekin[colour][bodyPose];
    }

    const int16_t x = int16_t(posX - PLAYER_FRAME_OFFSET_X);
    const int16_t y = int16_t(posY - BODY_OFFSET_Y);
    if (body) {
        if (deathStyle == death_squish)
            eyecandyback.add(new EC_Corpse(body, x, y, spriteColumnX));
        else
            eyecandyfront.add(new EC_FallingObject(body, x, y, DEATH_JUMP_VELOCITY, spriteColumnX, 0,
                                                   PLAYER_FRAME_SIZE, PLAYER_FRAME_SIZE));
    }

    // Dropped before the removal return as well, so a removed player never keeps an object.
    if (carriedItem) {
        carriedItem->Drop();
        carriedItem = nullptr;
    }

    // A removed player gets no shake and no new life; his state stays as it is.
    if (removing)
        return;

    if (game_values.screenCrunch)
        y_shake = int16_t(y_shake + CRUNCH_SHAKE);
    if (y_shake > CRUNCH_SHAKE_MAX)
        y_shake = CRUNCH_SHAKE_MAX;

    SetupNewPlayer();
}

// The AI writes its choices into the same controls that input devices fill.
void CPlayer::cpu_think()
{
    if (ai)
        ai->Think(playerKeys);
}

// Counts down the respawn wait and, when it is over, switches to player_spawning and starts the
// spawn effect.
void CPlayer::updateDeadState()
{
    // Half-seconds of waiting; the spawn starts on the frame the last ends.
    if (respawnCounter && *respawnCounter > 0) {
        // Example: a respawn delay of 2 reaches 1 after 31 frames and 0 after 62, and the spawn
        // starts within that same call.
        if (++respawnTick >= FRAMES_PER_HALF_SECOND) {
            respawnTick = 0;
            (*respawnCounter)--;
        }
        if (*respawnCounter > 0)
            return;
    }

    // With no counter, or a counter already at zero, the spawn starts on the first call.
    if (respawnCounter)
        *respawnCounter = 0;
    state = player_spawning;

    const int16_t x = int16_t(posX - PLAYER_FRAME_OFFSET_X);
    const int16_t y = int16_t(posY - PLAYER_FRAME_OFFSET_Y);
    const int16_t colour = int16_t(colorID & (NUM_PLAYER_SLOTS - 1));
    // Instant spawns show a puff and door spawns a door effect; swirl spawns add nothing here, as
    // updateSpawningState makes their smoke.
    if (game_values.spawnStyle == spawnstyle_instant) {
        AddPlayerPuff(x, y);
    } else if (game_values.spawnStyle == spawnstyle_door) {
        // An out-of-range pose gives the door effect no player frame.
        gfxSprite *frame = pose >= 0 && pose < PGFX_LAST ? ownSprites[pose] : nullptr;
        eyecandyback.add(new EC_Door(&spr_spawndoor[colour], frame, x, y, DOOR_FRAME_DELAY, spriteColumnX));
    }
}

// Returns true once the player is ready; spawn styles other than door and swirl become ready on
// the first call.
bool CPlayer::updateSpawningState()
{
    if (game_values.spawnStyle == spawnstyle_door) {
        if (++spawnTimer > DOOR_SPAWN_FRAMES) {
            spawnTimer = 0;
            state = player_ready;
        }
    } else if (game_values.spawnStyle == spawnstyle_swirl) {
        spawnRadius -= SWIRL_RADIUS_STEP;
        spawnAngle += SWIRL_ANGLE_STEP;
        if (spawnRadius < 0.0f) {
            state = player_ready;
        } else if (++spawnTimer >= SWIRL_SMOKE_INTERVAL) {
            spawnTimer = 0;
            const int16_t colour = int16_t(colorID & (NUM_PLAYER_SLOTS - 1));
            for (int k = 0; k < SWIRL_SMOKE_PUFFS; k++) {
                // Example: at radius 100 and angle 0 the four puffs sit 100 pixels right, below,
                // left and above the player's frame origin.
                const float a = spawnAngle + float(k) * QUARTER_TURN;
                const int16_t x = int16_t(float(posX - PLAYER_FRAME_OFFSET_X) + std::cos(a) * spawnRadius);
                const int16_t y = int16_t(float(posY - PLAYER_FRAME_OFFSET_Y) + std::sin(a) * spawnRadius);
                eyecandyfront.add(
                    new EC_SingleAnimation(&spr_spawnsmoke[colour], x, y, SPAWN_SMOKE_FRAMES, SPAWN_SMOKE_DELAY));
            }
        }
    } else {
        state = player_ready;
    }
    return state == player_ready;
}

// Clears every swap credit and block bump that names the player, so none refers to him afterwards;
// a null player does nothing, and objects that are not blocks are skipped by the dynamic_cast.
void ForgetPlayerCredits(CPlayer *player, CPlayer *const *players, int16_t playerCount)
{
    if (!player)
        return;
    for (int16_t i = 0; i < playerCount; i++) {
        CPlayer *other = players[i];
        if (other && other != player && other->swapCredit == player) {
            other->swapCredit = nullptr;
            other->swapCreditTimer = 0;
        }
    }
    for (int16_t i = 0; i < objectblocks.objectCount; i++) {
        IO_Block *block = dynamic_cast<IO_Block *>(objectblocks.objects[i]);
        if (block && block->bumpedBy == player)
            block->bumpedBy = nullptr;
    }
}
