/*
 * Layers a snowy wood from back to front: sky, sun, clouds and mountains, then three rows of pines
 * that grow taller as they come nearer. Snow is painted after each row, over the feet of the
 * trees, so moving a row behind its snow would leave the trunks standing on top. The falling snow
 * comes last and lies over the whole scene, and the foreground line is returned for placing things
 * on it.
 */
#include "ForestScenery.h"

#include "Mountains.h"
#include "Pine.h"
#include "Rng.h"
#include "Sky.h"

namespace art {

Landscape ForestScenery::draw(Svg& svg, const Palette& p, const SceneryOptions& o) {
    const double w = o.width, h = o.height, u = o.unit();
    const double horizon = o.horizon * h, groundY = o.groundLevel * h;
    Rng rng(o.seed * 131 + 2);
    Sky::gradient(svg, p, w, groundY);
    Sky::sun(svg, p, o.sunX * w, o.sunY * h, 34 * u);
    for (int i = 0, n = int(w / (520 * u)) + 1; i < n; ++i) {
        Sky::cloud(svg, rng.uniform(0, w), rng.uniform(0.08, 0.28) * h, rng.uniform(70, 120) * u, "#ffffff", 0.7);
    }
    Mountains::draw(svg, w, horizon, 170 * u, p.far, Rgb::hex(0xf4fbfb), o.seed, u);
    // far woods: a dense row of pale pines on a snowy band
    for (double x = -20 * u; x < w + 20 * u; x += rng.uniform(26, 44) * u) {
        // A pine is about 0.68 of its height across, here 41 to 65 units, while x advances by 26
        // to 44, so neighbours overlap into a nearly closed row.
        Pine::draw(svg, x, horizon + rng.uniform(4, 14) * u, rng.uniform(60, 95) * u, p.far.mix(p.mid, 0.35), true);
    }
    Landscape band(horizon + 12 * u, 5 * u, 300 * u, o.seed + 1);
    svg.path(band.area(-2, w + 2, h), fill(p.groundShade.lighter(0.35)));
    Landscape hills(horizon + 70 * u, 18 * u, 520 * u, o.seed + 2);
    if (o.props) {
        for (double x = -30 * u; x < w + 30 * u; x += rng.uniform(60, 120) * u) {
            Pine::draw(svg, x, hills.yAt(x) + 8 * u, rng.uniform(120, 175) * u, p.mid, true);
        }
    }
    svg.path(hills.area(-2, w + 2, h), fill(svg.linear(0, horizon + 50 * u, 0, groundY, {{0, p.ground}, {1, p.groundShade}})));
    // Runs after the hills and before the foreground, so the near pines and the ground snow can
    // cover the caller's props.
    if (o.behind) o.behind();
    Landscape ground(groundY, 10 * u, 700 * u, o.seed + 3);
    if (o.props) {
        for (int i = 0, n = int(w / (420 * u)) + 1; i < n; ++i) {
            double x = rng.uniform(0, w);
            Pine::draw(svg, x, ground.yAt(x) + 10 * u, rng.uniform(200, 260) * u, p.near, true);
        }
    }
    svg.path(ground.area(-2, w + 2, h + 2), fill(svg.linear(0, groundY - 10 * u, 0, h, {{0, "#ffffff"}, {0.5, p.ground}, {1, p.groundShade}})));
    svg.path(ground.crest(0, w, 16 * u), outline("#ffffff", 4 * u));
    // The flake count follows the area: 1280 by 720 at u = 1 gives 102. Dividing by u * u keeps
    // the count the same when the picture is only scaled.
    Sky::snowfall(svg, rng, w, h, int(w * h / (9000 * u * u)), u);
    return ground;
}

}  // namespace art
