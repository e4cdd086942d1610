#pragma once
#include "Palette.h"
#include "Svg.h"

namespace art {

// Icebergs on the sea and the flat floe the penguin drifts on.
class Iceberg {
public:
    static void draw(Svg& svg, double x, double baseY, double width, double height, const Rgb& light,
                     const Rgb& shade, int seed);
    static void floe(Svg& svg, double x, double topY, double width, const Palette& p, double unit);
};

}  // namespace art
