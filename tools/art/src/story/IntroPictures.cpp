/*
 * Paints the arrival scene of a world: a Stage lays down the landscape, the switch adds a few
 * props, the penguin and a trail of fish, and the world's title goes on last. Later shapes cover
 * earlier ones, so the Stage has to come first. Numbers outside 1 to 4 share the balloon scene.
 */
#include "IntroPictures.h"

#include "Balloon.h"
#include "Banner.h"
#include "Boat.h"
#include "Doodads.h"
#include "Iceberg.h"
#include "Igloo.h"
#include "Stage.h"

namespace art {

Svg IntroPictures::draw(int world) {
    constexpr double W = 1280, H = 720;
    Svg svg(W, H);
    SceneryOptions o;
    o.seed = 60 + world;
    o.sunX = 0.86;
    o.sunY = 0.42;
    o.horizon = 0.6;
    const Palette& p = paletteFor(world);
    Stage s(svg, world, o);
    switch (world) {
        case 1:
            Igloo::draw(svg, 250, s.groundAt(250) + 6, 150, p, true);
            s.penguin(Pose::Walking, 520, 215);
            s.fishTrail(760, 1150, 3, 26, 72);
            break;
        case 2:
            Doodads::footprints(svg, 20, 400, s.groundAt(200) + 16, 1, p.groundShade.darker(0.1));
            Doodads::signpost(svg, 250, s.groundAt(250) + 8, 190, Rgb::hex(0xa0704a), true);
            s.penguin(Pose::Walking, 520, 215);
            s.fishTrail(770, 1150, 3, 26, 70);
            break;
        case 3:
            Doodads::barrel(svg, 200, s.groundAt(200), 110);
            Doodads::ropeCoil(svg, 320, s.groundAt(320), 60);
            s.penguin(Pose::Waving, 560, 215);
            s.fishTrail(800, 1160, 3, 24, 68);
            break;
        case 4:
            // the little boat that brought it, stranded on the sand
            svg.begin("rotate(-8 230 " + num(s.groundAt(230)) + ")");
            // The tilt turns about the ground point at x = 230, so the boat stays put while it
            // leans; the group is closed before the penguin, which stays upright.
            Boat::draw(svg, 230, s.groundAt(230) + 20, 200, Rgb::hex(0xe8574f), Rgb::hex(0xfff1e0), paletteFor(3).accent);
            svg.end();
            s.penguin(Pose::Looking, 560, 215);
            // The height is taken from the ground at 560, under the penguin, not at the drop's own
            // x, so it stays level with the head.
            Doodads::sweatDrop(svg, 640, s.groundAt(560) - 225, 20);
            s.fishTrail(820, 1160, 2, 24, 68);
            break;
        default: {
            const double bx = 230, by = s.groundAt(250) + 4;
            Balloon::draw(svg, bx, by, 170, paletteFor(4).accent);
            Balloon::basketFront(svg, bx, by, 170);
            s.penguin(Pose::Cheering, 560, 215);
            s.fishTrail(800, 1160, 3, 26, 68);
        }
    }
    Banner::worldTitle(svg, W / 2, 170, p, 1.25);
    return svg;
}

}  // namespace art
