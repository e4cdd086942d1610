#pragma once
#include <string>

#include "Palette.h"
#include "Svg.h"

namespace art {

// Ribbons, pills and outlined lettering shared by titles, badges and buttons.
class Banner {
public:
    // Text with a thick outline under it, centred on (x, baseline).
    static void lettering(Svg& svg, double x, double y, const std::string& text, double size, const std::string& color,
                          const std::string& edge, double edgeWidth);
    // A ribbon with folded ends, centred on (cx, cy).
    static void ribbon(Svg& svg, double cx, double cy, double width, double height, const Rgb& color);
    // The world's title ribbon: "World k" above its name.
    static void worldTitle(Svg& svg, double cx, double cy, const Palette& p, double scale);
};

}  // namespace art
