/*
 * Draws outlined lettering and a folded ribbon, and joins them into a world's title. Everything is
 * layered by drawing order, and sizes scale with the height, text size or factor passed in.
 */
#include "Banner.h"

#include "PathBuilder.h"

namespace art {

// The edge is stroked twice, first lowered by 0.06 of the size to give the letters depth. The
// plain fill goes last, so the stroke never eats into the letter shapes.
void Banner::lettering(Svg& svg, double x, double y, const std::string& text, double size, const std::string& color,
                       const std::string& edge, double edgeWidth) {
    svg.text(x, y + size * 0.06, text, size, fillStroke(edge, edge, edgeWidth));
    svg.text(x, y, text, size, fillStroke(edge, edge, edgeWidth));
    svg.text(x, y, text, size, fill(color));
}

// w and h measure the band alone. Tails reach 0.9 h beyond each side and hang 0.28 h lower, so
// leave room for them.
void Banner::ribbon(Svg& svg, double cx, double cy, double w, double h, const Rgb& color) {
    const double l = cx - w / 2, r = cx + w / 2, t = cy - h / 2, b = cy + h / 2;
    const double tail = h * 0.9, drop = h * 0.28;
    const Rgb back = color.darker(0.25), fold = color.darker(0.45);
    // the tails behind
    svg.polygon({{l + tail * 0.3, t + drop}, {l - tail, t + drop}, {l - tail * 0.55, cy + drop}, {l - tail, b + drop}, {l + tail * 0.3, b + drop}}, fill(back));
    svg.polygon({{r - tail * 0.3, t + drop}, {r + tail, t + drop}, {r + tail * 0.55, cy + drop}, {r + tail, b + drop}, {r - tail * 0.3, b + drop}}, fill(back));
    // The dark folds join the band's lower corners to the tails, and must lie over the tails but
    // under the band.
    svg.polygon({{l, b}, {l + tail * 0.3, b + drop}, {l + tail * 0.3, b}}, fill(fold));
    svg.polygon({{r, b}, {r - tail * 0.3, b + drop}, {r - tail * 0.3, b}}, fill(fold));
    // the front band, gently arched
    svg.path(PathBuilder().move(l, t).quad(cx, t - h * 0.22, r, t).line(r, b).quad(cx, b - h * 0.22, l, b).close(),
             fill(svg.linear(0, t, 0, b, {{0, color.lighter(0.18)}, {1, color.darker(0.05)}})));
    svg.path(PathBuilder().move(l + 6, t + h * 0.12).quad(cx, t - h * 0.1, r - 6, t + h * 0.12), outline("#ffffff", h * 0.05, 0.45));
}

void Banner::worldTitle(Svg& svg, double cx, double cy, const Palette& p, double k) {
    const double w = (120 + 44 * double(p.name.size())) * k, h = 110 * k;
    ribbon(svg, cx, cy, w, h, p.accent);
    // "World k" on a small pill above
    const double pw = 200 * k, ph = 54 * k, py = cy - h / 2 - ph * 0.55;
    // The pill is painted after the ribbon because the arched band rises into it: at k = 1 the
    // pill ends 57.7 above cy, the arch peaks at 67.1.
    svg.rect(cx - pw / 2, py - ph / 2 + 5 * k, pw, ph, fill(p.ink, 0.35), ph / 2);
    svg.rect(cx - pw / 2, py - ph / 2, pw, ph, fillStroke("#ffffff", p.accentDark, 4 * k), ph / 2);
    svg.text(cx, py + 13 * k, "World " + std::to_string(p.world), 36 * k, fill(p.accentDark));
    lettering(svg, cx, cy + 24 * k - 8 * k, p.name, 68 * k, "#ffffff", p.accentDark.darker(0.35), 12 * k);
}

}  // namespace art
