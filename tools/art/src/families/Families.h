#pragma once
#include "ArtBook.h"

namespace art {

// Every picture family of the game, written into one book.
class Families {
public:
    static void writeAll(ArtBook& book);
};

}  // namespace art
