#pragma once
#include "ArtBook.h"

namespace art {

// Buttons, panel, lock, loading ring, pointer and frame, all on transparency.
class InterfaceFamily {
public:
    static void write(ArtBook& book);
};

}  // namespace art
