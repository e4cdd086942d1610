#pragma once
#include "Svg.h"

namespace art {

// The game's name, "Penguin Path", in bouncy outlined lettering.
class Title {
public:
    // Centred on cx with its baseline at y; size is the letter height in pixels.
    static void draw(Svg& svg, double cx, double y, double size);
};

}  // namespace art
