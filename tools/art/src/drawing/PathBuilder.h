/*
 * Gathers path commands in one growing string, with move, line, quad, cubic, arc and close all
 * returning the builder so that a whole outline can be chained. Coordinates go through num, so
 * they carry at most two decimals.
 */
#pragma once
#include <string>

#include "Svg.h"

// Writes SVG path data one command at a time.
namespace art {

class PathBuilder {
public:
    PathBuilder& move(double x, double y) { return add("M", {x, y}); }
    PathBuilder& line(double x, double y) { return add("L", {x, y}); }
    PathBuilder& quad(double cx, double cy, double x, double y) { return add("Q", {cx, cy, x, y}); }
    PathBuilder& cubic(double c1x, double c1y, double c2x, double c2y, double x, double y) {
        return add("C", {c1x, c1y, c2x, c2y, x, y});
    }
    PathBuilder& arc(double r, bool large, bool sweep, double x, double y) {
        // The single radius serves both axes and the rotation is fixed at 0, so only circular arcs
        // come out.
        d_ += "A" + num(r) + " " + num(r) + " 0 " + (large ? "1 " : "0 ") + (sweep ? "1 " : "0 ") +
              num(x) + " " + num(y) + " ";
        return *this;
    }
    PathBuilder& close() {
        d_ += "Z ";
        return *this;
    }
    // The reference lives as long as the builder; copy the text when the builder is a temporary.
    const std::string& str() const { return d_; }
    operator const std::string&() const { return d_; }

private:
    PathBuilder& add(const char* cmd, std::initializer_list<double> values) {
        d_ += cmd;
        bool first = true;
        for (double v : values) {
            if (!first) d_ += " ";
            d_ += num(v);
            first = false;
        }
        d_ += " ";
        return *this;
    }
    std::string d_;
};

}  // namespace art
