#include "PlayerBlockFamily.h"

#include <cmath>

#include "PathBuilder.h"
#include "Rgb.h"
#include "Rng.h"
#include "Sparkle.h"

namespace art {

namespace {
constexpr double S = PlayerBlockFamily::CellSize;

struct Look {
    Rgb face, line;  // the main colour and its grain, rims and seams
};

// World 1: red-painted crates on the pale ice.
void crate(Svg& svg, const Look& l) {
    svg.rect(0, 0, S, S, fill(svg.linear(0, 0, 0, S, {{0, l.face.lighter(0.1)}, {1, l.face.darker(0.08)}})));
    for (double y : {S / 3, 2 * S / 3}) svg.line(14, y, S - 14, y, l.line, 3, 0.6);
    svg.rect(12, 12, S - 24, S - 24, outline(l.line, 5));
    svg.line(18, S - 18, S - 18, 18, l.line.lighter(0.15), 14);
    svg.line(18, S - 18, S - 18, 18, l.face.lighter(0.12), 8);
    for (double x : {20.0, S - 20})
        for (double y : {20.0, S - 20}) svg.circle(x, y, 3.5, fill(l.line.darker(0.2)));
}

// Worlds 2 and 5: cut crystal, facets meeting off-centre.
void crystal(Svg& svg, const Look& l, bool sparkle) {
    svg.rect(0, 0, S, S, fill(svg.linear(0, 0, S, S, {{0, l.face.lighter(0.3)}, {1, l.face.darker(0.1)}})));
    const double cx = 52, cy = 50;
    svg.polygon({{0, 0}, {S, 0}, {cx, cy}}, fill("#ffffff", 0.22));
    svg.polygon({{S, 0}, {S, S}, {cx, cy}}, fill(l.line, 0.18));
    svg.polygon({{0, S}, {S, S}, {cx, cy}}, fill(l.line, 0.32));
    for (auto [x, y] : {std::pair{0.0, 0.0}, {S, 0.0}, {S, S}, {0.0, S}}) svg.line(cx, cy, x, y, "#ffffff", 2, 0.45);
    if (sparkle) {
        Sparkle::draw(svg, 34, 30, 11, "#ffffff", 0.95);
        Sparkle::draw(svg, 96, 92, 6, "#ffffff", 0.7);
    } else {
        svg.line(24, 86, 46, 64, "#ffffff", 4, 0.6);
    }
}

// World 3: sea-glass green painted boards with a rope ring.
void boards(Svg& svg, const Look& l) {
    Rng rng(31);
    for (int i = 0; i < 3; ++i) {
        double y = i * S / 3;
        svg.rect(0, y, S, S / 3, fill(svg.linear(0, y, 0, y + S / 3, {{0, l.face.lighter(0.12)}, {1, l.face.darker(0.06)}})));
        svg.line(0, y, S, y, l.line, 3);
        double gy = y + rng.uniform(12, 30);
        svg.path(PathBuilder().move(rng.uniform(4, 20), gy).quad(64, gy + rng.uniform(-3, 3), rng.uniform(100, 124), gy).str(),
                 outline(l.line, 1.6, 0.45));
    }
}

// World 3's sign: a rope ring.
void lifeRing(Svg& svg) {
    svg.circle(S / 2, S / 2, 26, outline("#f4e7c8", 9));
    svg.circle(S / 2, S / 2, 26, outline("#b89a64", 2, 0.7));
}

// World 4: blue glazed tiles with a white four-petal flower.
void glazed(Svg& svg, const Look& l) {
    svg.rect(0, 0, S, S, fill(svg.radial(S / 2, S / 2, S * 0.75, {{0, l.face.lighter(0.12)}, {1, l.face.darker(0.1)}})));
    for (auto [x, y] : {std::pair{0.0, 0.0}, {S, 0.0}, {S, S}, {0.0, S}})
        svg.circle(x, y, 20, fill(l.line.lighter(0.55), 0.9));
    svg.rect(10, 10, S - 20, S - 20, outline("#ffffff", 3, 0.55), 10);
}

// World 4's sign: a white four-petal flower.
void flower(Svg& svg) {
    const double m = S / 2;
    for (int k = 0; k < 4; ++k) {
        double a = k * M_PI / 2;
        svg.ellipse(m + 24 * std::cos(a), m + 24 * std::sin(a), 15, 15, fill("#ffffff", 0.92));
    }
    svg.circle(m, m, 11, fill("#ffd24a"));
}

// Light on the top and left edges, shade on the others, and a white seam so side by side
// the cells of one block stay countable.
void rim(Svg& svg, const Look& l) {
    svg.rect(0, 0, S, 7, fill("#ffffff", 0.5));
    svg.rect(0, 0, 7, S, fill("#ffffff", 0.35));
    svg.rect(0, S - 7, S, 7, fill(l.line.darker(0.25), 0.55));
    svg.rect(S - 7, 0, 7, S, fill(l.line.darker(0.25), 0.45));
    svg.rect(1.5, 1.5, S - 3, S - 3, outline("#ffffff", 3, 0.7));
}

const Look& look(int world) {
    static const Look looks[5] = {
        {Rgb::hex(0xe0523f), Rgb::hex(0x8e2a22)},  // on ice blue
        {Rgb::hex(0x4f8cf0), Rgb::hex(0x1f4fa8)},  // on brown wood and green pines
        {Rgb::hex(0x27b8a4), Rgb::hex(0x11695e)},  // on warm planks and a purple dusk
        {Rgb::hex(0x2f78d8), Rgb::hex(0x17407e)},  // on sandstone
        {Rgb::hex(0xf05a9c), Rgb::hex(0x8c2359)},  // on night-blue ice
    };
    return looks[world - 1];
}
}  // namespace

void PlayerBlockFamily::drawCell(Svg& svg, int world, bool withSign) {
    const Look& l = look(world);
    switch (world) {
        case 1: crate(svg, l); break;
        case 2: crystal(svg, l, false); break;
        case 3: boards(svg, l); break;
        case 4: glazed(svg, l); break;
        default: crystal(svg, l, true); break;
    }
    if (withSign) drawSign(svg, world);
    rim(svg, l);
}

void PlayerBlockFamily::drawSign(Svg& svg, int world) {
    if (world == 3) lifeRing(svg);
    else if (world == 4) flower(svg);
}

double PlayerBlockFamily::signRadius(int world) { return world == 3 ? 31 : world == 4 ? 39 : 0; }

Rgb PlayerBlockFamily::seam(int world) { return look(world).line; }

void PlayerBlockFamily::write(ArtBook& book) {
    for (int k = 1; k <= 5; ++k) {
        Svg svg(S, S);
        drawCell(svg, k);
        book.add("tiles/player_w" + std::to_string(k) + ".png", svg);
    }
}

}  // namespace art
