/*
 * Draws the penguin facing right in a frame 100 units tall with the ground at 0, then scales and
 * mirrors it. draw() takes the pose's angles from shapeOf(), opens an outer group for placement
 * and an inner one for the hop, lean and squash, and calls the helpers for flippers, eyes, beak
 * and scarf inside the inner one. One offset, fx, moves the face parts together when the head
 * turns. Pose marks come after the inner group closes, so they neither lean nor hop.
 */
#include "Penguin.h"

#include <tuple>

#include "Palette.h"
#include "PathBuilder.h"

namespace art {

namespace {
// Besides moving the figure, these values choose layers: a flipper above 60 degrees is painted
// over the body, and any positive lift narrows the shadow and lowers the feet.
struct PoseShape {
    double leftFlipper, rightFlipper;  // degrees away from the body, 0 hangs down
    double lift;                       // hop off the ground
    double tilt;                       // lean forward, degrees
    double squash;                     // 1 = round, < 1 sits lower
};

// Only walking uses stride, which swings the flippers in opposite directions: 1 gives 4 and 24
// degrees, -1 gives 24 and 4. A value outside the listed poses falls back to standing.
PoseShape shapeOf(Pose pose, double stride) {
    switch (pose) {
        case Pose::Walking: return {14 - 10 * stride, 14 + 10 * stride, 0, 6, 1.0};
        case Pose::Cheering: return {140, 140, 14, 0, 1.0};
        case Pose::Looking: return {12, 96, 0, -3, 1.0};
        case Pose::Sleeping: return {4, 4, 0, 0, 0.9};
        case Pose::Waving: return {10, 150, 0, 0, 1.0};
        case Pose::Standing: default: return {16, 16, 0, 0, 1.0};
    }
}
}  // namespace

// The path is a left flipper hanging from a shoulder at the origin. Rotation acts first and
// mirroring second, so a positive angle lifts either flipper outwards, and past 90 its tip is
// above the shoulder.
void Penguin::flipper(Svg& svg, double sx, double sy, double angle, bool right, const std::string& paint) {
    std::string t = "translate(" + num(sx) + " " + num(sy) + ")" + (right ? " scale(-1 1)" : "") +
                    " rotate(" + num(angle) + ")";
    svg.begin(t);
    svg.path(PathBuilder()
                 .move(2, -4)
                 .cubic(-10, -2, -17, 18, -14, 34)
                 .cubic(-13, 41, -6, 42, -3, 36)
                 .cubic(2, 26, 7, 8, 2, -4)
                 .close(),
             fill(paint));
    svg.end();
}

// fx shifts both eyes, while turn narrows just the right one, which is on the far side: at turn 1
// its half width falls from 4.6 to about 3.6.
void Penguin::eyes(Svg& svg, Pose pose, double fx, double turn) {
    const std::string ink = Rgb::hex(0x141820);
    const double y = -74;
    const double lx = -11 + fx, rx = 11 + fx;
    const double farScale = 1.0 - 0.22 * turn;
    // Cheering arches the eye lines upwards and sleeping bends them downwards; both return before
    // the open eyes are drawn.
    if (pose == Pose::Cheering) {
        for (double ex : {lx, rx}) {
            svg.path(PathBuilder().move(ex - 5, y + 2).quad(ex, y - 6, ex + 5, y + 2), outline(ink, 3));
        }
        return;
    }
    if (pose == Pose::Sleeping) {
        for (double ex : {lx, rx}) {
            svg.path(PathBuilder().move(ex - 5, y).quad(ex, y + 5, ex + 5, y), outline(ink, 2.6));
        }
        return;
    }
    // Looking moves only the white glints, 2 right and 1 up, and that alone shifts the gaze.
    double px = pose == Pose::Looking ? 2.0 : 0.0, py = pose == Pose::Looking ? -1.0 : 0.0;
    svg.ellipse(lx, y, 4.6, 5.8, fill(ink));
    svg.ellipse(rx, y, 4.6 * farScale, 5.8, fill(ink));
    svg.circle(lx + 1.5 + px, y - 2.2 + py, 1.7, fill("#ffffff"));
    svg.circle(rx + 1.3 + px, y - 2.2 + py, 1.5, fill("#ffffff"));
}

// turn pushes the tip further than the base, so the beak lengthens to the right. At turn 1 with fx
// 9, the cheering beak spans 4 to 24 instead of -7 to 7.
void Penguin::beak(Svg& svg, Pose pose, double fx, double turn) {
    const double y = -66;
    const double bx = fx + 2.0 * turn;
    const double tip = 6.0 * turn;  // turned three-quarters the beak points right
    // Both shapes share their upper edge but the dark one hangs lower, so the strip left showing
    // beneath the light one reads as an open mouth.
    if (pose == Pose::Cheering) {
        svg.path(PathBuilder().move(bx - 7, y - 2).quad(bx + tip, y - 7, bx + 7 + tip, y - 2)
                     .quad(bx + tip, y + 9, bx - 7, y - 2).close(),
                 fill(colors::beakDark));
        svg.path(PathBuilder().move(bx - 7, y - 2).quad(bx + tip, y - 7, bx + 7 + tip, y - 2)
                     .quad(bx + tip, y + 1, bx - 7, y - 2).close(),
                 fill(colors::beak));
        return;
    }
    svg.path(PathBuilder().move(bx - 6, y - 2).quad(bx + tip * 0.5, y - 6, bx + 6 + tip, y - 1)
                 .quad(bx + 2 + tip, y + 6, bx - 1 + tip * 0.5, y + 5).quad(bx - 4, y + 3, bx - 6, y - 2).close(),
             fill(colors::beak));
    svg.path(PathBuilder().move(bx - 3, y - 3).quad(bx, y - 4.5, bx + 3 + tip * 0.5, y - 3), outline("#fff3d6", 1.4, 0.8));
}

// The loose end is painted before the band around the neck, which then covers the place where it
// starts.
void Penguin::scarf(Svg& svg, Pose pose, double fx, const PenguinLook& look) {
    const std::string main = look.scarf, dark = look.scarf.darker(0.25), light = look.scarf.lighter(0.3);
    // the loose end trails behind the walker and hangs down otherwise
    const bool trailing = pose == Pose::Walking;
    if (trailing) {
        svg.path(PathBuilder().move(-24, -55).cubic(-36, -50, -44, -46, -54, -48).line(-52, -38)
                     .cubic(-42, -37, -32, -42, -20, -46).close(),
                 fill(dark));
        for (double t : {-50.0, -45.0}) svg.line(t, -47, t + 1, -40, light, 1.6, 0.9);
    } else {
        // The hanging end follows the face by less than a third of its shift, 16 to 18.7 for fx 9,
        // and moves to the left side in sleep.
        const double sx = pose == Pose::Sleeping ? -18 : 16 + fx * 0.3;
        svg.path(PathBuilder().move(sx - 6, -52).line(sx + 6, -52).line(sx + 9, -30).line(sx - 2, -29).close(),
                 fill(dark));
        svg.line(sx - 1, -31, sx - 1, -27, dark, 2.2);
        svg.line(sx + 3, -31, sx + 4, -27, dark, 2.2);
        svg.line(sx + 7, -31, sx + 8, -27, dark, 2.2);
    }
    // The band's ends stay fixed at the body's sides; only the low point of its sag follows fx.
    svg.path(PathBuilder().move(-39, -62).quad(fx, -49, 39, -62).line(38, -52).quad(fx, -38, -38, -52).close(),
             fill(main));
    svg.path(PathBuilder().move(-37, -60).quad(fx, -48, 37, -60), outline(light, 2.2, 0.9));
    svg.path(PathBuilder().move(-36, -53).quad(fx, -40, 36, -53), outline(dark, 1.8, 0.7));
}

// y is the ground under the feet and height measures up to the crown, so raised flippers and pose
// marks reach beyond it. Each begin or beginClip must meet its end in order, since later parts
// rely on which group is open.
void Penguin::draw(Svg& svg, Pose pose, double x, double y, double height, const PenguinLook& look) {
    const PoseShape shape = shapeOf(pose, look.stride);
    const double s = height / 100.0;
    // A sleeper faces front whatever turn the look asks for, which also makes fx 0.
    const double turn = pose == Pose::Sleeping ? 0.0 : look.turn;
    const double fx = 9.0 * turn;  // how far the face turns to the right

    // A negative x scale mirrors the whole figure about x, so the code below deals with one
    // direction only.
    svg.begin("translate(" + num(x) + " " + num(y) + ") scale(" + num(look.facingLeft ? -s : s) + " " + num(s) + ")");
    if (look.shadow) {
        // The shadow belongs to the outer group and stays on the ground during a hop, only
        // narrower.
        double w = shape.lift > 0 ? 24 : 34;
        svg.ellipse(0, 1, w, 5.5, fill("#0b1a2e", 0.18));
    }
    // Applied from right to left: squash, lean, then hop. Squashing works from the ground up, so
    // at 0.9 the crown sinks from -99 to -89.1 while the soles stay put.
    svg.begin("translate(0 " + num(-shape.lift) + ") rotate(" + num(shape.tilt) + ") scale(1 " + num(shape.squash) + ")");

    // feet
    const std::string footPaint = colors::beak;
    if (pose == Pose::Walking) {
        // Stride 1 spreads the feet to -20 and 22, and -1 draws them in to -4 and 6. Its sign also
        // picks which foot is raised a little.
        double a = 8 * look.stride;
        svg.ellipse(-12 - a, -3 + (look.stride > 0 ? -1 : 0), 12, 6, fill(footPaint));
        svg.ellipse(14 + a, -3 + (look.stride < 0 ? -2 : 0), 12, 6, fill(colors::beakDark));
    } else if (pose == Pose::Sleeping) {
        svg.ellipse(-16, -2, 13, 5.5, fill(footPaint));
        svg.ellipse(16, -2, 13, 5.5, fill(footPaint));
    } else {
        double drop = shape.lift > 0 ? 2 : 0;
        svg.ellipse(-14, -3 + drop, 12, 6, fill(footPaint));
        svg.ellipse(14, -3 + drop, 12, 6, fill(footPaint));
    }

    const std::string backPaint = svg.radial(-14, -80, 80, {{0, look.back.lighter(0.22)}, {1, look.back}});
    const std::string backRim = look.back.darker(0.35);
    // flippers behind the body when they hang, in front when raised
    bool leftUp = shape.leftFlipper > 60, rightUp = shape.rightFlipper > 60;
    // Hanging flippers go under the body so that it hides their shoulders. The tests further down
    // are the exact opposite, so each flipper is painted once; a waver has one on either side of
    // the body.
    if (!leftUp) flipper(svg, -36, -56, shape.leftFlipper, false, backPaint);
    if (!rightUp) flipper(svg, 36, -56, shape.rightFlipper, true, backPaint);

    // body: an egg, a little wider low down
    const std::string body = PathBuilder()
                                 .move(0, -99)
                                 .cubic(27, -99, 43, -72, 43, -44)
                                 .cubic(43, -17, 25, -4, 0, -4)
                                 .cubic(-25, -4, -43, -17, -43, -44)
                                 .cubic(-43, -72, -27, -99, 0, -99)
                                 .close();
    svg.path(body, fillStroke(backPaint, backRim, 2.0));

    // belly and face patch, one white shape, kept inside the body when it turns
    svg.beginClip(svg.clipPath("<path d=\"" + body + "\"/>"));
    // The belly follows the turn less than the face does, 5.4 against 9 at full turn, so the head
    // seems to lead.
    const double bx = fx * 0.6;
    const std::string bellyPaint = svg.radial(bx + 8, -40, 46, {{0, colors::penguinBelly}, {0.75, colors::penguinBelly}, {1, colors::penguinBellyShade}});
    svg.path(PathBuilder()
                 .move(bx, -62)
                 .cubic(bx + 21, -62, bx + 31, -44, bx + 31, -28)
                 .cubic(bx + 31, -12, bx + 18, -7, bx, -7)
                 .cubic(bx - 18, -7, bx - 31, -12, bx - 31, -28)
                 .cubic(bx - 31, -44, bx - 21, -62, bx, -62)
                 .close(),
             fill(bellyPaint));
    // The lower edge at -56 overlaps the belly's top at -62, which joins the two into one white
    // shape. The dip to -81 between the two upper lobes leaves a dark point on the forehead.
    svg.path(PathBuilder()
                 .move(fx, -56)
                 .cubic(fx - 12, -56, fx - 31, -58, fx - 31, -73)
                 .cubic(fx - 31, -87, fx - 16, -91, fx - 8, -85)
                 .cubic(fx - 4, -82, fx - 1, -81, fx, -81)
                 .cubic(fx + 1, -81, fx + 4, -82, fx + 8, -85)
                 .cubic(fx + 16, -91, fx + 31 - 3 * turn, -87, fx + 31 - 3 * turn, -73)
                 .cubic(fx + 31 - 3 * turn, -58, fx + 12, -56, fx, -56)
                 .close(),
             fill(colors::penguinBelly));
    svg.end();
    // a soft shine on the head
    svg.ellipse(-16, -88, 9, 5, fill("#ffffff", 0.16));

    svg.ellipse(fx - 20, -64, 5.5, 3.2, fill(colors::blush, 0.55));
    // The far cheek moves in by 2 and loses a fifth of its width at full turn, matching the
    // narrowed eye.
    svg.ellipse(fx + 20 - 2 * turn, -64, 5.5 * (1 - 0.2 * turn), 3.2, fill(colors::blush, 0.55));
    eyes(svg, pose, fx, turn);
    beak(svg, pose, fx, turn);
    if (look.hasScarf) scarf(svg, pose, fx, look);

    // Raised flippers come last in this group so that they pass in front of the body and scarf.
    if (leftUp) flipper(svg, -36, -56, shape.leftFlipper, false, backPaint);
    if (rightUp) flipper(svg, 36, -56, shape.rightFlipper, true, backPaint);

    svg.end();

    // little marks that tell the pose at a glance
    const std::string markInk = "#ffffff";
    if (pose == Pose::Waving) {
        svg.path(PathBuilder().move(58, -118).quad(66, -110, 64, -98), outline(look.scarf, 3.2, 0.9));
        svg.path(PathBuilder().move(66, -124).quad(77, -112, 74, -96), outline(look.scarf, 3.2, 0.6));
    }
    if (pose == Pose::Sleeping) {
        const std::string zInk = Rgb::hex(0x6d86b8);
        double zx = 34, zy = -100;
        // Each letter is smaller and sits further up and to the right: the starts are (34, -100),
        // (57, -120) and (75.5, -135).
        for (double k : {1.0, 0.75, 0.55}) {
            double w = 16 * k;
            // The wide white stroke goes under the coloured one and leaves a halo of 1.2 * k on
            // both sides.
            svg.path(PathBuilder().move(zx, zy).line(zx + w, zy).line(zx, zy + w).line(zx + w, zy + w),
                     fillStroke("none", markInk, 5.0 * k));
            svg.path(PathBuilder().move(zx, zy).line(zx + w, zy).line(zx, zy + w).line(zx + w, zy + w),
                     outline(zInk, 2.6 * k));
            zx += 18 * k + 5;
            zy -= 20 * k;
        }
    }
    if (pose == Pose::Cheering) {
        // Only the first entry names std::tuple; it fixes the element type that the plain braces
        // after it are converted to.
        for (auto [ax, ay, bx2, by] : {std::tuple{-52.0, -108.0, -60.0, -118.0}, {52.0, -108.0, 60.0, -118.0}, {0.0, -122.0, 0.0, -134.0}}) {
            svg.line(ax, ay, bx2, by, colors::gold, 4);
        }
    }
    svg.end();
}

}  // namespace art
