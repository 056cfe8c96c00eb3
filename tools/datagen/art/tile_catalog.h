#pragma once
// What lies where in the tile set (32 tiles per row, tile = row * 32 + column),
// for the tile set drawing and for anyone writing maps by hand. Rows 0..4
// hold the one-character tiles of the map sources' shared legend
// (assets/maps/legend.txt), each of which tiles seamlessly with itself. Each
// further ground material is a 3 x 3 set of edges in one row: top-left, top,
// top-right, left, middle, right, bottom-left, bottom, bottom-right, in
// columns 0..8.

namespace tiles {

constexpr int PER_ROW = 32;
constexpr int At(int row, int column) { return row * PER_ROW + column; }

// The legend tiles.
constexpr int LEGEND_GRASS_TOP = 0;   // '#'
constexpr int LEGEND_EARTH = 1;       // '%'
constexpr int LEGEND_BRICK = 2;       // 'B'
constexpr int LEGEND_CASTLE = 3;      // 'C'
constexpr int LEGEND_SANDSTONE = 4;   // 'S'
constexpr int LEGEND_SNOW_TOP = 5;    // 'W'
constexpr int LEGEND_ROCK = 6;        // 'R'
constexpr int LEGEND_METAL = 7;       // 'M'
constexpr int LEGEND_PIPE_LEFT = 8;   // '[' body of an upright pipe
constexpr int LEGEND_PIPE_RIGHT = 9;  // ']'
constexpr int LEGEND_PIPE_MOUTH_LEFT = 10;  // '{'
constexpr int LEGEND_PIPE_MOUTH_RIGHT = 11; // '}'
constexpr int LEGEND_SIDE_PIPE_TOP = 12;    // '(' body of a lying pipe
constexpr int LEGEND_SIDE_PIPE_BOTTOM = 13; // ')'
constexpr int LEGEND_PLANK = 32;      // '=' one-way
constexpr int LEGEND_CLOUD = 33;      // 'c' one-way
constexpr int LEGEND_GIRDER = 34;     // 'g' one-way
constexpr int LEGEND_ICE_TOP = 64;    // 'I'
constexpr int LEGEND_ICE_BLOCK = 65;  // 'J'
constexpr int LEGEND_SPIKES_UP = 96;  // '^'
constexpr int LEGEND_SPIKES_DOWN = 97; // 'v'
constexpr int LEGEND_THORNS = 98;     // 'x'
constexpr int LEGEND_BUSH = 128;      // 't'
constexpr int LEGEND_FENCE = 129;     // 'n'
constexpr int LEGEND_WINDOW = 130;    // 'o'
constexpr int LEGEND_TORCH = 131;     // 'y'
constexpr int LEGEND_COLUMN = 132;    // '|'
constexpr int LEGEND_GRASS = 133;     // '"'

// Nine-piece edge offsets inside a material row.
enum Edge { TOP_LEFT, TOP, TOP_RIGHT, LEFT, MIDDLE, RIGHT, BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT };

// Solid ground materials, edges in columns 0..8 of the material's row.
constexpr int GRASS = 0;     // green grass on brown earth
constexpr int SAND = 1;      // desert sand
constexpr int SNOW = 2;      // snow on brown earth
constexpr int CASTLE = 3;    // grey castle wall stones
constexpr int CAVE = 4;      // brown cave rock
constexpr int ICE = 5;       // slippery ice (tile type ice)
constexpr int HAUNTED = 6;   // dark purple boards
constexpr int MATERIAL_ROW = 5; // row of the first material
constexpr int GroundTile(int material, Edge edge) { return At(MATERIAL_ROW + material, edge); }
// Columns 9..11 of each material row: a one-way ledge of that material (left, middle, right).
constexpr int LedgeTile(int material, int part) { return At(MATERIAL_ROW + material, 9 + part); }

// Single solid blocks, row 12.
constexpr int BRICK = At(12, 0);
constexpr int STONE_BLOCK = At(12, 1);
constexpr int METAL_BLOCK = At(12, 2);
constexpr int USED_BLOCK = At(12, 3);
constexpr int CRATE = At(12, 4);
constexpr int ICE_BLOCK = At(12, 5);     // ice
constexpr int GOLD_BLOCK = At(12, 6);
constexpr int CASTLE_BRICK = At(12, 7);

// One-way platforms, row 13: left, middle, right pieces.
constexpr int CLOUD_PLATFORM = At(13, 0);    // + 0..2
constexpr int WOOD_PLATFORM = At(13, 3);     // + 0..2
constexpr int MUSHROOM_PLATFORM = At(13, 6); // + 0..2
constexpr int MUSHROOM_STEM = At(13, 9);     // passable decoration below a mushroom
constexpr int GIRDER_PLATFORM = At(13, 10);  // + 0..2

// Hazards, row 14.
constexpr int SPIKES_UP = At(14, 0);      // kills what lands on it
constexpr int SPIKES_DOWN = At(14, 1);    // kills what hits it from below
constexpr int SPIKE_BLOCK = At(14, 2);    // kills on every side
constexpr int LAVA_STILL_TOP = At(14, 3); // kills on every side
constexpr int LAVA_STILL = At(14, 4);

// Pipes, row 22 (solid).
constexpr int PIPE_V_TOP_LEFT = At(22, 0);
constexpr int PIPE_V_TOP_RIGHT = At(22, 1);
constexpr int PIPE_V_LEFT = At(22, 2);
constexpr int PIPE_V_RIGHT = At(22, 3);
constexpr int PIPE_V_BOTTOM_LEFT = At(22, 4);
constexpr int PIPE_V_BOTTOM_RIGHT = At(22, 5);
constexpr int PIPE_H_LEFT_TOP = At(22, 6);
constexpr int PIPE_H_LEFT_BOTTOM = At(22, 7);
constexpr int PIPE_H_TOP = At(22, 8);
constexpr int PIPE_H_BOTTOM = At(22, 9);
constexpr int PIPE_H_RIGHT_TOP = At(22, 10);
constexpr int PIPE_H_RIGHT_BOTTOM = At(22, 11);

// Decoration (passable), row 19.
constexpr int BUSH = At(19, 0); // + 0..2: left, middle, right
constexpr int FLOWERS = At(19, 3);
constexpr int GRASS_TUFT = At(19, 4);
constexpr int FENCE = At(19, 5); // + 0..2
constexpr int TREE_TRUNK = At(19, 8);
constexpr int TREE_TOP = At(19, 9); // + 0..3: top-left, top-right, bottom-left, bottom-right
constexpr int ROCK = At(19, 13);
constexpr int SIGN = At(19, 14);
constexpr int TORCH = At(19, 15);
constexpr int WINDOW = At(19, 16);
constexpr int CHAIN = At(19, 17);
constexpr int PILLAR_TOP = At(19, 18);
constexpr int PILLAR = At(19, 19);
constexpr int PILLAR_BOTTOM = At(19, 20);
constexpr int CACTUS_TOP = At(19, 21);
constexpr int CACTUS = At(19, 22);
constexpr int BANNER = At(19, 23);
constexpr int VINES = At(19, 24);
constexpr int MUSHROOM_SMALL = At(19, 25);
constexpr int SNOWY_PINE_TOP = At(19, 26);
constexpr int SNOWY_PINE = At(19, 27);

// Still water (passable), row 21.
constexpr int WATER_STILL_TOP = At(21, 0);
constexpr int WATER_STILL = At(21, 1);

// Animated tiles at the indexes the map drawing animates.
constexpr int WATERFALL_TOPS[3] = {495, 559, 780};
constexpr int WATERFALLS[3] = {527, 591, 812};
constexpr int WATER_SURFACE = 652; // 652..655
constexpr int LAMP = 817;
constexpr int LAVA = 940;          // 940..942

// Block icons: row 30 by block kind, row 31 the switched look of kinds 7..14.
constexpr int BLOCK_ICON_ROW = 30;
constexpr int SWITCHED_ICON_ROW = 31;

} // namespace tiles
