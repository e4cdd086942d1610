#pragma once
#include <string>

#include "Svg.h"

namespace art {

// A four-pointed glint, used for shine on ice, fish and stars.
class Sparkle {
public:
    static void draw(Svg& svg, double x, double y, double radius, const std::string& color, double opacity = 1.0);
};

}  // namespace art
