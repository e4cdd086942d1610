#pragma once
#include "ArtBook.h"

namespace art {

// The block icons of the panel, one per block kind and world (icons/wN/Kind.png), drawn at
// one scale per unit and dressed as that world's player blocks.
class IconFamily {
public:
    static void write(ArtBook& book);
};

}  // namespace art
