#pragma once
#include "Svg.h"

// The goal item: a golden fish. The trail of them leads the penguin home.
namespace art {

class GoldenFish {
public:
    // Centred on (x, y), length in pixels, turned by angle degrees.
    static void draw(Svg& svg, double x, double y, double length, double angle = 0.0, bool sparkles = true);
};

}  // namespace art
