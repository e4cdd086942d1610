/*
 * Draws a four-pointed star whose curved sides have control points only 0.18 r from the centre on
 * each axis, which pulls the sides inwards and leaves thin tips at distance r.
 */
#include "Sparkle.h"

#include "PathBuilder.h"

namespace art {

void Sparkle::draw(Svg& svg, double x, double y, double r, const std::string& color, double opacity) {
    const double k = 0.18 * r;
    svg.path(PathBuilder()
                 .move(x, y - r)
                 .quad(x + k, y - k, x + r, y)
                 .quad(x + k, y + k, x, y + r)
                 .quad(x - k, y + k, x - r, y)
                 .quad(x - k, y - k, x, y - r)
                 .close(),
             fill(color, opacity));
}

}  // namespace art
