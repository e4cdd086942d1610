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

using Polygon = std::vector<std::pair<double, double>>;

// The part of a convex polygon on the inner side of the edge a-b (Sutherland-Hodgman);
// the outlines run either way round, so `turn` says which side is inside.
Polygon clipByEdge(const Polygon& p, std::pair<double, double> a, std::pair<double, double> b, double turn) {
    auto side = [&](std::pair<double, double> q) { return turn * ((b.first - a.first) * (q.second - a.second) - (b.second - a.second) * (q.first - a.first)); };
    Polygon out;
    for (size_t i = 0; i < p.size(); ++i) {
        auto c = p[i], d = p[(i + 1) % p.size()];
        const double sc = side(c), sd = side(d);
        if (sc >= 0) out.push_back(c);
        if ((sc >= 0) != (sd >= 0)) {
            const double t = sc / (sc - sd);
            out.push_back({c.first + t * (d.first - c.first), c.second + t * (d.second - c.second)});
        }
    }
    return out;
}

double area(const Polygon& p) {
    double a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        auto c = p[i], d = p[(i + 1) % p.size()];
        a += c.first * d.second - d.first * c.second;
    }
    return a / 2;
}

// The point of a convex polygon farthest from its edges, and that distance: where a round
// sign fits best (a right triangle's incentre), found on a fine grid.
std::pair<std::pair<double, double>, double> roomiest(const Polygon& p) {
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (auto [x, y] : p) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    const double turn = area(p) > 0 ? 1 : -1;
    std::pair<std::pair<double, double>, double> best{{0, 0}, -1};
    for (int i = 0; i <= 40; ++i)
        for (int j = 0; j <= 40; ++j) {
            const double x = x0 + (x1 - x0) * i / 40, y = y0 + (y1 - y0) * j / 40;
            double d = 1e9;
            for (size_t k = 0; k < p.size(); ++k) {
                auto a = p[k], b = p[(k + 1) % p.size()];
                const double len = std::hypot(b.first - a.first, b.second - a.second);
                d = std::min(d, turn * ((b.first - a.first) * (y - a.second) - (b.second - a.second) * (x - a.first)) / len);
            }
            if (d > best.second) best = {{x, y}, d};
        }
    return best;
}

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
    const double sign = PlayerBlockFamily::signRadius(world) / PlayerBlockFamily::CellSize;  // in cells
    const double turn = area(b.outline) > 0 ? 1 : -1;
    for (int c = 0; c < int(std::ceil(b.width)); ++c)
        for (int r = 0; r < int(std::ceil(b.height)); ++r) {
            svg.begin("translate(" + num(ox + c * u) + " " + num(oy - (r + 1) * u) + ") scale(" + num(scale) + ")");
            PlayerBlockFamily::drawCell(svg, world, false);
            svg.end();
            if (sign <= 0) continue;
            // The sign whole in what the outline leaves of the cell, shrunk to fit; none
            // where too little is left for it to read.
            Polygon cell{{c, r}, {c + 1, r}, {c + 1, r + 1}, {c, r + 1}};
            for (size_t k = 0; k < b.outline.size() && !cell.empty(); ++k)
                cell = clipByEdge(cell, b.outline[k], b.outline[(k + 1) % b.outline.size()], turn);
            if (cell.size() < 3 || std::fabs(area(cell)) < 0.3) continue;
            auto [centre, room] = roomiest(cell);
            const double fit = std::min(1.0, room * 0.85 / sign);
            if (fit < 0.5) continue;
            const double k = scale * fit, half = PlayerBlockFamily::CellSize / 2 * k;
            svg.begin("translate(" + num(ox + centre.first * u - half) + " " + num(oy - centre.second * u - half) + ") scale(" + num(k) + ")");
            PlayerBlockFamily::drawSign(svg, world);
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
