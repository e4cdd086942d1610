#pragma once
#include "Svg.h"

namespace art {

// The five moments of the penguin's trip through a world, shown between attempts
// (index 0..4 is picture group 1..5). Each is a full 1280x720 picture; the story
// family cuts it into the pieces its group slides apart.
class TransitionPictures {
public:
    static Svg draw(int world, int index);
};

}  // namespace art
