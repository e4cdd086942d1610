/*
 * Draws a cactus whose every measure comes from its height, with the trunk 0.22 of it wide. Shadow
 * and arms come first, then the trunk over the arms' roots, then the flower on top.
 */
#include "Cactus.h"

#include "PathBuilder.h"
#include "Rng.h"

namespace art {

void Cactus::draw(Svg& svg, double x, double baseY, double h, const Rgb& green, int seed) {
    // The seed affects just the two arm heights, taken left first. Another draw from rng before
    // them would move both arms; at height 100 they leave the trunk 35 to 50 and 45 to 62 up.
    Rng rng(seed);
    const double w = h * 0.22;
    const std::string body = green, dark = green.darker(0.2), light = green.lighter(0.25);
    svg.ellipse(x, baseY, w * 1.2, w * 0.22, fill("#000000", 0.1));
    // arms: thick round-capped strokes bent upwards
    const double ly = baseY - h * rng.uniform(0.35, 0.5), ry = baseY - h * rng.uniform(0.45, 0.62);
    // Each arm is stroked twice along the same path, dark and then narrower in the body colour,
    // leaving a rim of 0.08 w on both sides.
    svg.path(PathBuilder().move(x, ly).line(x - w * 1.2, ly).line(x - w * 1.2, ly - h * 0.28), outline(dark, w * 0.78));
    svg.path(PathBuilder().move(x, ry).line(x + w * 1.15, ry).line(x + w * 1.15, ry - h * 0.22), outline(dark, w * 0.78));
    svg.path(PathBuilder().move(x, ly).line(x - w * 1.2, ly).line(x - w * 1.2, ly - h * 0.28), outline(body, w * 0.62));
    svg.path(PathBuilder().move(x, ry).line(x + w * 1.15, ry).line(x + w * 1.15, ry - h * 0.22), outline(body, w * 0.62));
    svg.rect(x - w / 2, baseY - h, w, h, fill(body), w / 2);
    svg.rect(x - w * 0.12, baseY - h + w * 0.3, w * 0.14, h - w * 0.5, fill(light, 0.6), w * 0.07);
    svg.line(x + w * 0.22, baseY - h + w * 0.4, x + w * 0.22, baseY - w * 0.2, dark, w * 0.08, 0.7);
    // a pink flower on top
    for (int i = 0; i < 5; ++i) {
        double a = i * 72.0;
        // Translating before rotating turns each petal about the trunk's top; five steps of 72
        // degrees close the circle.
        svg.begin("translate(" + num(x) + " " + num(baseY - h) + ") rotate(" + num(a) + ")");
        svg.ellipse(0, -w * 0.18, w * 0.12, w * 0.2, fill("#ff7aa8"));
        svg.end();
    }
    svg.circle(x, baseY - h, w * 0.09, fill("#ffe066"));
}

}  // namespace art
