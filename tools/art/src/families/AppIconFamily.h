#pragma once
#include "ArtBook.h"

namespace art {

// The game's icon for the desktop: the penguin on a snowy rise in a rounded square.
// Written as app/penguin-path (SVG, 256-pixel PNG); the package rasterises the other sizes.
// app/penguin-path-maskable is the same for the browser's home-screen icon (see web/).
class AppIconFamily {
public:
    static void write(ArtBook& book);
};

}  // namespace art
