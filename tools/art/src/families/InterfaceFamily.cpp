#include "InterfaceFamily.h"

#include <cmath>

#include "ButtonFace.h"
#include "Palette.h"
#include "PathBuilder.h"

namespace art {

namespace {
const std::string kWhite = "#ffffff";

// A filled glyph is stroked in its own colour as well, which thickens it by half of width on each
// side and rounds its corners. An open line has no area to fill and should be passed with filled
// false.
Svg roundButton(const Rgb& color, const std::string& d, double width, bool filled, double size = 256) {
    Svg svg(size, size);
    // The face lies outside the scaled group, so its numbers are multiplied by k here, while the
    // glyph keeps its 256-unit coordinates. A size of 128 gives k = 0.5 and the face numbers 64,
    // 60 and 53.
    const double k = size / 256.0;
    ButtonFace::circle(svg, 128 * k, 120 * k, 106 * k, color);
    svg.begin("scale(" + num(k) + ")");
    // the glyph's shadow is drawn at 0.3 opacity
    svg.begin("", 0.3);
    svg.begin("translate(0 5)");
    svg.path(d, filled ? fillStroke("#0b1a2e", "#0b1a2e", width) : outline("#0b1a2e", width));
    svg.end();
    svg.end();
    svg.path(d, filled ? fillStroke(kWhite, kWhite, width) : outline(kWhite, width));
    // The scaled group is closed before returning, so whatever a caller adds is in plain picture
    // pixels. That matches the glyph's coordinates only at the default size of 256.
    svg.end();
    return svg;
}

std::string house() {
    // The outline steps in between x 110 and 146 at the bottom, which leaves the door open to the
    // face behind.
    return PathBuilder().move(128, 62).line(190, 116).line(174, 116).line(174, 174).line(146, 174).line(146, 138)
        .line(110, 138).line(110, 174).line(82, 174).line(82, 116).line(66, 116).close().str();
}
std::string arrow(bool right) {
    PathBuilder pb;
    // The left arrow mirrors the right one about x 128, so the tip at 184 moves to 72.
    auto X = [right](double x) { return right ? x : 256 - x; };
    pb.move(X(80), 104).line(X(130), 104).line(X(130), 72).line(X(184), 120).line(X(130), 168).line(X(130), 136).line(X(80), 136).close();
    return pb.str();
}
// Here c is the vertical centre and r the half-width; the horizontal centre is fixed at 128.
// cross(120, 40) spans 88 to 168 across and 80 to 160 down.
std::string cross(double c, double r) {
    return PathBuilder().move(128 - r, c - r).line(128 + r, c + r).move(128 + r, c - r).line(128 - r, c + r).str();
}
std::string tick(double cx, double cy, double s) {
    // All offsets are fractions of s, so the shape keeps its proportions. With a centre of 150,
    // 142 and s = 150 the points are 75, 142, then 127.5, 196, then 232.5, 85.
    return PathBuilder().move(cx - 0.5 * s, cy).line(cx - 0.15 * s, cy + 0.36 * s).line(cx + 0.55 * s, cy - 0.38 * s).str();
}
std::string speaker() {
    // The shape ends at x 128, which leaves the right half of the face for the waves or the cross
    // that sound() adds.
    return PathBuilder().move(62, 98).line(92, 98).line(128, 66).line(128, 174).line(92, 142).line(62, 142).close().str();
}

Svg info() {
    Svg svg = roundButton(colors::uiBlue, PathBuilder().move(128, 110).line(128, 170).str(), 30, false);
    // The stem's round cap reaches up to y 95 and the dot ends at 93, so the two stay just apart.
    // Being added afterwards, the dot has no shadow.
    svg.circle(128, 76, 17, fill(kWhite));
    return svg;
}

Svg trash() {
    const std::string lid = PathBuilder().move(74, 76).line(182, 76).move(108, 76).line(112, 62).line(144, 62).line(148, 76).str();
    Svg svg = roundButton(colors::uiRed, lid, 14, false);
    svg.path(PathBuilder().move(84, 92).line(172, 92).line(162, 180).line(94, 180).close(), fill(kWhite));
    // The slats are drawn in the button's red, so they read as slots cut into the white bin.
    for (double x : {110.0, 128.0, 146.0}) svg.line(x, 106, x, 166, colors::uiRed.str(), 8);
    return svg;
}

Svg power() {
    // The ends are 64 apart on a circle of radius 52, so the large arc, taken anticlockwise on
    // screen, runs round the bottom and leaves the opening at the top for the bar.
    const std::string ring = PathBuilder().move(96, 82).arc(52, true, false, 160, 82).str();
    Svg svg = roundButton(colors::uiOrange, ring, 18, false);
    svg.line(128, 58, 128, 122, kWhite, 20);
    return svg;
}

// A cog: the settings.
Svg gear() {
    const double cx = 128, cy = 120, pi = 3.14159265358979;
    PathBuilder teeth;
    for (int i = 0; i < 8; ++i) {
        double a = i * pi / 4;
        teeth.move(cx + 44 * std::cos(a), cy + 44 * std::sin(a)).line(cx + 66 * std::cos(a), cy + 66 * std::sin(a));
    }
    Svg svg = roundButton(Rgb::hex(0x8a6cf0), teeth.str(), 20, false);
    svg.circle(cx, cy + 5, 36, outline("#0b1a2e", 20, 0.3));
    svg.circle(cx, cy, 36, outline(kWhite, 20));
    return svg;
}

// A wide plain button that carries its words as a text over it: a setting's row.
Svg optionButton() {
    Svg svg(640, 96);
    ButtonFace::rounded(svg, 8, 6, 624, 80, 36, colors::uiBlue);
    return svg;
}

// A ring with an arrowhead: start the attempt again.
Svg restart() {
    const double cx = 128, cy = 120, r = 50, pi = 3.14159265358979;
    // Angles grow clockwise on screen because y runs down: -60 is upper right and -150 upper left.
    auto at = [&](double deg) { return std::pair{cx + r * std::cos(deg * pi / 180), cy + r * std::sin(deg * pi / 180)}; };
    auto [x0, y0] = at(-60);
    auto [x1, y1] = at(-150);
    // Going clockwise from -60 to -150 covers 270 degrees, hence both flags are true. The gap of
    // 90 degrees is left at the top.
    Svg svg = roundButton(colors::uiOrange, PathBuilder().move(x0, y0).arc(r, true, true, x1, y1).str(), 20, false);
    // the head at the ring's end, pointing on round the ring (clockwise on screen)
    const double a = -150 * pi / 180, tx = -std::sin(a), ty = std::cos(a);
    // The direction tx, ty is the tangent at the ring's end, about 0.5, -0.87. The head's base is
    // set back 8 pixels along it so that the head overlaps the stroke, and its tip lies 32 ahead,
    // near 100.7, 67.3.
    const double bx = x1 - 8 * tx, by = y1 - 8 * ty;
    svg.path(PathBuilder().move(x1 + 32 * tx, y1 + 32 * ty).line(bx - 26 * ty, by + 26 * tx).line(bx + 26 * ty, by - 26 * tx).close().str(),
             fill(kWhite));
    return svg;
}

// Two arrowheads: game time runs faster; orange while it does.
Svg fastForward(bool on) {
    // The second arrowhead starts 2 units after the first one's tip, and the 8-wide stroke closes
    // that gap so the two join.
    const std::string d = PathBuilder().move(66, 80).line(124, 120).line(66, 160).close()
                              .move(126, 80).line(184, 120).line(126, 160).close().str();
    return roundButton(on ? colors::uiOrange : colors::uiBlue, d, 8, true);
}

// Blocks sent back: a little stack on the left, and an arrow that picks them up and
// sweeps over to the panel's side, where it comes down (never a door or an arrow out).
Svg clearBlocks() {
    const std::string d = PathBuilder().move(96, 92).quad(150, 40, 184, 118).str();
    Svg svg = roundButton(colors::uiRed, d, 16, false);
    const double a = std::atan2(118 - 40.0, 184 - 150.0), tx = std::cos(a), ty = std::sin(a);
    const double hx = 190, hy = 132;  // the head's tip, just past the curve's end
    svg.path(PathBuilder().move(hx, hy).line(hx - 34 * tx - 20 * ty, hy - 34 * ty + 20 * tx).line(hx - 34 * tx + 20 * ty, hy - 34 * ty - 20 * tx).close().str(),
             fill(kWhite));
    for (auto [x, y] : {std::pair{58.0, 146.0}, std::pair{96.0, 146.0}, std::pair{77.0, 110.0}}) {
        svg.rect(x, y, 34, 34, fillStroke(kWhite, kWhite, 2), 6);
        svg.rect(x + 9, y + 9, 16, 16, fill(colors::uiRed.str()), 3);
    }
    return svg;
}

// Undo: a hook of an arrow turning back to the left.
Svg undo() {
    const std::string d = PathBuilder().move(92, 100).line(150, 100).arc(40, false, true, 150, 180).line(104, 180).str();
    Svg svg = roundButton(colors::uiBlue, d, 22, false);
    svg.path(PathBuilder().move(56, 100).line(104, 66).line(104, 134).close().str(), fill(kWhite));
    return svg;
}

Svg sound(bool on) {
    Svg svg = roundButton(on ? colors::uiGreen : Rgb::hex(0x9aa7b8), speaker(), 6, true);
    if (on) {
        svg.path(PathBuilder().move(148, 96).quad(162, 120, 148, 144).str(), outline(kWhite, 12));
        svg.path(PathBuilder().move(166, 80).quad(194, 120, 166, 160).str(), outline(kWhite, 12));
    } else {
        // The cross takes the place of the waves and is centred on the speaker's own middle, y
        // 120.
        svg.path(PathBuilder().move(150, 100).line(190, 140).move(190, 100).line(150, 140).str(), outline(colors::uiRed.str(), 14));
    }
    return svg;
}

// An open level: a deep blue face, even where the white number stands (its gloss kept to the
// top edge), so the number reads at more than 4.5:1 against it; the rim keeps the button
// the shape of the others.
Svg levelButton() {
    Svg svg(160, 160);
    const Rgb face = Rgb::hex(0x1f64b0);
    const double x = 10, y = 8, w = 140, h = 136, r = 30, lip = h * 0.07;
    svg.rect(x, y + lip * 1.6, w, h, fill("#0b1a2e", 0.25), r);
    svg.rect(x, y + lip, w, h, fill(face.darker(0.35)), r);
    svg.rect(x, y, w, h, fill(svg.linear(0, y, 0, y + h, {{0, face.lighter(0.12)}, {0.5, face}, {1, face.darker(0.06)}})), r);
    svg.rect(x + 5, y + 5, w - 10, h - 10, outline("#ffffff", 8, 0.9), r - 5);
    svg.rect(x + w * 0.16, y + h * 0.07, w * 0.68, h * 0.12, fill("#ffffff", 0.22), h * 0.06);
    return svg;
}

Svg lock() {
    Svg svg(96, 96);
    const Rgb metal = Rgb::hex(0xf2b53a);
    // The ends are 36 apart, exactly twice the radius, so the arc is a half circle over the top.
    // Its legs run down to 46, behind the body that starts at 40.
    svg.path(PathBuilder().move(30, 46).line(30, 32).arc(18, false, true, 66, 32).line(66, 46).str(), outline(Rgb::hex(0x8c98ab), 9));
    // The dark copy sits 4 pixels lower and shows as the body's lower edge.
    svg.rect(18, 44, 60, 44, fill(metal.darker(0.3)), 12);
    svg.rect(18, 40, 60, 44, fill(svg.linear(0, 40, 0, 84, {{0, metal.lighter(0.3)}, {1, metal}})), 12);
    svg.rect(18, 40, 60, 44, outline("#ffffff", 3, 0.8), 12);
    svg.circle(48, 58, 7, fill(metal.darker(0.5)));
    svg.rect(45, 60, 6, 14, fill(metal.darker(0.5)), 3);
    return svg;
}

Svg panel() {
    Svg svg(1024, 640);
    // The layers go from back to front: shadow, blue border, pale sheet and inner line. Their
    // corner radii shrink from 60 through 48 to 36 as the rectangles get smaller, which keeps the
    // curves roughly parallel.
    svg.rect(20, 32, 984, 596, fill("#0b1a2e", 0.22), 60);
    svg.rect(20, 16, 984, 596, fill(colors::uiBlue.darker(0.1)), 60);
    svg.rect(34, 30, 956, 568, fill(svg.linear(0, 30, 0, 598, {{0, "#ffffff"}, {1, Rgb::hex(0xe3f2ff)}})), 48);
    svg.rect(50, 46, 924, 536, outline(colors::uiBlue.lighter(0.6), 5), 36);
    return svg;
}

Svg confirm() {
    Svg svg(300, 300);
    ButtonFace::circle(svg, 150, 142, 128, colors::uiGreen);
    svg.begin("translate(0 5)", 0.3);
    svg.path(tick(150, 142, 150), outline("#0b1a2e", 30));
    svg.end();
    svg.path(tick(150, 142, 150), outline(kWhite, 30));
    return svg;
}

Svg loading() {
    Svg svg(256, 256);
    const double cx = 128, cy = 128, r = 92;
    const int n = 24;
    // segments fade out behind the head, so the ring reads as turning
    for (int i = 0; i < n - 3; ++i) {
        // The circle has 24 slots of 15 degrees, of which 21 are drawn starting from the top. A
        // segment fills 0.8 of its slot, or 12 degrees, and its round caps bridge the rest.
        double a0 = (i * 360.0 / n - 90) * M_PI / 180, a1 = ((i + 0.8) * 360.0 / n - 90) * M_PI / 180;
        // Dividing by n - 4 = 20, the last index, makes t run exactly from 0 to 1: from nearly
        // white at 0.15 opacity to full blue.
        double t = double(i) / (n - 4);
        svg.path(PathBuilder().move(cx + r * std::cos(a0), cy + r * std::sin(a0)).arc(r, false, true, cx + r * std::cos(a1), cy + r * std::sin(a1)).str(),
                 outline(colors::uiBlue.mix(Rgb::hex(0xffffff), 1 - t), 26, 0.15 + 0.85 * t));
    }
    // The last segment ends at slot 20 + 0.8 = 20.8, which is n - 3.2, so the gold head sits right
    // on its end. A change to the number of open slots or to 0.8 has to be repeated here.
    double ah = ((n - 3.2) * 360.0 / n - 90) * M_PI / 180;
    svg.circle(cx + r * std::cos(ah), cy + r * std::sin(ah), 18, fillStroke(colors::gold, "#ffffff", 5));
    return svg;
}

Svg hintTap() {
    Svg svg(128, 128);
    // rings where the finger taps, then a pointing hand
    svg.circle(46, 34, 26, outline("#ffffff", 5, 0.85));
    svg.circle(46, 34, 16, outline("#ffffff", 4, 0.6));
    const std::string hand = PathBuilder().move(38, 36).quad(38, 26, 46, 26).quad(54, 26, 54, 36).line(54, 62)
                                 .quad(60, 56, 66, 62).quad(72, 56, 78, 64).quad(86, 58, 92, 68).line(94, 92)
                                 .quad(94, 114, 72, 118).line(58, 118).quad(46, 118, 40, 106).line(24, 80)
                                 .quad(20, 72, 28, 70).quad(34, 68, 38, 76).close().str();
    svg.begin("translate(2 4)");
    svg.path(hand, fill("#0b1a2e", 0.3));
    svg.end();
    svg.path(hand, fillStroke("#ffffff", colors::uiInk.str(), 5));
    // The lines between the fingers start at the dips of the hand's outline, so moving those
    // points means moving these too.
    svg.path(PathBuilder().move(54, 62).line(54, 78).move(66, 62).line(66, 80).move(78, 64).line(78, 82).str(), outline(colors::uiInk.lighter(0.3).str(), 3));
    return svg;
}

// The block panel: a glossy tray in the buttons' blue, 3.4 x 7.2 grid units at 200 pixels a
// unit, with a sunken slot under each of the panel's eight places (its layout's cells: two
// columns 1.65 apart about the middle, rows 1.65 apart from 0.2 below the top), so the
// blocks sit in the tray rather than float on a pale sheet.
Svg tray() {
    const double W = 680, H = 1440;
    Svg svg(W, H);
    const Rgb rim = colors::uiBlue, inside = Rgb::hex(0xd2e6f8);
    svg.rect(8, 18, W - 16, H - 24, fill("#0b1a2e", 0.22), 60);
    svg.rect(8, 8, W - 16, H - 24, fill(rim.darker(0.25)), 60);
    svg.rect(8, 4, W - 16, H - 24, fill(svg.linear(0, 4, 0, H, {{0, rim.lighter(0.3)}, {1, rim}})), 60);
    svg.rect(22, 18, W - 44, H - 52, fill(svg.linear(0, 18, 0, H - 34, {{0, "#ffffff"}, {1, inside}})), 48);
    svg.rect(14, 10, W - 28, H - 40, outline("#ffffff", 5, 0.8), 54);
    const double slot = 284;
    for (int row = 0; row < 4; ++row)
        for (double cx : {W / 2 - 165, W / 2 + 165}) {
            const double cy = 40 + 150 + row * 330, x = cx - slot / 2, y = cy - slot / 2;
            svg.rect(x, y, slot, slot, fill(svg.linear(0, y, 0, y + slot, {{0, Rgb::hex(0xc9def2)}, {1, Rgb::hex(0xdcebf8)}})), 40);
            // the sunken look: a shade along the top inside, a light lip along the bottom
            svg.rect(x + 4, y + 4, slot - 8, 22, fill(rim.darker(0.4), 0.18), 18);
            svg.rect(x, y, slot, slot, outline("#ffffff", 4, 0.9), 40);
        }
    return svg;
}

Svg playButton() {
    Svg svg(512, 200);
    // the word is the game's, drawn over the face in the player's language
    ButtonFace::rounded(svg, 16, 12, 480, 164, 82, colors::uiOrange);
    return svg;
}

Svg yesNo(bool yes) {
    Svg svg(200, 200);
    ButtonFace::circle(svg, 100, 94, 84, yes ? colors::uiGreen : colors::uiRed);
    // cross() is tied to x 128, so this 200-pixel picture spells out its own cross, centred at
    // 100, 94 like the tick.
    const std::string d = yes ? tick(100, 94, 90) : PathBuilder().move(72, 66).line(128, 122).move(128, 66).line(72, 122).str();
    svg.begin("translate(0 4)", 0.3);
    svg.path(d, outline("#0b1a2e", 22));
    svg.end();
    svg.path(d, outline(kWhite, 22));
    return svg;
}
}  // namespace

void InterfaceFamily::write(ArtBook& book) {
    book.add("ui/btn_play.png", playButton());
    book.add("ui/btn_home.png", roundButton(colors::uiBlue, house(), 8, true));
    book.add("ui/btn_info.png", info());
    book.add("ui/btn_delete.png", trash());
    book.add("ui/btn_settings.png", gear());
    book.add("ui/btn_option.png", optionButton());
    book.add("ui/btn_quit.png", power());
    book.add("ui/btn_left.png", roundButton(colors::uiBlue, arrow(false), 8, true));
    book.add("ui/btn_right.png", roundButton(colors::uiBlue, arrow(true), 8, true));
    book.add("ui/btn_close.png", roundButton(colors::uiRed, cross(120, 40), 28, false));
    book.add("ui/btn_yes.png", yesNo(true));
    book.add("ui/btn_no.png", yesNo(false));
    book.add("ui/btn_restart.png", restart());
    book.add("ui/btn_fast.png", fastForward(false));
    book.add("ui/btn_fast_on.png", fastForward(true));
    book.add("ui/btn_clear.png", clearBlocks());
    book.add("ui/btn_undo.png", undo());
    book.add("ui/sound_on.png", sound(true));
    book.add("ui/sound_off.png", sound(false));
    book.add("ui/btn_level.png", levelButton());
    book.add("ui/lock.png", lock());
    book.add("ui/panel.png", panel());
    book.add("ui/tray.png", tray());
    book.add("ui/confirm.png", confirm());
    book.add("ui/loading.png", loading());
    book.add("ui/hint_tap.png", hintTap());
}

}  // namespace art
