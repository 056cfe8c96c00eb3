/*
 * Places, draws and animates the teams' score boxes. LayoutScoreBoxes sets each box's start
 * position and resets place, slide start and knock-out order. Each frame UpdateLeader stores the
 * single leading team in g_iWinningPlayer, and DrawScoreBoxes draws every box with the crown on
 * that team. After game over, SlideScoreBoxes moves each box from its fromX/fromY towards the
 * destX/destY that ShowScoreBoard set, and DrawResultText names the winner. The global score
 * array, game_values and a shade cache per team are shared.
 */
#include "match/scoreboxes.h"

#include <cstdio>

#include "engine/gfx.h"
#include "engine/gfx_shadecache.h"
#include "engine/global.h"
#include "match/gamemode.h"
#include "match/score.h"
#include "player/player.h"
#include "player/playerpose.h"

const int16_t g_iPowerupToIcon[6] = {80, 176, 272, 304, 336, 368};
const int16_t scoreoffsets[3] = {2, 36, 70};
const int16_t scorepowerupoffsets[9] = {37, 0, 0, 71, 89, 0, 105, 123, 141};

namespace {

constexpr int16_t BOX_MEMBER_WIDTH = 34;
constexpr int16_t BOX_BASE_WIDTH = 56;
constexpr int16_t BOX_GAP = 20;
constexpr int16_t BOX_MARGIN = 5;
constexpr int16_t BOX_BOTTOM_Y = 434;
constexpr int16_t BOX_RIGHT_EDGE = 579;

constexpr int16_t ICON_SIZE = 32;
constexpr int16_t ICON_Y = 2;
constexpr int16_t SMALL_ICON = 16;
constexpr int16_t STORED_ICON_Y = 25;
constexpr int16_t CROWN_X = 12;
constexpr int16_t CROWN_Y = -4;
constexpr int16_t OWNED_TAG_OFFSET = 8;
constexpr int16_t OWNED_TAG_SIZE = 48;
constexpr int16_t JAIL_OFFSET = 6;
constexpr int16_t DIGIT_SIZE = 16;
constexpr int16_t DIGIT_Y = 4;
constexpr int16_t DIGIT_STEP = 18;
constexpr int16_t DIGIT_DIM_ROW = 16;
constexpr int16_t RESULT_TEXT_X = 320;
constexpr int16_t RESULT_TEXT_Y = 100;
constexpr float SLIDE_STEP = 0.01f;
constexpr int16_t NO_LEADER = -1;
constexpr int16_t UNREACHED_LOW_SCORE = 32000;

// The shade behind each team's box: the dearest draw of a frame, cached.
gfxShadeCache g_boxShades[NUM_TEAMS];

int16_t BoxWidth(int team)
{
    // Example: a two-member team's box is 2*34+56=124 pixels wide.
    return static_cast<int16_t>(game_values.teamSizes[team] * BOX_MEMBER_WIDTH + BOX_BASE_WIDTH);
}

CPlayer *ListedPlayer(int16_t globalID)
{
    // A linear scan. Null when no listed player has that id; the caller then draws pose 0 of the
    // slot's sprites instead.
    for (int i = 0; i < list_players_cnt; i++)
        if (list_players[i] && list_players[i]->globalID == globalID)
            return list_players[i];
    return nullptr;
}

// The icon of member p of a box standing at (x, y); false when it is the
// egg of a player waiting to respawn.
bool DrawMemberIcon(int16_t p, int16_t ix, int16_t iy, bool leading)
{
    const CGameMode *mode = game_values.gameMode;
    const bool gameOver = mode && mode->gameOver;
    const int16_t colour = game_values.playerColor[p];

    // The egg is checked before game over, so a player still respawning shows an egg during the
    // match.
    if (respawn[p] >= 1 && !gameOver) {
        // The egg hatches as the respawn counter runs down.
        spr_spawneggs.draw(ix, iy, SpawnEggFrameX(respawn[p]),
                           static_cast<int16_t>(colour * ICON_SIZE), ICON_SIZE, ICON_SIZE);
        return false;
    }
    if (gameOver) {
        if (spr_player[p])
            spr_player[p][leading ? pose_jumpright : pose_dead]->draw(ix, iy, 0, 0, ICON_SIZE, ICON_SIZE);
        return true;
    }
    CPlayer *player = ListedPlayer(p);
    if (!player) {
        if (spr_player[p])
            spr_player[p][0]->draw(ix, iy, 0, 0, ICON_SIZE, ICON_SIZE);
        return true;
    }
    // Drawing order matters: the owner tag goes behind the sprite, the jail over it, and the
    // weapon icon over the icon's lower half.
    if (player->ownerID >= 0)
        spr_ownedtags.draw(static_cast<int16_t>(ix - OWNED_TAG_OFFSET), static_cast<int16_t>(iy - OWNED_TAG_OFFSET),
                           player->ownerTagX, 0, OWNED_TAG_SIZE, OWNED_TAG_SIZE);
    if (player->spriteSet && player->spriteSet[0])
        player->spriteSet[0]->draw(ix, iy, player->spriteColumnX, 0, ICON_SIZE, ICON_SIZE);
    if (player->jailTimer > 0)
        spr_jail.draw(static_cast<int16_t>(ix - JAIL_OFFSET), static_cast<int16_t>(iy - JAIL_OFFSET));
    // Weapons 1..weapon_bomb index the table from 0, so weapon 1 uses g_iPowerupToIcon[0].
    if (player->weapon > 0 && player->weapon <= weapon_bomb)
        spr_storedpowerupsmall.draw(ix, static_cast<int16_t>(iy + SMALL_ICON), g_iPowerupToIcon[player->weapon - 1],
                                    0, SMALL_ICON, SMALL_ICON);
    return true;
}

void DrawScoreBox(int team, int16_t leader)
{
    const int16_t size = game_values.teamSizes[team];
    // A team nobody plays in has no box to draw.
    if (size < 1 || size > MAX_TEAM_MEMBERS || !score[team])
        return;
    const CScore &s = *score[team];
    const int16_t x = s.x;
    const int16_t y = s.y;

    g_boxShades[team].draw(spr_shade[size - 1], x, y);

    for (int16_t k = 0; k < size; k++) {
        const int16_t p = game_values.teamMembers[team][k];
        if (p < 0 || p >= NUM_PLAYER_SLOTS)
            continue;
        const int16_t ix = static_cast<int16_t>(x + scoreoffsets[k]);
        // The crown sits on the leaders' icons, never on an egg.
        const bool showsPlayer = DrawMemberIcon(p, ix, static_cast<int16_t>(y + ICON_Y), team == leader);
        if (showsPlayer && team == leader)
            spr_crown.draw(static_cast<int16_t>(ix + CROWN_X), static_cast<int16_t>(y + CROWN_Y));
        const int16_t stored = game_values.storedPowerup[p];
        // Stored items are hidden while swapActive is set. Example: in a two-member team, member 1
        // uses offset index (2-1)*3+1=4.
        if (stored != -1 && !game_values.swapActive)
            spr_storedpowerupsmall.draw(static_cast<int16_t>(x + scorepowerupoffsets[(size - 1) * 3 + k]),
                                        static_cast<int16_t>(y + STORED_ICON_Y),
                                        static_cast<int16_t>(stored * SMALL_ICON), 0, SMALL_ICON, SMALL_ICON);
    }

    int16_t rows[3];
    ScoreDigitRows(s.digitHundreds, s.digitTens, rows);
    const int16_t digits[3] = {s.digitHundreds, s.digitTens, s.digitOnes};
    // Example: a one-member box at x 100 puts its digits at 135, 153 and 171.
    const int16_t hundredsX = static_cast<int16_t>(x + size * BOX_MEMBER_WIDTH + 1);
    for (int d = 0; d < 3; d++)
        spr_scoretext.draw(static_cast<int16_t>(hundredsX + d * DIGIT_STEP), static_cast<int16_t>(y + DIGIT_Y),
                           digits[d], rows[d], DIGIT_SIZE, DIGIT_SIZE);
}

} // namespace

int16_t SpawnEggFrameX(int16_t respawnCounter)
{
    // Counters 1 and 2 give frame 0, 3 and 4 give 32, and 5 gives 64, so the frame steps down as
    // the counter falls.
    return static_cast<int16_t>((respawnCounter - 1) / 2 * ICON_SIZE);
}

void ScoreDigitRows(int16_t digitHundreds, int16_t digitTens, int16_t rows[3])
{
    // The digit values are pixel offsets, nonzero only for a nonzero digit. Example: 7 points
    // gives rows 16, 16, 0, while 105 gives 0, 0, 0 because its zero ten is not a leading zero.
    rows[0] = digitHundreds != 0 ? 0 : DIGIT_DIM_ROW;
    rows[1] = (digitHundreds != 0 || digitTens != 0) ? 0 : DIGIT_DIM_ROW;
    rows[2] = 0;
}

void LayoutScoreBoxes()
{
    const int16_t position = game_values.scoreBoxPosition;
    if (position == scorebox_top || position == scorebox_bottom) {
        int total = 0;
        for (int t = 0; t < score_cnt; t++)
            total += BoxWidth(t);
        total += BOX_GAP * (score_cnt - 1);
        // The row of boxes, with 20-pixel gaps between them, is centred by starting at half of the
        // width left over in the arena.
        int x = (ARENA_WIDTH - total) / 2;
        const int16_t y = position == scorebox_top ? BOX_MARGIN : BOX_BOTTOM_Y;
        for (int t = 0; t < score_cnt; t++) {
            score[t]->x = static_cast<int16_t>(x);
            score[t]->y = y;
            x += BoxWidth(t) + BOX_GAP;
        }
    } else {
        for (int t = 0; t < score_cnt; t++) {
            // Even teams sit at the left margin and odd teams end at x 579. Teams 0 and 1 are at
            // the top and the rest at the bottom.
            score[t]->x = (t % 2 == 0) ? BOX_MARGIN
                                       : static_cast<int16_t>(BOX_RIGHT_EDGE - BOX_MEMBER_WIDTH * game_values.teamSizes[t]);
            score[t]->y = t < 2 ? BOX_MARGIN : BOX_BOTTOM_Y;
        }
    }
    for (int t = 0; t < score_cnt; t++) {
        score[t]->place = static_cast<int16_t>(t);
        score[t]->fromX = score[t]->x;
        score[t]->fromY = score[t]->y;
        // A value of -1 marks a team still in, which SetupScoreBoard ranks below any team knocked
        // out with a higher value.
        score[t]->knockoutOrder = -1;
    }
}

void SlideScoreBoxes()
{
    // Progress rises by 0.01 each frame, so the slide takes 100 frames and then holds at 1.
    // Nothing here resets it.
    game_values.scoreboardProgress += SLIDE_STEP;
    if (game_values.scoreboardProgress > 1.0f)
        game_values.scoreboardProgress = 1.0f;
    const float progress = game_values.scoreboardProgress;
    for (int t = 0; t < score_cnt; t++) {
        CScore &s = *score[t];
        // Example: fromX 100, destX 241 and progress 0.5 give 100+(int)70.5=170.
        s.x = static_cast<int16_t>(s.fromX + static_cast<int>((s.destX - s.fromX) * progress));
        s.y = static_cast<int16_t>(s.fromY + static_cast<int>((s.destY - s.fromY) * progress));
    }
}

int16_t UpdateLeader()
{
    g_iWinningPlayer = NO_LEADER;
    const CGameMode *mode = game_values.gameMode;
    const bool countsUp = mode && mode->scoresCountUp;
    // In a mode that counts up, the lowest score leads, so the search starts at 32000. Otherwise
    // the highest leads, starting from 0, so a team with 0 points never takes the lead.
    int best = countsUp ? UNREACHED_LOW_SCORE : 0;
    for (int t = 0; t < score_cnt; t++) {
        const int points = score[t]->points;
        if (countsUp ? points < best : points > best) {
            best = points;
            g_iWinningPlayer = static_cast<int16_t>(t);
        } else if (points == best) {
            // A tie with the current best clears the leader, but a later better score sets one
            // again. Example: {3,5,5} ends at -1, while {5,5,7} ends at team 2.
            g_iWinningPlayer = NO_LEADER;
        }
    }
    return g_iWinningPlayer;
}

void DrawResultText()
{
    const CGameMode *mode = game_values.gameMode;
    if (!mode)
        return;
    char text[64];
    const int16_t w = mode->winningTeam;
    // Any winningTeam outside 0..NUM_TEAMS-1 is shown as a tie. A single-member team shows its
    // player's slot plus 1.
    if (w < 0 || w >= NUM_TEAMS)
        std::snprintf(text, sizeof(text), "Tie Game");
    else if (game_values.teamSizes[w] == 1)
        std::snprintf(text, sizeof(text), "Player %d Wins!", game_values.teamMembers[w][0] + 1);
    else
        std::snprintf(text, sizeof(text), "Team %d Wins!", w + 1);
    game_font_large.drawCentered(RESULT_TEXT_X, RESULT_TEXT_Y, text);
}

void DrawScoreBoxes()
{
    // Every box uses the leader stored by the last UpdateLeader call.
    for (int t = 0; t < score_cnt; t++)
        DrawScoreBox(t, g_iWinningPlayer);
}
