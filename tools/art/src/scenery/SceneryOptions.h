#pragma once
#include <functional>

namespace art {

// How a world's scenery is laid out in one picture.
struct SceneryOptions {
    double width = 1280, height = 720;
    int seed = 1;
    double horizon = 0.56;      // fraction of the height
    double groundLevel = 0.82;  // where the foreground ground lies
    double sunX = 0.78, sunY = 0.2;
    bool props = true;          // trees, boats, icebergs ... in the scene
    // Drawn after the far scenery and before the foreground ground: a story's own
    // props that stand behind the penguin's ground.
    std::function<void()> behind;
    double unit() const { return height / 720.0; }
};

}  // namespace art
