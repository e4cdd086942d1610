#include "FrameFamily.h"

#include <cmath>

#include "Palette.h"
#include "PathBuilder.h"
#include "Rng.h"
#include "Sparkle.h"

namespace art {

namespace {
// The frame stands 8.8 x 6.8 grid units around the 8 x 6 grid: 125 pixels a unit, so the
// border is 0.4 units wide.
constexpr double W = 1100, H = 850, B = 50, R = 40;

// The border as one ring: the outer rounded rectangle less the grid's own area.
std::string ring() {
    return PathBuilder().move(0, R).quad(0, 0, R, 0).line(W - R, 0).quad(W, 0, W, R).line(W, H - R).quad(W, H, W - R, H)
               .line(R, H).quad(0, H, 0, H - R).close().str() +
           PathBuilder().move(B, B).line(B, H - B).line(W - B, H - B).line(W - B, B).close().str();
}

// What every frame shares: a shade under the inner edge, so the grid sits in the frame,
// and a thin light line round the outer edge, the glossy rim of the buttons.
void finish(Svg& svg, const Rgb& inner) {
    svg.rect(B, B, W - 2 * B, H - 2 * B, outline(inner, 8));
    svg.rect(5, 5, W - 10, H - 10, outline("#ffffff", 5, 0.55), R - 4);
}

// Boards along each side, their grain running along them, a seam every so often.
void boards(Svg& svg, const Rgb& wood, Rng& rng) {
    svg.path(ring(), fill(svg.linear(0, 0, 0, H, {{0, wood.lighter(0.12)}, {1, wood.darker(0.12)}})));
    const Rgb grain = wood.darker(0.28), seam = wood.darker(0.5);
    for (double y : {B * 0.35, B * 0.7, H - B * 0.65, H - B * 0.3}) svg.line(R, y, W - R, y + rng.uniform(-2, 2), grain, 2.5, 0.6);
    for (double x : {B * 0.35, B * 0.7, W - B * 0.65, W - B * 0.3}) svg.line(x, R, x + rng.uniform(-2, 2), H - R, grain, 2.5, 0.6);
    for (double x = 180; x < W - 100; x += 210 + rng.uniform(-30, 30)) {
        svg.line(x, 0, x, B, seam, 4);
        svg.line(x, H - B, x, H, seam, 4);
    }
    for (double y = 200; y < H - 100; y += 230) {
        svg.line(0, y, B, y, seam, 4);
        svg.line(W - B, y, W, y, seam, 4);
    }
}

// Soft snow lying on the top board and in the corners.
void snowCap(Svg& svg, Rng& rng) {
    PathBuilder pb;
    pb.move(6, 30).quad(6, 4, 40, 4).line(W - 40, 4).quad(W - 6, 4, W - 6, 30);
    for (double x = W - 6; x > 6; x -= 70) pb.quad(x - 35, 30 + rng.uniform(4, 16), x - 70 < 6 ? 6 : x - 70, 26 + rng.uniform(-2, 4));
    pb.close();
    svg.path(pb.str(), fill(svg.linear(0, 0, 0, 40, {{0, "#ffffff"}, {1, Rgb::hex(0xdceefa)}})));
    for (auto [x, y] : {std::pair{0.0, H}, {W, H}}) svg.ellipse(x == 0 ? 30 : W - 30, y - 26, 28, 20, fill(Rgb::hex(0xeef7fd)));
}

Svg ice() {
    const Palette& p = paletteFor(1);
    Svg svg(W, H);
    // deeper than the sky behind it, as thick ice is: the pale bricks' blue and their lines'
    svg.path(ring(), fill(svg.linear(0, 0, W, H, {{0, p.block.lighter(0.2)}, {0.5, p.blockLine.lighter(0.25)}, {1, p.blockLine}})));
    // frozen facets: pale streaks across the border, as on the ice bricks
    Rng rng(101);
    svg.beginClip(svg.clipPath("<path d=\"" + ring() + "\" fill-rule=\"evenodd\"/>"));
    for (double x = -60; x < W + H; x += 90 + rng.uniform(0, 40))
        svg.line(x, 0, x - H * 0.6, H, "#ffffff", 10 + rng.uniform(0, 10), 0.25);
    svg.end();
    for (double x : {B / 2, W - B / 2})
        for (double y : {B / 2, H - B / 2}) Sparkle::draw(svg, x, y, 16, Rgb::hex(0xffffff));
    finish(svg, p.blockLine);
    return svg;
}

Svg snowyWood() {
    Rng rng(202);
    Svg svg(W, H);
    boards(svg, paletteFor(2).block, rng);
    snowCap(svg, rng);
    finish(svg, Rgb::hex(0x4a2f1b));
    return svg;
}

// Weathered grey pier planks with a twisted rope laid round the inside and knotted at the corners.
Svg ropeAndPlanks() {
    Rng rng(303);
    Svg svg(W, H);
    boards(svg, Rgb::hex(0x56606e), rng);
    const Rgb rope = Rgb::hex(0xf1e4c4), twist = Rgb::hex(0xb39468);
    const double m = B * 0.74;  // along the inner edge, the planks outside it
    svg.rect(m, m, W - 2 * m, H - 2 * m, outline(rope, 12), 14);
    // the strands' twist: short slanted dashes along the rope
    for (double x = m + 20; x < W - m - 10; x += 16) {
        svg.line(x - 4, m - 6, x + 4, m + 6, twist, 3);
        svg.line(x - 4, H - m - 6, x + 4, H - m + 6, twist, 3);
    }
    for (double y = m + 20; y < H - m - 10; y += 16) {
        svg.line(m - 6, y + 4, m + 6, y - 4, twist, 3);
        svg.line(W - m - 6, y + 4, W - m + 6, y - 4, twist, 3);
    }
    for (double x : {m, W - m})
        for (double y : {m, H - m}) svg.circle(x, y, 14, fillStroke(rope.str(), twist.str(), 4));
    finish(svg, Rgb::hex(0x3a2418));
    return svg;
}

// Sandstone blocks in courses, with mortar between and a warm light on their tops.
Svg sandstone() {
    Svg svg(W, H);
    const Rgb stone = Rgb::hex(0xe2b577), mortar = Rgb::hex(0xa8733c);
    svg.path(ring(), fill(svg.linear(0, 0, 0, H, {{0, stone.lighter(0.15)}, {1, stone.darker(0.1)}})));
    Rng rng(404);
    auto course = [&](double x0, double y0, double x1, double y1, bool alongX) {
        const double len = alongX ? x1 - x0 : y1 - y0;
        double at = 0;
        while (at < len) {
            const double step = std::min(len - at, 110 + rng.uniform(-25, 25));
            if (alongX) svg.rect(x0 + at + 3, y0 + 3, step - 6, y1 - y0 - 6, fill(stone.mix(Rgb::hex(0xf3cf93), rng.uniform(0, 0.5))), 6);
            else svg.rect(x0 + 3, y0 + at + 3, x1 - x0 - 6, step - 6, fill(stone.mix(Rgb::hex(0xcf9c5c), rng.uniform(0, 0.5))), 6);
            at += step;
        }
    };
    svg.path(ring(), fill(mortar));
    course(0, 0, W, B, true);
    course(0, H - B, W, H, true);
    course(0, B, B, H - B, false);
    course(W - B, B, W, H - B, false);
    finish(svg, Rgb::hex(0x6b3a1a));
    return svg;
}

// Cut crystal: facets in the night's blues and violets, each lit on one side.
Svg crystal() {
    Svg svg(W, H);
    const Rgb deep = Rgb::hex(0x2e3f8f), light = Rgb::hex(0x9fc4ff), violet = Rgb::hex(0x7a5cd0);
    svg.path(ring(), fill(deep));
    Rng rng(505);
    auto facets = [&](double x0, double y0, double x1, double y1, bool alongX) {
        const double len = alongX ? x1 - x0 : y1 - y0;
        for (double at = 0; at < len; at += 55) {
            const double a = at, b = std::min(len, at + 55), mid = (a + b) / 2;
            auto P = [&](double along, double across) {
                return alongX ? std::pair{x0 + along, y0 + across * (y1 - y0)} : std::pair{x0 + across * (x1 - x0), y0 + along};
            };
            const Rgb c = deep.mix(violet, rng.uniform(0.1, 0.8));
            svg.polygon({P(a, 0), P(b, 0), P(mid, 0.5)}, fill(c.mix(light, 0.55)));
            svg.polygon({P(a, 1), P(b, 1), P(mid, 0.5)}, fill(c.darker(0.2)));
            svg.polygon({P(a, 0), P(mid, 0.5), P(a, 1)}, fill(c.mix(light, 0.25)));
            svg.polygon({P(b, 0), P(mid, 0.5), P(b, 1)}, fill(c));
        }
    };
    facets(0, 0, W, B, true);
    facets(0, H - B, W, H, true);
    facets(0, B, B, H - B, false);
    facets(W - B, B, W, H - B, false);
    for (double x : {B / 2, W - B / 2})
        for (double y : {B / 2, H - B / 2}) Sparkle::draw(svg, x, y, 20, Rgb::hex(0xffffff));
    finish(svg, Rgb::hex(0x121a44));
    return svg;
}

// The level's label and the selection's caption: a glossy plate like the buttons' faces,
// navy so white words read on light and on night skies, with a gold rim; 64 pixels high,
// as wide as its place on screen is long for its height.
Svg plate(double w) {
    Svg svg(w, 64);
    svg.rect(2, 7, w - 4, 56, fill("#0b1a2e", 0.3), 28);
    svg.rect(0, 1, w, 56, fill(svg.linear(0, 1, 0, 57, {{0, colors::goldLight}, {1, colors::goldDark}})), 28);
    svg.rect(5, 6, w - 10, 46, fill(svg.linear(0, 6, 0, 52, {{0, Rgb::hex(0x3a74b8)}, {0.5, Rgb::hex(0x1d4a86)}, {1, Rgb::hex(0x102a52)}})), 23);
    // the gloss: a pale band over the top half
    svg.rect(22, 8, w - 44, 19, fill(svg.linear(0, 8, 0, 27, {{0, "#ffffff", 0.5}, {1, "#ffffff", 0.05}})), 9);
    return svg;
}
}  // namespace

void FrameFamily::write(ArtBook& book) {
    book.add("ui/frame_w1.png", ice());
    book.add("ui/frame_w2.png", snowyWood());
    book.add("ui/frame_w3.png", ropeAndPlanks());
    book.add("ui/frame_w4.png", sandstone());
    book.add("ui/frame_w5.png", crystal());
    book.add("ui/label_plate.png", plate(640));
    book.add("ui/caption_plate.png", plate(924));
}

}  // namespace art
