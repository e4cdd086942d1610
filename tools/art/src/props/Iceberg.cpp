/*
 * draw() builds a two-peaked berg from seeded proportions, lays translucent shade over its
 * right-hand sides and finishes with the part under water and the water line. floe() is
 * independent of it and paints a fixed slab with a snow cap. Heights are subtracted from the base
 * because y grows downwards.
 */
#include "Iceberg.h"

#include "PathBuilder.h"
#include "Rng.h"
#include "Sparkle.h"

namespace art {

void Iceberg::draw(Svg& svg, double x, double baseY, double w, double h, const Rgb& light, const Rgb& shade,
                   int seed) {
    // Four values are drawn in a fixed order: both peak positions, then both heights. Reordering
    // them would change the berg that a seed gives.
    Rng rng(seed);
    // a few peaks joined by soft curves
    const double p1 = rng.uniform(0.25, 0.4), p2 = rng.uniform(0.55, 0.72);
    // The position ranges do not overlap, so the first peak stays at least 0.15 w left of the
    // second. Either one may be the taller.
    const double h1 = rng.uniform(0.65, 1.0), h2 = rng.uniform(0.5, 0.85);
    const double l = x - w / 2, r = x + w / 2;
    const double ax = l + w * p1, ay = baseY - h * h1, bx = l + w * p2, by = baseY - h * h2;
    // The valley hangs from the lower peak: with h 100 and heights 0.8 and 0.6 it lies 43.2 above
    // the base. It is a control point, so the outline stays above it.
    const double vx = (ax + bx) / 2, vy = baseY - h * std::min(h1, h2) * 0.72;
    svg.path(PathBuilder().move(l - w * 0.04, baseY).quad(l + w * 0.1, baseY - h * 0.35, ax - w * 0.05, ay + h * 0.06)
                 .quad(ax, ay - h * 0.03, ax + w * 0.06, ay + h * 0.05).quad(vx, vy, bx - w * 0.05, by + h * 0.05)
                 .quad(bx, by - h * 0.03, bx + w * 0.06, by + h * 0.06).quad(r - w * 0.08, baseY - h * 0.3, r + w * 0.04, baseY)
                 .close(),
             fill(light));
    // the shaded faces
    svg.path(PathBuilder().move(ax + w * 0.02, ay + h * 0.04).quad(ax + w * 0.12, baseY - h * 0.35, ax + w * 0.02, baseY)
                 .line(bx + w * 0.04, baseY).quad(bx + w * 0.02, baseY - h * 0.4, bx + w * 0.06, by + h * 0.06)
                 .quad(r - w * 0.08, baseY - h * 0.3, r + w * 0.04, baseY).line(ax + w * 0.02, baseY)
                 .close(),
             fill(shade, 0.55));
    // This overlaps the previous shade on the far right face, and the two translucent layers add
    // up to the darkest side.
    svg.path(PathBuilder().move(bx + w * 0.03, by + h * 0.05).quad(r - w * 0.08, baseY - h * 0.3, r + w * 0.04, baseY)
                 .line(bx + w * 0.12, baseY).quad(bx + w * 0.06, baseY - h * 0.4, bx + w * 0.03, by + h * 0.05).close(),
             fill(shade, 0.8));
    // the part under water
    svg.path(PathBuilder().move(l + w * 0.02, baseY).quad(x, baseY + h * 0.45, r - w * 0.02, baseY).close(),
             fill(light, 0.22));
    // Painted late to cover the seam between the parts above and below the water. The floor of 1.5
    // keeps the line visible on bergs less than 60 high.
    svg.line(l, baseY, r, baseY, "#ffffff", std::max(1.5, h * 0.025), 0.8);
    Sparkle::draw(svg, ax - w * 0.02, ay + h * 0.12, h * 0.07, "#ffffff");
}

// unit scales the thickness and overhangs but not w, which must exceed 24 * unit or the slab's
// lower corners would cross.
void Iceberg::floe(Svg& svg, double x, double topY, double w, const Palette& p, double unit) {
    const double t = 26 * unit;
    svg.ellipse(x, topY + t + 6 * unit, w * 0.55, 9 * unit, fill("#ffffff", 0.25));
    svg.path(PathBuilder().move(x - w / 2, topY).line(x + w / 2, topY).quad(x + w / 2 + 8 * unit, topY + t * 0.6, x + w / 2 - 14 * unit, topY + t)
                 .line(x - w / 2 + 10 * unit, topY + t).quad(x - w / 2 - 8 * unit, topY + t * 0.5, x - w / 2, topY).close(),
             fill(svg.linear(0, topY, 0, topY + t, {{0, p.groundShade}, {1, p.groundShade.darker(0.15)}})));
    // The cap hides the slab's top edge and rises above topY: with unit 2 it runs from 16 above to
    // 8 below.
    svg.rect(x - w / 2 - 4 * unit, topY - 8 * unit, w + 8 * unit, 12 * unit, fill("#ffffff"), 6 * unit);
}

}  // namespace art
