/*
 * Both functions paint a button as a stack, bottom first: translucent shadow, darker lip, gradient
 * face, white rim, faint gloss. Sizes are fractions of the radius or sides, so the look scales
 * with the button.
 */
#include "ButtonFace.h"

#include <algorithm>

namespace art {

void ButtonFace::circle(Svg& svg, double cx, double cy, double r, const Rgb& c) {
    const double lip = r * 0.08;
    svg.circle(cx, cy + lip * 1.6, r + 2, fill("#0b1a2e", 0.25));
    svg.circle(cx, cy + lip, r, fill(c.darker(0.3)));
    svg.circle(cx, cy, r, fill(svg.linear(0, cy - r, 0, cy + r, {{0, c.lighter(0.25)}, {0.6, c}, {1, c.darker(0.08)}})));
    svg.circle(cx, cy, r - r * 0.04, outline("#ffffff", r * 0.07, 0.9));
    svg.ellipse(cx, cy - r * 0.5, r * 0.6, r * 0.26, fill("#ffffff", 0.28));
}

void ButtonFace::rounded(Svg& svg, double x, double y, double w, double h, double radius, const Rgb& c) {
    const double lip = h * 0.07;
    svg.rect(x, y + lip * 1.6, w, h, fill("#0b1a2e", 0.25), radius);
    svg.rect(x, y + lip, w, h, fill(c.darker(0.3)), radius);
    svg.rect(x, y, w, h, fill(svg.linear(0, y, 0, y + h, {{0, c.lighter(0.25)}, {0.6, c}, {1, c.darker(0.08)}})), radius);
    const double inset = std::min(w, h) * 0.035;
    // The corner radius shrinks by the same inset as the box, which keeps the rim parallel to the
    // face. At 200 by 100 the inset is 3.5 and the stroke 6, so the rim ends 0.5 inside the edge.
    svg.rect(x + inset, y + inset, w - 2 * inset, h - 2 * inset, outline("#ffffff", std::min(w, h) * 0.06, 0.9), radius - inset);
    svg.rect(x + w * 0.12, y + h * 0.1, w * 0.76, h * 0.28, fill("#ffffff", 0.25), h * 0.14);
}

}  // namespace art
