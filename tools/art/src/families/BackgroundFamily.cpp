#include "BackgroundFamily.h"

#include <cmath>

#include "GoldenFish.h"
#include "Palette.h"
#include "Rng.h"
#include "Stage.h"

namespace art {

namespace {
constexpr double W = 2340, H = 1080;

SceneryOptions wide(int seed, double sunX) {
    SceneryOptions o;
    o.width = W;
    o.height = H;
    o.seed = seed;
    o.sunX = sunX;
    o.sunY = 0.18;
    o.horizon = 0.55;
    o.groundLevel = 0.86;
    return o;
}

Svg gameBackground(int k) {
    Svg svg(W, H);
    Stage stage(svg, k, wide(80 + k, 0.66));
    const Palette& p = stage.palette();
    // a light veil so the blocks in front read clearly
    svg.rect(0, 0, W, H, fill(p.night ? p.skyMid.str() : p.skyBottom.lighter(0.4).str(), p.night ? 0.3 : 0.38));
    return svg;
}

Svg menuBackground(int k) {
    Svg svg(W, H);
    Stage stage(svg, k, wide(90 + k, 0.36));
    // the golden trail swings across the sky, the path the penguin will follow
    Rng rng(k);
    for (int i = 0; i < 5; ++i) {
        const double t = i / 4.0;
        GoldenFish::draw(svg, 700 + 940 * t, 330 - 70 * std::sin(t * 3.1416) + rng.uniform(-10, 10), 64, 12 - 24 * t);
    }
    return svg;
}
}  // namespace

void BackgroundFamily::write(ArtBook& book) {
    for (int k = 1; k <= 5; ++k) {
        book.add("bg/game_w" + std::to_string(k) + ".png", gameBackground(k));
        book.add("bg/menu_w" + std::to_string(k) + ".png", menuBackground(k));
    }
}

}  // namespace art
