/*
 * Runs the bonus wheel shown after a win. Reset lays the prize icons out in random order on an
 * ellipse, draws the prize by the powerup weights and winds the selector back, so that Update's
 * braking brings it to rest on that prize's icon. Update then gives the prize once to each member
 * of the winning team and shows Continue, which Modify reaches only after the stop. Draw paints
 * the background, selector, icons, winners and button in that order.
 */
#include "ui/mi_bonuswheel.h"

#include <cmath>
#include <cstdlib>

#include "engine/gfx.h"
#include "engine/global.h"
#include "engine/sfx.h"
#include "match/gamemode.h"
#include "player/playerpose.h"
#include "ui/mi_button.h"
#include "ui/mi_image.h"

namespace {

constexpr int16_t ICON_SIZE = 32, SELECTOR_SIZE = 64;
constexpr int16_t ICON_CENTRE_DX = 160, ICON_CENTRE_DY = 210;
constexpr int16_t SELECTOR_DX = 144, SELECTOR_DY = 192;
// The icons sit on an ellipse with radii 130 and 120 around posX + 160, posY + 210.
constexpr double RADIUS_X = 130.0, RADIUS_Y = 120.0;
constexpr int16_t CONTINUE_DX = 76, CONTINUE_DY = 390, CONTINUE_WIDTH = 200;
constexpr int16_t WINNERS_DX = 177, WINNER_HALF_STEP = 17, WINNER_STEP = 34;
// The selector switches frame every 9 updates, because Update resets the timer only when it
// exceeds 8.
constexpr int SELECTOR_FRAME_TIME = 8;
constexpr int SPIN_MIN = 250, SPIN_RANGE = 50;

double PointX(float angle)
{
    return RADIUS_X * std::cos(static_cast<double>(angle));
}

double PointY(float angle)
{
    return RADIUS_Y * std::sin(static_cast<double>(angle));
}

float PositionAngle(int16_t position)
{
    return static_cast<float>(position) * BONUS_WHEEL_STEP;
}

// The prize: kind k of 1..19 with a chance of its weight over the total.
// With every weight 0 the one draw picks any kind alike.
int16_t DrawPrize()
{
    int total = 0;
    for (int k = 1; k <= BONUS_WHEEL_SLOTS; k++)
        total += game_values.powerupWeights[k] > 0 ? game_values.powerupWeights[k] : 0;
    const int draw = rand();
    if (total <= 0)
        return static_cast<int16_t>(1 + draw % BONUS_WHEEL_SLOTS);
    // Cumulative weights pick the kind: weights 3 for kind 1, 1 for kind 2 and 0 elsewhere give a
    // total of 4, so r from 0 to 2 returns 1 and r 3 returns 2. The loop stops before the last
    // kind, which the final return covers.
    const int r = draw % total;
    int sum = 0;
    for (int k = 1; k < BONUS_WHEEL_SLOTS; k++) {
        sum += game_values.powerupWeights[k] > 0 ? game_values.powerupWeights[k] : 0;
        if (sum > r)
            return static_cast<int16_t>(k);
    }
    return BONUS_WHEEL_SLOTS;
}

} // namespace

MI_BonusWheel::MI_BonusWheel(gfxSprite *background, gfxSprite *items, int16_t x, int16_t y)
    : UI_Control(x, y), backgroundSprite(background), slotImages{}, continueButton(nullptr), slotPositions{},
      hasStopped(false), selectorFrame(0), selectorTimer(0), spinSpeed(0.0f), wheelAngle(0.0f), prizeItem(1),
      winnerCount(0), winnerTeam(0)
{
    // Slot s shows icon s + 1 of the items sheet (x 32 * (s + 1)), so kind k is slot k - 1, which
    // is how Reset reads it.
    for (int s = 0; s < BONUS_WHEEL_SLOTS; s++)
        slotImages[s] = new MI_Image(items, 0, 0, static_cast<int16_t>(ICON_SIZE * (s + 1)), 0, ICON_SIZE, ICON_SIZE,
                                     1, 1, 0);
    continueButton = new MI_Button(&menu_plain_field, static_cast<int16_t>(x + CONTINUE_DX),
                                   static_cast<int16_t>(y + CONTINUE_DY), "Continue", CONTINUE_WIDTH, justify_center);
    continueButton->activateCode = menucode_bonus_wheel_continue;
    continueButton->isVisible = false;
}

MI_BonusWheel::~MI_BonusWheel()
{
    for (MI_Image *image : slotImages)
        delete image;
    delete continueButton;
}

int16_t MI_BonusWheel::SlotX(int16_t position) const
{
    return static_cast<int16_t>(posX + ICON_CENTRE_DX + static_cast<int>(PointX(PositionAngle(position))));
}

int16_t MI_BonusWheel::SlotY(int16_t position) const
{
    return static_cast<int16_t>(posY + ICON_CENTRE_DY + static_cast<int>(PointY(PositionAngle(position))));
}

void MI_BonusWheel::Reset(bool tournamentWin)
{
    if (tournamentWin)
        winnerTeam = game_values.tournamentWinner;
    else
        winnerTeam = game_values.gameMode ? game_values.gameMode->winningTeam : 0;
    // Only a team can win a prize; anything else spins for nobody.
    const bool validTeam = winnerTeam >= 0 && winnerTeam < NUM_TEAMS;

    bool placed[BONUS_WHEEL_SLOTS] = {};
    // Each wheel position k takes a random slot, probing forward past taken slots and wrapping to
    // the first free one. slotPositions thus becomes a permutation in which every slot gets
    // exactly one position.
    for (int16_t k = 0; k < BONUS_WHEEL_SLOTS; k++) {
        const int r = rand() % BONUS_WHEEL_SLOTS;
        int s = r;
        while (s < BONUS_WHEEL_SLOTS && placed[s])
            s++;
        if (s == BONUS_WHEEL_SLOTS)
            for (s = 0; placed[s]; s++) {
            }
        placed[s] = true;
        slotPositions[s] = k;
        slotImages[s]->posX = SlotX(k);
        slotImages[s]->posY = SlotY(k);
    }

    winnerImages.clear();
    // A team that is not valid, or a size outside 0 to MAX_TEAM_MEMBERS, shows no winners.
    winnerCount = validTeam ? game_values.teamSizes[winnerTeam] : 0;
    if (winnerCount < 0 || winnerCount > MAX_TEAM_MEMBERS)
        winnerCount = 0;
    for (int16_t j = 0; j < winnerCount; j++) {
        const int16_t p = game_values.teamMembers[winnerTeam][j];
        gfxSprite *skin = p >= 0 && p < NUM_PLAYER_SLOTS && spr_player[p] ? spr_player[p][pose_jumpright] : nullptr;
        // Winners are spaced 34 apart around the same centre whatever their number: two winners go
        // to +143 and +177.
        MI_Image *image = new MI_Image(
            skin, static_cast<int16_t>(posX + WINNERS_DX - WINNER_HALF_STEP * winnerCount + WINNER_STEP * j),
            static_cast<int16_t>(posY + ICON_CENTRE_DY), 0, 0, ICON_SIZE, ICON_SIZE, 1, 1, 0);
        image->isVisible = skin != nullptr;
        winnerImages.emplace_back(image);
    }

    prizeItem = DrawPrize();
    hasStopped = false;
    selectorFrame = selectorTimer = 0;
    spinSpeed = 0.0f;
    wheelAngle = PositionAngle(slotPositions[prizeItem - 1]);

    // The slow-down of Update run backwards: after n updates the selector
    // stands exactly on the prize.
    const int n = rand() % SPIN_RANGE + SPIN_MIN;
    // With n = 3 the loop leaves the speed at 3 brakes and the angle 3 brakes short of the prize.
    // Update then adds 2, 1 and 0 brakes and stops on its third call.
    for (int i = 0; i < n; i++) {
        wheelAngle -= spinSpeed;
        spinSpeed += BONUS_WHEEL_BRAKE;
    }
    continueButton->isVisible = false;
    continueButton->isSelected = false;
}

void MI_BonusWheel::Update()
{
    for (MI_Image *image : slotImages)
        image->Update();
    for (auto &image : winnerImages)
        image->Update();
    continueButton->Update();

    if (++selectorTimer > SELECTOR_FRAME_TIME) {
        selectorTimer = 0;
        selectorFrame = static_cast<int16_t>(1 - selectorFrame);
    }

    // Braking first and adding afterwards means the update that reaches 0 adds nothing, leaving
    // the angle on the prize.
    spinSpeed -= BONUS_WHEEL_BRAKE;
    if (spinSpeed <= 0.0f) {
        spinSpeed = 0.0f;
        if (!hasStopped) {
            hasStopped = true;
            continueButton->isSelected = true;
            continueButton->isVisible = true;
            // Unless the bonus is kept, every slot's bonus is cleared before the winners are set,
            // so afterwards only the winning team holds this prize.
            if (!game_values.keepBonusPowerup)
                for (int16_t &item : game_values.bonusPowerup)
                    item = powerup_none;
            if (winnerTeam >= 0 && winnerTeam < NUM_TEAMS) {
                const int16_t members = game_values.teamSizes[winnerTeam];
                for (int16_t k = 0; k < members && k < MAX_TEAM_MEMBERS; k++) {
                    const int16_t p = game_values.teamMembers[winnerTeam][k];
                    if (p >= 0 && p < NUM_PLAYER_SLOTS)
                        game_values.bonusPowerup[p] = prizeItem;
                }
            }
            if (game_values.soundOn)
                sfx_collectpowerup.play();
        }
    }
    wheelAngle += spinSpeed;
}

void MI_BonusWheel::Draw()
{
    if (!isVisible)
        return;
    backgroundSprite->draw(posX, posY);
    // The 64-pixel selector is drawn 16 pixels left of the 32-pixel icon's position at this angle,
    // which centres the two horizontally.
    spr_powerupselector.draw(static_cast<int16_t>(posX + SELECTOR_DX + static_cast<int>(PointX(wheelAngle))),
                             static_cast<int16_t>(posY + SELECTOR_DY + static_cast<int>(PointY(wheelAngle))),
                             static_cast<int16_t>(SELECTOR_SIZE * selectorFrame), 0, SELECTOR_SIZE, SELECTOR_SIZE);
    for (MI_Image *image : slotImages)
        image->Draw();
    for (auto &image : winnerImages)
        image->Draw();
    continueButton->Draw();
}

MenuCodeEnum MI_BonusWheel::Modify(bool modify)
{
    // Until the wheel stops, input is swallowed, so Continue cannot be pressed early.
    if (!hasStopped)
        return menucode_none;
    return continueButton->Modify(modify);
}
