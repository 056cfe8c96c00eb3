// Credit for enemy kills, the hazard deaths and the falling image.

#include "objects/enemies/enemyrules.h"

#include "engine/eyecandy.h"
#include "engine/eyecandy_effects.h"
#include "engine/global.h"
#include "match/gamemode.h"
#include "match/matchservices.h"
#include "match/score.h"
#include "objects/enemies/carriedcontacts.h"
#include "objects/enemies/hazards.h"
#include "objects/projectiles/projectiles.h"
#include "player/player_effects.h"

namespace {

// The falling image starts with this upward speed, so it first rises before it falls off the
// screen.
constexpr float FALLING_IMAGE_VEL_Y = -4.5f;

enum class CreditSource { owner, kicker };

// Each row is one kind of killing object. `source` picks whether OwnerOf or KickerOf names the
// credited player. `hammerKills` is the n given to AddHammerKill, and 0 means a kill by this kind
// resets the streak.
struct KillerRow {
    MovingObjectType kind;
    CreditSource source;
    int16_t hammerKills;
};

// The nine kinds that kill walking enemies and fish.
const KillerRow KILLERS[] = {
    {movingobject_fireball, CreditSource::owner, 0},
    {movingobject_blastbolt, CreditSource::owner, 0},
    {movingobject_hammer, CreditSource::owner, 1},
    {movingobject_shell, CreditSource::kicker, 0},
    {movingobject_throwblock, CreditSource::kicker, 0},
    {movingobject_boomerang, CreditSource::owner, 0},
    {movingobject_sledgehammer, CreditSource::owner, 2},
    {movingobject_superfireball, CreditSource::owner, 0},
    {movingobject_fizzlet, CreditSource::owner, 0},
};

// Only these three classes carry an ownerID. Any other object, or a failed cast, gives -1, meaning
// nobody is credited.
int16_t OwnerOf(IO_MovingObject &object)
{
    if (auto *shot = dynamic_cast<MO_Projectile *>(&object))
        return shot->ownerID;
    if (auto *missile = dynamic_cast<OMO_Blastbolt *>(&object))
        return missile->ownerID;
    if (auto *ball = dynamic_cast<OMO_Fizzlet *>(&object))
        return ball->ownerID;
    return -1;
}

} // namespace

bool EnemyKillsScore()
{
    const CGameMode *mode = game_values.gameMode;
    return mode && mode->modeType == mode_stomp && !mode->gameOver;
}

// The award is given in every mode. The team point is added only while enemy kills score and only
// if the killer has a teamScore.
void CreditEnemyKill(CPlayer &killer, killstyle style)
{
    AddAwardKill(&killer, nullptr, style);
    if (EnemyKillsScore() && killer.teamScore)
        killer.teamScore->AdjustScore(1);
}

EnemyKiller ClassifyEnemyKiller(IO_MovingObject &object)
{
    // The scan stops at the first row whose kind matches. A resting shell breaks out to the
    // no-kill result instead of being credited. For example, a sledgehammer gives {true, its
    // ownerID, 2}.
    for (const KillerRow &row : KILLERS) {
        if (row.kind != object.movingObjectType)
            continue;
        if (row.kind == movingobject_shell && IsRestingShell(object))
            break;
        const int16_t id = row.source == CreditSource::owner ? OwnerOf(object) : KickerOf(object);
        return {true, id, row.hammerKills};
    }
    return {false, -1, 0};
}

bool TakeKillingObject(IO_MovingObject &object, killstyle style)
{
    // Read before the shot ends: removeifprojectile may split or end it.
    const EnemyKiller killer = ClassifyEnemyKiller(object);
    // This runs for every object that touches, so a projectile vanishes even when its kind is not
    // in the table.
    removeifprojectile(&object, false, false);
    if (!killer.kills)
        return false;

    // Outside Stomp mode nothing is credited, but the function still returns true, so the enemy
    // still dies.
    if (EnemyKillsScore()) {
        if (CPlayer *player = GetPlayerFromGlobalID(killer.creditedID)) {
            CreditEnemyKill(*player, style);
            if (object.movingObjectType == movingobject_shell)
                ShellAddMovingKill(object, *player);
        }
        // In Stomp mode a hammer adds 1 and a sledgehammer adds 2. Any other killing kind sets the
        // streak to 0, even when no credited player was found.
        if (killer.hammerKills > 0)
            AddHammerKill(killer.hammerKills);
        else
            game_values.hammerKillStreak = 0;
    }
    return true;
}

void FinishKillingObject(IO_MovingObject &object)
{
    // Call this only after the enemy's own Die, since it may end the killing object.
    switch (object.movingObjectType) {
    case movingobject_blastbolt:
        if (auto *missile = dynamic_cast<OMO_Blastbolt *>(&object))
            missile->Die();
        break;
    case movingobject_shell:
        ShellCheckAndDie(object);
        break;
    case movingobject_throwblock:
        ThrowBlockDie(object);
        break;
    default:
        // Shots ended in removeifprojectile; a lava ball flies on.
        break;
    }
}

bool OwnedHazardKill(CPlayer &player, int16_t ownerID, int16_t ownerTeamID, killstyle style)
{
    // The checks run in order: protection, then the owner himself, then a teammate with friendly
    // fire off. Only then does the player die.
    if (player.shield || player.invincible)
        return false;
    if (player.globalID == ownerID)
        return false;
    if (!game_values.friendlyFire && player.teamID == ownerTeamID)
        return false;

    // If no player is found for ownerID, the death counts for nobody.
    if (CPlayer *owner = GetPlayerFromGlobalID(ownerID))
        PlayerKilledPlayer(*owner, player, death_jump, style);
    else
        KillPlayerUncredited(player);
    return true;
}

bool PlainHazardDeath(CPlayer &player)
{
    // Invincibility is not checked here, so callers that spare invincible players test it first.
    if (player.shield)
        return false;
    KillPlayerUncredited(player);
    return true;
}

void AddFallingImage(gfxSprite &sprite, int16_t x, int16_t y, int16_t srcX, int16_t srcY, int16_t w,
                     int16_t h)
{
    // The effect is allocated here and handed to eyecandyfront.
    eyecandyfront.add(new EC_FallingObject(&sprite, x, y, FALLING_IMAGE_VEL_Y, srcX, srcY, w, h));
}

void BounceStomper(CPlayer &player, int16_t top)
{
    // The player's position is snapped before bouncejump, and the top collision check then runs
    // from that landing spot.
    player.posY = top;
    player.exactY = top;
    player.bouncejump();
    player.collision_detection_checktop();
    player.platform = nullptr;
}

int16_t HazardColourRow(int16_t colorID)
{
    // The uncoloured pair takes rows 0 and 32, and each colour's pair starts one row of 64 further
    // down. For example, colorID 2 gives 2*64+64 = 192, and -1 gives 0.
    constexpr int16_t COLOUR_ROW = 64;
    const bool coloured = colorID >= 0 && colorID < NUM_PLAYER_SLOTS;
    return coloured ? int16_t(colorID * COLOUR_ROW + COLOUR_ROW) : 0;
}

void MoveStraight(CObject &object)
{
    // The exact coordinates accumulate as floats, while the pixel positions are derived from them
    // every frame.
    object.exactX += object.velX;
    object.posX = int16_t(object.exactX);
    object.exactY += object.velY;
    object.posY = ObjectPixelY(object.exactY);
}
