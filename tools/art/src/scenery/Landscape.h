#pragma once
#include <string>

#include "Rng.h"
#include "Svg.h"

// Rolling ground lines: hills, dunes and the ground the penguin stands on.
namespace art {

class Landscape {
public:
    // A smooth line around `level`, the same for the same seed.
    Landscape(double level, double amplitude, double period, int seed);
    double yAt(double x) const;
    // The shape from the line down to `bottom`, across [x0, x1].
    std::string area(double x0, double x1, double bottom, double step = 16) const;
    // Just the line, for highlights along a crest.
    std::string crest(double x0, double x1, double step = 16) const;

private:
    double level_, amplitude_, period_, phase1_, phase2_;
};

}  // namespace art
