/*
 * Builds a tree from a short trunk and three overlapping tiers, painted from the lowest up so that
 * each higher tier covers the tip of the one below. Each tier is a dark body with a lighter left
 * side and, when snow is set, a cap and two patches on its lower edge. Sizes are fractions of h,
 * so the tree scales as a whole from its foot.
 */
#include "Pine.h"

#include "PathBuilder.h"

namespace art {

void Pine::draw(Svg& svg, double x, double baseY, double h, const Rgb& green, bool snow) {
    const double trunkW = h * 0.09;
    // The trunk reaches 0.2 h up, past the lowest tier's edge at 0.14 h, so the foliage painted
    // next hides its top end.
    svg.rect(x - trunkW / 2, baseY - h * 0.2, trunkW, h * 0.2, fill(Rgb::hex(0x7a5234).mix(green, 0.25)), trunkW * 0.3);
    const double tiers = 3;
    for (int i = 0; i < 3; ++i) {
        // tiers from the bottom up, each narrower
        const double bottom = baseY - h * (0.14 + i * 0.24);
        // With h = 100 and baseY = 0 the tiers run from -14 to -56, -38 to -76 and -62 to -96,
        // with half widths of 34, 26.5 and 19. The overlap is what keeps gaps from opening between
        // them.
        const double top = bottom - h * (0.42 - i * 0.04);
        const double half = h * (0.34 - i * 0.075);
        // Darkens by 0.12, 0.08 and 0.04 from the lowest tier up, which keeps overlapping tiers
        // apart to the eye.
        const Rgb shade = green.darker(0.12 * (tiers - i) / tiers);
        svg.path(PathBuilder().move(x, top).quad(x + half * 0.3, top + (bottom - top) * 0.4, x + half, bottom - h * 0.02)
                     .quad(x + half * 0.9, bottom + h * 0.03, x + half * 0.6, bottom)
                     .quad(x, bottom + h * 0.05, x - half * 0.6, bottom)
                     .quad(x - half * 0.9, bottom + h * 0.03, x - half, bottom - h * 0.02)
                     .quad(x - half * 0.3, top + (bottom - top) * 0.4, x, top).close(),
                 fill(shade));
        // the light side
        svg.path(PathBuilder().move(x, top).quad(x - half * 0.3, top + (bottom - top) * 0.4, x - half, bottom - h * 0.02)
                     .quad(x - half * 0.6, bottom + h * 0.01, x - half * 0.2, bottom + h * 0.01).quad(x - half * 0.2, top + (bottom - top) * 0.5, x, top).close(),
                 fill(green.lighter(0.12), 0.7));
        if (snow) {
            const double sy = top + (bottom - top) * 0.32;
            const double sh = half * 0.42;
            // The cap starts slightly above the tier's tip so that no green shows over the snow.
            svg.path(PathBuilder().move(x, top - h * 0.005).quad(x + sh * 0.5, sy - h * 0.04, x + sh, sy)
                         .quad(x + sh * 0.55, sy + h * 0.035, x + sh * 0.2, sy + h * 0.01)
                         .quad(x - sh * 0.2, sy + h * 0.05, x - sh * 0.55, sy + h * 0.015)
                         .quad(x - sh * 0.85, sy + h * 0.03, x - sh, sy).quad(x - sh * 0.5, sy - h * 0.04, x, top - h * 0.005).close(),
                     fill("#ffffff", 0.95));
            svg.path(PathBuilder().move(x + half * 0.55, bottom - h * 0.012).quad(x + half * 0.75, bottom - h * 0.05, x + half * 0.98, bottom - h * 0.02)
                         .quad(x + half * 0.8, bottom + h * 0.01, x + half * 0.55, bottom - h * 0.012).close(),
                     fill("#ffffff", 0.9));
            svg.path(PathBuilder().move(x - half * 0.25, bottom + h * 0.01).quad(x - half * 0.45, bottom - h * 0.04, x - half * 0.75, bottom - h * 0.005)
                         .quad(x - half * 0.5, bottom + h * 0.025, x - half * 0.25, bottom + h * 0.01).close(),
                     fill("#ffffff", 0.9));
        }
    }
}

}  // namespace art
