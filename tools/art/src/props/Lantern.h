#pragma once
#include "Palette.h"
#include "Svg.h"

namespace art {

// A harbour lamp post with a warm glow.
class Lantern {
public:
    static void draw(Svg& svg, double x, double baseY, double height);
};

}  // namespace art
