/*
 * Draws three small particle pictures on transparent 64-pixel squares, each built by its own
 * function from layered shapes and then added to the book under fx/.
 */
#include "EffectFamily.h"

#include <cmath>

#include "Palette.h"
#include "PathBuilder.h"
#include "Sparkle.h"

namespace art {

namespace {
constexpr double S = 64;

Svg star() {
    Svg svg(S, S);
    std::vector<std::pair<double, double>> pts;
    for (int i = 0; i < 10; ++i) {
        // Even points are tips and odd ones are notches, 36 degrees apart. Starting at -90 puts
        // the first tip at the top, because y runs down. The centre is at 34 since a five-pointed
        // star reaches higher than it does low: from 7 to about 56.
        double a = (-90 + i * 36) * M_PI / 180, r = i % 2 ? 12.5 : 27;
        pts.push_back({32 + r * std::cos(a), 34 + r * std::sin(a)});
    }
    svg.polygon(pts, fillStroke(svg.linear(0, 6, 0, 60, {{0, colors::goldLight}, {1, colors::goldDark}}), "#ffffff", 3));
    svg.circle(26, 26, 4, fill("#ffffff", 0.75));
    return svg;
}

Svg spark() {
    Svg svg(S, S);
    svg.circle(32, 32, 30, fill(svg.radial(32, 32, 30, {{0, "#ffffff", 0.9}, {0.35, colors::goldLight, 0.45}, {1, colors::goldLight, 0}})));
    Sparkle::draw(svg, 32, 32, 28, "#ffffff");
    return svg;
}

Svg confetti() {
    Svg svg(S, S);
    const Rgb c = Rgb::hex(0xff5fa2);
    // a curled strip of paper, lighter where it turns towards the light
    svg.path(PathBuilder().move(12, 22).quad(24, 10, 34, 22).quad(44, 34, 54, 22).line(54, 40).quad(44, 52, 34, 40).quad(24, 28, 12, 40).close(), fill(c));
    // Repeats the left half of the strip's curves exactly, so the lighter part meets its outline.
    svg.path(PathBuilder().move(12, 22).quad(24, 10, 34, 22).line(34, 40).quad(24, 28, 12, 40).close(), fill(c.lighter(0.35)));
    return svg;
}
}  // namespace

void EffectFamily::write(ArtBook& book) {
    book.add("fx/star.png", star());
    book.add("fx/spark.png", spark());
    book.add("fx/confetti.png", confetti());
}

}  // namespace art
