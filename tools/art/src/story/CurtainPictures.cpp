/*
 * Draws one of five full curtain covers into a fresh 1280 by 720 Svg, chosen by world number.
 * Three of them start from the shared drapes, while the cabin doors and the tent build their own
 * background. Each then puts its emblem on the centre point, W / 2 by H / 2, where the two halves
 * meet, and sets a golden fish on it. Shapes cover what was added before them, so the calls run
 * from cloth to ornament. Random details are drawn from an Rng with a fixed seed.
 */
#include "CurtainPictures.h"

#include <cmath>

#include "GoldenFish.h"
#include "Palette.h"
#include "PathBuilder.h"
#include "Rng.h"
#include "Sky.h"
#include "Sparkle.h"

namespace art {

namespace {
constexpr double W = 1280, H = 720;

// Velvet drapes: folds from a repeating gradient, a scalloped pelmet and a fringe.
void drapes(Svg& svg, const Rgb& cloth, const Rgb& trim, double foldWidth) {
    // The gradient is foldWidth wide and repeats; its first and last stops are the same dark tone,
    // so no hard edge shows where one fold ends and the next begins. At a width of 96 the page
    // holds a little over 13 folds.
    const std::string folds = svg.linear(0, 0, foldWidth, 0,
                                         {{0, cloth.darker(0.3)}, {0.3, cloth}, {0.55, cloth.lighter(0.18)}, {0.8, cloth}, {1, cloth.darker(0.3)}}, true);
    svg.rect(0, 0, W, H, fill(folds));
    // the meeting edges in the middle
    svg.rect(W / 2 - 10, 0, 20, H, fill(svg.linear(W / 2 - 10, 0, W / 2 + 10, 0, {{0, cloth.darker(0.1)}, {0.5, cloth.darker(0.45)}, {1, cloth.darker(0.1)}})));
    // shade towards the floor
    svg.rect(0, H * 0.55, W, H * 0.45, fill(svg.linear(0, H * 0.55, 0, H, {{0, "#000000", 0}, {1, "#000000", 0.25}})));
    // pelmet
    PathBuilder pel;
    pel.move(0, 0).line(W, 0).line(W, 70);
    // The lower edge runs right to left in 80 px steps, 16 scallops that land exactly on x = 0
    // because 1280 divides by 80. Ends at 70 with a control point at 118 give a lowest point of
    // 94.
    for (double x = W; x > 0; x -= 80) pel.quad(x - 40, 118, x - 80, 70);
    pel.close();
    svg.path(pel, fill(svg.linear(0, 0, 0, 110, {{0, cloth.lighter(0.1)}, {1, cloth.darker(0.2)}})));
    PathBuilder trimLine;
    trimLine.move(W, 70);
    for (double x = W; x > 0; x -= 80) trimLine.quad(x - 40, 118, x - 80, 70);
    svg.path(trimLine, outline(trim, 8));
    for (double x = 40; x < W; x += 80) svg.circle(x, 100, 9, fill(trim));
    // fringe along the floor
    svg.rect(0, H - 34, W, 14, fill(trim));
    for (double x = 6; x < W; x += 14) svg.rect(x, H - 22, 6, 22, fill(trim.darker(0.1)), 3);
}

void medallion(Svg& svg, double r, const Rgb& ring, const Rgb& face) {
    svg.circle(W / 2, H / 2 + 6, r + 8, fill("#000000", 0.2));
    svg.circle(W / 2, H / 2, r + 8, fill(ring.darker(0.2)));
    svg.circle(W / 2, H / 2, r, fill(svg.radial(W / 2 - r * 0.3, H / 2 - r * 0.3, r * 1.5, {{0, face.lighter(0.3)}, {1, face}})));
    svg.circle(W / 2, H / 2, r - 10, outline(ring, 4, 0.8));
}

void iceVelvet(Svg& svg) {
    const Palette& p = paletteFor(1);
    drapes(svg, Rgb::hex(0x3b86c9), Rgb::hex(0xe9f6ff), 96);
    // snowflakes embroidered on the cloth
    Rng rng(1);
    for (int i = 0; i < 26; ++i) {
        double x = rng.uniform(30, W - 30), y = rng.uniform(150, H - 80);
        // A flake within 140 px of the centre both ways is dropped, which clears the medallion's
        // outer radius of 108 even at the largest flake radius of 20. The skip comes before the
        // size is drawn, so moving the test would shift the random numbers used by all later
        // flakes.
        if (std::fabs(x - W / 2) < 140 && std::fabs(y - H / 2) < 140) continue;
        double r = rng.uniform(10, 20);
        for (int k = 0; k < 3; ++k) {
            double a = k * M_PI / 3;
            svg.line(x - r * std::cos(a), y - r * std::sin(a), x + r * std::cos(a), y + r * std::sin(a), "#ffffff", 2.6, 0.55);
        }
    }
    medallion(svg, 100, Rgb::hex(0xe9f6ff), p.water);
    GoldenFish::draw(svg, W / 2, H / 2, 120, -8, false);
}

void cabinDoors(Svg& svg) {
    const Palette& p = paletteFor(2);
    const Rgb wood = p.block, dark = p.blockLine;
    svg.rect(0, 0, W, H, fill(wood));
    // vertical boards
    for (double x = 0; x < W; x += 80) {
        // Boards are 80 wide, so an edge falls on x = 640, where the doors join.
        svg.rect(x, 0, 80, H, fill(svg.linear(x, 0, x + 80, 0, {{0, wood.lighter(0.08)}, {0.5, wood.lighter(0.15)}, {1, wood.darker(0.12)}})));
        svg.line(x, 0, x, H, dark, 3, 0.7);
        for (double y : {40.0, H - 40}) svg.circle(x + 40, y, 5, fill(dark));
    }
    // Z braces on each door
    for (double x0 : {40.0, W / 2 + 40}) {
        // Each door keeps a 40 px margin: the left one's rails run from 40 to 600, the right one's
        // from 680 to 1240.
        const double x1 = x0 + W / 2 - 80;
        for (double y : {150.0, H - 190}) svg.rect(x0, y, x1 - x0, 40, fillStroke(wood.darker(0.1), dark, 3), 6);
        svg.line(x0 + 20, H - 170, x1 - 20, 190, dark, 30, 0.9);
        svg.line(x0 + 20, H - 170, x1 - 20, 190, wood.darker(0.05), 22);
    }
    svg.rect(W / 2 - 4, 0, 8, H, fill(dark.darker(0.3)));
    // snow on top and a wreath hanging over the join
    PathBuilder snow;
    snow.move(0, 0).line(W, 0).line(W, 40);
    for (double x = W; x > 0; x -= 64) snow.quad(x - 32, 66, x - 64, 40);
    snow.close();
    svg.path(snow, fill("#ffffff"));
    svg.circle(W / 2, H / 2, 110, outline(p.near, 44));
    Rng rng(2);
    for (int i = 0; i < 36; ++i) {
        // One tuft every 10 degrees on the ring; an even count keeps the two colours alternating
        // where the circle closes.
        double a = i * M_PI * 2 / 36;
        svg.circle(W / 2 + 110 * std::cos(a), H / 2 + 110 * std::sin(a), rng.uniform(14, 22), fill(i % 2 ? p.mid : p.near.lighter(0.1)));
    }
    for (int i = 0; i < 8; ++i) {
        double a = i * M_PI / 4 + 0.3;
        svg.circle(W / 2 + 112 * std::cos(a), H / 2 + 112 * std::sin(a), 10, fill("#e84a4a"));
    }
    svg.path(PathBuilder().move(W / 2, H / 2 + 100).line(W / 2 - 40, H / 2 + 170).line(W / 2 - 10, H / 2 + 160).close(), fill(p.accent));
    svg.path(PathBuilder().move(W / 2, H / 2 + 100).line(W / 2 + 40, H / 2 + 170).line(W / 2 + 10, H / 2 + 160).close(), fill(p.accent));
    svg.circle(W / 2, H / 2 + 100, 18, fill(p.accentDark));
    GoldenFish::draw(svg, W / 2, H / 2 - 4, 110, 0, false);
}

void sailCloth(Svg& svg) {
    const Palette& p = paletteFor(3);
    const Rgb cloth = Rgb::hex(0x5b3d8c);
    drapes(svg, cloth, p.accent, 110);
    // navy stripes across the cloth and rope ties
    for (double y : {250.0, 470.0}) svg.rect(0, y, W, 16, fill(p.accent, 0.5));
    for (double x : {90.0, W - 90}) {
        svg.rect(x - 40, 380, 80, 22, fill(Rgb::hex(0xe9d3b0)), 10);
        svg.circle(x, 391, 16, fill(Rgb::hex(0xd8b98a)));
    }
    // a ship's wheel over the join
    const double cx = W / 2, cy = H / 2, r = 110;
    const Rgb wood = Rgb::hex(0xb7825a);
    // Spokes start at the centre and reach 34 px past the rim's radius; the hub painted later
    // covers the point where they cross.
    for (int i = 0; i < 8; ++i) {
        double a = i * M_PI / 4;
        svg.line(cx, cy, cx + (r + 34) * std::cos(a), cy + (r + 34) * std::sin(a), wood.darker(0.2), 18);
        svg.circle(cx + (r + 34) * std::cos(a), cy + (r + 34) * std::sin(a), 14, fill(wood.darker(0.1)));
    }
    svg.circle(cx, cy, r, outline(wood, 26));
    svg.circle(cx, cy, r, outline(wood.lighter(0.3), 6, 0.6));
    svg.circle(cx, cy, 70, fill(p.skyMid));
    GoldenFish::draw(svg, cx, cy, 100, 0, false);
}

void tentFlaps(Svg& svg) {
    const Palette& p = paletteFor(4);
    // Stripes start at -32, so number 10 spans 608 to 672 and is centred on 640. An even number
    // takes b, an odd one a, which makes the pattern mirror itself about the middle.
    const Rgb a = Rgb::hex(0xe5683b), b = Rgb::hex(0xf7d9a5);
    // wide stripes with a zigzag band, darker at the inner edges where the flaps fold
    // a stripe runs down the middle, so the two flaps meet inside it
    for (double x = -32; x < W; x += 64) svg.rect(x, 0, 64, H, fill(int((x + 32) / 64) % 2 ? a : b));
    for (double y : {170.0, 520.0}) {
        svg.rect(0, y, W, 46, fill(p.accent));
        PathBuilder z;
        z.move(0, y + 40);
        for (double x = 0; x < W; x += 32) z.line(x + 16, y + 6).line(x + 32, y + 40);
        svg.path(z, outline("#ffffff", 5));
    }
    svg.rect(0, 0, W, H, fill(svg.linear(0, 0, W, 0, {{0, "#000000", 0.18}, {0.4, "#000000", 0}, {0.5, "#000000", 0.25}, {0.6, "#000000", 0}, {1, "#000000", 0.18}})));
    svg.rect(0, 0, W, 60, fill(Rgb::hex(0x8a4a26)));
    for (double x = 32; x < W; x += 64) svg.circle(x, 60, 10, fill(Rgb::hex(0xffcf3a)));
    // a sun over the join
    Sky::sun(svg, p, W / 2, H / 2, 96, true);
    svg.circle(W / 2, H / 2, 96, outline(p.groundShade, 6));
    GoldenFish::draw(svg, W / 2, H / 2, 110, -6, false);
}

void starryDrape(Svg& svg) {
    const Palette& p = paletteFor(5);
    drapes(svg, Rgb::hex(0x1c2a6b), Rgb::hex(0xbfd8ff), 90);
    Rng rng(5);
    // Moves the stars down by 120, so their zero line lies below the tassels, which end at 109,
    // and their bottom of 520 lands at 640. The group has to be closed before the hem, or the
    // later shapes would move as well.
    svg.begin("translate(0 120)");
    Sky::stars(svg, rng, W, H - 200, 140, 1.4);
    svg.end();
    // an aurora border sewn along the hem
    svg.rect(0, H - 140, W, 100, fill(svg.linear(0, H - 140, 0, H - 40, {{0, "#6dffc1", 0}, {0.5, "#6dffc1", 0.35}, {1, "#c08cff", 0.45}})));
    medallion(svg, 100, Rgb::hex(0xbfd8ff), p.skyMid);
    Sky::moon(svg, W / 2 + 30, H / 2 - 20, 40);
    GoldenFish::draw(svg, W / 2 - 20, H / 2 + 40, 90, -10, false);
    Sparkle::draw(svg, W / 2 - 50, H / 2 - 50, 14, "#fffbe0");
}
}  // namespace

// World 5 and any number outside 1 to 4 get the starry drape.
Svg CurtainPictures::draw(int world) {
    Svg svg(W, H);
    switch (world) {
        case 1: iceVelvet(svg); break;
        case 2: cabinDoors(svg); break;
        case 3: sailCloth(svg); break;
        case 4: tentFlaps(svg); break;
        default: starryDrape(svg); break;
    }
    return svg;
}

}  // namespace art
