#pragma once
#include "ArtBook.h"

namespace art {

// The player's block textures, one per world: one cell each, repeated over every cell of a
// block. Each world's own material in a colour far from that world's level blocks, tiles
// and backdrop, so a placed block never reads as part of the level.
class PlayerBlockFamily {
public:
    static void write(ArtBook& book);
};

}  // namespace art
