#include "GoalFamily.h"

#include <cmath>

#include "GoldenFish.h"
#include "Palette.h"
#include "PathBuilder.h"

namespace art {

namespace {
constexpr double S = 256;

// The ground shadow every item stands on, so it sits on a tile rather than floats.
void shadow(Svg& svg, double y, double width) { svg.ellipse(S / 2, y, width / 2, 10, fill("#1d3b5c", 0.18)); }

Svg fish() {
    Svg svg(S, S);
    shadow(svg, 214, 150);
    GoldenFish::draw(svg, S / 2 + 6, S / 2 + 4, 210, 0, false);
    return svg;
}

// Rows of pointed scales round an egg, a stalk on top (the mesh's browns).
Svg pinecone() {
    Svg svg(S, S);
    shadow(svg, 226, 110);
    const Rgb core = Rgb::hex(0x5c3317), scale = Rgb::hex(0x9a5c29), light = Rgb::hex(0xb3763a), edge = Rgb::hex(0x3a1f0d);
    svg.path(PathBuilder().move(124, 46).quad(120, 30, 130, 18).line(138, 20).quad(130, 32, 134, 48).close(),
             fillStroke(Rgb::hex(0x6b4c1f), edge, 3));
    svg.ellipse(128, 130, 58, 92, fillStroke(core, edge, 4));
    for (int row = 0; row < 7; ++row) {
        const double y = 62 + row * 24, t = (y - 130) / 92, half = 56 * std::sqrt(std::max(0.0, 1 - t * t));
        const int n = row % 2 ? 3 : 4;
        for (int i = 0; i < n; ++i) {
            const double w = 2 * half / n, x = 128 - half + w * (i + 0.5) + (row % 2 ? 0 : 0);
            svg.path(PathBuilder()
                         .move(x - w / 2 + 2, y - 4)
                         .quad(x, y + 26, x + w / 2 - 2, y - 4)
                         .quad(x, y + 6, x - w / 2 + 2, y - 4)
                         .close(),
                     fillStroke(row < 3 ? light : scale, edge, 2.5));
        }
    }
    svg.ellipse(104, 96, 12, 26, fill("#ffffff", 0.22));
    return svg;
}

// A scallop: ribs fanning up from the hinge, pink and cream in turn, two ears by the hinge.
Svg shell() {
    Svg svg(S, S);
    shadow(svg, 222, 170);
    const Rgb pink = Rgb::hex(0xf49aa0), cream = Rgb::hex(0xfde7d4), edge = Rgb::hex(0xb8575f);
    const double hx = 128, hy = 206, r = 150;
    svg.path(PathBuilder().move(hx - 34, hy).line(hx - 56, hy - 26).line(hx - 20, hy - 30).close(), fillStroke(pink, edge, 3));
    svg.path(PathBuilder().move(hx + 34, hy).line(hx + 56, hy - 26).line(hx + 20, hy - 30).close(), fillStroke(pink, edge, 3));
    constexpr int kRibs = 9;
    for (int i = 0; i < kRibs; ++i) {
        const double a0 = (-160 + 140.0 * i / kRibs) * M_PI / 180, a1 = (-160 + 140.0 * (i + 1) / kRibs) * M_PI / 180;
        const double am = (a0 + a1) / 2, rr = r * (0.92 + 0.08 * std::sin(M_PI * (i + 0.5) / kRibs));
        svg.path(PathBuilder().move(hx, hy).line(hx + rr * std::cos(a0), hy + rr * std::sin(a0))
                     .quad(hx + (rr + 14) * std::cos(am), hy + (rr + 14) * std::sin(am), hx + rr * std::cos(a1), hy + rr * std::sin(a1))
                     .close(),
                 fillStroke(i % 2 ? cream : pink, edge, 3));
    }
    svg.ellipse(100, 108, 22, 12, fill("#ffffff", 0.35));
    return svg;
}

// A round ribbed cactus with a pink flower open on top (the mesh's green, pink and yellow).
Svg cactusFlower() {
    Svg svg(S, S);
    shadow(svg, 226, 150);
    const Rgb green = Rgb::hex(0x4d9e47), greenDark = Rgb::hex(0x2c6a2a), pink = Rgb::hex(0xff5c9e), pinkDark = Rgb::hex(0xc23670);
    svg.ellipse(128, 160, 72, 62,
                fillStroke(svg.linear(0, 98, 0, 222, {{0, green.lighter(0.15)}, {1, greenDark}}), greenDark.darker(0.2), 4));
    for (double x : {-40.0, -14.0, 14.0, 40.0})
        svg.path(PathBuilder().move(128 + x, 104).quad(128 + x * 1.35, 160, 128 + x, 212), outline(greenDark, 3, 0.8));
    for (int i = 0; i < 6; ++i) {
        const double a = (-90 + 60.0 * i) * M_PI / 180;
        svg.ellipse(128 + 30 * std::cos(a), 86 + 22 * std::sin(a), 24, 15, fillStroke(pink, pinkDark, 3));
    }
    svg.circle(128, 86, 15, fillStroke(Rgb::hex(0xffdb33), Rgb::hex(0xd99a00), 3));
    svg.ellipse(98, 136, 14, 20, fill("#ffffff", 0.2));
    return svg;
}

// A five-pointed gold star with a light facet.
Svg star() {
    Svg svg(S, S);
    shadow(svg, 224, 150);
    std::vector<std::pair<double, double>> pts;
    for (int i = 0; i < 10; ++i) {
        const double a = (-90 + i * 36) * M_PI / 180, r = i % 2 ? 46 : 104;
        pts.push_back({128 + r * std::cos(a), 132 + r * std::sin(a)});
    }
    svg.polygon(pts, fillStroke(svg.linear(0, 28, 0, 226, {{0, colors::goldLight}, {0.5, colors::gold}, {1, colors::goldDark}}),
                                colors::goldDark.darker(0.25), 5));
    svg.polygon({pts[9], pts[0], pts[1], {128, 132}}, fill("#ffffff", 0.3));
    return svg;
}
}  // namespace

void GoalFamily::write(ArtBook& book) {
    book.add("ui/goal_w1.png", fish());
    book.add("ui/goal_w2.png", pinecone());
    book.add("ui/goal_w3.png", shell());
    book.add("ui/goal_w4.png", cactusFlower());
    book.add("ui/goal_w5.png", star());
}

}  // namespace art
