#pragma once
#include "Svg.h"

namespace art {

// Transparent 1280x720 overlays laid on the ending picture.
class EndingOverlays {
public:
    static Svg worldComplete();  // worlds 1 to 4
    static Svg theEnd();         // world 5
    // Shown on a tap of the ending; the top-left corner stays free for the home button.
    static Svg closingCard();
    // The same badge alone, 1280x280, shown over the level when its goal is reached.
    static Svg levelComplete();
};

}  // namespace art
