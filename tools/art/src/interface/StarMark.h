#pragma once
#include "Svg.h"

namespace art {

// The five-pointed star that rewards a win: gold with a glint when earned, a dark hollow
// with a pale rim where a star was missed, so that the row reads as "two of three".
class StarMark {
public:
    static void earned(Svg& svg, double x, double y, double r, double angle = 0);
    static void missed(Svg& svg, double x, double y, double r, double angle = 0);
};

}  // namespace art
