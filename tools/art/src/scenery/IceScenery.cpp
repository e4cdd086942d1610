/*
 * Shows a sea with icebergs beyond a shelf of layered ice, painted from back to front: sky, far
 * ice, water, icebergs, the caller's behind hook, then the shelf with its snow mounds and glints.
 * The shelf consists of two ground shapes, snow first and blue ice over its lower part, so only a
 * strip of snow stays visible. The snow line, not the ice line, is returned as the ground.
 */
#include "IceScenery.h"

#include "Iceberg.h"
#include "PathBuilder.h"
#include "Rng.h"
#include "Sea.h"
#include "Sky.h"
#include "Sparkle.h"

namespace art {

Landscape IceScenery::draw(Svg& svg, const Palette& p, const SceneryOptions& o) {
    const double w = o.width, h = o.height, u = o.unit();
    const double horizon = o.horizon * h, groundY = o.groundLevel * h;
    Rng rng(o.seed * 101 + 1);
    Sky::gradient(svg, p, w, horizon);
    Sky::sun(svg, p, o.sunX * w, o.sunY * h, 40 * u);
    for (int i = 0, n = int(w / (380 * u)) + 1; i < n; ++i) {
        Sky::cloud(svg, rng.uniform(0, w), rng.uniform(0.08, 0.34) * h, rng.uniform(70, 130) * u, "#ffffff", 0.85);
    }
    // a thin line of far ice along the horizon
    Landscape far(horizon - 6 * u, 6 * u, 260 * u, o.seed);
    // The strip reaches 4 units below the horizon, and the water painted next covers that part, so
    // no sky shows between them.
    svg.path(far.area(0, w, horizon + 4 * u), fill(p.far));
    Sea::draw(svg, w, horizon, h, p.waterDeep.lighter(0.05), p.water.lighter(0.3), o.seed, u, o.sunX * w);
    if (o.props) {
        for (int i = 0, n = int(w / (330 * u)) + 1; i < n; ++i) {
            // t stands for nearness and drives both position and width: an iceberg is 81 units
            // wide at 0.05 and 235 at 0.75.
            double t = rng.uniform(0.05, 0.75);
            double y = horizon + 10 * u + t * (groundY - horizon - 50 * u);
            double bw = (70 + 220 * t) * u;
            Iceberg::draw(svg, rng.uniform(0, w), y, bw, bw * rng.uniform(0.45, 0.7), p.near, p.groundShade, o.seed * 7 + i);
        }
    }
    if (o.behind) o.behind();
    // the shelf itself: a snow layer on a body of blue ice
    Landscape ground(groundY, 7 * u, 620 * u, o.seed + 3);
    // Shares seed, amplitude and period with the snow line, so the two curves run parallel and the
    // snow stays 24 units thick. Changing one of them alone would make the layer swell and thin.
    Landscape iceTop(groundY + 24 * u, 7 * u, 620 * u, o.seed + 3);
    svg.path(ground.area(-2, w + 2, h + 2), fill(svg.linear(0, groundY - 10 * u, 0, groundY + 26 * u, {{0, "#ffffff"}, {1, p.ground}})));
    svg.path(iceTop.area(-2, w + 2, h + 2), fill(svg.linear(0, groundY + 20 * u, 0, h, {{0, p.groundShade}, {1, p.groundShade.darker(0.18)}})));
    for (int i = 1; i < 4; ++i) {
        // Spaces three faint lines down the ice. With the default layout they lie around 52.5, 81
        // and 109.5 pixels below the ground level.
        Landscape stratum(groundY + 24 * u + i * (h - groundY) * 0.22, 5 * u, 400 * u, o.seed + i);
        svg.path(stratum.crest(0, w, 20 * u), outline(p.groundShade.darker(0.1), 3 * u, 0.5));
    }
    svg.path(ground.crest(0, w, 16 * u), outline("#ffffff", 4 * u));
    if (o.props) {
        for (int i = 0, n = int(w / (300 * u)) + 1; i < n; ++i) {
            double x = rng.uniform(0, w), r = rng.uniform(30, 60) * u;
            double y = ground.yAt(x);
            // Centred just under the snow line, so the upper half rises over it as a mound and the
            // white lower half merges with the snow.
            svg.ellipse(x, y + 2 * u, r, r * 0.36, fill("#ffffff"));
            svg.ellipse(x + r * 0.3, y + 6 * u, r * 0.5, r * 0.12, fill(p.groundShade, 0.5));
        }
        for (int i = 0; i < int(w / (200 * u)); ++i) {
            Sparkle::draw(svg, rng.uniform(0, w), rng.uniform(groundY + 4 * u, groundY + 18 * u), rng.uniform(4, 8) * u, "#ffffff");
        }
    }
    return ground;
}

}  // namespace art
