/*
 * Layers a night view from back to front: sky, stars, aurora, moon, mountains, hills with dark
 * pines, the caller's behind hook and the snow in front with its glints. The aurora, mountains and
 * ground lines get seeds of their own, while stars, pines and glints share one Rng, so their order
 * affects where they land. The front snow line is returned.
 */
#include "NightScenery.h"

#include "Mountains.h"
#include "Pine.h"
#include "Rng.h"
#include "Sky.h"
#include "Sparkle.h"

namespace art {

Landscape NightScenery::draw(Svg& svg, const Palette& p, const SceneryOptions& o) {
    const double w = o.width, h = o.height, u = o.unit();
    const double horizon = o.horizon * h, groundY = o.groundLevel * h;
    Rng rng(o.seed * 191 + 5);
    Sky::gradient(svg, p, w, groundY);
    // The count follows the sky's area: the default 1280 by 403.2 pixels gives 198 stars.
    Sky::stars(svg, rng, w, horizon, int(w * horizon / (2600 * u * u)), u);
    Sky::aurora(svg, w, 0.04 * h, horizon * 0.85, o.seed, u);
    Sky::moon(svg, o.sunX * w, o.sunY * h, 34 * u);
    // The snow caps use a lightened rock colour instead of white, which keeps them dim under the
    // night sky.
    Mountains::draw(svg, w, horizon, 180 * u, p.far, p.far.lighter(0.55), o.seed, u);
    Landscape hills(horizon + 50 * u, 20 * u, 540 * u, o.seed + 1);
    if (o.props) {
        for (double x = -30 * u; x < w + 30 * u; x += rng.uniform(50, 130) * u) {
            Pine::draw(svg, x, hills.yAt(x) + 8 * u, rng.uniform(90, 150) * u, Rgb::hex(0x1d2f63), true);
        }
    }
    svg.path(hills.area(-2, w + 2, h), fill(svg.linear(0, horizon + 30 * u, 0, groundY, {{0, p.mid}, {1, p.mid.darker(0.1)}})));
    svg.path(hills.crest(0, w, 16 * u), outline(p.near, 3 * u, 0.7));
    if (o.behind) o.behind();
    Landscape ground(groundY, 10 * u, 760 * u, o.seed + 2);
    svg.path(ground.area(-2, w + 2, h + 2), fill(svg.linear(0, groundY - 10 * u, 0, h, {{0, p.ground}, {1, p.groundShade}})));
    svg.path(ground.crest(0, w, 16 * u), outline("#ffffff", 4 * u, 0.9));
    for (int i = 0; i < int(w / (110 * u)); ++i) {
        Sparkle::draw(svg, rng.uniform(0, w), rng.uniform(groundY + 10 * u, h - 6 * u), rng.uniform(4, 8) * u, "#ffffff", 0.8);
    }
    return ground;
}

}  // namespace art
