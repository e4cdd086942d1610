#pragma once
// A rectangle of whole pixels, x0..x1 and y0..y1 half-open, y up from the bottom row.
#include <algorithm>

namespace engine {

struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    static PixelRect Of(int width, int height) { return {0, 0, width, height}; }
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    int width() const { return empty() ? 0 : x1 - x0; }
    int height() const { return empty() ? 0 : y1 - y0; }
    long area() const { return static_cast<long>(width()) * height(); }
    bool intersects(const PixelRect& o) const {
        return !empty() && !o.empty() && x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
    }
    // The smallest rectangle holding both.
    PixelRect united(const PixelRect& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
    PixelRect clippedTo(const PixelRect& o) const {
        PixelRect r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
        return r.empty() ? PixelRect{} : r;
    }
    bool operator==(const PixelRect&) const = default;
};

}  // namespace engine
