/*
 * Layers a harbour from back to front: sky, stars, a low sun and cloud streaks, town and
 * lighthouse, the sea over their feet, boats, the caller's behind hook, and finally the pier with
 * its rail, lanterns and crates. The town draws from the same Rng as the scene, so changing how
 * many numbers it takes shifts the random placements that follow. The sea and the pier must come
 * after what stands behind them, since they hide its lower parts.
 */
#include "HarbourScenery.h"

#include "Boat.h"
#include "Doodads.h"
#include "Lantern.h"
#include "PathBuilder.h"
#include "Pier.h"
#include "Rng.h"
#include "Sea.h"
#include "Sky.h"

namespace art {

namespace {
// Fills the stretch from x0 to x1 with houses of random size standing on baseY. Only a house's
// left edge is tested against x1, so the last one may reach past it.
void town(Svg& svg, double x0, double x1, double baseY, const Palette& p, Rng& rng, double u) {
    for (double x = x0; x < x1;) {
        const double bw = rng.uniform(40, 80) * u, bh = rng.uniform(40, 100) * u;
        const Rgb wall = p.far.mix(p.mid, rng.uniform(0, 0.6));
        svg.rect(x, baseY - bh, bw, bh + 2, fill(wall));
        svg.polygon({{x - 4 * u, baseY - bh}, {x + bw / 2, baseY - bh - bw * 0.45}, {x + bw + 4 * u, baseY - bh}}, fill(wall.darker(0.15)));
        // Windows sit on a grid of 22 by 18 units with a margin at the walls. A house 60 wide and
        // 80 tall has 3 rows of 3 places; each is lit with a chance of 0.55, and unlit ones are
        // not drawn.
        for (double wy = baseY - bh + 12 * u; wy < baseY - 14 * u; wy += 22 * u) {
            for (double wx = x + 8 * u; wx < x + bw - 14 * u; wx += 18 * u) {
                if (rng.uniform() < 0.55) svg.rect(wx, wy, 8 * u, 10 * u, fill("#ffd27a", 0.9), 1.5 * u);
            }
        }
        // Neighbours overlap by up to 6 units or stand up to 10 apart. As a house is at least 40
        // units wide, x still moves forward and the loop ends.
        x += bw + rng.uniform(-6, 10) * u;
    }
}

void lighthouse(Svg& svg, double x, double baseY, const Palette& p, double u) {
    const double h = 150 * u;
    // The beam is painted first so that the tower and the lamp room cover its starting point.
    svg.path(PathBuilder().move(x, baseY - h - 20 * u).line(x + 320 * u, baseY - h - 60 * u).line(x + 320 * u, baseY - h + 20 * u).close(),
             fill("#fff1b8", 0.25));
    svg.polygon({{x - 18 * u, baseY}, {x - 11 * u, baseY - h}, {x + 11 * u, baseY - h}, {x + 18 * u, baseY}}, fill(Rgb::hex(0xf4ecf6)));
    for (double t : {0.2, 0.55}) {
        double y = baseY - h * t;
        // Narrows the stripe along with the tapering tower and keeps it centred: at t = 0.2 it
        // begins 15.8 units left of x and is 31.6 wide, at t = 0.55 the values are 13.7 and 27.4.
        svg.rect(x - 17 * u + t * 6 * u, y - 14 * u, (34 - t * 12) * u, 18 * u, fill(p.accentDark));
    }
    svg.rect(x - 14 * u, baseY - h - 22 * u, 28 * u, 22 * u, fill("#ffe38a"), 4 * u);
    svg.polygon({{x - 18 * u, baseY - h - 22 * u}, {x, baseY - h - 40 * u}, {x + 18 * u, baseY - h - 22 * u}}, fill(p.ink));
    svg.ellipse(x, baseY + 2 * u, 60 * u, 12 * u, fill(p.mid.darker(0.1)));
}

}  // namespace

Landscape HarbourScenery::draw(Svg& svg, const Palette& p, const SceneryOptions& o) {
    const double w = o.width, h = o.height, u = o.unit();
    const double horizon = o.horizon * h, deckY = o.groundLevel * h;
    Rng rng(o.seed * 151 + 3);
    Sky::gradient(svg, p, w, horizon);
    Sky::stars(svg, rng, w, horizon * 0.35, int(w / (40 * u)), u);
    // The height comes from the horizon, not from o.sunY. The centre is 8 units above it and the
    // radius is 58, so the sea painted later covers the lower part and the sun appears to be
    // setting.
    Sky::sun(svg, p, o.sunX * w, horizon - 8 * u, 58 * u);
    for (int i = 0, n = int(w / (360 * u)) + 1; i < n; ++i) {
        double y = rng.uniform(0.12, 0.42) * h, s = rng.uniform(90, 160) * u;
        svg.rect(rng.uniform(-100, w), y, s * 2, 12 * u, fill(p.skyMid.lighter(0.25), 0.5), 6 * u);
        svg.rect(rng.uniform(-100, w), y + 18 * u, s * 1.3, 9 * u, fill(p.sun.lighter(0.2), 0.35), 4 * u);
    }
    if (o.props) {
        town(svg, -10 * u, w * 0.42, horizon + 2 * u, p, rng, u);
        lighthouse(svg, w * 0.9, horizon + 4 * u, p, u);
    }
    Sea::draw(svg, w, horizon, h, p.waterDeep, p.water.mix(p.sun, 0.35), o.seed, u, o.sunX * w);
    if (o.props) {
        const Rgb hulls[] = {p.accentDark, Rgb::hex(0xe8574f), Rgb::hex(0xf4ecf6), p.ink.lighter(0.2)};
        for (int i = 0, n = int(w / (420 * u)) + 1; i < n; ++i) {
            // t stands for nearness: it moves a boat down from the horizon and also enlarges it,
            // from 59 units at 0.1 to 122 at 0.8.
            double t = rng.uniform(0.1, 0.8);
            Boat::draw(svg, rng.uniform(0, w), horizon + 14 * u + t * (deckY - horizon - 70 * u), (50 + 90 * t) * u,
                       hulls[i % 4], Rgb::hex(0xfff1e0), p.accent);
        }
    }
    if (o.behind) o.behind();
    Pier::draw(svg, -2, w + 2, deckY, h + 2, p, u);
    // a rope rail along the pier
    const double railY = deckY - 44 * u;
    for (double x = 60 * u; x < w; x += 300 * u) {
        svg.rect(x - 6 * u, railY, 12 * u, deckY - railY, fill(p.groundShade.darker(0.2)), 3 * u);
        if (x + 300 * u < w + 300 * u) {
            // The control point hangs 28 units below the rope's ends, and a quadratic curve
            // reaches half of that, so the rope sags 14 units midway between posts.
            svg.path(PathBuilder().move(x, railY + 6 * u).quad(x + 150 * u, railY + 34 * u, x + 300 * u, railY + 6 * u),
                     outline(Rgb::hex(0xe9d3b0), 4 * u));
        }
    }
    if (o.props) {
        for (double x = 200 * u + rng.uniform(0, 80) * u; x < w; x += 430 * u) Lantern::draw(svg, x, deckY, 170 * u);
        Doodads::crate(svg, w * 0.06, deckY, 54 * u);
        Doodads::crate(svg, w * 0.06 + 46 * u, deckY, 38 * u);
    }
    // With an amplitude of 0 yAt gives deckY for every x, which matches the level deck.
    return Landscape(deckY, 0, 500 * u, o.seed);
}

}  // namespace art
