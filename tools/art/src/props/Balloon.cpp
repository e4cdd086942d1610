/*
 * Both functions work in a local frame with its origin at the basket's bottom and one unit equal
 * to size / 100. draw() paints the envelope, ropes and rear rim, and basketFront() paints the wall
 * that hides a passenger's feet. They need the same x, y and size to fit together.
 */
#include "Balloon.h"

#include "PathBuilder.h"

namespace art {

void Balloon::draw(Svg& svg, double x, double y, double size, const Rgb& stripe) {
    const double s = size / 100.0;
    svg.begin("translate(" + num(x) + " " + num(y) + ") scale(" + num(s) + ")");
    // The top is at -200, so the whole balloon stands twice as tall as size.
    const std::string envelope = PathBuilder().move(0, -200).cubic(52, -200, 78, -160, 78, -128)
                                     .cubic(78, -96, 40, -78, 20, -62).line(-20, -62)
                                     .cubic(-40, -78, -78, -96, -78, -128).cubic(-78, -160, -52, -200, 0, -200).close();
    svg.path(envelope, fill("#fff4e0"));
    // The stripes and the shade overrun the envelope and are trimmed here. The group has to close
    // before the outline, or the outer half of that stroke would be cut off too.
    svg.beginClip(svg.clipPath("<path d=\"" + envelope + "\"/>"));
    for (double sx : {-62.0, -16.0, 30.0}) {
        // The factor 1.15 spreads the lower ends away from the centre: for sx 30 the stripe runs
        // from 30 to 46 at the top and from 43.7 to 62.1 at the bottom.
        svg.path(PathBuilder().move(sx, -210).quad(sx + 10, -130, sx + 8 + (sx + 8) * 0.15, -50).line(sx + 24 + (sx + 24) * 0.15, -50)
                     .quad(sx + 26, -130, sx + 16, -210).close(),
                 fill(stripe));
    }
    svg.ellipse(-30, -168, 20, 12, fill("#ffffff", 0.35));
    svg.path(PathBuilder().move(40, -200).cubic(70, -180, 80, -130, 60, -90).line(120, -90).line(120, -210).close(), fill("#000000", 0.12));
    svg.end();
    svg.path(envelope, outline(stripe.darker(0.3), 2.5, 0.6));
    svg.rect(-20, -66, 40, 8, fill(Rgb::hex(0x9a6a3a)), 3);
    // ropes down to the basket
    for (double rx : {-18.0, 18.0}) svg.line(rx, -60, rx * 1.2, -30, "#6b4a2a", 2.2);
    svg.rect(-26, -30, 52, 8, fill(Rgb::hex(0x8a5a2e)), 3);
    svg.end();
}

void Balloon::basketFront(Svg& svg, double x, double y, double size) {
    const double s = size / 100.0;
    svg.begin("translate(" + num(x) + " " + num(y) + ") scale(" + num(s) + ")");
    svg.path(PathBuilder().move(-26, -26).line(26, -26).line(22, 0).line(-22, 0).close(), fill(Rgb::hex(0xc98a4b)));
    for (double by : {-18.0, -9.0}) svg.line(-24, by, 24, by, "#8a5a2e", 2, 0.7);
    for (double bx : {-12.0, 0.0, 12.0}) svg.line(bx, -25, bx * 0.92, -1, "#8a5a2e", 2, 0.6);
    svg.rect(-28, -30, 56, 7, fill(Rgb::hex(0x9a6a3a)), 3);
    svg.end();
}

}  // namespace art
