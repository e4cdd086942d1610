#pragma once
// Numbers that tell one state of a drawn resource (a mesh's triangles, a texture's pixels)
// from every other, even from a resource made later at the same address, so that frames
// can be compared by value. Any thread: headless simulations beside the drawn one make
// meshes too, and a number is never handed out twice.
#include <atomic>
#include <cstdint>

namespace engine {

inline std::uint64_t NewRevision() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

}  // namespace engine
