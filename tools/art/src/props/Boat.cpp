/*
 * Draws the boat in a local frame with its origin on the water line and one unit equal to size /
 * 100. Parts go from back to front, and the hull comes after the mast and sails so that it covers
 * the mast's foot.
 */
#include "Boat.h"

#include "PathBuilder.h"

namespace art {

void Boat::draw(Svg& svg, double x, double waterY, double size, const Rgb& hull, const Rgb& sail, const Rgb& flag) {
    const double s = size / 100.0;
    svg.begin("translate(" + num(x) + " " + num(waterY) + ") scale(" + num(s) + ")");
    // reflection
    svg.ellipse(0, 6, 54, 6, fill(hull.darker(0.2), 0.35));
    svg.line(0, -12, 0, -112, hull.darker(0.35), 4);
    svg.path(PathBuilder().move(4, -108).quad(38, -70, 46, -24).line(4, -24).close(), fill(sail));
    svg.path(PathBuilder().move(-4, -96).quad(-26, -64, -34, -26).line(-4, -26).close(), fill(sail.darker(0.08)));
    svg.path(PathBuilder().move(2, -112).line(22, -106).line(2, -100).close(), fill(flag));
    // The keel dips to 6 below the water line, which hides the upper half of the reflection
    // amidships and leaves the lower half showing.
    svg.path(PathBuilder().move(-56, -24).line(58, -24).quad(50, 4, 28, 6).line(-32, 6).quad(-52, 2, -56, -24).close(),
             fill(svg.linear(0, -24, 0, 6, {{0, hull.lighter(0.15)}, {1, hull.darker(0.15)}})));
    svg.rect(-56, -27, 114, 6, fill(hull.lighter(0.45)), 3);
    for (double px : {-30.0, -12.0, 6.0, 24.0}) svg.circle(px, -13, 3.2, fill(hull.lighter(0.5), 0.8));
    svg.end();
}

}  // namespace art
