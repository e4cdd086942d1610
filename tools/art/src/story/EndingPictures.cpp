/*
 * Paints the closing scene of a world into a 1280 by 720 Svg, one function per world, with 5 and
 * unknown numbers going to the finale. Each function first fills a SceneryOptions, then builds a
 * Stage, whose constructor paints the landscape at once, and then adds figures on top. Anything to
 * be painted as part of the landscape goes into o.behind, which must be set before the Stage is
 * built. Figures on the ground ask the Stage for its height; those on a floe, in a boat or in a
 * balloon are given their own.
 */
#include "EndingPictures.h"

#include <tuple>

#include "Balloon.h"
#include "Boat.h"
#include "Doodads.h"
#include "GoldenFish.h"
#include "Iceberg.h"
#include "Igloo.h"
#include "Landscape.h"
#include "Pine.h"
#include "Sky.h"
#include "Sparkle.h"
#include "Stage.h"

namespace art {

namespace {
constexpr double W = 1280, H = 720;

void iceShelfEnd(Svg& svg) {
    SceneryOptions o;
    o.seed = 71;
    o.sunX = 0.15;
    o.groundLevel = 0.95;
    o.horizon = 0.5;
    const Palette& p = paletteFor(1);
    // The lambda holds its surroundings by reference, so it must not be run after this function
    // returns; the Stage built below stays within that.
    o.behind = [&] {
        // the forest shore far ahead
        Landscape shore(0.5 * H - 10, 10, 200, 3);
        svg.path(shore.area(900, 1290, 0.5 * H + 6), fill(paletteFor(2).mid.lighter(0.2)));
        // int(x) % 3 * 8 adds 16, 8 or 0 in turn, so the trees measure 56, 48, 40 and then repeat;
        // at x = 920 the remainder is 2.
        for (double x = 920; x < 1290; x += 26) Pine::draw(svg, x, shore.yAt(x) + 6, 40 + int(x) % 3 * 8, paletteFor(2).mid, true);
        Iceberg::floe(svg, 600, 560, 330, p, 1.1);
        GoldenFish::draw(svg, 1000, 520, 60, 10);
        GoldenFish::draw(svg, 1160, 470, 50, -8);
    };
    Stage s(svg, 1, o);
    PenguinLook l = s.look();
    l.turn = 0.35;
    // Drawn directly, not through s.penguin, because the feet belong on the floe near 560 and not
    // on the ground line.
    Penguin::draw(svg, Pose::Cheering, 560, 556, 200, l);
    GoldenFish::draw(svg, 700, 530, 64, 6);
}

void forestEnd(Svg& svg) {
    SceneryOptions o;
    o.seed = 72;
    o.sunX = 0.8;
    o.sunY = 0.3;
    const Palette& p = paletteFor(2);
    o.behind = [&] {
        // the harbour's lights down by the sea, where the trail goes on
        const Palette& h = paletteFor(3);
        svg.rect(760, 0.6 * H - 4, 520, 30, fill(h.water.lighter(0.3)), 6);
        for (double x = 790; x < 1260; x += 46) {
            // The remainder climbs by one per building, since 46 leaves 1 when divided by 5:
            // heights 20, 26, 32, 38, 44, then 20 again.
            double bh = 20 + int(x) % 5 * 6;
            svg.rect(x, 0.6 * H - bh, 34, bh, fill(h.far.lighter(0.2)));
            svg.rect(x + 12, 0.6 * H - bh + 8, 8, 8, fill("#ffd27a"));
        }
    };
    Stage s(svg, 2, o);
    Doodads::signpost(svg, 240, s.groundAt(240) + 8, 200, p.block, true);
    s.penguin(Pose::Looking, 460, 215);
    s.fishTrail(700, 1150, 3, 22, 60);
}

void harbourEnd(Svg& svg) {
    SceneryOptions o;
    o.seed = 73;
    o.sunX = 0.72;
    o.groundLevel = 0.97;
    const Palette& p = paletteFor(3);
    Stage s(svg, 3, o);
    // sailing off towards the warm sun, a fish on the flag
    const double waterY = 0.86 * H;
    Boat::draw(svg, 600, waterY, 300, p.accentDark, Rgb::hex(0xfff1e0), colors::gold);
    PenguinLook l = s.look();
    l.turn = 0.35;
    l.shadow = false;
    Penguin::draw(svg, Pose::Waving, 520, waterY - 78, 150, l);
    GoldenFish::draw(svg, 660, waterY - 365, 50, 0, false);
}

void desertEnd(Svg& svg) {
    SceneryOptions o;
    o.seed = 74;
    o.sunX = 0.18;
    o.sunY = 0.5;
    const Palette& p = paletteFor(4);
    Stage s(svg, 4, o);
    // up and away in a balloon, heading north
    const double bx = 720, by = 520;
    svg.ellipse(bx, s.groundAt(bx) + 6, 70, 12, fill(p.groundShade.darker(0.2), 0.4));
    Balloon::draw(svg, bx, by, 250, p.accent);
    PenguinLook l = s.look();
    l.shadow = false;
    l.turn = 0.35;
    Penguin::draw(svg, Pose::Waving, bx, by - 22, 120, l);
    // The front of the basket goes over the penguin so that it stands inside; position and size
    // must match the Balloon::draw call above.
    Balloon::basketFront(svg, bx, by, 250);
    GoldenFish::draw(svg, 960, 300, 60, -20);
    GoldenFish::draw(svg, 1110, 250, 52, -24);
}

void finale(Svg& svg) {
    SceneryOptions o;
    o.seed = 75;
    o.sunX = 0.9;
    o.sunY = 0.14;
    const Palette& p = paletteFor(5);
    Stage s(svg, 5, o);
    Igloo::draw(svg, 1030, s.groundAt(1030) + 6, 170, p, true);
    // a heap of golden fish for the feast
    for (auto [fx, fy, a] : {std::tuple{180.0, 0.0, 8.0}, {250.0, 0.0, -6.0}, {320.0, 0.0, 4.0}, {215.0, 34.0, -10.0}, {285.0, 34.0, 12.0}, {250.0, 66.0, 0.0}}) {
        GoldenFish::draw(svg, fx, s.groundAt(fx) - 18 - fy, 76, a, false);
    }
    Sparkle::draw(svg, 250, s.groundAt(250) - 130, 16, colors::goldLight);
    // the family: two grown-ups, a chick, and our penguin in the middle of them
    PenguinLook mum = s.look(true);
    mum.scarf = paletteFor(1).accent;
    mum.turn = 0.4;
    PenguinLook dad = s.look(true);
    dad.scarf = paletteFor(2).accent;
    dad.turn = 0.4;
    PenguinLook chick = s.look();
    chick.hasScarf = false;
    chick.back = Rgb::hex(0x8d97a8);
    chick.turn = 0.3;
    // These three bypass s.penguin because it builds its own look and would lose the changed
    // scarves and the chick's colours.
    Penguin::draw(svg, Pose::Waving, 780, s.groundAt(780) + 4, 250, dad);
    Penguin::draw(svg, Pose::Cheering, 640, s.groundAt(640) + 4, 230, mum);
    Penguin::draw(svg, Pose::Cheering, 900, s.groundAt(900) + 4, 120, chick);
    s.penguin(Pose::Cheering, 470, 205);
    for (auto [hx, hy, hs] : {std::tuple{560.0, 300.0, 40.0}, {700.0, 260.0, 30.0}, {420.0, 250.0, 26.0}}) {
        Doodads::heart(svg, hx, hy, hs, p.accent);
    }
}
}  // namespace

Svg EndingPictures::draw(int world) {
    Svg svg(W, H);
    switch (world) {
        case 1: iceShelfEnd(svg); break;
        case 2: forestEnd(svg); break;
        case 3: harbourEnd(svg); break;
        case 4: desertEnd(svg); break;
        default: finale(svg); break;
    }
    return svg;
}

}  // namespace art
