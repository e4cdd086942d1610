#pragma once
#include "Svg.h"

namespace art {

// The penguin arriving in a world, with the world's title (1280x720).
class IntroPictures {
public:
    static Svg draw(int world);
};

}  // namespace art
