/*
 * Paints a world's scenery as soon as a Stage is built, then stands figures on the ground line
 * that painting returned, so whatever is added later lies over the landscape.
 */
#include "Stage.h"

#include "GoldenFish.h"
#include "WorldScenery.h"

namespace art {

// ground_ is declared last, so palette_ is already bound when the painter needs it.
Stage::Stage(Svg& svg, int world, const SceneryOptions& o)
    : svg_(svg), palette_(paletteFor(world)), unit_(o.unit()), ground_(WorldScenery::draw(svg, palette_, o)) {}

PenguinLook Stage::look(bool facingLeft) const {
    PenguinLook l;
    l.scarf = palette_.accent;
    l.facingLeft = facingLeft;
    return l;
}

void Stage::penguin(Pose pose, double x, double height, bool facingLeft, double lift) {
    PenguinLook l = look(facingLeft);
    l.turn = (pose == Pose::Walking || pose == Pose::Looking) ? 1.0 : 0.35;
    l.stride = 0.7;
    Penguin::draw(svg_, pose, x, groundAt(x) + 3 * unit_ - lift, height, l);
}

void Stage::fish(double x, double lift, double length, double angle) {
    const double y = groundAt(x) - lift;
    svg_.ellipse(x, groundAt(x) + 2 * unit_, length * 0.35, length * 0.07, fill("#0b1a2e", 0.12));
    GoldenFish::draw(svg_, x, y, length, angle);
}

void Stage::fishTrail(double x0, double x1, int count, double lift, double length) {
    for (int i = 0; i < count; ++i) {
        // With count 3, t runs 0, 0.5, 1, so lengths go to 1, 0.925 and 0.85 of the given one
        // while lift and tilt alternate; a count of 1 would otherwise divide by zero.
        double t = count > 1 ? double(i) / (count - 1) : 0.0;
        fish(x0 + (x1 - x0) * t, lift + (i % 2) * 10 * unit_, length * (1.0 - 0.15 * t), (i % 2 ? -8 : 6));
    }
}

}  // namespace art
