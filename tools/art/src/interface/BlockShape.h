#pragma once
#include <string>
#include <utility>
#include <vector>

namespace art {

// The side outline of each player block kind in grid units: x to the right, y up,
// the bottom-left corner at the origin.
struct BlockShape {
    std::string kind;
    double width, height;
    std::vector<std::pair<double, double>> outline;

    static const std::vector<BlockShape>& all();
};

}  // namespace art
