#pragma once
#include "Palette.h"
#include "Svg.h"

namespace art {

// A little sailing boat riding on the water line waterY.
class Boat {
public:
    static void draw(Svg& svg, double x, double waterY, double size, const Rgb& hull, const Rgb& sail,
                     const Rgb& flag);
};

}  // namespace art
