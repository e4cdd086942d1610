#pragma once
#include "Landscape.h"
#include "Palette.h"
#include "Penguin.h"
#include "SceneryOptions.h"
#include "Svg.h"

// A world's scenery painted into a picture, with helpers that stand the
// penguin and the golden fish on its ground.
namespace art {

class Stage {
public:
    Stage(Svg& svg, int world, const SceneryOptions& options);

    const Palette& palette() const { return palette_; }
    double unit() const { return unit_; }
    double groundAt(double x) const { return ground_.yAt(x); }

    PenguinLook look(bool facingLeft = false) const;
    void penguin(Pose pose, double x, double height, bool facingLeft = false, double lift = 0.0);
    // A fish hovering `lift` pixels above the ground at x.
    void fish(double x, double lift, double length, double angle = 0.0);
    void fishTrail(double x0, double x1, int count, double lift, double length);

    Svg& svg() { return svg_; }

private:
    Svg& svg_;
    const Palette& palette_;
    double unit_;
    Landscape ground_;
};

}  // namespace art
