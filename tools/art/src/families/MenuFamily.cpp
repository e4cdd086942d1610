#include "MenuFamily.h"

#include <algorithm>
#include <tuple>

#include "Banner.h"
#include "GoldenFish.h"
#include "Iceberg.h"
#include "Palette.h"
#include "PathBuilder.h"
#include "Penguin.h"
#include "Sea.h"
#include "Sparkle.h"
#include "Stage.h"
#include "Title.h"

namespace art {

namespace {
// Constructing the Stage paints the scenery into svg, so the object is not used again. The options
// repeat the Svg's size and must change with it.
Svg menuBackground() {
    Svg svg(2340, 1080);
    SceneryOptions o;
    o.width = 2340;
    o.height = 1080;
    o.seed = 100;
    o.props = false;
    o.sunX = 0.62;
    o.sunY = 0.16;
    o.horizon = 0.6;
    o.groundLevel = 0.78;  // the greeting penguin (feet at 0.81 of the height) stands on the ice, not the sea
    Stage stage(svg, 1, o);
    return svg;
}

// Fills from the crest line at top down to h, so it has to be drawn last to cover what reaches
// below the waterline. Give w as a multiple of 80: the crest is built from whole periods, and 640
// takes exactly eight.
void waves(Svg& svg, double w, double top, double h, const Palette& p) {
    PathBuilder crest;
    crest.move(0, h).line(0, top);
    // A quadratic curve reaches only half its control offset, so the crest rises 11 above top and
    // dips 8 below it.
    for (double x = 0; x < w; x += 80) crest.quad(x + 20, top - 22, x + 40, top).quad(x + 60, top + 16, x + 80, top);
    crest.line(w, h).close();
    svg.path(crest, fill(svg.linear(0, top - 20, 0, h, {{0, p.water.lighter(0.2)}, {1, p.waterDeep}})));
    for (double x = 10; x < w; x += 80) svg.path(PathBuilder().move(x + 8, top - 4).quad(x + 20, top - 18, x + 36, top - 6), outline("#ffffff", 5, 0.8));
}

Svg menuLeft() {
    Svg svg(640, 720);
    const Palette& p = paletteFor(1);
    // a flat-topped iceberg with the penguin waving from the top
    const double top = 400;
    svg.path(PathBuilder().move(20, 660).quad(40, 520, 90, top + 20).quad(110, top - 6, 150, top).line(470, top)
                 .quad(520, top - 4, 540, top + 30).quad(600, 520, 620, 660).close(),
             fill(svg.linear(0, top, 640, 660, {{0, "#ffffff"}, {0.6, p.near.mix(p.groundShade, 0.3)}, {1, p.groundShade}})));
    svg.path(PathBuilder().move(360, top + 6).quad(420, 520, 390, 660).line(620, 660).quad(600, 520, 540, top + 30).quad(520, top, 470, top + 4).close(),
             fill(p.groundShade, 0.55));
    // The snow cap spans y 386 to 412 and hides the berg's top edge at 400. The penguin is placed
    // at 404, inside that band, so it seems to stand in the snow.
    svg.rect(70, top - 14, 490, 26, fill("#ffffff"), 13);
    Sparkle::draw(svg, 150, top + 60, 14, "#ffffff");
    Sparkle::draw(svg, 460, top + 140, 10, "#ffffff");
    PenguinLook look;
    look.scarf = p.accent;
    look.turn = 0.4;
    Penguin::draw(svg, Pose::Waving, 300, top + 4, 260, look);
    waves(svg, 640, 640, 720, p);
    return svg;
}

Svg menuRight() {
    Svg svg(640, 720);
    const Palette& p = paletteFor(1);
    Iceberg::floe(svg, 420, 612, 220, p, 1.0);
    GoldenFish::draw(svg, 420, 588, 70, 6);
    // fish leaping out of the sea in arcs, with a splash; none at the height of the menu
    // penguin's face (about y 250 to 400 here), which walks out behind this picture
    GoldenFish::draw(svg, 200, 480, 110, -35);
    GoldenFish::draw(svg, 470, 185, 80, 30);
    GoldenFish::draw(svg, 310, 95, 70, -10);
    for (auto [x, y, r] : {std::tuple{150.0, 600.0, 10.0}, {120.0, 570.0, 7.0}, {180.0, 560.0, 8.0}}) svg.circle(x, y, r, fill("#ffffff", 0.9));
    waves(svg, 640, 640, 720, p);
    return svg;
}

Svg title() {
    Svg svg(1024, 320);
    Title::draw(svg, 500, 205, 118);
    GoldenFish::draw(svg, 930, 270, 70, -12);
    Sparkle::draw(svg, 80, 80, 18, colors::goldLight);
    Sparkle::draw(svg, 960, 70, 14, "#ffffff");
    return svg;
}

Svg cover() {
    Svg svg(1280, 720);
    SceneryOptions o;
    o.seed = 110;
    o.sunX = 0.85;
    o.sunY = 0.15;
    Stage stage(svg, 1, o);
    stage.penguin(Pose::Cheering, 640, 230);
    // The fish follow a parabola: t runs from 0 to 1, the lift is 0 at both ends and 90 in the
    // middle. The first is at (420, 400) tilted -30, the third at (640, 310) level, the last at
    // (860, 400) tilted 30.
    for (int i = 0; i < 5; ++i) {
        double t = i / 4.0;
        GoldenFish::draw(svg, 420 + 440 * t, 400 - 90 * (1 - (2 * t - 1) * (2 * t - 1)), 62, -30 + 60 * t);
    }
    Title::draw(svg, 640, 190, 130);
    return svg;
}

Svg worldPicture(int k) {
    const double S = 512, r = 64, m = 14;
    Svg svg(S, S);
    const Palette& p = paletteFor(k);
    svg.rect(m, m + 10, S - 2 * m, S - 2 * m, fill("#0b1a2e", 0.25), r);
    svg.beginClip(svg.clipPath("<rect x=\"" + num(m) + "\" y=\"" + num(m) + "\" width=\"" + num(S - 2 * m) + "\" height=\"" + num(S - 2 * m) + "\" rx=\"" + num(r) + "\"/>"));
    SceneryOptions o;
    o.width = S;
    o.height = S;
    o.seed = 120 + k;
    o.sunX = 0.78;
    o.sunY = 0.2;
    o.horizon = 0.5;
    o.groundLevel = 0.74;
    Stage stage(svg, k, o);
    const Pose poses[] = {Pose::Waving, Pose::Walking, Pose::Looking, Pose::Cheering, Pose::Cheering};
    stage.penguin(poses[k - 1], 200, 190);
    GoldenFish::draw(svg, 360, stage.groundAt(360) - 70, 70, -10);
    svg.end();
    svg.rect(m, m, S - 2 * m, S - 2 * m, outline("#ffffff", 12), r);
    svg.rect(m - 6, m - 6, S - 2 * m + 12, S - 2 * m + 12, outline(p.accentDark, 4, 0.8), r + 6);
    // the world's name goes on the ribbon at run time, in the player's language
    Banner::ribbon(svg, S / 2, S - 74, 350, 74, p.accent);
    return svg;
}
}  // namespace

void MenuFamily::write(ArtBook& book) {
    book.add("ui/menu_bg.png", menuBackground());
    book.add("ui/menu_left.png", menuLeft());
    book.add("ui/menu_right.png", menuRight());
    book.add("ui/title.png", title());
    book.add("ui/cover.png", cover());
    for (int k = 1; k <= 5; ++k) book.add("ui/world_w" + std::to_string(k) + ".png", worldPicture(k));
}

}  // namespace art
