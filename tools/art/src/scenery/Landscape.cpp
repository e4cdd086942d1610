/*
 * Describes a ground line as the sum of two sine waves with phases taken from the seed, and writes
 * it as path text, closed down to a bottom or open. Both outlines sample yAt, so things placed
 * with yAt meet the drawn line.
 */
#include "Landscape.h"

#include <cmath>

#include "PathBuilder.h"

namespace art {

Landscape::Landscape(double level, double amplitude, double period, int seed)
    : level_(level), amplitude_(amplitude), period_(period) {
    Rng rng(seed);
    phase1_ = rng.uniform(0, 6.283);
    phase2_ = rng.uniform(0, 6.283);
}

double Landscape::yAt(double x) const {
    const double t = x / period_ * 6.283;
    // Subtracting raises the line, as y grows downwards. The weights add up to 1, so the result
    // stays within amplitude_ of level_. period_ must not be zero.
    return level_ - amplitude_ * (0.7 * std::sin(t + phase1_) + 0.3 * std::sin(2.3 * t + phase2_));
}

// step must be above zero or the loop cannot reach x1. The end point is added separately, because
// the steps need not land on it.
std::string Landscape::area(double x0, double x1, double bottom, double step) const {
    PathBuilder pb;
    pb.move(x0, bottom).line(x0, yAt(x0));
    for (double x = x0 + step; x < x1; x += step) pb.line(x, yAt(x));
    pb.line(x1, yAt(x1)).line(x1, bottom).close();
    return pb.str();
}

std::string Landscape::crest(double x0, double x1, double step) const {
    PathBuilder pb;
    pb.move(x0, yAt(x0));
    for (double x = x0 + step; x < x1; x += step) pb.line(x, yAt(x));
    pb.line(x1, yAt(x1));
    return pb.str();
}

}  // namespace art
