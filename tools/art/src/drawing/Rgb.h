#pragma once
#include <string>

// A colour that can be mixed and shaded before it becomes SVG text.
namespace art {

struct Rgb {
    int r = 0, g = 0, b = 0;

    static Rgb hex(unsigned v) { return {int((v >> 16) & 255), int((v >> 8) & 255), int(v & 255)}; }
    Rgb mix(const Rgb& o, double t) const;
    Rgb lighter(double t) const { return mix({255, 255, 255}, t); }
    Rgb darker(double t) const { return mix({0, 0, 0}, t); }
    std::string str() const;
    operator std::string() const { return str(); }
};

}  // namespace art
