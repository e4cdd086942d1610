#pragma once
#include "Rgb.h"
#include "Svg.h"

namespace art {

// The shared look of every button: a glossy face on a darker lip, with a white rim.
class ButtonFace {
public:
    static void circle(Svg& svg, double cx, double cy, double r, const Rgb& color);
    static void rounded(Svg& svg, double x, double y, double w, double h, double radius, const Rgb& color);
};

}  // namespace art
