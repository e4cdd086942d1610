/*
 * Supplies the pieces from which the scenes compose their skies, each adding its shapes on top of
 * what was drawn before. The gradient therefore has to come first, or it would hide the others.
 * The star and snow routines take numbers from the caller's Rng and so affect its later draws,
 * while the aurora seeds its own.
 */
#include "Sky.h"

#include <cmath>

#include "Sparkle.h"
#include "PathBuilder.h"

namespace art {

void Sky::gradient(Svg& svg, const Palette& p, double w, double bottom) {
    // Reaches 2 pixels past bottom so that no seam shows where the next layer begins.
    svg.rect(0, 0, w, bottom + 2, fill(svg.linear(0, 0, 0, bottom, {{0, p.skyTop}, {0.55, p.skyMid}, {1, p.skyBottom}})));
}

void Sky::sun(Svg& svg, const Palette& p, double x, double y, double r, bool rays) {
    // The glow spans four radii and fades to zero opacity at its rim, so it has no visible edge.
    svg.circle(x, y, r * 4.0, fill(svg.radial(x, y, r * 4.0, {{0, p.sunGlow, 0.55}, {0.35, p.sunGlow, 0.22}, {1, p.sunGlow, 0}})));
    if (rays) {
        svg.begin("translate(" + num(x) + " " + num(y) + ")", 0.35);
        for (int i = 0; i < 12; ++i) {
            // A ray spans 5 degrees either side of a multiple of 30, leaving gaps of 20. Its
            // corners are relative to the sun's centre because the group is already translated
            // there.
            double a0 = (i * 30.0 - 5) * M_PI / 180, a1 = (i * 30.0 + 5) * M_PI / 180;
            double r0 = r * 1.35, r1 = r * 2.6;
            svg.polygon({{r0 * std::cos(a0), r0 * std::sin(a0)}, {r1 * std::cos(a0), r1 * std::sin(a0)},
                         {r1 * std::cos(a1), r1 * std::sin(a1)}, {r0 * std::cos(a1), r0 * std::sin(a1)}},
                        fill(p.sunGlow));
        }
        svg.end();
    }
    // Painted last to cover the middle of the glow. The gradient's centre is shifted up and left
    // by 0.3 r, which makes the disc look round.
    svg.circle(x, y, r, fill(svg.radial(x - r * 0.3, y - r * 0.3, r * 1.3, {{0, "#ffffff"}, {0.5, p.sun}, {1, p.sunGlow}})));
}

void Sky::moon(Svg& svg, double x, double y, double r) {
    svg.circle(x, y, r * 3.2, fill(svg.radial(x, y, r * 3.2, {{0, "#dfe9ff", 0.4}, {1, "#dfe9ff", 0}})));
    svg.circle(x, y, r, fill(svg.radial(x - r * 0.3, y - r * 0.3, r * 1.4, {{0, "#fffdf0"}, {1, "#efe6bf"}})));
    svg.circle(x + r * 0.3, y + r * 0.2, r * 0.22, fill("#e2d8ad", 0.8));
    svg.circle(x - r * 0.25, y + r * 0.42, r * 0.13, fill("#e2d8ad", 0.8));
    svg.circle(x - r * 0.05, y - r * 0.4, r * 0.1, fill("#e2d8ad", 0.7));
}

void Sky::cloud(Svg& svg, double x, double y, double size, const std::string& color, double opacity) {
    // The opacity is given to the group and not to the single puffs, so their overlaps do not show
    // as denser patches.
    svg.begin("", opacity);
    svg.ellipse(x, y, size * 0.9, size * 0.34, fill(color));
    svg.circle(x - size * 0.38, y - size * 0.12, size * 0.3, fill(color));
    svg.circle(x + size * 0.05, y - size * 0.26, size * 0.4, fill(color));
    svg.circle(x + size * 0.46, y - size * 0.1, size * 0.28, fill(color));
    svg.end();
}

void Sky::stars(Svg& svg, Rng& rng, double w, double bottom, int count, double unit) {
    for (int i = 0; i < count; ++i) {
        double x = rng.uniform(0, w), y = rng.uniform(0, bottom);
        // Stars dim from full strength at the top to 0.3 at bottom, as if lost in the haze near
        // the horizon. About one in ten becomes a glint instead of a dot.
        double fade = 1.0 - 0.7 * (y / bottom);
        if (rng.uniform() < 0.1) {
            Sparkle::draw(svg, x, y, rng.uniform(5, 9) * unit, "#fffbe0", fade);
        } else {
            svg.circle(x, y, rng.uniform(0.8, 2.2) * unit, fill("#ffffff", fade * rng.uniform(0.5, 1.0)));
        }
    }
}

void Sky::aurora(Svg& svg, double w, double top, double bottom, int seed, double unit) {
    Rng rng(seed);
    // The numbers are relative to the height between top and bottom: lift raises the base line by
    // that share, amp scales the main wave, and a thickness of 1 means 0.55 of the height.
    struct Band { const char* color; double lift, amp, thickness; };
    const Band bands[] = {{"#6dffc1", 0.0, 1.0, 1.0}, {"#5fe0ff", 0.25, 0.8, 0.7}, {"#c08cff", 0.45, 1.2, 0.8}, {"#8dffa6", 0.12, 0.6, 0.55}};
    for (const Band& b : bands) {
        double phase = rng.uniform(0, 6.28), period = rng.uniform(0.7, 1.2) * w;
        double base = bottom - (bottom - top) * b.lift;
        double thick = (bottom - top) * 0.55 * b.thickness;
        auto yAt = [&](double x) {
            return base - (bottom - top) * 0.18 * b.amp * std::sin(x / period * 6.28 + phase) -
                   (bottom - top) * 0.06 * std::sin(x / period * 17.0 + phase * 2);
        };
        PathBuilder pb;
        const double step = 24 * unit;
        pb.move(-10, yAt(-10));
        for (double x = 0; x <= w + step; x += step) pb.line(x, yAt(x));
        // Walks back from right to left along the same curve raised by thick, so the two edges
        // form one closed ribbon that does not cross itself.
        for (double x = w + step; x >= -10; x -= step) pb.line(x, yAt(x) - thick);
        pb.close();
        // The gradient runs upwards from the base: clear at the lower edge, strongest after 12
        // percent, then fading out above the ribbon's top, which leaves both edges soft.
        svg.path(pb, fill(svg.linear(0, base, 0, base - thick - (bottom - top) * 0.2,
                                     {{0, b.color, 0.0}, {0.12, b.color, 0.75}, {0.45, b.color, 0.35}, {1, b.color, 0}})));
        // faint rays give the curtain its texture
        for (double x = rng.uniform(0, 30) * unit; x < w; x += rng.uniform(18, 46) * unit) {
            double y0 = yAt(x);
            // A ray starts 6 units above the ribbon's lower edge and covers at most 0.8 of its
            // thickness, so it stays inside the curtain.
            svg.line(x, y0 - 6 * unit, x, y0 - thick * rng.uniform(0.4, 0.8), b.color, rng.uniform(3, 7) * unit, 0.08);
        }
    }
}

void Sky::snowfall(Svg& svg, Rng& rng, double w, double h, int count, double unit) {
    for (int i = 0; i < count; ++i) {
        // Flakes vary in both size and opacity, which gives the flat scatter some depth. A count
        // of zero draws nothing.
        svg.circle(rng.uniform(0, w), rng.uniform(0, h), rng.uniform(1.5, 4.5) * unit, fill("#ffffff", rng.uniform(0.45, 0.9)));
    }
}

}  // namespace art
