#include "IconFamily.h"

#include <algorithm>
#include <cmath>

#include "BlockShape.h"
#include "PlayerBlockFamily.h"

namespace art {

namespace {
constexpr double S = 256, Margin = 16;
// One scale for every kind that fits two units across; the three-wide ramps shrink.
constexpr double Unit = 112;

// World w's icon of a block kind: the block's own cell picture in each unit cell, cut to
// the block's outline, on a white rim and a soft shadow that lift it off the panel.
Svg icon(const BlockShape& b, int world) {
    Svg svg(S, S);
    const double u = std::min(Unit, (S - 2 * Margin) / b.width);
    const double ox = (S - b.width * u) / 2, oy = (S + b.height * u) / 2;  // bottom-left corner
    std::vector<std::pair<double, double>> pts;
    std::string shapeMarkup = "<polygon points=\"";
    for (auto [x, y] : b.outline) {
        pts.push_back({ox + x * u, oy - y * u});
        shapeMarkup += num(ox + x * u) + "," + num(oy - y * u) + " ";
    }
    shapeMarkup += "\"/>";
    std::vector<std::pair<double, double>> shadow;
    for (auto [x, y] : pts) shadow.push_back({x + 3, y + 7});
    svg.begin("", 0.22);
    svg.polygon(shadow, fillStroke("#0b1a2e", "#0b1a2e", 14));
    svg.end();
    svg.polygon(pts, fillStroke("#ffffff", "#ffffff", 16));
    svg.beginClip(svg.clipPath(shapeMarkup));
    const double scale = u / PlayerBlockFamily::CellSize;
    for (int c = 0; c < int(std::ceil(b.width)); ++c)
        for (int r = 0; r < int(std::ceil(b.height)); ++r) {
            svg.begin("translate(" + num(ox + c * u) + " " + num(oy - (r + 1) * u) + ") scale(" + num(scale) + ")");
            PlayerBlockFamily::drawCell(svg, world);
            svg.end();
        }
    svg.end();
    svg.polygon(pts, outline(PlayerBlockFamily::seam(world), 3, 0.6));
    return svg;
}
}  // namespace

void IconFamily::write(ArtBook& book) {
    for (int w = 1; w <= 5; ++w)
        for (const BlockShape& b : BlockShape::all())
            book.add("icons/w" + std::to_string(w) + "/" + b.kind + ".png", icon(b, w));
}

}  // namespace art
