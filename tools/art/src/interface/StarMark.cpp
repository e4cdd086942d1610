#include "StarMark.h"

#include <cmath>
#include <utility>
#include <vector>

#include "Palette.h"

namespace art {

namespace {
std::vector<std::pair<double, double>> points(double x, double y, double r, double angle) {
    std::vector<std::pair<double, double>> pts;
    for (int i = 0; i < 10; ++i) {
        const double a = (angle - 90 + i * 36) * M_PI / 180, rr = i % 2 ? r * 0.45 : r;
        pts.push_back({x + rr * std::cos(a), y + rr * std::sin(a)});
    }
    return pts;
}
}  // namespace

void StarMark::earned(Svg& svg, double x, double y, double r, double angle) {
    svg.polygon(points(x, y, r, angle), fillStroke(colors::gold, colors::goldDark, r * 0.12));
    svg.circle(x - r * 0.2, y - r * 0.25, r * 0.14, fill("#ffffff", 0.7));
}

void StarMark::missed(Svg& svg, double x, double y, double r, double angle) {
    svg.polygon(points(x, y, r, angle), fillStroke("#0b1a2e", "#dfe9f5", r * 0.1));
}

}  // namespace art
