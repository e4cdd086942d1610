/*
 * Draws the fish facing right in a local frame 100 units long, from the tail at -52 to the nose at
 * 48, then scales it to length. The optional sparkles are placed in the caller's coordinates after
 * that group closes, so they keep their places when the fish is turned.
 */
#include "GoldenFish.h"

#include "Palette.h"
#include "PathBuilder.h"
#include "Sparkle.h"

namespace art {

void GoldenFish::draw(Svg& svg, double x, double y, double length, double angle, bool sparkles) {
    const double s = length / 100.0;
    // The transforms act from right to left: scale, then rotate about the fish's own origin, then
    // move. Rotating last would swing the fish around the picture's origin.
    svg.begin("translate(" + num(x) + " " + num(y) + ") rotate(" + num(angle) + ") scale(" + num(s) + ")");
    const std::string edge = colors::goldDark.darker(0.15);
    const std::string bodyPaint = svg.linear(0, -26, 0, 26, {{0, colors::goldLight}, {0.45, colors::gold}, {1, colors::goldDark}});
    // tail and fins first, the body overlaps them
    svg.path(PathBuilder().move(-28, 0).quad(-44, -8, -52, -24).quad(-40, -22, -34, -16).quad(-44, 0, -34, 16)
                 .quad(-40, 22, -52, 24).quad(-44, 8, -28, 0).close(),
             fillStroke(colors::goldDark, edge, 3));
    svg.path(PathBuilder().move(-6, -18).quad(4, -36, 22, -20).close(), fillStroke(colors::gold, edge, 3));
    svg.path(PathBuilder().move(0, 18).quad(8, 30, 18, 18).close(), fillStroke(colors::gold, edge, 3));
    // The body reaches back to -32 while the tail joins at -28, so painting it now hides the seam
    // and the inner ends of the fins' outlines.
    svg.path(PathBuilder().move(48, 0).cubic(38, -28, -8, -30, -32, 0).cubic(-8, 30, 38, 28, 48, 0).close(),
             fillStroke(bodyPaint, edge, 3));
    // gill, scales and a shine
    svg.path(PathBuilder().move(22, -16).quad(14, 0, 22, 16), outline(edge, 2.5, 0.7));
    for (double sx : {4.0, -8.0}) {
        svg.path(PathBuilder().move(sx, -8).quad(sx - 5, 0, sx, 8), outline(colors::goldDark, 2.2, 0.6));
    }
    svg.ellipse(8, -12, 16, 5, fill("#ffffff", 0.55));
    svg.circle(32, -5, 5.5, fill("#2a1d10"));
    // The highlight sits up and towards the nose from the eye's centre.
    svg.circle(33.8, -6.8, 1.9, fill("#ffffff"));
    svg.path(PathBuilder().move(42, 6).quad(38, 9, 35, 7), outline(edge, 2.2));
    svg.end();
    if (sparkles) {
        // Offsets and sizes follow length: at 200 this sparkle lies 84 right of and 64 above the
        // centre, with size 24.
        Sparkle::draw(svg, x + 0.42 * length, y - 0.32 * length, 0.12 * length, colors::goldLight);
        Sparkle::draw(svg, x - 0.36 * length, y - 0.3 * length, 0.07 * length, "#ffffff");
        Sparkle::draw(svg, x + 0.1 * length, y + 0.38 * length, 0.06 * length, colors::goldLight);
    }
}

}  // namespace art
