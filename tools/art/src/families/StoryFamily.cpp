#include "StoryFamily.h"

#include "CurtainPictures.h"
#include "EndingOverlays.h"
#include "EndingPictures.h"
#include "IntroPictures.h"
#include "Palette.h"
#include "Penguin.h"
#include "TransitionPictures.h"

namespace art {

namespace {
// Doubles, so the divisions by 2 and 5 below are not integer divisions.
constexpr double W = 1280, H = 720;
// The two diagonal halves overlap by a pixel so no seam shows while they touch.
constexpr double Overlap = 1.0;

std::string name(int world, const std::string& rest) { return "story/w" + std::to_string(world) + "_" + rest + ".png"; }
}  // namespace

// The count is 4 + 5 + 2 + 5 + 2 + 2 = 20, in the order write adds them.
std::vector<std::string> StoryFamily::worldPictureNames(int k) {
    std::vector<std::string> names = {name(k, "g1_0"), name(k, "g1_1"), name(k, "g2_0"), name(k, "g2_1")};
    for (int i = 0; i < 5; ++i) names.push_back(name(k, "g3_" + std::to_string(i)));
    names.push_back(name(k, "g4_0"));
    names.push_back(name(k, "g4_1"));
    for (int i = 0; i < 5; ++i) names.push_back(name(k, "g5_" + std::to_string(i)));
    names.push_back(name(k, "curtain_0"));
    names.push_back(name(k, "curtain_1"));
    names.push_back(name(k, "intro"));
    names.push_back(name(k, "ending"));
    return names;
}

// The story's penguin on its own, standing turned three-quarters to the right in the
// world's scarf: what the game's 3D penguin is matched against (its proportions on the
// contact sheet, its colours in a test). Its feet at (128, 236), 210 pixels tall.
static Svg PenguinAlone(int world) {
    Svg svg(256, 256);
    PenguinLook look;
    look.scarf = paletteFor(world).accent;
    look.turn = 1;
    look.shadow = false;
    Penguin::draw(svg, Pose::Standing, 128, 236, 210, look);
    return svg;
}

void StoryFamily::write(ArtBook& book) {
    for (int k = 1; k <= 5; ++k) {
        // group 1: the lower-left triangle slides down-right, the upper-right one up-left
        const Svg g1 = TransitionPictures::draw(k, 0);
        book.addCut(name(k, "g1_0"), g1, 0, 0, W, H, {{0, -Overlap}, {W + Overlap, H}, {0, H}});
        book.addCut(name(k, "g1_1"), g1, 0, 0, W, H, {{-Overlap, 0}, {W, 0}, {W, H + Overlap}});
        const Svg g2 = TransitionPictures::draw(k, 1);
        book.addCut(name(k, "g2_0"), g2, 0, 0, W / 2, H);
        book.addCut(name(k, "g2_1"), g2, W / 2, 0, W / 2, H);
        const Svg g3 = TransitionPictures::draw(k, 2);
        for (int i = 0; i < 5; ++i) book.addCut(name(k, "g3_" + std::to_string(i)), g3, i * W / 5, 0, W / 5, H);
        const Svg g4 = TransitionPictures::draw(k, 3);
        book.addCut(name(k, "g4_0"), g4, 0, 0, W, H / 2);
        book.addCut(name(k, "g4_1"), g4, 0, H / 2, W, H / 2);
        const Svg g5 = TransitionPictures::draw(k, 4);
        for (int i = 0; i < 5; ++i) book.addCut(name(k, "g5_" + std::to_string(i)), g5, 0, i * H / 5, W, H / 5);
        const Svg curtain = CurtainPictures::draw(k);
        book.addCut(name(k, "curtain_0"), curtain, 0, 0, W / 2, H);
        book.addCut(name(k, "curtain_1"), curtain, W / 2, 0, W / 2, H);
        book.add(name(k, "intro"), IntroPictures::draw(k));
        book.add(name(k, "ending"), EndingPictures::draw(k));
        book.add("story/penguin_w" + std::to_string(k) + ".png", PenguinAlone(k));
    }
    book.add("story/ending_next.png", EndingOverlays::worldComplete());
    book.add("story/level_complete.png", EndingOverlays::levelComplete());
    book.add("story/ending_final.png", EndingOverlays::theEnd());
    book.add("story/ending_card.png", EndingOverlays::closingCard());
}

}  // namespace art
