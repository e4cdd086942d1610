#pragma once
#include "ArtBook.h"

namespace art {

// The home menu: its background, the side pictures, the title, the cover and the
// world pictures of the selection screen's centre button.
class MenuFamily {
public:
    static void write(ArtBook& book);
};

}  // namespace art
