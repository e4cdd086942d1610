#pragma once
#include "ArtBook.h"

namespace art {

// The block icons of the panel, one per block kind, drawn at one scale per unit.
class IconFamily {
public:
    static void write(ArtBook& book);
};

}  // namespace art
