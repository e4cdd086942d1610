#pragma once
// Numbers that tell one state of a drawn resource (a mesh's triangles, a texture's pixels)
// from every other, even from a resource made later at the same address, so that frames
// can be compared by value. Main thread only.
#include <cstdint>

namespace engine {

inline std::uint64_t NewRevision() {
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace engine
