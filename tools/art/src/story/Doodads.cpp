/*
 * Builds small props out of plain Svg shapes, mostly measured as fractions of one size argument,
 * so a prop keeps its proportions at any size. Props that stand take a baseY and grow upwards from
 * it, towards smaller y; the others are laid out from a point. Within a function later shapes
 * cover earlier ones, so bodies come before faces, bands and highlights. The functions keep no
 * state between calls.
 */
#include "Doodads.h"

#include "PathBuilder.h"
#include "Sparkle.h"

namespace art {

void Doodads::snowman(Svg& svg, double x, double baseY, double h, const Rgb& scarf) {
    const Rgb shade = Rgb::hex(0xd6e6f3);
    // For h = 100 the radii are 30, 22 and 16 and the centres lie 30, 75.4 and 108.6 above the
    // base. Each upper ball sinks into the one below by 0.3 of its own radius, and the top of the
    // head ends at 124.6, so the figure stands taller than h.
    const double r1 = h * 0.3, r2 = h * 0.22, r3 = h * 0.16;
    const double y1 = baseY - r1, y2 = y1 - r1 - r2 * 0.7, y3 = y2 - r2 - r3 * 0.7;
    svg.ellipse(x, baseY, r1 * 1.1, r1 * 0.18, fill("#0b1a2e", 0.12));
    for (auto [cy, r] : {std::pair{y1, r1}, {y2, r2}, {y3, r3}}) {
        svg.circle(x, cy, r, fill(svg.radial(x - r * 0.3, cy - r * 0.35, r * 1.3, {{0, "#ffffff"}, {0.7, "#ffffff"}, {1, shade}})));
    }
    svg.circle(x - r3 * 0.35, y3 - r3 * 0.15, r3 * 0.11, fill("#23283a"));
    svg.circle(x + r3 * 0.35, y3 - r3 * 0.15, r3 * 0.11, fill("#23283a"));
    svg.path(PathBuilder().move(x, y3).line(x + r3 * 0.9, y3 + r3 * 0.15).line(x, y3 + r3 * 0.3).close(), fill("#ff8c2b"));
    svg.path(PathBuilder().move(x - r3 * 0.4, y3 + r3 * 0.45).quad(x, y3 + r3 * 0.7, x + r3 * 0.4, y3 + r3 * 0.45), outline("#23283a", r3 * 0.08));
    svg.rect(x - r2 * 0.95, y2 - r2 * 0.85, r2 * 1.9, r2 * 0.35, fill(scarf), r2 * 0.15);
    svg.rect(x + r2 * 0.3, y2 - r2 * 0.7, r2 * 0.32, r2 * 0.9, fill(scarf.darker(0.15)), r2 * 0.1);
    for (double k : {-0.1, 0.35}) svg.circle(x, y2 + r2 * k, r2 * 0.08, fill("#23283a"));
    // twig arms
    svg.path(PathBuilder().move(x - r2 * 0.9, y2).line(x - r2 * 2.0, y2 - r2 * 0.7).move(x - r2 * 1.6, y2 - r2 * 0.45).line(x - r2 * 1.8, y2 - r2 * 0.95),
             outline("#7a5234", r2 * 0.1));
    svg.path(PathBuilder().move(x + r2 * 0.9, y2).line(x + r2 * 2.0, y2 - r2 * 0.5), outline("#7a5234", r2 * 0.1));
}

void Doodads::heart(Svg& svg, double x, double y, double s, const Rgb& color) {
    svg.path(PathBuilder().move(x, y + s * 0.45).cubic(x - s * 0.9, y - s * 0.1, x - s * 0.45, y - s * 0.75, x, y - s * 0.3)
                 .cubic(x + s * 0.45, y - s * 0.75, x + s * 0.9, y - s * 0.1, x, y + s * 0.45).close(),
             fill(color));
    svg.ellipse(x - s * 0.25, y - s * 0.3, s * 0.12, s * 0.08, fill("#ffffff", 0.6));
}

// The tip is a full s above y but the round end about half of s below it, so y is not the drop's
// middle.
void Doodads::sweatDrop(Svg& svg, double x, double y, double s) {
    svg.path(PathBuilder().move(x, y - s).quad(x + s * 0.6, y - s * 0.1, x + s * 0.45, y + s * 0.3)
                 .quad(x, y + s * 0.75, x - s * 0.45, y + s * 0.3).quad(x - s * 0.6, y - s * 0.1, x, y - s).close(),
             fillStroke("#9fe0ff", "#3a8fd0", s * 0.12));
    svg.ellipse(x - s * 0.15, y + s * 0.1, s * 0.1, s * 0.18, fill("#ffffff", 0.8));
}

void Doodads::footprints(Svg& svg, double x0, double x1, double y, double u, const Rgb& color) {
    int i = 0;
    // u has to be above zero, or x never reaches x1. From 60 to 330 with u = 1 this sets 8 prints,
    // the last at 298, alternating 3 above and 5 below y.
    for (double x = x0; x < x1; x += 34 * u, ++i) {
        double dy = (i % 2 ? 5 : -3) * u;
        svg.ellipse(x, y + dy, 8 * u, 3.5 * u, fill(color, 0.5));
    }
}

void Doodads::shootingStar(Svg& svg, double x, double y, double length, double u) {
    // The gradient uses the same two points as the line, so the tail fades out exactly at its end,
    // up and to the left of the head.
    svg.path(PathBuilder().move(x, y).line(x - length, y - length * 0.35), fillStroke("none", svg.linear(x, y, x - length, y - length * 0.35, {{0, "#ffffff", 0.9}, {1, "#ffffff", 0}}), 5 * u));
    Sparkle::draw(svg, x, y, 12 * u, "#fffbe0");
}

void Doodads::mirage(Svg& svg, double x, double y, double w, double u) {
    svg.ellipse(x, y, w / 2, w * 0.09, fill(svg.radial(x, y, w / 2, {{0, "#7fd8f0", 0.75}, {0.7, "#7fd8f0", 0.45}, {1, "#7fd8f0", 0}})));
    for (int i = -2; i <= 2; ++i) {
        double lx = x + i * w * 0.15;
        svg.path(PathBuilder().move(lx - 20 * u, y + 2 * u * i).quad(lx, y - 6 * u + 2 * u * i, lx + 20 * u, y + 2 * u * i), outline("#ffffff", 2.5 * u, 0.6));
    }
}

void Doodads::ropeCoil(Svg& svg, double x, double baseY, double r) {
    const Rgb rope = Rgb::hex(0xe6c89a);
    svg.ellipse(x, baseY - r * 0.3, r, r * 0.4, fill(rope.darker(0.2)));
    for (int i = 0; i < 3; ++i) {
        // Radii go r, 0.72 r and 0.44 r, each ring 0.12 r higher. The last is filled dark as the
        // hollow; the others stay unfilled.
        double rr = r * (1.0 - i * 0.28);
        svg.ellipse(x, baseY - r * 0.35 - i * r * 0.12, rr, rr * 0.38, fillStroke(i == 2 ? rope.darker(0.35).str() : std::string("none"), rope, r * 0.16));
    }
}

void Doodads::signpost(Svg& svg, double x, double baseY, double h, const Rgb& wood, bool pointRight) {
    svg.rect(x - h * 0.05, baseY - h, h * 0.1, h, fill(wood.darker(0.2)), h * 0.03);
    const double bw = h * 0.7, by = baseY - h * 0.92, bh = h * 0.26;
    // With h = 200 the board is 140 long and 52 high. Pointing right, it runs from x - 42 to x +
    // 98 with the tip at x + 121.4; pointing left mirrors this about the post.
    const double bx = pointRight ? x - bw * 0.3 : x - bw * 0.7;
    const double tip = pointRight ? bx + bw + bh * 0.45 : bx - bh * 0.45;
    const double edge = pointRight ? bx + bw : bx;
    const double back = pointRight ? bx : bx + bw;
    svg.polygon({{back, by}, {edge, by}, {tip, by + bh / 2}, {edge, by + bh}, {back, by + bh}}, fillStroke(wood, wood.darker(0.3), h * 0.025));
    svg.circle(x, by + bh / 2, bh * 0.16, fill(colors::gold));
}

void Doodads::barrel(Svg& svg, double x, double baseY, double h) {
    const Rgb wood = Rgb::hex(0xb87840);
    const double w = h * 0.72;
    // The sides bulge from 0.42 w at the ends to 0.49 w halfway up, just inside the hoops' 0.5 w.
    svg.path(PathBuilder().move(x - w * 0.42, baseY).quad(x - w * 0.56, baseY - h / 2, x - w * 0.42, baseY - h)
                 .line(x + w * 0.42, baseY - h).quad(x + w * 0.56, baseY - h / 2, x + w * 0.42, baseY).close(),
             fill(svg.linear(x - w / 2, 0, x + w / 2, 0, {{0, wood.lighter(0.1)}, {0.4, wood.lighter(0.25)}, {1, wood.darker(0.2)}})));
    for (double t : {0.18, 0.82}) svg.rect(x - w * 0.5, baseY - h * t - h * 0.04, w, h * 0.08, fill("#5d4a42"), h * 0.02);
    svg.ellipse(x, baseY - h, w * 0.42, h * 0.06, fill(wood.darker(0.3)));
}

void Doodads::crate(Svg& svg, double x, double baseY, double s) {
    const Rgb wood = Rgb::hex(0xc48a52);
    svg.rect(x - s / 2, baseY - s, s, s, fillStroke(wood, wood.darker(0.3), s * 0.06), s * 0.08);
    svg.rect(x - s / 2 + s * 0.1, baseY - s + s * 0.1, s * 0.8, s * 0.8, outline(wood.darker(0.2), s * 0.04), s * 0.04);
    svg.line(x - s / 2 + s * 0.14, baseY - s * 0.14, x + s / 2 - s * 0.14, baseY - s * 0.86, wood.darker(0.3), s * 0.07);
}

}  // namespace art
