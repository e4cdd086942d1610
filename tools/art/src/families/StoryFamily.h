#pragma once
#include "ArtBook.h"

namespace art {

// The 100 story pictures (20 per world) and the three ending overlays, cut into the
// pieces the story groups move: a diagonal pair, left/right halves, five columns,
// top/bottom halves, five rows, the two curtain halves, the intro and the ending.
class StoryFamily {
public:
    static void write(ArtBook& book);
    // The file names of one world's 20 pictures, in the order above.
    static std::vector<std::string> worldPictureNames(int world);
};

}  // namespace art
