/*
 * Draws one square picture per block shape and adds it to the book under the shape's kind. Each
 * outline is scaled, centred and flipped into SVG coordinates, then painted in layers from back to
 * front: shadow, white rim, shaded face, cell lines and highlight, thin edge.
 */
#include "IconFamily.h"

#include <algorithm>

#include "BlockShape.h"
#include "Palette.h"

namespace art {

namespace {
constexpr double S = 256, Margin = 16;
// One scale for every kind that fits two units across; the three-wide ramps shrink.
constexpr double Unit = 112;

Svg icon(const BlockShape& b) {
    Svg svg(S, S);
    // Two units fill the 224 between the margins at 112 each; a width of three gives 224 / 3,
    // about 74.7. Height plays no part in the scale.
    const double u = std::min(Unit, (S - 2 * Margin) / b.width);
    // Outline y grows upwards and SVG y downwards, hence oy - y * u. A block 2 wide and 1 high
    // gets ox 16 and oy 184, with its top at 72.
    const double ox = (S - b.width * u) / 2, oy = (S + b.height * u) / 2;  // bottom-left corner
    std::vector<std::pair<double, double>> pts;
    std::string shapeMarkup = "<polygon points=\"";
    for (auto [x, y] : b.outline) {
        pts.push_back({ox + x * u, oy - y * u});
        shapeMarkup += num(ox + x * u) + "," + num(oy - y * u) + " ";
    }
    shapeMarkup += "\"/>";
    const Rgb face = Rgb::hex(0x5b8def);
    std::vector<std::pair<double, double>> shadow;
    for (auto [x, y] : pts) shadow.push_back({x + 3, y + 7});
    svg.begin("", 0.22);
    svg.polygon(shadow, fillStroke("#0b1a2e", "#0b1a2e", 14));
    svg.end();
    // Half of the 16 wide stroke falls outside the outline, a rim of 8 that fits in the margin of
    // 16.
    svg.polygon(pts, fillStroke("#ffffff", "#ffffff", 16));
    svg.polygon(pts, fill(svg.linear(0, oy - b.height * u, 0, oy, {{0, face.lighter(0.3)}, {1, face.darker(0.1)}})));
    // the unit cells, faintly, so the size reads at a glance
    svg.beginClip(svg.clipPath(shapeMarkup));
    for (int c = 1; c < int(b.width); ++c) svg.line(ox + c * u, oy - b.height * u, ox + c * u, oy, face.darker(0.25), 3, 0.5);
    for (int r = 1; r < int(b.height); ++r) svg.line(ox, oy - r * u, ox + b.width * u, oy - r * u, face.darker(0.25), 3, 0.5);
    svg.rect(ox, oy - b.height * u, b.width * u, u * 0.16, fill("#ffffff", 0.25));
    svg.end();
    svg.polygon(pts, outline(face.darker(0.3), 3, 0.6));
    return svg;
}
}  // namespace

void IconFamily::write(ArtBook& book) {
    // The kind becomes the file name, so it must be unique among the shapes.
    for (const BlockShape& b : BlockShape::all()) book.add("icons/" + b.kind + ".png", icon(b));
}

}  // namespace art
