#pragma once
#include <string>

#include "Palette.h"
#include "Svg.h"

namespace art {

// Ribbons and pills shared by titles, badges and buttons. Their words are not painted: the
// game draws them at run time in the player's language, in the same outlined style.
class Banner {
public:
    // A ribbon with folded ends, centred on (cx, cy).
    static void ribbon(Svg& svg, double cx, double cy, double width, double height, const Rgb& color);
    // The world's title ribbon, with the pill above it for "World k".
    static void worldTitle(Svg& svg, double cx, double cy, const Palette& p, double scale);
};

}  // namespace art
