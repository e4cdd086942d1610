#pragma once
#include "ArtBook.h"

namespace art {

// The game scene's backgrounds (bg/game_w*) and the selection screen's (bg/menu_w*),
// 2340x1080 with everything that matters inside the central 1440x1080.
class BackgroundFamily {
public:
    static void write(ArtBook& book);
};

}  // namespace art
