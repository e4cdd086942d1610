#include "BlockShape.h"

namespace art {

const std::vector<BlockShape>& BlockShape::all() {
    static const std::vector<BlockShape> shapes = {
        {"Square", 1, 1, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
        {"Rectangle", 2, 1, {{0, 0}, {2, 0}, {2, 1}, {0, 1}}},
        // the slope rises to the right, the high side is on the right
        {"TriangleLeft", 1, 1, {{0, 0}, {1, 0}, {1, 1}}},
        {"TriangleRight", 1, 1, {{0, 0}, {1, 0}, {0, 1}}},
        // a slope over the left cell up to a flat top over the right cell
        {"SmallTrapUpLeft", 2, 1, {{0, 0}, {2, 0}, {2, 1}, {1, 1}}},
        {"SmallTrapUpRight", 2, 1, {{0, 0}, {2, 0}, {1, 1}, {0, 1}}},
        {"BigTrapUpLeft", 3, 2, {{0, 0}, {3, 0}, {3, 2}, {2, 2}}},
        {"BigTrapUpRight", 3, 2, {{0, 0}, {3, 0}, {1, 2}, {0, 2}}},
    };
    return shapes;
}

}  // namespace art
