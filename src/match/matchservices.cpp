/*
 * Match-wide services working on shared globals: building the block objects from the map's block
 * grid, removing players so that nothing keeps pointing at them, resetting a match, ending it when
 * one team is left, starting the boss encounter and the boss peeker, deciding whether the match
 * may be left, and looking up teams and players. list_players owns its CPlayer objects, and every
 * removal runs ForgetPlayer before the delete. The boss switch sets gameState to
 * gamestate_match_starting, which MatchMusicCheck then leaves without music.
 */
#include "match/matchservices.h"

#include <list>

#include "engine/eyecandy.h"
#include "engine/eyecandy_effects.h"
#include "engine/gamerandom.h"
#include "engine/gamestate.h"
#include "engine/gfx.h"
#include "engine/gfx_sprite.h"
#include "engine/global.h"
#include "engine/sfx.h"
#include "map/map.h"
#include "match/gamemode.h"
#include "match/modes/boss.h"
#include "match/score.h"
#include "objects/blocks/mapblocks.h"
#include "objects/carried/carriedobject.h"
#include "objects/modeobjects/modeobjects_common.h"
#include "objects/objectcontainer.h"
#include "player/player.h"

namespace {

constexpr int MATCH_TRACK = 0;
// Lists 0..3 hold on/off switches of colour 0..3, so mapblock_switch2 gets colour 2 and list 6.
constexpr int SWITCH_BLOCK_LIST_OFFSET = 4;  // lists 4..7: switch blocks of colour 0..3

constexpr int16_t HAMMER_STREAK_FOR_PEEKER = 5;
constexpr int HAMMER_PEEKER_CHANCE = 3;       // one in three
constexpr int32_t PEEKER_MIN_FRAMES = 90;
constexpr int32_t PEEKER_EXTRA_FRAMES = 90;
constexpr int16_t NO_BOSS_PEEKER = -1;
constexpr int16_t BOSS_FADE_STEP = 2;

void StopIfSoundOn(sfxSound &sound)
{
    if (game_values.soundOn)
        sound.stop();
}

} // namespace

void LoadMapObjects()
{
    objectblocks.clean();
    // The lists are emptied before the rebuild so that a second call does not push every block
    // twice.
    for (std::list<IO_Block *> &list : g_map.switchBlockLists)
        list.clear();

    for (int16_t x = 0; x < MAPWIDTH; x++) {
        for (int16_t y = 0; y < MAPHEIGHT; y++) {
            const int16_t kind = g_map.blockKindGrid[x][y];
            // Cells of any other kind keep colour 0 and still receive switchStates[0].
            int16_t colour = 0;
            int list = -1;
            if (kind >= mapblock_onoffswitch0 && kind <= mapblock_onoffswitch3) {
                colour = static_cast<int16_t>(kind - mapblock_onoffswitch0);
                list = colour;
            } else if (kind >= mapblock_switch0 && kind <= mapblock_switch3) {
                colour = static_cast<int16_t>(kind - mapblock_switch0);
                list = SWITCH_BLOCK_LIST_OFFSET + colour;
            }

            IO_Block *block = CreateMapBlock(kind, static_cast<int16_t>(x * TILESIZE),
                                             static_cast<int16_t>(y * TILESIZE), g_map.switchStates[colour]);
            // Empty cells get a null, overwriting any block pointer left from an earlier build.
            g_map.blockGrid[x][y] = block;
            if (!block)
                continue;
            if (list >= 0)
                g_map.switchBlockLists[list].push_back(block);
            objectblocks.add(block);
        }
    }
}

void ForgetPlayer(CPlayer *player)
{
    // The boss mode is cleared too, since either mode may hold the player.
    CGameMode *modes[] = {game_values.gameMode, bossgamemode};
    for (CGameMode *mode : modes) {
        if (!mode)
            continue;
        if (mode->taggedPlayer == player)
            mode->taggedPlayer = nullptr;
        if (mode->chickenPlayer == player)
            mode->chickenPlayer = nullptr;
        if (mode->starHolder == player)
            mode->starHolder = nullptr;
        if (mode->frenzyCardHolder == player)
            mode->frenzyCardHolder = nullptr;
    }

    // What he carries must not keep pointing at him.
    if (player->carriedItem) {
        // The item is dropped while it still knows its carrier, and only then is the link cut.
        player->carriedItem->Drop();
        player->carriedItem = nullptr;
    }
    // The egg or flag he let go (or threw earlier) credits nobody now.
    ForgetModeObjectCredits(player);

    // Swap credits of the other players, and bumps (below).
    ForgetPlayerCredits(player, list_players, list_players_cnt);

    // A block whose bump a player started credits him while it runs.
    for (int16_t i = 0; i < objectblocks.objectCount; i++) {
        CObject *object = objectblocks.objects[i];
        if (object->getObjectType() != object_block)
            continue;
        IO_Block *block = static_cast<IO_Block *>(object);
        // Only objects of type object_block carry bumpedBy.
        if (block->bumpedBy == player)
            block->bumpedBy = nullptr;
    }
}

void CleanUp()
{
    for (int16_t i = 0; i < list_players_cnt; i++) {
        // Each player is forgotten before being deleted, so no mode, item or block is left
        // pointing at freed memory.
        ForgetPlayer(list_players[i]);
        delete list_players[i];
        list_players[i] = nullptr;
    }
    list_players_cnt = 0;

    eyecandyfront.clean();
    eyecandyback.clean();
    objectsfront.clean();
    objectsplayer.clean();
    objectcollisionitems.clean();
    objectblocks.clean();

    // Runs after objectblocks.clean, so the next match starts with blocks built fresh from the
    // map's grid.
    LoadMapObjects();

    g_map.clearWarpLocks();
    g_map.resetPlatforms();
    g_map.clearAnimations();

    sfx_stopallsounds();
    // The paused flags are cleared after the stop so that the next match can play these sounds
    // again.
    sfx_invinciblemusic.paused = false;
    sfx_slowdownmusic.paused = false;

    x_shake = 0;
    y_shake = 0;
}

void CleanDeadPlayers()
{
    bool removedAny = false;
    for (int16_t i = 0; i < list_players_cnt; i++) {
        CPlayer *player = list_players[i];
        if (player->state != player_removed)
            continue;

        // A player already dead and waiting has shown his death.
        if (respawn[player->globalID] <= 0)
            player->die(death_jump, true);
        respawn[player->globalID] = 0;

        ForgetPlayer(player);
        delete player;
        // The later players shift down one place and are renumbered: with A, B, C and B removed, C
        // takes place 1 with localID 1 and the count drops to 2.
        for (int16_t j = i; j < list_players_cnt - 1; j++) {
            list_players[j] = list_players[j + 1];
            list_players[j]->localID = j;
        }
        list_players[--list_players_cnt] = nullptr;
        removedAny = true;
        // The player moved into this place is looked at next frame.
    }

    CGameMode *mode = game_values.gameMode;
    // The match ends here only when a player was actually removed, a mode is running, it is not
    // the boss mode and it is not already over.
    if (!removedAny || !mode || mode->modeType == mode_boss || mode->gameOver)
        return;

    int16_t winner = -1;
    // With teams 0 and 2 both alive this returns 2 and the match goes on; with only team 2 left,
    // winner becomes 2, and with none left it becomes -1.
    if (CountAliveTeams(&winner) >= 2)
        return;

    mode->winningTeam = winner;
    mode->gameOver = true;
    SetupScoreBoard(true);
    ShowScoreBoard();
}

int16_t CountAliveTeams(int16_t *team)
{
    bool alive[NUM_TEAMS] = {};
    for (int16_t i = 0; i < list_players_cnt; i++) {
        const CPlayer *player = list_players[i];
        // Removed players and teamIDs outside 0..NUM_TEAMS-1 are not counted.
        if (player->state != player_removed && player->teamID >= 0 && player->teamID < NUM_TEAMS)
            alive[player->teamID] = true;
    }

    int16_t count = 0;
    int16_t last = -1;
    for (int16_t t = 0; t < NUM_TEAMS; t++) {
        if (alive[t]) {
            count++;
            last = t;
        }
    }
    if (team)
        *team = count == 1 ? last : -1;
    return count;
}

void EnterBossMode(int16_t bossType)
{
    CGameMode *mode = game_values.gameMode;
    // Once the state is set to gamestate_match_starting below, this test also refuses any further
    // call.
    if (game_values.gameState != gamestate_match_running || !mode || mode->modeType == mode_boss)
        return;
    if (auto *boss = dynamic_cast<CGM_Boss *>(bossgamemode))
        boss->SetBossType(bossType);

    // The screen darkens; the match loop switches when the shade is full.
    game_values.fadeStep = BOSS_FADE_STEP;
    // The shade starts already above 0, so DrawFade begins drawing it on the next frame.
    game_values.fadeAlpha = BOSS_FADE_STEP;

    backgroundmusic[MATCH_TRACK].stop();
    StopIfSoundOn(sfx_invinciblemusic);
    StopIfSoundOn(sfx_timewarning);
    StopIfSoundOn(sfx_slowdownmusic);
    StopIfSoundOn(sfx_drakhornlaugh);
    if (game_values.soundOn)
        sfx_secret.play();

    game_values.gameState = gamestate_match_starting;
}

void AddHammerKill(int16_t n)
{
    game_values.hammerKillStreak = static_cast<int16_t>(game_values.hammerKillStreak + n);
    // The streak grows by n and is kept while it is below 5 or secrets are off: a streak of 4 plus
    // 1 reaches 5 and then has a one in three chance.
    if (game_values.hammerKillStreak < HAMMER_STREAK_FOR_PEEKER || !game_values.secretsEnabled)
        return;
    if (GameRandom() % HAMMER_PEEKER_CHANCE != 0)
        return;  // the streak stays and can grow further
    // If the peeker is refused, the streak is kept, so a later kill can try again.
    if (!ShowBossPeeker(boss_hammer))
        return;

    game_values.hammerKillStreak = 0;
}

bool ShowBossPeeker(int16_t bossType)
{
    // Any bossPeekerType other than -1 refuses a second peeker, and so does a finished match.
    if ((game_values.gameMode && game_values.gameMode->gameOver) || game_values.bossPeekerType != NO_BOSS_PEEKER)
        return false;

    // The peeker lasts 90 to 179 frames.
    eyecandyfront.add(new EC_BossPeeker(&spr_thudmaws, PEEKER_MIN_FRAMES + GameRandom() % PEEKER_EXTRA_FRAMES,
                                        bossType));

    backgroundmusic[MATCH_TRACK].stop();
    StopIfSoundOn(sfx_invinciblemusic);
    StopIfSoundOn(sfx_timewarning);
    if (game_values.soundOn)
        sfx_drakhornlaugh.play();
    return true;
}

bool IsExitAllowed()
{
    // Leaving is refused only while a boss reward is pending and at least one remaining player is
    // human-controlled.
    if (!game_values.bossRewardPending || list_players_cnt == 0)
        return true;
    for (int16_t i = 0; i < list_players_cnt; i++) {
        if (game_values.playerControl[list_players[i]->globalID] == playercontrol_human)
            return false;
    }
    return true;
}

int16_t LookupTeamID(int16_t playerID)
{
    return LookupTeamID(playerID, nullptr, nullptr);
}

int16_t LookupTeamID(int16_t playerID, int16_t *team, int16_t *slot)
{
    // The search is capped by NUM_TEAMS and MAX_TEAM_MEMBERS, so a larger score_cnt or team size
    // never reads past the arrays; the first team that lists the player wins.
    const int teams = score_cnt < NUM_TEAMS ? score_cnt : NUM_TEAMS;
    for (int16_t t = 0; t < teams; t++) {
        const int16_t size = game_values.teamSizes[t];
        for (int16_t k = 0; k < size && k < MAX_TEAM_MEMBERS; k++) {
            if (game_values.teamMembers[t][k] == playerID) {
                if (team)
                    *team = t;
                if (slot)
                    *slot = k;
                return t;
            }
        }
    }
    if (team)
        *team = -1;
    if (slot)
        *slot = -1;
    return -1;
}

CPlayer *GetPlayerFromGlobalID(int16_t globalID)
{
    // A linear search that returns null once the player has left, which callers such as the screen
    // shake must handle.
    for (int16_t i = 0; i < list_players_cnt; i++) {
        if (list_players[i]->globalID == globalID)
            return list_players[i];
    }
    return nullptr;
}
