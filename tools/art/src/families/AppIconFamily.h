#pragma once
#include "ArtBook.h"

namespace art {

// The game's icon for the desktop: the penguin on a snowy rise in a rounded square.
// Written as app/penguin-path (SVG, 256-pixel PNG); the package rasterises the other sizes.
class AppIconFamily {
public:
    static void write(ArtBook& book);
};

}  // namespace art
