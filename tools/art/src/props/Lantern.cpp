/*
 * Draws the lamp post from fractions of its height, back to front: glow, post, foot, lit panes,
 * roof and collar. The post runs up to the lamp's centre, and the panes painted later hide its
 * end.
 */
#include "Lantern.h"

#include "PathBuilder.h"

namespace art {

void Lantern::draw(Svg& svg, double x, double baseY, double h) {
    const double lampY = baseY - h * 0.86;
    const Rgb glow = Rgb::hex(0xffd27a);
    // The last stop is fully transparent at the circle's own radius, so the glow fades out without
    // a visible rim.
    svg.circle(x, lampY, h * 0.42, fill(svg.radial(x, lampY, h * 0.42, {{0, glow, 0.6}, {0.4, glow, 0.22}, {1, glow, 0}})));
    const std::string iron = Rgb::hex(0x2b2233);
    svg.rect(x - h * 0.025, lampY, h * 0.05, baseY - lampY, fill(iron), h * 0.02);
    svg.rect(x - h * 0.06, baseY - h * 0.05, h * 0.12, h * 0.05, fill(iron), h * 0.015);
    svg.rect(x - h * 0.075, lampY - h * 0.08, h * 0.15, h * 0.16, fill("#fff1c2"), h * 0.03);
    svg.rect(x - h * 0.055, lampY - h * 0.06, h * 0.11, h * 0.12, fill("#ffc85a"), h * 0.025);
    svg.path(PathBuilder().move(x - h * 0.1, lampY - h * 0.08).line(x + h * 0.1, lampY - h * 0.08).line(x, lampY - h * 0.16).close(), fill(iron));
    svg.rect(x - h * 0.09, lampY + h * 0.08, h * 0.18, h * 0.03, fill(iron), h * 0.01);
}

}  // namespace art
