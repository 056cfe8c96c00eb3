/*
 * Runs seeded bot matches with nobody at the keys, and folds the match state into a running hash
 * for determinism checks. RunHeadlessMatch sets controls, skins, teams, mode and goal, prepares
 * the match, installs HeadlessFrame as the frame hook and runs the match loop. It runs the loop a
 * second time when the first run returned after the switch to the boss. HeadlessFrame counts
 * frames, calls the sampler, enters the boss encounter when asked, records the decision, and
 * pushes the Escape and quit events that end the run. g_run points at the caller's options and at
 * RunHeadlessMatch's local result, so it is valid only during that call.
 */
#include "match/headlessmatch.h"

#include <cstdio>
#include <cstring>

#include <SDL.h>

#include "content/contentlists.h"
#include "content/loaders.h"
#include "engine/gamerandom.h"
#include "engine/gfx.h"
#include "engine/global.h"
#include "engine/options.h"
#include "engine/path.h"
#include "engine/sfx.h"
#include "map/mapbackground.h"
#include "match/gamemode.h"
#include "match/matchservices.h"
#include "match/matchstart.h"
#include "match/rungame.h"
#include "match/score.h"
#include "objects/objectcontainer.h"
#include "player/player.h"

namespace {

// The 64-bit FNV-1a offset basis and prime.
constexpr uint64_t FNV_OFFSET = 1469598103934665603ULL;
constexpr uint64_t FNV_PRIME = 1099511628211ULL;

// The state shared between RunHeadlessMatch and the frame hook for one run.
struct RunState {
    const HeadlessMatchOptions *options = nullptr;
    HeadlessMatchResult *result = nullptr;
    // Toggles from frame to frame, so Escape is pushed at most every other frame.
    bool escapeSent = false;
    bool quitSent = false;
    uint32_t frameBase = 0; // frames of the match before the switch to the boss
};

RunState g_run;

// A press and a release are pushed back to back, so the loop sees one complete key stroke. The
// same event is reused, with only its type and state changed.
void PushKey(SDLKey key)
{
    SDL_Event event = {};
    event.type = SDL_KEYDOWN;
    event.key.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
    event.type = SDL_KEYUP;
    event.key.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    SDL_PushEvent(&event);
}

void HeadlessFrame(uint32_t loopFrame)
{
    // Frame numbers continue across the second RunGame call. After frame 0, result.frames is 1.
    const uint32_t frame = g_run.frameBase + loopFrame;
    HeadlessMatchResult &result = *g_run.result;
    result.frames = frame + 1;
    if (g_run.options->sampler)
        g_run.options->sampler(frame);

    const CGameMode *mode = game_values.gameMode;
    // The boss switch is tried on each frame until the current mode is the boss mode. It waits for
    // the start fade to finish and for the match to be running.
    if (g_run.options->bossType >= 0 && mode && mode->modeType != mode_boss && game_values.fadeAlpha == 0 &&
        game_values.gameState == gamestate_match_running)
        EnterBossMode(g_run.options->bossType);
    // Only the first frame that sees gameOver is recorded. Later frames leave the result alone.
    if (mode && mode->gameOver && !result.decided) {
        result.decided = true;
        result.decidedFrame = frame;
        result.winningTeam = mode->winningTeam;
    }
    // Once decided, and its result shown as long as asked, Escape (slot 0's
    // Exit) leaves; it counts only after the fade, and is sent again until
    // the match has ended.
    const bool leaving = result.decided && frame - result.decidedFrame >= g_run.options->leaveAfter;
    // With leaveAfter 0 and no fade, Escape goes out on the decided frame. The next frame clears
    // the flag, and the frame after that sends Escape again, and so on while the conditions hold.
    if (leaving && game_values.fadeAlpha == 0 && !g_run.escapeSent) {
        PushKey(SDLK_ESCAPE);
        g_run.escapeSent = true;
    } else if (g_run.escapeSent) {
        g_run.escapeSent = false;
    }
    // With frameCap 20000, the quit is pushed on frame 19999, when frames reaches 20000. It is
    // pushed only once per run.
    if (frame + 1 >= g_run.options->frameCap && !g_run.quitSent) {
        SDL_Event quit = {};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        g_run.quitSent = true;
    }
}

// FNV-1a over the value's eight bytes, lowest byte first.
void Mix(uint64_t &h, uint64_t v)
{
    for (int i = 0; i < 8; i++) {
        h ^= (v >> (8 * i)) & 0xff;
        h *= FNV_PRIME;
    }
}

uint64_t FloatBits(float f)
{
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof(bits));
    return bits;
}

void MixObjects(uint64_t &h, CObjectContainer &container)
{
    // The count goes in first, so containers with different lengths hash differently even when
    // their first objects match.
    Mix(h, static_cast<uint64_t>(container.objectCount));
    for (int16_t i = 0; i < container.objectCount; i++) {
        CObject *o = container.objects[i];
        const ObjectType type = o->getObjectType();
        Mix(h, static_cast<uint64_t>(type));
        if (type == object_moving)
            Mix(h, static_cast<uint64_t>(static_cast<IO_MovingObject *>(o)->movingObjectType));
        Mix(h, static_cast<uint64_t>(static_cast<uint16_t>(o->state)));
        // posX goes in the upper 16 bits and posY in the lower 16, each cut to 16 bits.
        Mix(h, static_cast<uint64_t>(static_cast<uint16_t>(o->posX)) << 16 | static_cast<uint16_t>(o->posY));
    }
}

// A lineup the team screen could make for these bots: 2 to 4 teams of 1 to
// 3 that add up to the bots.
bool TeamsFit(const std::vector<int16_t> &teams, int16_t bots)
{
    // Between 2 and NUM_TEAMS teams, each of 1 to MAX_TEAM_MEMBERS bots.
    if (teams.size() < 2 || teams.size() > NUM_TEAMS)
        return false;
    int total = 0;
    for (const int16_t size : teams) {
        if (size < 1 || size > MAX_TEAM_MEMBERS)
            return false;
        total += size;
    }
    return total == bots;
}

// The bots join the teams in slot order, each in his team's colour or his
// slot's.
void FormTeams(const std::vector<int16_t> &teams, bool teamColors)
{
    // With {2, 2}, team 0 gets slots 0 and 1 and team 1 gets slots 2 and 3. Unused member entries
    // are zeroed, and teams past score_cnt get size 0.
    SharedGameState &g = game_values;
    score_cnt = static_cast<int16_t>(teams.size());
    int16_t slot = 0;
    for (int16_t t = 0; t < NUM_TEAMS; t++) {
        g.teamSizes[t] = t < score_cnt ? teams[t] : 0;
        for (int16_t k = 0; k < MAX_TEAM_MEMBERS; k++) {
            if (k >= g.teamSizes[t]) {
                g.teamMembers[t][k] = 0;
                continue;
            }
            g.teamMembers[t][k] = slot;
            g.playerColor[slot] = teamColors ? t : slot;
            slot++;
        }
    }
}

} // namespace

// A failure returns before ready is set, so the next call starts over from video setup.
bool InitHeadlessGame()
{
    static bool ready = false;
    if (ready)
        return true;
    if (!gfx_init(ARENA_WIDTH, ARENA_HEIGHT, false))
        return false;
    blitdest = screen;
    sfx_init();
    // Score objects are created only for empty slots and are kept for every later match.
    for (int16_t t = 0; t < NUM_TEAMS; t++)
        if (!score[t])
            score[t] = new CScore(t);
    SetGameStateDefaults(game_values, static_cast<int>(filterslist.items.size()), nullptr);
    CreateGameModes();
    // Classic is current until a run picks a mode.
    game_values.gameMode = gamemodes[0];
    gfx_loadpalette();
    CreatePlayerFrameSets();
    if (!LoadStartGraphics() || !LoadMenuGraphics() || !LoadGameGraphics())
        return false;
    // The default background is loaded into both the back and the front map sprites.
    if (!loadPackFile(DEFAULT_MAP_BACKGROUND, CurrentPackFolder(gamegraphicspacklist),
                      [](const std::string &path) {
                          return __load_gfx(spr_backmap, path) && __load_gfx(spr_frontmap, path);
                      }))
        return false;
    ready = true;
    return true;
}

HeadlessMatchResult RunHeadlessMatch(const HeadlessMatchOptions &options)
{
    HeadlessMatchResult result;
    SharedGameState &g = game_values;

    g.soundOn = false;
    g.musicOn = false;
    g.frameDelayMs = 0;
    g.tournament = false;
    g.botDifficulty = options.botDifficulty;
    if (options.awardStyle >= 0)
        g.awardStyle = options.awardStyle;

    // The bot count is clamped to the range 2 to NUM_PLAYER_SLOTS, so 0 becomes 2.
    const int16_t bots = options.bots < 2 ? 2 : (options.bots > NUM_PLAYER_SLOTS ? NUM_PLAYER_SLOTS : options.bots);
    // One team per bot, unless FormTeams below replaces the lineup.
    score_cnt = bots;
    for (int16_t p = 0; p < NUM_PLAYER_SLOTS; p++) {
        g.playerControl[p] = p < bots ? playercontrol_bot : 0;
        g.playerColor[p] = p;
        g.randomSkin[p] = 0;
        // Skins cycle through the skin list by slot, or use 0 when the list is empty.
        g.playerSkin[p] = static_cast<int16_t>(skinlist.skins.empty() ? 0 : p % skinlist.skins.size());
        g.bonusPowerup[p] = -1;
        g.teamSizes[p] = p < bots ? 1 : 0;
        for (int k = 0; k < MAX_TEAM_MEMBERS; k++)
            g.teamMembers[p][k] = k == 0 ? p : 0;
    }
    // A lineup that fails TeamsFit falls back to one bot per team. The message is printed only
    // when teams were actually given.
    if (TeamsFit(options.teams, bots))
        FormTeams(options.teams, options.teamColors);
    else if (!options.teams.empty())
        printf("The teams asked for do not fit %d bots: one bot a team\n", bots);

    // An out-of-range mode falls back to index 0, Classic.
    currentgamemode = options.mode >= 0 && options.mode < NUM_GAME_MODES ? options.mode : 0;
    g.gameMode = gamemodes[currentgamemode];
    g.gameMode->goal = options.goal;

    PrepareMatch(options.mapPath);
    g.gameState = gamestate_match_running;

    // The run state is reset for each match, with pointers to this call's options and local
    // result.
    g_run = RunState{&options, &result, false, false, 0};
    g_matchFrameHook = HeadlessFrame;
    // Seeding comes after PrepareMatch, just before the loop, so the loop's random draws start
    // from the seed.
    SeedGameRandom(options.seed);
    RunGame();
    // The loop returns to be called again once it has switched to the boss.
    if (g.gameState == gamestate_match_running && !g_run.quitSent) {
        g_run.frameBase = result.frames;
        RunGame();
    }
    g_matchFrameHook = nullptr;

    // Events left over (an Escape after the match ended) must not reach
    // the next match.
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    result.finalState = g.gameState;
    return result;
}

uint64_t HashMatchFrame(uint64_t hash, uint32_t frame)
{
    // A hash of 0 starts a new trace from the FNV offset, so the first call passes 0 and each
    // later call passes the previous result.
    uint64_t h = hash ? hash : FNV_OFFSET;
    Mix(h, frame);
    Mix(h, GameRandomDraws());
    Mix(h, static_cast<uint64_t>(list_players_cnt));
    for (int16_t i = 0; i < list_players_cnt; i++) {
        const CPlayer &p = *list_players[i];
        Mix(h, static_cast<uint64_t>(p.globalID));
        Mix(h, static_cast<uint64_t>(p.state));
        // exactX goes in the high 32 bits and exactY in the low 32; the speeds are packed the same
        // way.
        Mix(h, FloatBits(p.exactX) << 32 | FloatBits(p.exactY));
        Mix(h, FloatBits(p.velX) << 32 | FloatBits(p.velY));
        Mix(h, static_cast<uint64_t>(static_cast<uint16_t>(p.weapon)));
        Mix(h, static_cast<uint64_t>(static_cast<uint16_t>(p.killsInRow)));
    }
    for (int t = 0; t < score_cnt; t++)
        Mix(h, static_cast<uint64_t>(static_cast<uint16_t>(score[t]->points)));
    // The containers are folded in a fixed order, so the same state always gives the same hash.
    MixObjects(h, objectblocks);
    MixObjects(h, objectcollisionitems);
    MixObjects(h, objectsfront);
    MixObjects(h, objectsplayer);
    return h;
}
