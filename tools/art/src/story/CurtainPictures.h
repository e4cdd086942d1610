#pragma once
#include "Svg.h"

namespace art {

// The closing curtain of a world (1280x720), drawn whole so that its two halves
// meet seamlessly; each world has its own cover: ice velvet, cabin doors, sail
// cloth, tent flaps and a starry drape.
class CurtainPictures {
public:
    static Svg draw(int world);
};

}  // namespace art
