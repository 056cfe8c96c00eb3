// The hidden inputs of a player (only while "Secrets" is on): key sequences
// that call a boss in, give items, arm stronger weapons or change the
// map's blocks, the star dash and the super kick, and the hold counters of
// Down and the directions that the spring jump, the feather, the clock and
// the boomerang read.

#include "player/player_secrets.h"

#include "engine/global.h"
#include "engine/input.h"
#include "engine/sfx.h"
#include "match/gamemode.h"
#include "match/matchservices.h"
#include "objects/blocks/itemblocks.h"
#include "objects/objectcontainer.h"
#include "player/player.h"
#include "player/player_effects.h"
#include "player/player_secrets_objects.h"

namespace {

// One table holds the three boss parts back to back; each part is counted
// only while that boss peeks out.
constexpr uint8_t boss_code[] = {4, 8, 2, 1, 32, 16, 1, 2, 8, 8, 4, 32, 1, 16, 2, 4, 2, 1, 8, 32, 0};
// Offsets of each boss part in boss_code; together with BOSS_PART_LENGTH they pick the slice
// BossCodes counts, e.g. part 1 is entries 7 to 13.
constexpr int16_t BOSS_PART_START[NUM_BOSS_CODE_PARTS] = {0, 7, 14};
constexpr int16_t BOSS_PART_LENGTH[NUM_BOSS_CODE_PARTS] = {7, 7, 6};

// Entries in these tables are masks of secretkey bits; AdvanceSecretCode advances on a press that
// shares any bit with the expected entry.
constexpr uint8_t quillan_code[QUILLAN_CODE_LENGTH] = {8, 2, 16, 1, 4, 32, 2, 8, 1, 16, 4};
constexpr uint8_t homingBlastboltsCode[] = {2, 8, 1, 16};
constexpr uint8_t super_hammer_throw_code_left[] = {1, 2, 32, 4};
constexpr uint8_t super_hammer_throw_code_right[] = {2, 1, 32, 8};
constexpr uint8_t super_sledge_hammer_throw_code[] = {4, 8, 32};
constexpr uint8_t super_boomerang_throw_code_right[] = {1, 32};
constexpr uint8_t super_boomerang_throw_code_left[] = {2, 32};
constexpr uint8_t super_fusekin_code[] = {16, 1, 32, 2, 8, 4, 1};
// Read by AdvanceHeldCode, which compares the whole held mask to each entry, so an entry names one
// exact set of held keys.
constexpr uint8_t zenko_fireball_code_left[] = {8, 1, 16, 40};
constexpr uint8_t zenko_fireball_code_right[] = {4, 1, 32, 36};
constexpr uint8_t super_pow_code[] = {8, 4, 16};
constexpr uint8_t super_mod_code[] = {4, 2, 16};
constexpr uint8_t red_carapon_code[] = {16, 4, 1, 32, 8, 4, 16};
constexpr uint8_t red_throw_block_code[] = {16, 8, 32, 4, 2, 16, 8, 1};
constexpr uint8_t view_block_code[] = {32, 4, 16, 8, 2, 16, 4};
constexpr uint8_t secret_spring_code[SECRET_SPRING_CODE_LENGTH] = {8, 4, 32, 16, 4, 8, 1, 32, 2};
constexpr uint8_t secret_spike_code[SECRET_SPIKE_CODE_LENGTH] = {1, 8, 32, 2, 16, 4};

// Array length as int16_t, taken from the array type at compile time, so the tables need no
// separate length constants.
template <size_t N>
constexpr int16_t Length(const uint8_t (&)[N])
{
    return static_cast<int16_t>(N);
}

// A running super POW / MOd: each Turbo press shakes on and triggers a block.
constexpr int16_t SUPER_SHAKE_FRAMES = 60;
// Shake frames that each Turbo press adds during a super shake.
constexpr int16_t SUPER_SHAKE_PRESS_FRAMES = 10;

// The game keys a hidden input reads, with their mask bits.
constexpr struct {
    int16_t key;
    uint8_t bit;
} SECRET_KEYS[] = {{gamekey_jump, secretkey_jump},   {gamekey_down, secretkey_down},
                   {gamekey_left, secretkey_left},   {gamekey_right, secretkey_right},
                   {gamekey_turbo, secretkey_turbo}, {gamekey_useitem, secretkey_useitem}};

// Bits from SECRET_KEYS: pressed holds keys pressed this frame, and held holds keys down now.
struct KeyMasks {
    uint8_t pressed = 0;
    uint8_t held = 0;
};

KeyMasks ReadMasks(const CPlayer &player)
{
    // Built once per frame, so every handler sees the same masks.
    KeyMasks masks;
    for (const auto &k : SECRET_KEYS) {
        if (player.keyPressed(k.key))
            masks.pressed |= k.bit;
        if (player.keyHeld(k.key))
            masks.held |= k.bit;
    }
    return masks;
}

void PlaySecretSound()
{
    ifSoundOnPlay(sfx_transform);
}

int16_t StoredItem(const CPlayer &player)
{
    // An out-of-range globalID yields -1 instead of indexing storedPowerup.
    if (player.globalID < 0 || player.globalID >= NUM_PLAYER_SLOTS)
        return -1;
    return game_values.storedPowerup[player.globalID];
}

// A table counted only while `counting`; otherwise its progress is 0.
bool CountedCode(bool counting, const uint8_t *entries, int16_t length, int16_t &progress, uint8_t pressed)
{
    // Leaving the counting condition drops any partial progress, so a whole sequence must be
    // entered while the condition holds.
    if (!counting) {
        progress = 0;
        return false;
    }
    if (!AdvanceSecretCode(entries, length, progress, pressed))
        return false;
    // Reset on completion so the input can be entered again.
    progress = 0;
    return true;
}

// An input that works once per player and match: its progress stays full.
bool OnceCode(const uint8_t *entries, int16_t length, int16_t &progress, uint8_t pressed)
{
    // Once complete, progress stays at length and the first test fails, so the code never fires
    // twice.
    return progress < length && AdvanceSecretCode(entries, length, progress, pressed);
}

void BossCodes(CPlayer &p, uint8_t pressed)
{
    // Each part counts only while bossPeekerType equals its index; completing part n calls
    // EnterBossMode(n).
    for (int16_t part = 0; part < NUM_BOSS_CODE_PARTS; part++) {
        if (CountedCode(game_values.bossPeekerType == part, boss_code + BOSS_PART_START[part],
                        BOSS_PART_LENGTH[part], p.bossCodeProgress[part], pressed))
            EnterBossMode(part);
    }
}

void SuperKickCount(CPlayer &p, uint8_t pressed)
{
    // Any press that includes SUPER_KICK_KEY adds one; a press of other keys alone restarts the
    // count; frames with no press keep it.
    if (pressed & SUPER_KICK_KEY)
        p.superKickPressCount++;
    else if (pressed)
        p.superKickPressCount = 0;
}

void HomingBlastbolts(CPlayer &p, uint8_t pressed)
{
    // Counted only while a blastbolt is stored; homing is dropped once the player neither stores
    // nor uses one.
    const bool stored = StoredItem(p) == powerup_blastbolt;
    if (CountedCode(stored, homingBlastboltsCode, Length(homingBlastboltsCode), p.homingBlastboltsCodeProgress,
                    pressed)) {
        PlaySecretSound();
        p.homingBlastbolts = true;
    }
    if (!stored && p.itemInUse != powerup_blastbolt)
        p.homingBlastbolts = false;
}

// Left or right held: counts up; let go: the charge lasts through the grace
// frames, then it and the other side's boomerang input start over.
void ChargeDirection(bool held, int32_t &heldFrames, int32_t &graceFrames, int16_t &otherProgress)
{
    if (held) {
        heldFrames++;
        graceFrames = 0;
    } else if (heldFrames < BOOMERANG_CHARGE_FRAMES || graceFrames > CHARGE_GRACE_FRAMES) {
        heldFrames = graceFrames = 0;
        otherProgress = 0;
    } else {
        graceFrames++;
    }
}

void WeaponCodes(CPlayer &p, const KeyMasks &keys)
{
    // Each super flag is set by its code and cleared as soon as the weapon changes.
    const bool hammer = p.weapon == weapon_hammer;
    if (CountedCode(hammer, super_hammer_throw_code_left, Length(super_hammer_throw_code_left),
                    p.superHammerCodeProgressLeft, keys.pressed))
        p.superHammerLeft = true;
    if (CountedCode(hammer, super_hammer_throw_code_right, Length(super_hammer_throw_code_right),
                    p.superHammerCodeProgressRight, keys.pressed))
        p.superHammerRight = true;
    if (!hammer)
        p.superHammerLeft = p.superHammerRight = false;

    const bool sledge = p.weapon == weapon_sledgehammer;
    if (CountedCode(sledge, super_sledge_hammer_throw_code, Length(super_sledge_hammer_throw_code),
                    p.superSledgeHammerCodeProgress, keys.pressed))
        p.superSledgeHammer = true;
    if (!sledge)
        p.superSledgeHammer = false;

    // Leaving the boomerang clears every charge, progress count and flag.
    if (p.weapon != weapon_boomerang) {
        p.leftHeldFrames = p.leftGraceFrames = p.rightHeldFrames = p.rightGraceFrames = 0;
        p.superBoomerangCodeProgressLeft = p.superBoomerangCodeProgressRight = 0;
        p.superBoomerang = false;
        return;
    }
    // A charged Left hold lets the right-throw code count, and losing that charge resets its
    // progress; a Right hold charges the left-throw code the same way.
    ChargeDirection(keys.held & secretkey_left, p.leftHeldFrames, p.leftGraceFrames,
                    p.superBoomerangCodeProgressRight);
    ChargeDirection(keys.held & secretkey_right, p.rightHeldFrames, p.rightGraceFrames,
                    p.superBoomerangCodeProgressLeft);
    if (CountedCode(p.leftHeldFrames >= BOOMERANG_CHARGE_FRAMES, super_boomerang_throw_code_right,
                    Length(super_boomerang_throw_code_right), p.superBoomerangCodeProgressRight, keys.pressed))
        p.superBoomerang = true;
    if (CountedCode(p.rightHeldFrames >= BOOMERANG_CHARGE_FRAMES, super_boomerang_throw_code_left,
                    Length(super_boomerang_throw_code_left), p.superBoomerangCodeProgressLeft, keys.pressed))
        p.superBoomerang = true;
}

void FusekinCode(CPlayer &p, uint8_t pressed)
{
    // Counted only while walkingBomb is set; the super flag drops with it.
    if (CountedCode(p.walkingBomb, super_fusekin_code, Length(super_fusekin_code), p.superFusekinCodeProgress,
                    pressed))
        p.superFusekin = true;
    if (!p.walkingBomb)
        p.superFusekin = false;
}

void ExplosiveBoomerang(CPlayer &p, uint8_t pressed)
{
    if (p.globalID < 0 || p.globalID >= NUM_PLAYER_SLOTS)
        return;
    int16_t &detonate = game_values.boomerangDetonate[p.globalID];
    // Only a detonate value of 1 changes, becoming 2 on a Turbo press.
    if (detonate == 1 && (pressed & secretkey_turbo))
        detonate = 2;
}

void DownHold(CPlayer &p, uint8_t held)
{
    // Uses the same grace rule as ChargeDirection with DOWN_CHARGE_FRAMES; downHeldFrames feeds
    // the spring jump and feather flight in updateJumpKey.
    if (held & secretkey_down) {
        p.downHeldFrames++;
        p.downGraceFrames = 0;
    } else if (p.downHeldFrames < DOWN_CHARGE_FRAMES || p.downGraceFrames > CHARGE_GRACE_FRAMES) {
        p.downHeldFrames = p.downGraceFrames = 0;
    } else {
        p.downGraceFrames++;
    }
}

void ZenkoCodes(CPlayer &p, uint8_t held)
{
    // Any weapon but fire clears both inputs and both flags.
    if (p.weapon != weapon_fire) {
        p.zenkoFireballCodeProgressLeft = p.zenkoFireballCodeProgressRight = 0;
        p.zenkoFireballLeft = p.zenkoFireballRight = false;
        return;
    }
    if (AdvanceHeldCode(zenko_fireball_code_left, Length(zenko_fireball_code_left),
                        p.zenkoFireballCodeProgressLeft, held)) {
        // Progress restarts after each completion, so the flag rises once per entered sequence;
        // move clears the flags later in the same frame.
        p.zenkoFireballLeft = true;
        p.zenkoFireballCodeProgressLeft = 0;
    }
    if (AdvanceHeldCode(zenko_fireball_code_right, Length(zenko_fireball_code_right),
                        p.zenkoFireballCodeProgressRight, held)) {
        p.zenkoFireballRight = true;
        p.zenkoFireballCodeProgressRight = 0;
    }
}

// Three taps of a direction, then that direction held with the dash key:
// the dash runs while exactly those two keys stay held.
void DashSide(uint8_t direction, const KeyMasks &keys, int16_t &taps, bool &dash)
{
    const uint8_t combination = direction | STAR_DASH_KEY;
    if (dash) {
        // A running dash stops as soon as the held keys differ from exactly the direction plus the
        // dash key.
        dash = keys.held == combination;
        return;
    }
    if (keys.pressed & direction) {
        taps++;
    } else if (keys.pressed) {
        // The dash key pressed after the taps completes the dash; any other
        // press starts over.
        const bool completing = taps >= STAR_DASH_TAPS && (keys.pressed & ~STAR_DASH_KEY) == 0;
        if (!completing)
            taps = 0;
    }
    // e.g. three direction taps, then the dash key pressed while the direction stays held: taps
    // stays 3, held equals combination, the dash starts and taps restarts.
    if (taps >= STAR_DASH_TAPS && keys.held == combination) {
        dash = true;
        taps = 0;
    }
}

void StarDash(CPlayer &p, const KeyMasks &keys)
{
    // The star dash exists only while invincible; losing the star stops both sides.
    if (!p.invincible) {
        p.dashLeft = p.dashRight = false;
        return;
    }
    DashSide(secretkey_left, keys, p.dashTapsLeft, p.dashLeft);
    DashSide(secretkey_right, keys, p.dashTapsRight, p.dashRight);
}

// A running super POW or MOd: Turbo presses keep the shake going and set
// off random blocks, for at most SUPER_SHAKE_FRAMES frames of shaking.
void RunSuperShake(CPlayer &p, uint8_t pressed, bool &active, int16_t &timer, int16_t item)
{
    if (!active)
        return;
    // With the shake over, the super mode stays armed while the item is still in use and ends
    // otherwise.
    if (game_values.shakeFrames < 1) {
        if (p.itemInUse != item) {
            active = false;
            timer = 0;
        }
        return;
    }
    // timer counts shaking frames; at 60 the super shake ends and the shake stops at once.
    if (++timer >= SUPER_SHAKE_FRAMES) {
        active = false;
        timer = 0;
        game_values.shakeFrames = 0;
        return;
    }
    if (!(pressed & secretkey_turbo))
        return;
    // Each Turbo press extends the shake by 10 frames and sets off one random block.
    game_values.shakeFrames = static_cast<int16_t>(game_values.shakeFrames + SUPER_SHAKE_PRESS_FRAMES);
    CObject *block = objectblocks.getRandomObject();
    // A block that went this frame (broken, replaced) is not set off again.
    if (block && !block->dead)
        static_cast<IO_Block *>(block)->triggerBehavior();
}

void ItemCodes(CPlayer &p, uint8_t pressed)
{
    // Counted while a POW or MOd is stored; arming only sets the flag that RunSuperShake reads.
    if (CountedCode(StoredItem(p) == powerup_pow, super_pow_code, Length(super_pow_code), p.superPowCodeProgress,
                    pressed)) {
        PlaySecretSound();
        p.superPowActive = true;
    }
    if (CountedCode(StoredItem(p) == powerup_mod, super_mod_code, Length(super_mod_code), p.superModCodeProgress,
                    pressed)) {
        PlaySecretSound();
        p.superModActive = true;
    }
}

bool InStompMode()
{
    return game_values.gameMode && game_values.gameMode->modeType == mode_stomp;
}

void MapCodes(CPlayer &p, uint8_t pressed)
{
    // Once a flag is set, every player's code for it stops counting. The red shell code counts
    // only in stomp mode.
    if (CountedCode(InStompMode() && !game_values.secretRedShellEnemies, red_carapon_code,
                    Length(red_carapon_code), p.redCaraponCodeProgress, pressed)) {
        PlaySecretSound();
        game_values.secretRedShellEnemies = true;
    }
    if (CountedCode(!game_values.secretRedThrowBlocks, red_throw_block_code, Length(red_throw_block_code),
                    p.redThrowBlockCodeProgress, pressed)) {
        PlaySecretSound();
        game_values.secretRedThrowBlocks = true;
        TurnThrowBlocksRed();
    }
    if (CountedCode(!game_values.secretViewBlocks, view_block_code, Length(view_block_code),
                    p.viewBlockCodeProgress, pressed)) {
        PlaySecretSound();
        game_values.secretViewBlocks = true;
        TurnItemBlocksIntoViewBlocks();
    }
}

void ObjectCodes(CPlayer &p, uint8_t pressed)
{
    // OnceCode lets each player add one secret spring and one secret spike.
    if (OnceCode(secret_spring_code, SECRET_SPRING_CODE_LENGTH, p.secretSpringCodeProgress, pressed)) {
        PlaySecretSound();
        AddSecretSpring();
    }
    if (OnceCode(secret_spike_code, SECRET_SPIKE_CODE_LENGTH, p.secretSpikeCodeProgress, pressed)) {
        PlaySecretSound();
        AddSecretSpike();
    }
}

}  // namespace

bool AdvanceSecretCode(const uint8_t *entries, int16_t length, int16_t &progress, uint8_t pressedMask)
{
    // A frame with no press leaves progress alone; out-of-range progress is not changed, and the
    // result only reports whether progress is at or past length.
    if (pressedMask == 0 || progress < 0 || progress >= length)
        return progress >= length;
    // e.g. with length 3 and progress 2, a matching press makes 3 and returns true.
    if (pressedMask & entries[progress])
        progress++;
    else
        progress = 0;  // only keys the input does not expect now
    return progress >= length;
}

bool AdvanceHeldCode(const uint8_t *entries, int16_t length, int16_t &progress, uint8_t heldMask)
{
    // Out-of-range progress, including a completed one, restarts at 0 first.
    if (progress < 0 || progress >= length)
        progress = 0;
    // e.g. a held mask equal to entries[0] gives 1; the same mask next frame keeps 1; a mask equal
    // to entries[1] gives 2; anything else, even no keys, gives 0.
    if (heldMask == entries[progress])
        progress++;
    else if (progress == 0 || heldMask != entries[progress - 1])
        progress = 0;
    return progress >= length;
}

void CPlayer::updateSecretInputs()
{
    // The masks are read once and passed to every handler in a fixed order.
    const KeyMasks keys = ReadMasks(*this);

    BossCodes(*this, keys.pressed);

    // Converted to int16_t for OnceCode and written back afterwards.
    int16_t quillan = static_cast<int16_t>(quillanCodeProgress);
    if (OnceCode(quillan_code, QUILLAN_CODE_LENGTH, quillan, keys.pressed)) {
        PlaySecretSound();
        // OnceCode fires once per player, so each player can raise g_rakkunFlag at most once.
        g_rakkunFlag++;
    }
    quillanCodeProgress = quillan;

    SuperKickCount(*this, keys.pressed);
    HomingBlastbolts(*this, keys.pressed);
    WeaponCodes(*this, keys);
    FusekinCode(*this, keys.pressed);
    ExplosiveBoomerang(*this, keys.pressed);
    DownHold(*this, keys.held);
    ZenkoCodes(*this, keys.held);
    StarDash(*this, keys);
    // The shakes run before ItemCodes, so a super mode armed this frame is first handled in the
    // next frame.
    RunSuperShake(*this, keys.pressed, superPowActive, superPowTimer, powerup_pow);
    RunSuperShake(*this, keys.pressed, superModActive, superModTimer, powerup_mod);
    ItemCodes(*this, keys.pressed);
    MapCodes(*this, keys.pressed);
    ObjectCodes(*this, keys.pressed);
}
