/*
 * Writes the art set into the given book by running StoryFamily.
 */
#include "Families.h"

#include "StoryFamily.h"

namespace art {

void Families::writeAll(ArtBook& book) {
    StoryFamily::write(book);
}

}  // namespace art
