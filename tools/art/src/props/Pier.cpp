/*
 * Paints a pier from the side in flat layers, back to front: posts reaching down to bottom, then a
 * deck band with a lit top edge, plank seams and nails, and a dark strip beneath it. Lengths scale
 * with u, and the wood tones come from the palette's ground pair.
 */
#include "Pier.h"

namespace art {

void Pier::draw(Svg& svg, double x0, double x1, double deckY, double bottom, const Palette& p, double u) {
    const Rgb wood = p.ground, dark = p.groundShade;
    // posts first, they stand behind the deck's edge
    for (double x = x0 + 30 * u; x < x1; x += 150 * u) {
        svg.rect(x - 11 * u, deckY, 22 * u, bottom - deckY, fill(svg.linear(x - 11 * u, 0, x + 11 * u, 0, {{0, dark.lighter(0.1)}, {1, dark.darker(0.25)}})));
        // The band starts 36 units down; the deck (30) and the strip under it (8 more) are painted
        // later and cover its top 2 units.
        svg.rect(x - 13 * u, deckY + 36 * u, 26 * u, 6 * u, fill(dark.darker(0.35)), 2 * u);
    }
    const double deck = 30 * u;
    svg.rect(x0, deckY, x1 - x0, deck, fill(svg.linear(0, deckY, 0, deckY + deck, {{0, wood.lighter(0.2)}, {1, wood.darker(0.1)}})));
    svg.rect(x0, deckY, x1 - x0, 5 * u, fill(wood.lighter(0.4)));
    for (double x = x0; x < x1; x += 64 * u) {
        svg.line(x, deckY + 5 * u, x, deckY + deck, dark.darker(0.2), 2 * u, 0.6);
        svg.circle(x + 8 * u, deckY + deck * 0.55, 2.2 * u, fill(dark.darker(0.3)));
    }
    svg.rect(x0, deckY + deck, x1 - x0, 8 * u, fill(dark.darker(0.3)));
}

}  // namespace art
