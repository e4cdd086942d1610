#pragma once
#include <string>

#include "Svg.h"

namespace art {

// Open water with light on it.
class Sea {
public:
    static void draw(Svg& svg, double w, double top, double bottom, const std::string& near,
                     const std::string& far, int seed, double unit, double shineX = -1);
};

}  // namespace art
