#pragma once
#include "ArtBook.h"

namespace art {

// The grid tile and the level block textures, one each per world; both tile seamlessly.
class TileFamily {
public:
    static void write(ArtBook& book);
};

}  // namespace art
