#include "AppIconFamily.h"

#include "Palette.h"
#include "PathBuilder.h"
#include "Penguin.h"

namespace art {

void AppIconFamily::write(ArtBook& book) {
    const Palette& p = paletteFor(1);
    Svg svg(256, 256);
    svg.rect(8, 8, 240, 240, fill(svg.linear(0, 8, 0, 248, {{0, p.skyTop}, {0.7, p.skyBottom}, {1, p.skyBottom}})), 44);
    svg.path(PathBuilder().move(8, 200).quad(128, 160, 248, 196).line(248, 204).quad(248, 248, 204, 248)
                 .line(52, 248).quad(8, 248, 8, 204).close(),
             fill(svg.linear(0, 170, 0, 248, {{0, "#ffffff"}, {1, p.groundShade}})));
    PenguinLook look;
    look.scarf = p.accent;
    look.turn = 0.3;
    Penguin::draw(svg, Pose::Standing, 128, 214, 176, look);
    book.add("app/penguin-path.png", svg);

    // For home screens that cut icons to a shape of their own (a circle, a squircle): the
    // sky to every edge, and the penguin inside the middle 80 %, which every cut keeps.
    Svg mask(256, 256);
    mask.rect(0, 0, 256, 256, fill(mask.linear(0, 0, 0, 256, {{0, p.skyTop}, {0.7, p.skyBottom}, {1, p.skyBottom}})));
    mask.path(PathBuilder().move(0, 196).quad(128, 164, 256, 192).line(256, 256).line(0, 256).close(),
              fill(mask.linear(0, 170, 0, 256, {{0, "#ffffff"}, {1, p.groundShade}})));
    Penguin::draw(mask, Pose::Standing, 128, 200, 136, look);
    book.add("app/penguin-path-maskable.png", mask);
}

}  // namespace art
