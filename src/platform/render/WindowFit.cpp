/*
 * Shrinks a size that exceeds the usable area.
 */
#include "platform/render/WindowFit.h"
#include <algorithm>

namespace engine {

WindowSize WindowFit::Fit(WindowSize asked, WindowSize usable) {
    if (usable.width <= 0 || usable.height <= 0 || asked.width <= 0 || asked.height <= 0) return asked;
    if (asked.width <= usable.width && asked.height <= usable.height) return asked;
    // The smaller ratio fits both sides: 1600x1000 in 800x800 takes min(0.5, 0.8), giving 800x500.
    double scale = std::min(double(usable.width) / asked.width, double(usable.height) / asked.height);
    // Truncation could reach 0 on a very thin shape.
    return {std::max(1, int(asked.width * scale)), std::max(1, int(asked.height * scale))};
}

}  // namespace engine
