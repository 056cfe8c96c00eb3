// Race goals: numbered goals drifting over the screen that each team must
// tag in order.

#include <cmath>

#include "engine/gamerandom.h"
#include "engine/global.h"
#include "engine/gfx_sprite.h"
#include "map/map.h"
#include "match/modes/race.h"
#include "objects/modeobjects/modeplacement.h"
#include "objects/modeobjects/zones.h"
#include "objects/objectcontainer.h"
#include "player/player.h"
#include "player/player_effects.h"

namespace {
constexpr int16_t RACEGOAL_FRAMES = 2;
constexpr int16_t RACEGOAL_ANIMATION_SPEED = 8;
// Sheet row of the last goal of a lap, which is drawn without team tags.
constexpr int16_t LAST_GOAL_ROW_Y = 54;
constexpr float SPEED_UNIT = 0.25f;  // pixels per frame per step of "Speed"

// A start heading of 0..999 steps covers about 0 to 6.27 radians, a full turn.
constexpr float HEADING_STEP = 0.00628f;
constexpr float TURN_STEP = 0.0002f;
// A rate of (0..100 - 50) * TURN_STEP lies between -0.01 and 0.01 radians per frame.
constexpr int TURN_RANGE = 101;  // turn rates -50..50 steps
constexpr int TURN_MIDDLE = 50;
constexpr int16_t TURN_MIN_FRAMES = 100;
constexpr int TURN_EXTRA_FRAMES = 50;

// Goals keep apart by 250 - 25 * goals per lap pixels, so 4 goals need more than 150.
constexpr float SPACING_BASE = 250.0f;
constexpr float SPACING_STEP = 25.0f;

// The team tags on a goal, by number of teams (2..4) and team.
constexpr int16_t TAG_SIZE = 16;
// Offsets from the goal image's corner: with two teams the tags sit side by side, a third is
// centred below, and a fourth completes a square.
constexpr int16_t flagpositions[3][4][2] = {
    {{18, 20}, {34, 20}, {0, 0}, {0, 0}},
    {{18, 20}, {34, 20}, {26, 36}, {0, 0}},
    {{18, 20}, {34, 20}, {18, 36}, {34, 36}}};
constexpr int16_t NUMBER_X = 26;

// Null unless the running mode is a race.
CGM_Race *RunningRace()
{
    CGameMode *mode = game_values.gameMode;
    if (!mode || mode->modeType != mode_race)
        return nullptr;
    return static_cast<CGM_Race *>(mode);
}

int16_t GoalsPerLap()
{
    return game_values.modeOptions.race.quantity;
}

// Keeps a box of `size` inside 0..screen - 1 on one axis, reversing the
// speed at an edge; true when it bounced.
bool BounceAtEdges(int16_t &pos, float &exact, float &vel, int16_t size, int screen)
{
    // With a box of 32 on a 640-pixel axis, pos 610 is pulled back to 607. The speed flips, and
    // exact is resynced so the next step starts from the clamped spot.
    if (pos < 0) {
        pos = 0;
    } else if (pos + size >= screen) {
        pos = static_cast<int16_t>(screen - 1 - size);
    } else {
        return false;
    }
    vel = -vel;
    exact = pos;
    return true;
}
}  // namespace

// Shared by race goals and flag bases. The turn rate is redrawn when turnTimer runs out; the
// heading then turns by that rate and sets the velocity. Heading 0 moves straight along +y at the
// given speed.
void WanderStep(CObject &object, float &heading, float &turnRate, int16_t &turnTimer, float speed)
{
    if (--turnTimer <= 0) {
        turnRate = (GameRandom() % TURN_RANGE - TURN_MIDDLE) * TURN_STEP;
        turnTimer = static_cast<int16_t>(TURN_MIN_FRAMES + GameRandom() % TURN_EXTRA_FRAMES);
    }

    heading += turnRate;
    object.velX = static_cast<float>(speed * std::sin(static_cast<double>(heading)));
    object.velY = static_cast<float>(speed * std::cos(static_cast<double>(heading)));

    object.exactX += object.velX;
    object.exactY += object.velY;
    object.posX = static_cast<int16_t>(object.exactX);
    object.posY = static_cast<int16_t>(object.exactY);

    const bool bouncedX = BounceAtEdges(object.posX, object.exactX, object.velX, object.boxWidth, MAP_PIXEL_WIDTH);
    const bool bouncedY = BounceAtEdges(object.posY, object.exactY, object.velY, object.boxHeight, MAP_PIXEL_HEIGHT);
    const bool bounced = bouncedX || bouncedY;
    // After a bounce the heading is rebuilt from the reversed velocity, in the same sin/cos
    // convention, so later turns carry on from the new direction. For example, heading 0 bouncing
    // on y becomes pi.
    if (bounced)
        heading = std::atan2(object.velX, object.velY);
}

OMO_RaceGoal::OMO_RaceGoal(gfxSprite *sprite, int16_t goalID)
    : IO_OverMapObject(sprite, 0, 0, RACEGOAL_FRAMES, RACEGOAL_ANIMATION_SPEED), goalID(goalID)
{
    frameHeight = static_cast<int16_t>(frameHeight / 2);
    boxWidth = boxHeight = RACEGOAL_BOX;
    boxOffsetX = RACEGOAL_BOX_OFFSET_X;
    boxOffsetY = RACEGOAL_BOX_OFFSET_Y;
    objectType = object_racegoal;
    state = 1;

    heading = (GameRandom() % 1000) * HEADING_STEP;
    turnRate = (GameRandom() % 100) * TURN_STEP;
    turnTimer = static_cast<int16_t>(TURN_MIN_FRAMES + GameRandom() % TURN_EXTRA_FRAMES);
    velX = std::sin(heading);
    velY = std::cos(heading);

    // Placement does not depend on speed, which is set last.
    placeRaceGoal();
    speed = game_values.modeOptions.race.speed * SPEED_UNIT;
}

void OMO_RaceGoal::placeRaceGoal()
{
    // Positions are drawn uniformly over the screen rather than from map spawn areas; after 32
    // crowded candidates the last one stays.
    const float spacing = SPACING_BASE - SPACING_STEP * GoalsPerLap();
    int16_t x = 0, y = 0;
    for (int attempt = 0; attempt < PLACEMENT_TRIES; attempt++) {
        x = static_cast<int16_t>(GameRandom() % (MAP_PIXEL_WIDTH - RACEGOAL_BOX));
        y = static_cast<int16_t>(GameRandom() % (MAP_PIXEL_HEIGHT - RACEGOAL_BOX));
        if (NearestOfType(objectsfront, object_racegoal, x, y) > spacing)
            break;
    }
    SetObjectPosition(*this, x, y);
}

void OMO_RaceGoal::update()
{
    StepAnimation(animationTimer, animationSpeed, frameSourceX, frameWidth, animationWidth, 0);
    WanderStep(*this, heading, turnRate, turnTimer, speed);
}

bool OMO_RaceGoal::collide(CPlayer *player)
{
    CGM_Race *race = RunningRace();
    if (!race || player->statueTimer != 0)
        return false;
    const int16_t team = player->teamID;
    if (team < 0 || team >= 4)
        return false;
    const int16_t next = race->nextGoal[team];

    // A player whose colour already tags this goal only advances his team, and only when this is
    // its next goal.
    if (tagColor[team] == player->colorID) {
        if (next == goalID)
            race->setNextGoal(team);
        return false;
    }
    if (next < goalID)
        return false;  // the team has not reached this goal yet

    // Reaching this goal or an earlier one retags it in the player's colour, and the last goal of
    // a lap plays the race sound. Only the team's next goal advances the team: with next at 2,
    // tagging goal 1 just recolours it.
    tagColor[team] = player->colorID;
    ifSoundOnPlay(goalID == GoalsPerLap() - 1 ? sfx_racesound : sfx_areatag);
    if (next == goalID)
        race->setNextGoal(team);
    return false;
}

void OMO_RaceGoal::draw()
{
    if (!sprite)
        return;
    const int16_t x = static_cast<int16_t>(posX - RACEGOAL_BOX_OFFSET_X);
    const int16_t y = static_cast<int16_t>(posY - RACEGOAL_BOX_OFFSET_Y);

    // The last goal uses its own row and shows no tags.
    if (goalID == GoalsPerLap() - 1) {
        sprite->draw(x, y, frameSourceX, LAST_GOAL_ROW_Y, frameWidth, frameHeight);
    } else {
        sprite->draw(x, y, frameSourceX, 0, frameWidth, frameHeight);
        // With a single team there is nobody to tell apart: no tags.
        if (score_cnt >= 2 && score_cnt <= 4) {
            // Each team's tag is a 16-pixel square from spr_bonus, in the row of the tagging
            // colour; teams with no tag are skipped.
            for (int16_t t = 0; t < score_cnt; t++) {
                if (tagColor[t] < 0)
                    continue;
                const int16_t *at = flagpositions[score_cnt - 2][t];
                spr_bonus.draw(static_cast<int16_t>(x + at[0]), static_cast<int16_t>(y + at[1]), 0,
                               static_cast<int16_t>(tagColor[t] * TAG_SIZE), TAG_SIZE, TAG_SIZE);
            }
        }
    }
    // The goal number comes from spr_racetext at column (goalID + 1) * 16, so goal 0 shows the
    // column at 16.
    spr_racetext.draw(static_cast<int16_t>(x + NUMBER_X), y, static_cast<int16_t>((goalID + 1) * TAG_SIZE), 0,
                      TAG_SIZE, TAG_SIZE);
}
