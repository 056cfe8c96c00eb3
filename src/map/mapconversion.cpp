// Tables that translate what old map files stored into today's terms.

#include "map/map.h"

// Indexed by the background number old map files stored; each entry is the picture file name used
// today, a plain file name as the background loader expects. Index 1 gives "Castle_Dungeon.png".
const char *const g_szBackgroundConversion[NUM_BACKGROUND_CONVERSIONS] = {
    "Land_Classic.png",
    "Castle_Dungeon.png",
    "Desert_Pyramids.png",
    "Ghost_GhostHouse.png",
    "Underground_Cave.png",
    "Clouds_AboveTheClouds.png",
    "Castle_PlodkinHall.png",
    "Platforms_GreenSpottedHills.png",
    "Snow_SnowTrees.png",
    "Desert_Desert.png",
    "Underground_BrownRockWall.png",
    "Land_CastleWall.png",
    "Clouds_Clouds.png",
    "Land_GreenMountains.png",
    "Land_InTheTrees.png",
    "Battle_Manor.png",
    "Platforms_JaggedGreenStones.png",
    "Underground_RockWallAndPlants.png",
    "Underground_DarkPipes.png",
    "Bonus_StarryNight.png",
    "Platforms_CloudsAndWaterfalls.png",
    "Battle_PlodkinPillars.png",
    "Bonus_HillsAtNight.png",
    "Castle_CastlePillars.png",
    "Land_GreenHillsAndClouds.png",
    "Platforms_BlueSpottedHills.png",
};

// For the same old background number, an index into g_szMusicCategoryNames, so both tables must
// keep the same order. Tracing index 2: "Desert_Pyramids.png" gives 8, and entry 8 of the names is
// "Desert"; index 4, "Underground_Cave.png", gives 1, "Underground".
const int16_t g_iMusicCategoryConversion[NUM_BACKGROUND_CONVERSIONS] = {
    0, 3, 8, 5, 1, 9, 3, 4, 10, 8, 1, 0, 9, 0, 0, 7, 4, 1, 1, 6, 4, 7, 6, 3, 0, 4,
};

// Eleven names, so every value in the table above, 0 to 10, is a valid index.
const char *const g_szMusicCategoryNames[NUM_MUSIC_CATEGORIES] = {
    "Land", "Underground", "Underwater", "Castle", "Platforms", "Ghost",
    "Bonus", "Battle", "Desert", "Clouds", "Snow",
};

// Maps an old tile number to a tile index in today's tile set, twenty entries per line. Old tiles
// 0 to 15 keep their numbers; old tile 16 becomes 575. Some targets repeat (192, 193 and 194 each
// appear twice), so several old tiles can become one new tile and the table cannot be run
// backwards.
const int16_t g_iTileConversion[NUM_OLD_TILES] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 575, 670, 702, 703,
    32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 332, 331, 330, 637,
    64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 365, 299, 366, 853,
    537, 595, 505, 658, 659, 656, 657, 774, 775, 776, 540, 96, 97, 98, 643, 644, 645, 26, 27, 506,
    122, 123, 124, 690, 691, 688, 689, 745, 746, 747, 569, 128, 129, 130, 704, 677, 907, 90, 91, 572,
    931, 602, 539, 885, 728, 729, 730, 731, 186, 187, 188, 160, 161, 162, 736, 192, 194, 30, 31, 898,
    737, 738, 739, 800, 760, 761, 762, 763, 218, 219, 220, 864, 865, 509, 768, 224, 226, 62, 63, 930,
    769, 770, 771, 508, 598, 599, 600, 507, 601, 510, 603, 896, 897, 192, 193, 260, 259, 193, 194, 541,
    627, 699, 697, 940, 941, 942, 860, 861, 862, 250, 252, 543, 158, 498, 499, 500, 922, 924, 854, 886,
    605, 125, 126, 127, 720, 721, 752, 754, 753, 722, 723, 928, 929, 563, 531, 532, 923, 571, 882, 851,
    309, 310, 311, 343, 278, 341, 99, 100, 101, 489, 490, 491, 384, 385, 386, 147, 113, 148, 914, 664,
    373, 374, 375, 376, 310, 377, 131, 132, 133, 553, 554, 555, 416, 417, 418, 179, 145, 180, 946, 570,
    867, 868, 869, 213, 214, 215, 163, 164, 165, 566, 567, 568, 448, 449, 450, 863, 530, 504, 892, 883,
    899, 900, 901, 245, 246, 247, 777, 778, 779, 250, 251, 252, 856, 857, 858, 859, 562, 712, 893, 905,
    908, 909, 910, 624, 625, 626, 592, 593, 594, 282, 283, 284, 888, 889, 890, 891, 710, 711, 894, 937,
};
