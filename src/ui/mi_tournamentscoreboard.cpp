/*
 * Builds and animates the scoreboard for tournaments and tours. Each team gets a row image, one
 * marker per game and a picture per member; tours also get point texts, per-stop values,
 * bonus-wheel marks and a header. CreateScoreboard reads the teams from game_values and must run
 * first, and isBuilt guards the other calls. RefreshScores(team) records a tournament game's
 * winner, while RefreshScores() re-ranks tour rows and shows the played stops. Once a result is
 * decided, Update runs Celebrate, which adds fireworks and win texts to the owner menu's eyecandy.
 */
#include "ui/mi_tournamentscoreboard.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/eyecandy_effects.h"
#include "engine/gfx.h"
#include "engine/global.h"
#include "engine/sfont.h"
#include "engine/sfx.h"
#include "menu/tourstop.h"
#include "player/playerpose.h"
#include "ui/mi_image.h"
#include "ui/mi_scoretext.h"
#include "ui/uimenu.h"

// Member picture offsets within a row, indexed by team size minus one and place: one member at 40,
// two at 19 and 59, three at 6, 40 and 74.
const int16_t iScoreboardPlayerOffsetsX[MAX_TEAM_MEMBERS][MAX_TEAM_MEMBERS] = {{40, 0, 0}, {19, 59, 0}, {6, 40, 74}};

namespace {

constexpr int16_t ROW_STEP = 69, ROW_SPREAD = 35, TOUR_ROWS_DROP = 28;
constexpr int16_t ROW_HEIGHT = 64, ROW_WIDTH = 500, TOUR_ROW_WIDTH = 580, ROW_LOOKS = 2;
constexpr int16_t TOUR_ROW_SHIFT = 40;
constexpr int16_t ICON_SIZE = 32, MARKER_DY = 16;
constexpr int16_t TOUR_MARKER_FRAMES = 4, TOUR_MARKER_FRAME_TIME = 8;
constexpr int16_t MEMBER_FRAMES = 2;
constexpr float MARKER_SPAN = 372.0f;
constexpr int16_t TOURNAMENT_MARKERS_X = 128, TOUR_MARKERS_X = 88;
constexpr int16_t STOP_VALUE_DX = 17;
constexpr int16_t BONUS_MARK_DX = -2, BONUS_MARK_DY = -12, BONUS_MARK_SRC_X = 372, BONUS_MARK_SRC_Y = 128;
constexpr int16_t BONUS_MARK_WIDTH = 38, BONUS_MARK_HEIGHT = 31, BONUS_MARK_FRAMES = 2, BONUS_MARK_FRAME_TIME = 8;
constexpr int16_t HEADER_DY = -8, HEADER_SRC_Y = 128, HEADER_WIDTH = 372, HEADER_HEIGHT = 32;
constexpr int16_t POINTS_DX = 508, POINTS_DY = 24;

constexpr float SWIRL_RADIUS_STEP = 3.0f, SWIRL_ANGLE_STEP = 0.1f;
constexpr int SWIRL_ANGLES = 1000;
constexpr float SWIRL_ANGLE_UNIT = 0.0062831859f;

constexpr int BURST_DELAY_RANGE = 100, BURST_DELAY_MIN = 25;
constexpr int BURST_X_RANGE = 440, BURST_Y_RANGE = 280, BURST_MIN = 100;
constexpr int BURST_ITEMS = 28;
constexpr float BURST_SLOW = 7.0f, BURST_FAST_EXTRA = 5.0f, BURST_ANGLE_STEP = 0.2243949f;
constexpr int16_t BURST_ITEM_FRAMES = 4, BURST_ITEM_FRAME_DELAY = 2, BURST_ITEM_SIZE = 16;
constexpr int TEXT_DELAY_RANGE = 35, TEXT_DELAY_MIN = 15;
constexpr int TEXT_Y_RANGE = 380, TEXT_Y_MIN = 100;
constexpr float TEXT_RISE = -9.0f;
constexpr int SCREEN_WIDTH = 640;

// UNDECIDED marks no result, or no swirling marker; TIED marks several tour leaders.
constexpr int16_t UNDECIDED = -1, TIED = -2;

// Bounds the value, then narrows it to int16_t; for example, Clamp(7, 0, 3) is 3.
int16_t Clamp(int value, int low, int high)
{
    return static_cast<int16_t>(value < low ? low : value > high ? high : value);
}

// Zeroing every swirl setting keeps old radius and angle values from carrying into a later swirl.
void StopImageSwirl(MI_Image &image)
{
    image.isSwirling = false;
    image.swirlRadius = image.swirlAngle = image.swirlRadiusStep = image.swirlAngleStep = 0.0f;
}

// Frame 0 of a player's skin frames, or null for a slot outside the game.
gfxSprite *SkinFrame(int16_t player, int16_t pose)
{
    // Guards the index into spr_player and a missing frame table; callers hide an image built with
    // null.
    if (player < 0 || player >= NUM_PLAYER_SLOTS || !spr_player[player])
        return nullptr;
    return spr_player[player][pose];
}

} // namespace

MI_TournamentScoreboard::MI_TournamentScoreboard(gfxSprite *background, int16_t x, int16_t y)
    : UI_Control(x, y), isBuilt(false), isTour(false), teamCount(0), gameCount(0), winnerTeam(UNDECIDED),
      lastGameWinner(UNDECIDED), swirlTeam(-1), swirlGame(-1), fireworksDelay(0), winTextDelay(0),
      backgroundSprite(background), markerSprite(nullptr), teamMembers{}, teamSizes{}
{
}

MI_TournamentScoreboard::~MI_TournamentScoreboard()
{
    FreeScoreboard();
}

// Centres the rows: each team short of NUM_TEAMS moves the top down 35 pixels, about half the
// 69-pixel row step. For example, 2 teams start at posY + 70.
int16_t MI_TournamentScoreboard::RowsTop() const
{
    return static_cast<int16_t>(posY + ROW_SPREAD * (NUM_TEAMS - teamCount));
}

// Tour rows are 580 pixels wide instead of 500 and start 40 pixels further left.
int16_t MI_TournamentScoreboard::RowX() const
{
    return static_cast<int16_t>(isTour ? posX - TOUR_ROW_SHIFT : posX);
}

// Spreads gameCount 32-pixel icons over 372 pixels with equal gaps, ends included. For example,
// with 5 games the gap is (372 - 160) / 6 ≈ 35.3, so column 0 sits at base + 35 and column 1 at
// base + 35 + 67.
int16_t MI_TournamentScoreboard::MarkerX(int16_t column) const
{
    const float gap = (MARKER_SPAN - ICON_SIZE * gameCount) / static_cast<float>(gameCount + 1);
    const int base = posX + (isTour ? TOUR_MARKERS_X : TOURNAMENT_MARKERS_X);
    return static_cast<int16_t>(base + static_cast<int>(gap) + static_cast<int>((gap + 32.0) * column));
}

void MI_TournamentScoreboard::CreateScoreboard(int16_t teams, int16_t games, gfxSprite *markers, bool tour)
{
    // A rebuild first drops every image of the previous board; FreeScoreboard does nothing on an
    // unbuilt one.
    FreeScoreboard();
    markerSprite = markers;
    isTour = tour;
    for (int t = 0; t < NUM_TEAMS; t++) {
        // Sizes are clamped to 0..MAX_TEAM_MEMBERS, so `size - 1` below stays a valid row of
        // iScoreboardPlayerOffsetsX for any non-empty team.
        teamSizes[t] = Clamp(game_values.teamSizes[t], 0, MAX_TEAM_MEMBERS);
        for (int k = 0; k < MAX_TEAM_MEMBERS; k++)
            teamMembers[t][k] = game_values.teamMembers[t][k];
    }
    winnerTeam = lastGameWinner = swirlTeam = swirlGame = UNDECIDED;
    teamCount = Clamp(teams, 0, NUM_TEAMS);
    gameCount = Clamp(games, 0, MAX_TOUR_STOPS);
    fireworksDelay = winTextDelay = 0;

    const int16_t top = RowsTop(), rowX = RowX();
    const int16_t width = tour ? TOUR_ROW_WIDTH : ROW_WIDTH;
    rowImages.resize(teamCount);
    gameMarkers.resize(teamCount);
    playerImages.resize(teamCount);
    for (int i = 0; i < teamCount; i++) {
        // Row i sits 69 pixels below row i-1; tour rows drop a further 28 to leave room above for
        // the header and stop values.
        const int16_t rowY = static_cast<int16_t>(top + ROW_STEP * i + (tour ? TOUR_ROWS_DROP : 0));
        rowImages[i].reset(new MI_Image(backgroundSprite, rowX, rowY, 0, 0, width, ROW_HEIGHT, 1, ROW_LOOKS, 0));
        // Markers start hidden and RefreshScores shows those won or played. Tour markers animate
        // through 4 frames, 8 updates each.
        for (int16_t j = 0; j < gameCount; j++) {
            MI_Image *marker = new MI_Image(markers, MarkerX(j), static_cast<int16_t>(rowY + MARKER_DY), 0, 0,
                                            ICON_SIZE, ICON_SIZE, tour ? TOUR_MARKER_FRAMES : 1, 1,
                                            tour ? TOUR_MARKER_FRAME_TIME : 0);
            marker->isVisible = false;
            gameMarkers[i].emplace_back(marker);
        }
        for (int k = 0; k < teamSizes[i]; k++) {
            const int16_t size = teamSizes[i];
            gfxSprite *skin = SkinFrame(teamMembers[i][k], pose_standright);
            MI_Image *member =
                new MI_Image(skin, static_cast<int16_t>(rowX + iScoreboardPlayerOffsetsX[size - 1][k]),
                             static_cast<int16_t>(rowY + MARKER_DY), 0, 0, ICON_SIZE, ICON_SIZE, MEMBER_FRAMES, 1, 0);
            // A slot without skin frames (outside the game) shows no picture.
            member->isVisible = skin != nullptr;
            playerImages[i].emplace_back(member);
        }
        // Tour point texts start at 0 at the origin; RefreshScores() moves them next to their row.
        if (tour) {
            pointsTexts[i].reset(new MI_ScoreText(0, 0));
            pointsTexts[i]->SetScore(0);
        }
    }

    if (tour) {
        for (int16_t j = 0; j < gameCount; j++) {
            // A stop beyond the loaded list shows value 0 and gets no bonus mark.
            const TourStop *stop =
                static_cast<size_t>(j) < game_values.tourStops.size() ? game_values.tourStops[j] : nullptr;
            stopPointsTexts[j].reset(new MI_ScoreText(static_cast<int16_t>(MarkerX(j) + STOP_VALUE_DX), top));
            stopPointsTexts[j]->SetScore(stop ? stop->points : 0);
            if (stop && stop->hasBonusWheel)
                bonusMarks[j].reset(new MI_Image(backgroundSprite, static_cast<int16_t>(MarkerX(j) + BONUS_MARK_DX),
                                                 static_cast<int16_t>(top + BONUS_MARK_DY), BONUS_MARK_SRC_X,
                                                 BONUS_MARK_SRC_Y, BONUS_MARK_WIDTH, BONUS_MARK_HEIGHT,
                                                 BONUS_MARK_FRAMES, 1, BONUS_MARK_FRAME_TIME));
        }
        headerImage.reset(new MI_Image(backgroundSprite, static_cast<int16_t>(posX + TOUR_MARKERS_X),
                                       static_cast<int16_t>(top + HEADER_DY), 0, HEADER_SRC_Y, HEADER_WIDTH,
                                       HEADER_HEIGHT, 1, 1, 0));
    }
    isBuilt = true;
}

// The vectors are emptied, while the fixed per-team and per-stop arrays are only reset, so their
// slots stay null until the next build.
void MI_TournamentScoreboard::FreeScoreboard()
{
    if (!isBuilt)
        return;
    rowImages.clear();
    gameMarkers.clear();
    playerImages.clear();
    for (auto &text : pointsTexts)
        text.reset();
    for (auto &text : stopPointsTexts)
        text.reset();
    for (auto &mark : bonusMarks)
        mark.reset();
    headerImage.reset();
    isBuilt = false;
}

// Out-of-range teams are ignored. Rows are built with frame time 0, and this gives them
// SCOREBOARD_FLASH_FRAMES.
void MI_TournamentScoreboard::SetRowFlashing(int16_t team)
{
    if (team >= 0 && team < teamCount)
        rowImages[team]->frameTime = SCOREBOARD_FLASH_FRAMES;
}

// Here winsOrRank holds each team's win count. The given team won the last game, and it takes the
// tournament when its wins reach gameCount.
void MI_TournamentScoreboard::RefreshScores(int16_t team)
{
    if (!isBuilt)
        return;
    lastGameWinner = team;
    swirlTeam = swirlGame = UNDECIDED;
    if (team >= 0 && team < teamCount && game_values.tournamentRecords[team].winsOrRank == gameCount) {
        winnerTeam = team;
        SetRowFlashing(team);
    }

    for (int16_t i = 0; i < teamCount; i++) {
        const TeamTournamentRecord &record = game_values.tournamentRecords[i];
        // Wins beyond the markers there are cannot be shown.
        const int16_t wins = Clamp(record.winsOrRank, 0, gameCount);
        for (int16_t j = 0; j < gameCount; j++) {
            MI_Image &marker = *gameMarkers[i][j];
            if (j >= wins) {
                marker.isVisible = false;
                continue;
            }
            // The game's result picks the marker's sheet column (result 2 gives srcX 64), always
            // on row 0.
            marker.startSrcX = marker.srcX = static_cast<int16_t>(ICON_SIZE * record.gameResults[j]);
            marker.startSrcY = marker.srcY = 0;
            marker.width = marker.height = ICON_SIZE;
            marker.isVisible = true;
            marker.isPulsing = false;
            // Only the newest marker of the last game's winner swirls, and only while no
            // tournament winner exists. The start angle rand() % 1000 times 0.0062831859 spans 0
            // to just under 2π.
            if (winnerTeam < 0 && i == team && j == wins - 1) {
                swirlTeam = i;
                swirlGame = j;
                marker.isSwirling = true;
                marker.swirlRadius = SCOREBOARD_SWIRL_RADIUS;
                marker.swirlAngle = static_cast<float>(rand() % SWIRL_ANGLES) * SWIRL_ANGLE_UNIT;
                marker.swirlRadiusStep = SWIRL_RADIUS_STEP;
                marker.swirlAngleStep = SWIRL_ANGLE_STEP;
            }
        }
    }
}

// For tours, winsOrRank holds ranks, 0 for the leaders. It is rewritten here with ties broken.
void MI_TournamentScoreboard::RefreshScores()
{
    if (!isBuilt)
        return;
    int16_t ranks[NUM_TEAMS] = {};
    int16_t leaders[NUM_TEAMS] = {};
    int leaderCount = 0;
    for (int16_t i = 0; i < teamCount; i++) {
        ranks[i] = game_values.tournamentRecords[i].winsOrRank;
        // Leaders are collected before tie-breaking, so every team tied for first counts.
        if (ranks[i] == 0)
            leaders[leaderCount++] = i;
    }
    // Tied teams take consecutive rows, the earlier team the upper one.
    for (int k = 0; k < teamCount; k++)
        for (int l = 0; l < teamCount; l++)
            if (l != k && ranks[l] == ranks[k])
                ranks[l]++;
    for (int i = 0; i < teamCount; i++)
        game_values.tournamentRecords[i].winsOrRank = ranks[i];

    // When the tour has ended, a single leader is the winner and several leaders make TIED; every
    // leading row flashes.
    if (game_values.tournamentWinner != UNDECIDED) {
        winnerTeam = leaderCount == 1 ? leaders[0] : TIED;
        for (int k = 0; k < leaderCount; k++)
            SetRowFlashing(leaders[k]);
    }

    const int16_t top = RowsTop(), rowX = RowX();
    // Only stops already played show markers on the tour board.
    const int16_t played = Clamp(game_values.tourStopCurrent, 0, gameCount);
    for (int16_t i = 0; i < teamCount; i++) {
        const TeamTournamentRecord &record = game_values.tournamentRecords[i];
        // A damaged rank never puts a row off the board.
        const int16_t row = Clamp(ranks[i], 0, NUM_TEAMS - 1);
        // Rows are ordered by rank, not by team index, so a re-rank moves the row, its members and
        // its markers together.
        const int16_t rowY = static_cast<int16_t>(top + ROW_STEP * row + TOUR_ROWS_DROP);
        rowImages[i]->posX = rowX;
        rowImages[i]->posY = rowY;
        for (size_t k = 0; k < playerImages[i].size(); k++) {
            playerImages[i][k]->posX =
                static_cast<int16_t>(rowX + iScoreboardPlayerOffsetsX[teamSizes[i] - 1][k]);
            playerImages[i][k]->posY = static_cast<int16_t>(rowY + MARKER_DY);
        }
        for (int16_t j = 0; j < gameCount; j++) {
            MI_Image &marker = *gameMarkers[i][j];
            if (j >= played) {
                marker.isVisible = false;
                continue;
            }
            // Tour markers take the result as the sheet row at column 0, the opposite of
            // tournament markers. Any swirl is stopped.
            marker.startSrcY = marker.srcY = static_cast<int16_t>(ICON_SIZE * record.gameResults[j]);
            marker.startSrcX = marker.srcX = 0;
            marker.width = marker.height = ICON_SIZE;
            marker.posX = MarkerX(j);
            marker.posY = static_cast<int16_t>(rowY + MARKER_DY);
            marker.isVisible = true;
            marker.isPulsing = false;
            StopImageSwirl(marker);
        }
        if (pointsTexts[i]) {
            pointsTexts[i]->posX = static_cast<int16_t>(posX + POINTS_DX);
            pointsTexts[i]->posY = static_cast<int16_t>(rowY + POINTS_DY);
            pointsTexts[i]->SetScore(record.tourPoints);
        }
    }
}

void MI_TournamentScoreboard::StopSwirl()
{
    // Indices outside the current board are cleared without touching any marker.
    if (swirlTeam < 0)
        return;
    if (swirlTeam < teamCount && swirlGame >= 0 && swirlGame < gameCount)
        StopImageSwirl(*gameMarkers[swirlTeam][swirlGame]);
    swirlTeam = swirlGame = UNDECIDED;
}

void MI_TournamentScoreboard::Update()
{
    if (!isBuilt)
        return;
    for (int i = 0; i < teamCount; i++) {
        rowImages[i]->Update();
        for (auto &marker : gameMarkers[i])
            marker->Update();
        for (auto &member : playerImages[i])
            member->Update();
    }
    if (isTour)
        for (auto &mark : bonusMarks)
            if (mark)
                mark->Update();

    // Celebrating needs the owner menu's eyecandy and a decided result, either a winner or TIED.
    if (!ownerMenu || winnerTeam == UNDECIDED)
        return;
    Celebrate();
}

void MI_TournamentScoreboard::Celebrate()
{
    CEyecandyContainer &effects = ownerMenu->eyecandy;
    // Fireworks run for a real winner only, not for TIED. They fire every 25..124 updates at a
    // centre x of 100..539 and y of 100..379.
    if (--fireworksDelay < 0 && winnerTeam >= 0) {
        fireworksDelay = static_cast<int16_t>(rand() % BURST_DELAY_RANGE + BURST_DELAY_MIN);
        if (game_values.soundOn)
            sfx_cannon.play();
        const int16_t cx = static_cast<int16_t>(rand() % BURST_X_RANGE + BURST_MIN);
        const int16_t cy = static_cast<int16_t>(rand() % BURST_Y_RANGE + BURST_MIN);
        const int16_t members = winnerTeam < NUM_TEAMS ? teamSizes[winnerTeam] : 0;
        // A winning side without members has no colours to throw.
        float angle = 0.0f;
        // 28 items alternate between speeds 7 and 12. Each turns 0.2243949 radians from the last,
        // about one full circle over the burst. Each item takes the colour of a randomly chosen
        // member of the winning team.
        for (int i = 0; members > 0 && i < BURST_ITEMS; i++) {
            const float speed = BURST_SLOW + BURST_FAST_EXTRA * static_cast<float>(i % 2);
            const int16_t p = teamMembers[winnerTeam][rand() % members];
            // The colour picks the item's sheet row; an out-of-range member number falls back to
            // row 0.
            const int16_t color = p >= 0 && p < NUM_PLAYER_SLOTS ? game_values.playerColor[p] : 0;
            effects.add(new EC_FallingObject(&spr_bonus, cx, cy, speed * std::cos(angle), speed * std::sin(angle),
                                             BURST_ITEM_FRAMES, BURST_ITEM_FRAME_DELAY, 0,
                                             static_cast<int16_t>(BURST_ITEM_SIZE * color), BURST_ITEM_SIZE,
                                             BURST_ITEM_SIZE));
            angle -= BURST_ANGLE_STEP;
        }
    }

    if (--winTextDelay < 0) {
        // A new win text appears every 15..49 updates; the buffer holds 32 characters and snprintf
        // cuts anything longer.
        winTextDelay = static_cast<int16_t>(rand() % TEXT_DELAY_RANGE + TEXT_DELAY_MIN);
        char text[32];
        if (winnerTeam == TIED)
            std::snprintf(text, sizeof(text), "Tied Game!");
        else if (winnerTeam >= 0 && winnerTeam < NUM_TEAMS && teamSizes[winnerTeam] == 1)
            std::snprintf(text, sizeof(text), "Player %d Wins!", teamMembers[winnerTeam][0] + 1);
        else
            std::snprintf(text, sizeof(text), "Team %d Wins!", winnerTeam + 1);
        const int width = menu_font_large.getFont() ? SFont_TextWidth(menu_font_large.getFont(), text) : 0;
        // A text as wide as the screen has no room to move: centred.
        const int r = rand();
        // x is the text's centre, so width/2 plus a random offset below 640 - width keeps it on
        // screen. For example, width 200 gives x in 100..539.
        const int16_t x = static_cast<int16_t>(width < SCREEN_WIDTH ? width / 2 + r % (SCREEN_WIDTH - width)
                                                                    : SCREEN_WIDTH / 2);
        // The text starts 100..479 pixels down and moves with TEXT_RISE.
        const int16_t y = static_cast<int16_t>(rand() % TEXT_Y_RANGE + TEXT_Y_MIN);
        effects.add(new EC_GravText(&menu_font_large, x, y, text, TEXT_RISE));
    }
}

void MI_TournamentScoreboard::Draw()
{
    if (!isVisible || !isBuilt)
        return;
    // The swirling marker is skipped in its row and drawn after all rows, so it passes over other
    // rows rather than under them.
    for (int i = 0; i < teamCount; i++) {
        rowImages[i]->Draw();
        for (int j = 0; j < gameCount; j++)
            if (i != swirlTeam || j != swirlGame)
                gameMarkers[i][j]->Draw();
        for (auto &member : playerImages[i])
            member->Draw();
    }
    if (swirlTeam >= 0 && swirlTeam < teamCount && swirlGame >= 0 && swirlGame < gameCount)
        gameMarkers[swirlTeam][swirlGame]->Draw();
    // The tour-only parts follow: point texts, the header, bonus marks, and the values over each
    // stop column.
    if (!isTour)
        return;
    for (int i = 0; i < teamCount; i++)
        if (pointsTexts[i])
            pointsTexts[i]->Draw();
    if (headerImage)
        headerImage->Draw();
    for (int j = 0; j < gameCount; j++) {
        if (bonusMarks[j])
            bonusMarks[j]->Draw();
        if (stopPointsTexts[j])
            stopPointsTexts[j]->Draw();
    }
}
