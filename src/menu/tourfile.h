#pragma once
// The tour file: plain text, read line by line in pieces of at most 255
// characters (each piece counts as a line). Lines starting with "#", a line
// feed, a space or a tab are skipped. The first other line is the version
// (up to four numbers split by "."); every later one is a stop:
//     map, mode, goal[, points, bonus wheel (1 = spin), name]
// (the last three only for version 1.7.0.x with x of 2 or more). Runs of
// commas count as one. A missing or unknown map, a mode outside 0..16 and a
// goal of 0 or less are replaced by random choices; at most ten stops are
// read. Versions 1.7.0.0 and 1.7.0.1 give the last stop the bonus wheel.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/gamestate.h"
#include "engine/global.h"
#include "menu/tourstop.h"

class MapList;

// The numeric goals each mode offers in the menu ("Unlimited" left out);
// a stop without a goal draws one of them.
constexpr int TOUR_GOAL_CHOICES = 20;
struct TourGoalChoices {
    int16_t goals[NUM_GAME_MODES][TOUR_GOAL_CHOICES];
};

// The goal choices of the menu's game modes.
TourGoalChoices GoalChoicesOfGameModes();

// Reads the stops of an open tour file. Maps are looked up in `maps`, whose
// current map is left as it was. Empty when the file holds no stop line.
std::vector<std::unique_ptr<TourStop>> ReadTourStops(FILE *file, MapList &maps, const TourGoalChoices &goals);

// Deletes the tour's stops and empties the list.
void FreeTourStops(std::vector<TourStop *> &stops);
