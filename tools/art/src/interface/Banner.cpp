#include "Banner.h"

#include "PathBuilder.h"

namespace art {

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
    // One width for every world: the name is the game's, in the player's language, and the
    // longest decides (the words shrink to the band where they must).
    const double w = 690 * k, h = 110 * k;
    ribbon(svg, cx, cy, w, h, p.accent);
    // the pill above, for "World k"
    const double pw = 200 * k, ph = 54 * k, py = cy - h / 2 - ph * 0.55;
    svg.rect(cx - pw / 2, py - ph / 2 + 5 * k, pw, ph, fill(p.ink, 0.35), ph / 2);
    svg.rect(cx - pw / 2, py - ph / 2, pw, ph, fillStroke("#ffffff", p.accentDark, 4 * k), ph / 2);
}

}  // namespace art
