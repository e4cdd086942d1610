#pragma once
#include "ArtBook.h"

namespace art {

// The particles of the victory burst.
class EffectFamily {
public:
    static void write(ArtBook& book);
};

}  // namespace art
