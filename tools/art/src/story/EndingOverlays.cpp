#include "EndingOverlays.h"

#include <cmath>
#include <tuple>

#include "Banner.h"
#include "Doodads.h"
#include "GoldenFish.h"
#include "Palette.h"
#include "Penguin.h"
#include "Sparkle.h"
#include "StarMark.h"

namespace art {

namespace {
constexpr double W = 1280, H = 720;

// With stars, the three a finished world earns; the level's banner draws its own on top.
// The ribbon is bare: the game writes its words on it in the player's language.
void badge(Svg& svg, const Rgb& color, bool stars = true) {
    const double cy = 130;
    // a soft halo keeps the lettering readable on any world
    svg.ellipse(W / 2, cy + 10, 470, 120, fill(svg.radial(W / 2, cy + 10, 470, {{0, "#ffffff", 0.45}, {1, "#ffffff", 0}})));
    Banner::ribbon(svg, W / 2, cy + 20, 640, 112, color);
    if (stars) {
        StarMark::earned(svg, W / 2 - 90, cy - 70, 34, -12);
        StarMark::earned(svg, W / 2, cy - 86, 44, 0);
        StarMark::earned(svg, W / 2 + 90, cy - 70, 34, 12);
    }
    for (auto [x, y, r] : {std::tuple{W / 2 - 380, cy - 30, 14.0}, {W / 2 + 380, cy - 20, 16.0}, {W / 2 - 330, cy + 80, 10.0}, {W / 2 + 340, cy + 86, 11.0}}) {
        Sparkle::draw(svg, x, y, r, colors::goldLight);
    }
}
}  // namespace

Svg EndingOverlays::worldComplete() {
    Svg svg(W, H);
    badge(svg, colors::uiGreen);
    return svg;
}

Svg EndingOverlays::levelComplete() {
    Svg svg(W, 280);
    badge(svg, colors::uiOrange, false);
    return svg;
}

Svg EndingOverlays::theEnd() {
    Svg svg(W, H);
    badge(svg, Rgb::hex(0xff5fa2));
    for (auto [x, y, s] : {std::tuple{W / 2 - 260, 250.0, 30.0}, {W / 2 + 270, 240.0, 26.0}}) Doodads::heart(svg, x, y, s, Rgb::hex(0xff5fa2));
    return svg;
}

Svg EndingOverlays::closingCard() {
    Svg svg(W, H);
    const double x = 260, y = 150, w = 760, h = 440;
    svg.rect(x, y + 12, w, h, fill("#0b1a2e", 0.25), 48);
    svg.rect(x, y, w, h, fillStroke(svg.linear(0, y, 0, y + h, {{0, "#ffffff"}, {1, Rgb::hex(0xe6f4ff)}}), colors::uiBlue, 10), 48);
    svg.rect(x + 22, y + 22, w - 44, h - 44, outline(colors::uiBlue.lighter(0.6), 4), 32);
    // the thanks are written over the card by the game, in the player's language
    // the penguin waves goodbye with a fish at its feet
    PenguinLook look;
    look.scarf = Rgb::hex(0xff5fa2);
    look.turn = 0.3;
    Penguin::draw(svg, Pose::Waving, x + 130, y + h - 36, 190, look);
    GoldenFish::draw(svg, W / 2 + 20, y + h - 80, 70, -6);
    GoldenFish::draw(svg, W / 2 + 140, y + h - 100, 60, 8);
    GoldenFish::draw(svg, W / 2 + 250, y + h - 80, 56, -4);
    for (auto [hx, hy] : {std::pair{x + w - 100, y + 64}, {x + w - 62, y + 92}}) Doodads::heart(svg, hx, hy, 24, Rgb::hex(0xff5fa2));
    return svg;
}

}  // namespace art
