#pragma once
#include "Palette.h"
#include "Svg.h"

namespace art {

// A round-armed cactus of the dunes.
class Cactus {
public:
    static void draw(Svg& svg, double x, double baseY, double height, const Rgb& green, int seed);
};

}  // namespace art
