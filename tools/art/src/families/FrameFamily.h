#pragma once
#include "ArtBook.h"

namespace art {

// The grid's frame, one per world in the world's own material (ice, snowy wood, rope and
// planks, sandstone, crystal), so that the border belongs with the world's tiles and
// blocks rather than being one pale box for all; and the glossy plates of the level's
// label and of the world selection's caption.
class FrameFamily {
public:
    static void write(ArtBook& book);
};

}  // namespace art
