#pragma once
#include "Palette.h"
#include "Svg.h"

namespace art {

// The family home: a snow-block dome.
class Igloo {
public:
    static void draw(Svg& svg, double x, double baseY, double radius, const Palette& p, bool glowing);
};

}  // namespace art
