/*
 * Fills the water with a gradient from the far to the near colour, then adds nine rows of wave
 * marks and a streak of eight light bars around shineX. A negative shineX, the default, leaves the
 * streak out.
 */
#include "Sea.h"

#include "PathBuilder.h"
#include "Rng.h"

namespace art {

void Sea::draw(Svg& svg, double w, double top, double bottom, const std::string& near, const std::string& far,
               int seed, double unit, double shineX) {
    svg.rect(0, top, w, bottom - top, fill(svg.linear(0, top, 0, bottom, {{0, far}, {1, near}})));
    Rng rng(seed);
    // short wave marks, smaller towards the horizon
    const int rows = 9;
    for (int r = 0; r < rows; ++r) {
        double t = (r + 0.5) / rows;
        // Squaring t crowds the rows towards the horizon: the first, middle and last lie at about
        // 0.3, 25 and 89 percent of the depth.
        double y = top + (bottom - top) * t * t;
        double len = (14 + 40 * t) * unit;
        for (double x = rng.uniform(0, 120) * unit; x < w; x += rng.uniform(120, 260) * unit * (0.4 + t)) {
            svg.path(PathBuilder().move(x, y).quad(x + len / 2, y - 5 * unit * t - 1, x + len, y),
                     outline("#ffffff", (1.2 + 2.2 * t) * unit, 0.35));
        }
    }
    if (shineX >= 0) {
        for (int i = 0; i < 8; ++i) {
            double t = (i + 0.5) / 8;
            double y = top + (bottom - top) * t * 0.9 + 4 * unit;
            // Odd bars are 30 percent narrower, which gives the streak a broken edge.
            double half = (30 + 60 * t) * unit * (1 - 0.3 * (i % 2));
            svg.rect(shineX - half, y, half * 2, (2 + 3 * t) * unit, fill("#ffffff", 0.45 - 0.3 * t), 3 * unit);
        }
    }
}

}  // namespace art
