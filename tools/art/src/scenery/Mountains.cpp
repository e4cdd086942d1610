/*
 * Lines up peaks from left to right, each made of a rock body, a darker right flank and a snow
 * cap, with later peaks painted over earlier ones. Width, height and spacing come from an Rng
 * seeded for this range alone.
 */
#include "Mountains.h"

#include "PathBuilder.h"
#include "Rng.h"

namespace art {

void Mountains::draw(Svg& svg, double w, double baseY, double height, const Rgb& rock, const Rgb& snow, int seed,
                     double unit) {
    Rng rng(seed);
    // Begins 40 to 160 units outside the left border so that the range does not start with a bare
    // slope in view.
    for (double x = -rng.uniform(40, 160) * unit; x < w + 100 * unit;) {
        const double hw = rng.uniform(140, 260) * unit, hh = height * rng.uniform(0.55, 1.0);
        const double px = x + hw, py = baseY - hh;
        svg.path(PathBuilder().move(x, baseY + 2).quad(px - hw * 0.3, py + hh * 0.1, px - hw * 0.06, py + hh * 0.02)
                     .quad(px, py - hh * 0.02, px + hw * 0.06, py + hh * 0.02).quad(px + hw * 0.3, py + hh * 0.1, x + 2 * hw, baseY + 2).close(),
                 fill(rock));
        // shaded right flank
        svg.path(PathBuilder().move(px + hw * 0.04, py + hh * 0.03).quad(px + hw * 0.3, py + hh * 0.1, x + 2 * hw, baseY + 2)
                     .line(px + hw * 0.2, baseY + 2).quad(px + hw * 0.15, py + hh * 0.5, px + hw * 0.04, py + hh * 0.03).close(),
                 fill(rock.darker(0.12), 0.7));
        // snow cap with a wavy lower edge
        const double cy = py + hh * 0.32, cw = hw * 0.36;
        // The cap's top repeats the curve of the rock's summit, so the snow fits it without a rim
        // of rock.
        svg.path(PathBuilder().move(px - hw * 0.06, py + hh * 0.02).quad(px, py - hh * 0.02, px + hw * 0.06, py + hh * 0.02)
                     .line(px + cw, cy).quad(px + cw * 0.6, cy - hh * 0.06, px + cw * 0.3, cy + hh * 0.02)
                     .quad(px, cy - hh * 0.07, px - cw * 0.35, cy + hh * 0.01).quad(px - cw * 0.7, cy - hh * 0.05, px - cw, cy).close(),
                 fill(snow));
        // A peak is 2 hw wide but the next begins 1.1 to 1.6 hw further on. With hw = 200 that is
        // 220 to 320, before this one ends at 400, so no gap opens at the base.
        x += hw * rng.uniform(1.1, 1.6);
    }
}

}  // namespace art
