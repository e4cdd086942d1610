/*
 * Blends colours channel by channel and prints them as #rrggbb; t outside 0 to 1 is not clamped
 * when mixing.
 */
#include "Rgb.h"

#include <cmath>
#include <cstdio>

namespace art {

Rgb Rgb::mix(const Rgb& o, double t) const {
    auto m = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
    return {m(r, o.r), m(g, o.g), m(b, o.b)};
}

std::string Rgb::str() const {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", r & 255, g & 255, b & 255);
    return buf;
}

}  // namespace art
