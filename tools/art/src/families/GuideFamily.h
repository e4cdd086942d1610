#pragma once
#include "ArtBook.h"

namespace art {

// The pictures that lead the player: the locked level face, the ring of the level to play
// next, the bubble of the tap hint, the hint button and the next-world button.
class GuideFamily {
public:
    static void write(ArtBook& book);
};

}  // namespace art
