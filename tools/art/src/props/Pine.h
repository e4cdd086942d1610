#pragma once
#include "Palette.h"
#include "Svg.h"

namespace art {

// A pine tree with snow on its branches; (x, baseY) is the foot of the trunk.
class Pine {
public:
    static void draw(Svg& svg, double x, double baseY, double height, const Rgb& green, bool snow);
};

}  // namespace art
