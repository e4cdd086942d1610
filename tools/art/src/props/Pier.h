#pragma once
#include "Palette.h"
#include "Svg.h"

namespace art {

// Wooden pier planks from x0 to x1 with posts down into the water.
class Pier {
public:
    static void draw(Svg& svg, double x0, double x1, double deckY, double bottom, const Palette& p, double unit);
};

}  // namespace art
