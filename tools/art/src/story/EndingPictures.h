#pragma once
#include "Svg.h"

namespace art {

// The penguin reaching a world's end (1280x720). The top band stays calm sky, where
// the game lays the "World complete!" or "The End" banner over it. World 5 is the
// finale: the penguin finds its family under the northern lights.
class EndingPictures {
public:
    static Svg draw(int world);
};

}  // namespace art
