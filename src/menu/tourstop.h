#pragma once
// One stop of a tour: the map, mode and goal of its match, the tour points
// it is worth and whether the bonus wheel spins after it. The tour's stops
// live in game_values.tourStops, read from a tour file (tourfile.h).

#include <cstdint>

constexpr int TOUR_STOP_NAME_MAX = 127;

struct TourStop {
    // The catalogue key of the map: points at maplist's own key.
    const char *mapName;
    int16_t modeIndex; // 0 .. 16
    int16_t goal;      // always above 0
    int16_t points;
    bool hasBonusWheel;
    char name[TOUR_STOP_NAME_MAX + 1];
};
