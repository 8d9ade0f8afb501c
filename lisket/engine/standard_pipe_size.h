// The single-pipe window's list of standard pipe sizes and the diameters each entry writes.
#pragma once

#include <array>

namespace lisket {

struct StandardPipeSize {
    const char* caption; // list text, UTF-8
    int D1_mm;           // nominal diameter, written as a whole number
    double D2_mm;        // outside diameter, written as a plain number in the locale
};

// Entry 0 "Custom" writes nothing: it empties both boxes. ND 125 is 141.3 mm in this list.
inline constexpr int kCustomPipeSize = 0;
inline constexpr auto kStandardPipeSizes = std::to_array<StandardPipeSize>({
    {"Custom", 0, 0},
    {"ND 20 (\xC2\xBE)", 20, 26.9},
    {"ND 25 (1)", 25, 33.7},
    {"ND 32 (1\xC2\xBC)", 32, 42.4},
    {"ND 40 (1\xC2\xBD)", 40, 48.3},
    {"ND 50 (2)", 50, 60.3},
    {"ND 65 (2\xC2\xBD)", 65, 76.1},
    {"ND 80 (3)", 80, 88.9},
    {"ND 100 (4)", 100, 114.3},
    {"ND 125 (5)", 125, 141.3},
    {"ND 150 (6)", 150, 168.3},
    {"ND 200 (8)", 200, 219.1},
    {"ND 250 (10)", 250, 273},
    {"ND 310 (12)", 310, 324},
});

} // namespace lisket
