#pragma once
#include "Palette.h"
#include "Svg.h"

namespace art {

// A striped hot-air balloon; (x, y) is the bottom of its basket. The penguin stands
// in the basket: draw the balloon with basketFront false, the penguin, then the front.
class Balloon {
public:
    static void draw(Svg& svg, double x, double y, double size, const Rgb& stripe);
    static void basketFront(Svg& svg, double x, double y, double size);
};

}  // namespace art
