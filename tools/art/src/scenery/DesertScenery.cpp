/*
 * Paints dunes from back to front, because later shapes cover earlier ones: sky, sun and clouds,
 * far dunes, middle dunes with small cacti, the caller's behind hook, then the foreground sand
 * with larger cacti, ripples and stones. One Rng seeded from the options scatters the items, while
 * the dune lines take seeds of their own. The foreground line is returned, so the caller can place
 * things on it with yAt.
 */
#include "DesertScenery.h"

#include "Cactus.h"
#include "PathBuilder.h"
#include "Rng.h"
#include "Sky.h"

namespace art {

Landscape DesertScenery::draw(Svg& svg, const Palette& p, const SceneryOptions& o) {
    const double w = o.width, h = o.height, u = o.unit();
    const double horizon = o.horizon * h, groundY = o.groundLevel * h;
    Rng rng(o.seed * 171 + 4);
    Sky::gradient(svg, p, w, groundY);
    Sky::sun(svg, p, o.sunX * w, o.sunY * h, 60 * u, true);
    // One cloud for each full 600 units of width, plus one so that a narrow picture still gets a
    // cloud.
    for (int i = 0, n = int(w / (600 * u)) + 1; i < n; ++i) {
        Sky::cloud(svg, rng.uniform(0, w), rng.uniform(0.1, 0.3) * h, rng.uniform(60, 100) * u, "#ffffff", 0.55);
    }
    Landscape far(horizon, 22 * u, 640 * u, o.seed);
    // The shape runs 2 pixels past both sides so that its edges fall outside the picture.
    svg.path(far.area(-2, w + 2, h), fill(p.far));
    // heat shimmer over the far dunes
    for (int i = 0; i < int(w / (160 * u)); ++i) {
        double x = rng.uniform(0, w), y = horizon + rng.uniform(-40, 10) * u, l = rng.uniform(40, 90) * u;
        svg.path(PathBuilder().move(x, y).quad(x + l * 0.25, y - 5 * u, x + l * 0.5, y).quad(x + l * 0.75, y + 5 * u, x + l, y),
                 outline("#ffffff", 2.2 * u, 0.45));
    }
    Landscape mid(horizon + 70 * u, 30 * u, 520 * u, o.seed + 1);
    if (o.props) {
        for (int i = 0, n = int(w / (300 * u)) + 1; i < n; ++i) {
            double x = rng.uniform(0, w);
            // The cactus is placed 14 units below the dune line and painted before the dune, whose
            // fill then hides the part below the line.
            Cactus::draw(svg, x, mid.yAt(x) + 14 * u, rng.uniform(60, 90) * u, Rgb::hex(0x6fb45a), o.seed + i);
        }
    }
    svg.path(mid.area(-2, w + 2, h), fill(svg.linear(0, horizon + 30 * u, 0, groundY, {{0, p.mid.lighter(0.15)}, {1, p.mid}})));
    svg.path(mid.crest(0, w, 16 * u), outline(p.mid.lighter(0.45), 4 * u, 0.8));
    // The caller's props go over the middle dunes and under the foreground sand. The test is
    // needed because calling an empty std::function throws.
    if (o.behind) o.behind();
    Landscape ground(groundY, 16 * u, 900 * u, o.seed + 2);
    if (o.props) {
        for (int i = 0, n = int(w / (520 * u)) + 1; i < n; ++i) {
            double x = rng.uniform(0, w);
            Cactus::draw(svg, x, ground.yAt(x) + 16 * u, rng.uniform(170, 230) * u, Rgb::hex(0x4f9e4a), o.seed * 3 + i);
        }
    }
    svg.path(ground.area(-2, w + 2, h + 2), fill(svg.linear(0, groundY - 20 * u, 0, h, {{0, p.ground}, {1, p.groundShade}})));
    svg.path(ground.crest(0, w, 16 * u), outline(p.ground.lighter(0.4), 4 * u));
    // ripples in the sand
    for (int i = 0; i < int(w / (90 * u)); ++i) {
        // With the default layout (height 720, ground level 0.82) the drop below the crest lies
        // between 24 and 119.6 pixels, which spreads the ripples over the sand.
        double x = rng.uniform(0, w), y = ground.yAt(x) + rng.uniform(24, h - groundY - 10 * u), l = rng.uniform(40, 90) * u;
        svg.path(PathBuilder().move(x, y).quad(x + l / 2, y - 8 * u, x + l, y), outline(p.groundShade.darker(0.1), 3 * u, 0.45));
    }
    if (o.props) {
        for (int i = 0; i < int(w / (500 * u)) + 1; ++i) {
            double x = rng.uniform(0, w), y = ground.yAt(x) + rng.uniform(30, 80) * u, r = rng.uniform(14, 26) * u;
            svg.ellipse(x, y, r * 1.4, r, fill(Rgb::hex(0xc98d5a)));
            svg.ellipse(x - r * 0.3, y - r * 0.3, r * 0.6, r * 0.35, fill("#ffffff", 0.25));
        }
    }
    return ground;
}

}  // namespace art
