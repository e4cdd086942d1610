/*
 * Paints one of several moments in a world, picked first by world number and then by index. Each
 * case adjusts the options if it needs to, builds a Stage, which paints the landscape at once, and
 * adds props and figures on top. Whatever should be painted from within the landscape is put in
 * o.behind beforehand, since the options are handed over when the Stage is built. Such a lambda is
 * written before the Stage exists, so it uses fixed heights where later code can ask s.groundAt.
 * Indexes outside 0 to 3 get a world's last scene.
 */
#include "TransitionPictures.h"

#include "Boat.h"
#include "Cactus.h"
#include "Doodads.h"
#include "GoldenFish.h"
#include "Iceberg.h"
#include "Igloo.h"
#include "Lantern.h"
#include "Pine.h"
#include "Sky.h"
#include "Sparkle.h"
#include "Stage.h"

namespace art {

namespace {
constexpr double W = 1280, H = 720;

// Seeds 11, 12 and 13 give horizons of 0.58, 0.52 and 0.55, repeating every three. Callers pass
// 11, 21, 31, 41 or 51 plus the index, so indexes 0 to 4 never share a seed between worlds.
SceneryOptions options(int seed, double sunX, double sunY = 0.2) {
    SceneryOptions o;
    // each moment frames the world a little differently
    o.horizon = 0.52 + 0.03 * (seed % 3);
    o.width = W;
    o.height = H;
    o.seed = seed;
    o.sunX = sunX;
    o.sunY = sunY;
    return o;
}

void iceShelf(Svg& svg, int i) {
    const double g = 0.82 * H;
    // The sun changes sides from scene to scene: 0.8 for even indexes, 0.2 for odd ones.
    SceneryOptions o = options(11 + i, i % 2 ? 0.2 : 0.8);
    switch (i) {
        // Each case has its own braces because it declares a Stage; without them a later case
        // would jump past its initialisation, which does not compile.
        case 0: {
            Stage s(svg, 1, o);
            // Footprints follow a single level, so the ground is read near the middle of the row,
            // at 200 for prints from 60 to 330.
            Doodads::footprints(svg, 60, 330, s.groundAt(200) + 14, 1, s.palette().groundShade);
            s.penguin(Pose::Walking, 420, 204);
            s.fishTrail(660, 1120, 3, 26, 70);
            break;
        }
        case 1: {
            o.behind = [&] {
                Iceberg::draw(svg, 930, g - 16, 380, 250, Rgb::hex(0xffffff), paletteFor(1).groundShade, 5);
                GoldenFish::draw(svg, 905, g - 250, 80, -12);
            };
            Stage s(svg, 1, o);
            s.penguin(Pose::Looking, 360, 210);
            break;
        }
        case 2: {
            Stage s(svg, 1, o);
            s.penguin(Pose::Cheering, 640, 222);
            GoldenFish::draw(svg, 640, s.groundAt(640) - 330, 110, -8);
            // Six sparkles from 470 to 810, centred on the penguin at 640 and alternating between
            // 180 and 230 in height.
            for (int k = 0; k < 6; ++k) Sparkle::draw(svg, 470 + k * 68, 180 + (k % 2) * 50, 10, "#ffffff");
            break;
        }
        case 3: {
            Stage s(svg, 1, o);
            Igloo::draw(svg, 230, s.groundAt(230) + 6, 130, s.palette(), true);
            s.penguin(Pose::Waving, 700, 204, true);
            s.fishTrail(900, 1180, 2, 24, 64);
            break;
        }
        default: {
            o.behind = [&] {
                const Palette& p = paletteFor(1);
                // The second floe is smaller and higher up, which makes it look farther away; its
                // fish is shorter too and sits 22 px above the floe's y, against 26 for the first.
                Iceberg::floe(svg, 720, 520, 170, p, 1);
                GoldenFish::draw(svg, 720, 494, 56, 8);
                Iceberg::floe(svg, 1010, 470, 130, p, 0.8);
                GoldenFish::draw(svg, 1010, 448, 46, -6);
            };
            Stage s(svg, 1, o);
            s.penguin(Pose::Standing, 360, 210);
            s.fish(470, 20, 60);
        }
    }
}

void pineForest(Svg& svg, int i) {
    const double g = 0.82 * H;
    SceneryOptions o = options(21 + i, i % 2 ? 0.22 : 0.76);
    const Palette& p = paletteFor(2);
    switch (i) {
        case 0: {
            Stage s(svg, 2, o);
            Doodads::footprints(svg, 40, 320, s.groundAt(180) + 16, 1, p.groundShade.darker(0.1));
            s.penguin(Pose::Walking, 400, 204);
            s.fishTrail(640, 1120, 3, 26, 68);
            break;
        }
        case 1: {
            // Tree and fish are painted together in here, tree first, so the fish lies over the
            // tree.
            o.behind = [&] {
                Pine::draw(svg, 860, g + 10, 470, p.mid.darker(0.05), true);
                GoldenFish::draw(svg, 900, g - 250, 76, 20);
            };
            Stage s(svg, 2, o);
            s.penguin(Pose::Looking, 520, 204);
            break;
        }
        case 2: {
            o.behind = [&] { Pine::draw(svg, 360, g + 12, 500, p.near, true); };
            Stage s(svg, 2, o);
            // The shade comes before the sleeper, so the penguin lies on top of it.
            svg.ellipse(440, s.groundAt(440) + 8, 190, 22, fill(p.groundShade.darker(0.1), 0.5));
            s.penguin(Pose::Sleeping, 470, 180);
            s.fish(640, 14, 58, 4);
            break;
        }
        case 3: {
            Stage s(svg, 2, o);
            s.penguin(Pose::Cheering, 640, 222);
            GoldenFish::draw(svg, 640, s.groundAt(640) - 330, 110, 8);
            break;
        }
        default: {
            Stage s(svg, 2, o);
            Doodads::snowman(svg, 830, s.groundAt(830) + 6, 250, p.accent.mix(Rgb::hex(0xff5f57), 0.7));
            s.penguin(Pose::Waving, 500, 204);
            s.fish(1060, 20, 60, -6);
        }
    }
}

void duskHarbour(Svg& svg, int i) {
    const double deck = 0.82 * H;
    // The sun moves steadily to the right, from 0.25 at index 0 to 0.73 at index 4.
    SceneryOptions o = options(31 + i, 0.25 + 0.12 * i);
    const Palette& p = paletteFor(3);
    switch (i) {
        case 0: {
            Stage s(svg, 3, o);
            s.penguin(Pose::Walking, 400, 198);
            s.fishTrail(640, 1120, 3, 24, 66);
            break;
        }
        case 1: {
            o.behind = [&] {
                Boat::draw(svg, 880, deck - 6, 230, Rgb::hex(0xe8574f), Rgb::hex(0xfff1e0), p.accent);
                GoldenFish::draw(svg, 926, deck - 250, 60, 0, false);
            };
            Stage s(svg, 3, o);
            s.penguin(Pose::Looking, 470, 198);
            break;
        }
        case 2: {
            Stage s(svg, 3, o);
            Doodads::crate(svg, 640, deck, 110);
            Doodads::barrel(svg, 760, deck, 90);
            // A lift of 110 equals the crate's size, which puts the feet on its top; changing one
            // means changing the other.
            s.penguin(Pose::Cheering, 640, 198, false, 110);
            GoldenFish::draw(svg, 640, deck - 450, 100, -6);
            break;
        }
        case 3: {
            Stage s(svg, 3, o);
            Lantern::draw(svg, 760, deck, 200);
            Doodads::ropeCoil(svg, 560, deck, 90);
            // The lift of 26 raises the sleeper into the coil, whose lowest ring is centred 0.35 *
            // 90 = 31.5 above the deck.
            s.penguin(Pose::Sleeping, 560, 174, false, 26);
            s.fish(880, 16, 56, 8);
            break;
        }
        default: {
            o.behind = [&] { Boat::draw(svg, 1000, deck - 40, 170, p.accentDark, Rgb::hex(0xfff1e0), Rgb::hex(0xffcf3a)); };
            Stage s(svg, 3, o);
            s.penguin(Pose::Waving, 430, 204);
            s.fish(620, 18, 58, 6);
        }
    }
}

void sandDunes(Svg& svg, int i) {
    SceneryOptions o = options(41 + i, i % 2 ? 0.8 : 0.25, 0.22);
    const Palette& p = paletteFor(4);
    switch (i) {
        case 0: {
            Stage s(svg, 4, o);
            Doodads::footprints(svg, 60, 320, s.groundAt(200) + 18, 1, p.groundShade.darker(0.15));
            s.penguin(Pose::Walking, 400, 198);
            // Uses the ground under the penguin at 400, not under the drop itself, so both keep
            // their distance if the ground slopes.
            Doodads::sweatDrop(svg, 470, s.groundAt(400) - 170, 16);
            s.fishTrail(660, 1120, 3, 24, 64);
            break;
        }
        case 1: {
            o.behind = [&] {
                // The fish is placed from the mirage's level, 20 px above its centre, and is
                // painted over it, so it seems to float in the pool.
                Doodads::mirage(svg, 920, 0.66 * H, 360, 1);
                GoldenFish::draw(svg, 900, 0.66 * H - 20, 70, 0, false);
            };
            Stage s(svg, 4, o);
            s.penguin(Pose::Looking, 440, 204);
            Doodads::sweatDrop(svg, 500, s.groundAt(440) - 172, 16);
            break;
        }
        case 2: {
            Stage s(svg, 4, o);
            svg.ellipse(650, s.groundAt(650) + 8, 170, 22, fill(p.groundShade.darker(0.2), 0.45));
            Cactus::draw(svg, 560, s.groundAt(560) + 12, 330, Rgb::hex(0x4f9e4a), 7);
            s.penguin(Pose::Sleeping, 680, 174);
            s.fish(860, 14, 58, -4);
            break;
        }
        case 3: {
            Stage s(svg, 4, o);
            s.penguin(Pose::Cheering, 640, 216);
            GoldenFish::draw(svg, 640, s.groundAt(640) - 325, 110, -8);
            break;
        }
        default: {
            Stage s(svg, 4, o);
            Doodads::footprints(svg, 40, 470, s.groundAt(250) + 18, 1, p.groundShade.darker(0.15));
            Doodads::signpost(svg, 820, s.groundAt(820) + 8, 200, Rgb::hex(0xb47a45), true);
            s.penguin(Pose::Waving, 600, 204);
            s.fish(1050, 20, 60, 6);
        }
    }
}

void northernLights(Svg& svg, int i) {
    const double g = 0.82 * H;
    SceneryOptions o = options(51 + i, i % 2 ? 0.18 : 0.82, 0.16);
    const Palette& p = paletteFor(5);
    switch (i) {
        case 0: {
            Stage s(svg, 5, o);
            Doodads::footprints(svg, 60, 320, s.groundAt(200) + 16, 1, p.groundShade.darker(0.1));
            s.penguin(Pose::Walking, 400, 198);
            s.fishTrail(640, 1120, 3, 26, 64);
            break;
        }
        case 1: {
            Stage s(svg, 5, o);
            // The tail reaches up and left to 740, 39; being added after the Stage, the star lies
            // over the sky.
            Doodads::shootingStar(svg, 1000, 130, 260, 1);
            s.penguin(Pose::Looking, 520, 210);
            break;
        }
        case 2: {
            Stage s(svg, 5, o);
            s.penguin(Pose::Cheering, 640, 222);
            GoldenFish::draw(svg, 640, s.groundAt(640) - 330, 110, 6);
            break;
        }
        case 3: {
            Stage s(svg, 5, o);
            s.penguin(Pose::Waving, 560, 210);
            s.fish(340, 18, 60, -6);
            s.fish(820, 22, 60, 8);
            break;
        }
        default: {
            // Small and 92 px above the level g, so the igloo reads as a distant one.
            o.behind = [&] { Igloo::draw(svg, 1040, g - 92, 70, p, true); };
            Stage s(svg, 5, o);
            s.penguin(Pose::Standing, 340, 210);
            s.fishTrail(560, 940, 3, 22, 56);
        }
    }
}
}  // namespace

Svg TransitionPictures::draw(int world, int index) {
    Svg svg(W, H);
    switch (world) {
        case 1: iceShelf(svg, index); break;
        case 2: pineForest(svg, index); break;
        case 3: duskHarbour(svg, index); break;
        case 4: sandDunes(svg, index); break;
        default: northernLights(svg, index); break;
    }
    return svg;
}

}  // namespace art
