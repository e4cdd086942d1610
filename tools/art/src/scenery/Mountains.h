#pragma once
#include "Palette.h"
#include "Svg.h"

namespace art {

// A far range of snow-capped mountains standing on baseY.
class Mountains {
public:
    static void draw(Svg& svg, double w, double baseY, double height, const Rgb& rock, const Rgb& snow,
                     int seed, double unit);
};

}  // namespace art
