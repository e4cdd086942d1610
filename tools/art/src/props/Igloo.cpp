/*
 * Draws a half-circle dome on the base line, rules block joints across it, then sets an arched
 * doorway over them on the right. The joints are measured to end inside the dome, so no clipping
 * is needed. The glowing flag adds a halo and a warm doorway.
 */
#include "Igloo.h"

#include <cmath>

#include "PathBuilder.h"

namespace art {

void Igloo::draw(Svg& svg, double x, double baseY, double r, const Palette& p, bool glowing) {
    const Rgb snow = Rgb::hex(0xffffff), shade = p.groundShade;
    // The halo has to come first so that the dome covers its inner part.
    if (glowing) {
        svg.circle(x + r * 0.45, baseY - r * 0.25, r * 0.9,
                   fill(svg.radial(x + r * 0.45, baseY - r * 0.25, r * 0.9, {{0, "#ffd98a", 0.55}, {1, "#ffd98a", 0}})));
    }
    svg.path(PathBuilder().move(x - r, baseY).arc(r, false, true, x + r, baseY).close(),
             fill(svg.linear(x - r, 0, x + r, 0, {{0, snow}, {0.6, snow.mix(shade, 0.2)}, {1, shade}})));
    // block joints: rows of arcs and staggered vertical gaps
    const std::string joint = shade.darker(0.1);
    for (int row = 1; row < 4; ++row) {
        double yy = baseY - r * row / 4.0;
        // Half the dome's width at this height, by Pythagoras: with r 100 and row 2 it is
        // sqrt(10000 - 2500), about 86.6.
        double half = std::sqrt(std::max(0.0, r * r - (baseY - yy) * (baseY - yy)));
        svg.line(x - half, yy, x + half, yy, joint, r * 0.03, 0.6);
        double y0 = yy, y1 = yy + r / 4.0;
        for (int k = -3; k <= 3; ++k) {
            double bx = x + (k + (row % 2 ? 0.5 : 0.0)) * r * 0.42;
            // Gaps hang below their row line, where the dome is wider, so testing against the
            // line's own width keeps them inside. With r 100, row 2 keeps offsets 0 and 42 on
            // either side but drops 84; odd rows shift by 21.
            if (std::fabs(bx - x) < half * 0.9) svg.line(bx, y0, bx, y1, joint, r * 0.03, 0.5);
        }
    }
    // doorway tunnel to the right
    const double dx = x + r * 0.55, dr = r * 0.36;
    svg.path(PathBuilder().move(dx - dr, baseY).line(dx - dr, baseY - dr * 0.6).arc(dr, false, true, dx + dr, baseY - dr * 0.6)
                 .line(dx + dr, baseY).close(),
             fill(snow.mix(shade, 0.35)));
    // The opening shares the tunnel's centre and base, so the smaller radius leaves an
    // even-looking snow frame around it.
    const double ir = dr * 0.68;
    svg.path(PathBuilder().move(dx - ir, baseY).line(dx - ir, baseY - ir * 0.5).arc(ir, false, true, dx + ir, baseY - ir * 0.5)
                 .line(dx + ir, baseY).close(),
             fill(glowing ? Rgb::hex(0xffc75e) : p.ink.lighter(0.2)));
    svg.ellipse(x - r * 0.4, baseY - r * 0.7, r * 0.18, r * 0.08, fill("#ffffff", 0.7));
}

}  // namespace art
