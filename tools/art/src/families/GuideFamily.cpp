#include "GuideFamily.h"

#include "ButtonFace.h"
#include "Palette.h"
#include "PathBuilder.h"
#include "StarMark.h"

namespace art {

namespace {
const std::string kShadow = "#0b1a2e";

// A closed level: the level button's shape in frosted grey, flat enough in the middle that
// the dark number stays readable on it.
Svg lockedLevel() {
    Svg svg(160, 160);
    ButtonFace::rounded(svg, 10, 8, 140, 136, 30, Rgb::hex(0xc9d5e2));
    return svg;
}

// The stars of a won level and of the win's banner, drawn large and scaled down on screen.
Svg star(bool earned) {
    Svg svg(128, 128);
    if (earned) StarMark::earned(svg, 64, 67, 58);
    else StarMark::missed(svg, 64, 67, 56);
    return svg;
}

// What a row of stars sits on: a dark rounded pill that keeps gold and hollow stars plain
// on every world's background and on the buttons' lip.
Svg starPill() {
    Svg svg(240, 80);
    svg.rect(4, 4, 232, 72, fillStroke("#0b1a2e", "#ffffff", 3), 36);
    return svg;
}

// A soft golden ring around the level to play next.
Svg nextRing() {
    Svg svg(200, 200);
    svg.circle(100, 100, 84, outline(colors::goldLight.str(), 22, 0.45));
    svg.circle(100, 100, 84, outline(colors::gold.str(), 10));
    svg.circle(100, 100, 84, outline("#ffffff", 3, 0.9));
    for (int i = 0; i < 4; ++i) {
        const double x = i % 2 ? 100 : (i == 0 ? 16 : 184), y = i % 2 ? (i == 1 ? 16 : 184) : 100;
        svg.circle(x, y, 7, fillStroke(colors::goldLight.str(), "#ffffff", 2));
    }
    return svg;
}

// A speech bubble with a tail pointing down at the penguin, a quarter from its left end:
// the penguin starts in the level's first column, and the bubble reaches over the level
// rather than over the buttons left of it.
Svg tapBubble() {
    Svg svg(360, 150);
    const std::string bubble = PathBuilder().move(30, 8).line(330, 8).quad(352, 8, 352, 30).line(352, 86)
                                   .quad(352, 108, 330, 108).line(110, 108).line(90, 142).line(70, 108)
                                   .line(30, 108).quad(8, 108, 8, 86).line(8, 30).quad(8, 8, 30, 8).close().str();
    svg.begin("translate(0 5)");
    svg.path(bubble, fill(kShadow, 0.25));
    svg.end();
    svg.path(bubble, fillStroke("#ffffff", colors::uiBlue.str(), 6));
    return svg;
}

// The hint button: a light bulb on the gold face.
Svg hintButton() {
    Svg svg(256, 256);
    ButtonFace::circle(svg, 128, 120, 106, colors::uiOrange);
    const std::string bulb = PathBuilder().move(104, 150).quad(80, 130, 80, 104).quad(80, 60, 128, 60)
                                 .quad(176, 60, 176, 104).quad(176, 130, 152, 150).close().str();
    svg.begin("translate(0 5)", 0.3);
    svg.path(bulb, fill(kShadow));
    svg.end();
    svg.path(bulb, fill("#ffffff"));
    svg.rect(104, 156, 48, 12, fill("#ffffff"), 5);
    svg.rect(110, 172, 36, 12, fill("#ffffff"), 5);
    svg.path(PathBuilder().move(116, 104).quad(128, 92, 140, 104).str(), outline(colors::uiOrange.str(), 7));
    return svg;
}

// The way on after a world: a wide green button with an arrow.
Svg nextWorldButton() {
    Svg svg(512, 200);
    ButtonFace::rounded(svg, 16, 12, 480, 164, 82, colors::uiGreen);
    const std::string arrow = PathBuilder().move(360, 76).line(410, 94).line(360, 112).close().str();
    svg.begin("translate(4 6)", 0.3);
    svg.path(arrow, fill(kShadow));
    svg.end();
    svg.path(arrow, fillStroke("#ffffff", "#ffffff", 8));
    return svg;
}
}  // namespace

void GuideFamily::write(ArtBook& book) {
    book.add("ui/btn_level_locked.png", lockedLevel());
    book.add("ui/level_ring.png", nextRing());
    book.add("ui/star_earned.png", star(true));
    book.add("ui/star_missed.png", star(false));
    book.add("ui/star_pill.png", starPill());
    book.add("ui/tap_bubble.png", tapBubble());
    book.add("ui/btn_hint.png", hintButton());
    book.add("ui/btn_next_world.png", nextWorldButton());
}

}  // namespace art
