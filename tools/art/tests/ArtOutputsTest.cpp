// Checks the pictures the art target made: every file the game loads is there at its
// size, opaque where the game shows it full screen, transparent where it lays it over
// something, and the pieces of each story picture fit back together.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// PENGUIN_GEN_DIR is a macro that must expand to a string literal. Names given to load() are
// relative to this folder, so the trailing slash has to stay.
const std::string kSprites = std::string(PENGUIN_GEN_DIR) + "/sprites/";

// A decoded picture, stored row by row from the top. An empty px marks a failed load, so the tests
// check px or the width before they read pixels.
struct Image {
    int w = 0, h = 0;
    std::vector<unsigned char> px;  // RGBA
    // Widening y first makes the multiplication run in size_t. Nothing checks bounds, so x and y
    // must lie inside the picture. With w = 1280, pixel (2, 1) starts at byte (1280 + 2) * 4 =
    // 5128.
    const unsigned char* at(int x, int y) const { return &px[(size_t(y) * w + x) * 4]; }
    int alpha(int x, int y) const { return at(x, y)[3]; }
};

Image load(const std::string& name) {
    Image img;
    int n = 0;
    // Asking for four channels makes stb_image fill in alpha 255 for files stored without it, so
    // the stride of 4 holds and such files count as opaque. The deleter frees the decoder's buffer
    // on either return.
    std::unique_ptr<unsigned char, void (*)(void*)> data(stbi_load((kSprites + name).c_str(), &img.w, &img.h, &n, 4), stbi_image_free);
    if (!data) return img;
    img.px.assign(data.get(), data.get() + size_t(img.w) * img.h * 4);
    return img;
}

struct Expected {
    std::string name;
    int w, h;
    bool opaque;  // shown full screen: no see-through pixel anywhere
};

std::vector<Expected> expectedPictures() {
    std::vector<Expected> e;
    for (int k = 1; k <= 5; ++k) {
        const std::string w = "story/w" + std::to_string(k) + "_";
        e.push_back({w + "g1_0.png", 1280, 720, false});
        e.push_back({w + "g1_1.png", 1280, 720, false});
        e.push_back({w + "g2_0.png", 640, 720, true});
        e.push_back({w + "g2_1.png", 640, 720, true});
        for (int i = 0; i < 5; ++i) e.push_back({w + "g3_" + std::to_string(i) + ".png", 256, 720, true});
        e.push_back({w + "g4_0.png", 1280, 360, true});
        e.push_back({w + "g4_1.png", 1280, 360, true});
        for (int i = 0; i < 5; ++i) e.push_back({w + "g5_" + std::to_string(i) + ".png", 1280, 144, true});
        e.push_back({w + "curtain_0.png", 640, 720, true});
        e.push_back({w + "curtain_1.png", 640, 720, true});
        e.push_back({w + "intro.png", 1280, 720, true});
        e.push_back({w + "ending.png", 1280, 720, true});
        e.push_back({"bg/game_w" + std::to_string(k) + ".png", 2340, 1080, true});
        e.push_back({"bg/menu_w" + std::to_string(k) + ".png", 2340, 1080, true});
        e.push_back({"ui/world_w" + std::to_string(k) + ".png", 512, 512, false});
        e.push_back({"tiles/tile_w" + std::to_string(k) + ".png", 128, 128, true});
        e.push_back({"tiles/block_w" + std::to_string(k) + ".png", 128, 128, true});
        e.push_back({"tiles/player_w" + std::to_string(k) + ".png", 128, 128, true});
    }
    for (const char* n : {"story/ending_next.png", "story/ending_final.png", "story/ending_card.png"}) e.push_back({n, 1280, 720, false});
    e.push_back({"ui/menu_bg.png", 2340, 1080, true});
    e.push_back({"ui/cover.png", 1280, 720, true});
    e.push_back({"ui/title.png", 1024, 320, false});
    e.push_back({"ui/menu_left.png", 640, 720, false});
    e.push_back({"ui/menu_right.png", 640, 720, false});
    e.push_back({"ui/btn_play.png", 512, 200, false});
    for (const char* n : {"btn_home", "btn_info", "btn_delete", "btn_quit", "btn_left", "btn_right", "btn_close", "sound_on", "sound_off", "loading"})
        e.push_back({std::string("ui/") + n + ".png", 256, 256, false});
    e.push_back({"ui/btn_yes.png", 200, 200, false});
    e.push_back({"ui/btn_no.png", 200, 200, false});
    e.push_back({"ui/btn_level.png", 160, 160, false});
    e.push_back({"ui/lock.png", 96, 96, false});
    for (const char* n : {"star_earned", "star_missed"}) e.push_back({std::string("ui/") + n + ".png", 128, 128, false});
    e.push_back({"ui/star_pill.png", 240, 80, false});
    e.push_back({"ui/panel.png", 1024, 640, false});
    e.push_back({"ui/confirm.png", 300, 300, false});
    e.push_back({"ui/hint_tap.png", 128, 128, false});
    for (int k = 1; k <= 5; ++k) e.push_back({"ui/frame_w" + std::to_string(k) + ".png", 1100, 850, false});
    e.push_back({"ui/label_plate.png", 640, 64, false});
    e.push_back({"ui/caption_plate.png", 924, 64, false});
    e.push_back({"ui/tray.png", 680, 1440, false});
    for (int k = 1; k <= 5; ++k) e.push_back({"story/penguin_w" + std::to_string(k) + ".png", 256, 256, false});
    for (int k = 1; k <= 5; ++k) e.push_back({"ui/goal_w" + std::to_string(k) + ".png", 256, 256, false});
    for (const char* n : {"star", "spark", "confetti"}) e.push_back({std::string("fx/") + n + ".png", 64, 64, false});
    for (int k = 1; k <= 5; ++k)
        for (const char* n : {"Square", "Rectangle", "TriangleLeft", "TriangleRight", "SmallTrapUpLeft", "SmallTrapUpRight", "BigTrapUpLeft", "BigTrapUpRight"})
            e.push_back({"icons/w" + std::to_string(k) + "/" + n + ".png", 256, 256, false});
    return e;
}

// The ASSERT ends the whole test at the first file that fails to load; wrong sizes and alphas are
// EXPECTs, so the loop goes on to the remaining files.
TEST(ArtOutputs, EveryPictureExistsAtItsSizeAndOpaqueWhereShownFullScreen) {
    for (const Expected& e : expectedPictures()) {
        SCOPED_TRACE(e.name);
        const Image img = load(e.name);
        ASSERT_FALSE(img.px.empty()) << "missing or unreadable";
        EXPECT_EQ(img.w, e.w);
        EXPECT_EQ(img.h, e.h);
        int minAlpha = 255;
        // Index 3 is the first pixel's alpha, and steps of 4 stay on alpha. One pixel at 254 fails
        // an opaque picture, while an overlay needs at least one pixel at exactly 0.
        for (size_t i = 3; i < img.px.size(); i += 4) minAlpha = std::min<int>(minAlpha, img.px[i]);
        if (e.opaque) {
            EXPECT_EQ(minAlpha, 255);
        } else {
            // laid over something: it must let what lies below show through
            EXPECT_EQ(minAlpha, 0);
        }
    }
}

TEST(ArtOutputs, DiagonalHalvesCoverThePictureOnceBetweenThem) {
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        const std::string w = "story/w" + std::to_string(k) + "_";
        const Image lower = load(w + "g1_0.png"), upper = load(w + "g1_1.png");
        // A wrong width stops the test here, before alpha() would index pixels that are not there.
        ASSERT_EQ(lower.w, 1280);
        ASSERT_EQ(upper.w, 1280);
        int holes = 0, misplaced = 0;
        for (int y = 0; y < 720; y += 3) {
            for (int x = 0; x < 1280; x += 3) {
                // On the softened edge both halves cover a pixel partly, so their alphas are
                // added. A loss of up to 5 is tolerated as rounding: 127 + 123 = 250 passes, 249
                // counts as a hole.
                if (lower.alpha(x, y) + upper.alpha(x, y) < 250) ++holes;
                // the diagonal runs from the top-left to the bottom-right corner
                const double side = y * 1280.0 - x * 720.0;  // > 0 below the diagonal
                // side / 1280 is the vertical distance from the diagonal in pixels, so samples
                // within 4 pixels of it are exempt from the strict rule. At x = 639, y = 363 gives
                // 4560, not above 5120, and is skipped; y = 366 gives 8400, so lower must be 255
                // and upper 0.
                if (std::fabs(side) > 4 * 1280.0) {
                    const Image& own = side > 0 ? lower : upper;
                    const Image& other = side > 0 ? upper : lower;
                    if (own.alpha(x, y) != 255 || other.alpha(x, y) != 0) ++misplaced;
                }
            }
        }
        EXPECT_EQ(holes, 0);
        EXPECT_EQ(misplaced, 0);
    }
}

// Mean colour difference across a cut: small when the pieces continue each other.
double seam(const Image& a, const Image& b, bool sideBySide) {
    // Both pictures must be loaded and equally long along the cut, since the length is taken from
    // a alone. With no pixels the result would be 0 / 0, which is why the caller asserts first.
    double sum = 0;
    int n = 0;
    const int len = sideBySide ? a.h : a.w;
    for (int i = 0; i < len; ++i) {
        // Compares a's last column with b's first when side by side, otherwise a's last row with
        // b's first. These are neighbouring pixels, not shared ones, so even a perfect cut can
        // differ slightly.
        const unsigned char* p = sideBySide ? a.at(a.w - 1, i) : a.at(i, a.h - 1);
        const unsigned char* q = sideBySide ? b.at(0, i) : b.at(i, 0);
        for (int c = 0; c < 3; ++c) sum += std::abs(int(p[c]) - int(q[c]));
        n += 3;
    }
    return sum / n;
}

TEST(ArtOutputs, StripsAndHalvesJoinWithoutASeam) {
    struct Group { std::string prefix; int pieces; bool sideBySide; };
    // Group 1 is absent because its diagonal cut has no straight edge to compare; the test above
    // covers it.
    const std::vector<Group> groups = {{"g2_", 2, true}, {"g3_", 5, true}, {"g4_", 2, false}, {"g5_", 5, false}, {"curtain_", 2, true}};
    for (int k = 1; k <= 5; ++k) {
        for (const Group& g : groups) {
            // Joints number one fewer than pieces, so five strips give four comparisons.
            for (int i = 0; i + 1 < g.pieces; ++i) {
                const std::string w = "story/w" + std::to_string(k) + "_" + g.prefix;
                SCOPED_TRACE(w + std::to_string(i));
                const Image a = load(w + std::to_string(i) + ".png"), b = load(w + std::to_string(i + 1) + ".png");
                ASSERT_FALSE(a.px.empty());
                ASSERT_FALSE(b.px.empty());
                // The limit is a mean per colour channel on the 0..255 scale, so a few strong
                // differences can hide in a long, otherwise matching edge. Alpha plays no part in
                // it.
                EXPECT_LT(seam(a, b, g.sideBySide), 12.0);
            }
        }
    }
}

TEST(ArtOutputs, ClosingCardLeavesTheTopLeftCornerFree) {
    const Image card = load("story/ending_card.png");
    ASSERT_FALSE(card.px.empty());
    // Counts pixels with alpha above 0, so even a faint shadow reaching into the 220x200 corner
    // fails.
    int covered = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 220; ++x) covered += card.alpha(x, y) > 0;
    EXPECT_EQ(covered, 0);
}

TEST(ArtOutputs, BlockIconsShowTheirKindsSilhouette) {
    // probes in grid units (x right, y up, origin bottom-left): inside or outside the block
    struct Probe { double x, y; bool filled; };
    struct Kind { std::string name; double w, h; std::vector<Probe> probes; };
    // The probes of each Right kind are those of its Left kind with x replaced by width - x, so
    // change them in pairs. For the small traps of width 2, 1.5 becomes 0.5 and 0.2 becomes 1.8.
    const std::vector<Kind> kinds = {
        {"Square", 1, 1, {{0.5, 0.5, true}, {0.1, 0.9, true}}},
        {"Rectangle", 2, 1, {{0.3, 0.5, true}, {1.7, 0.5, true}}},
        {"TriangleLeft", 1, 1, {{0.8, 0.7, true}, {0.2, 0.8, false}}},
        {"TriangleRight", 1, 1, {{0.2, 0.7, true}, {0.8, 0.8, false}}},
        {"SmallTrapUpLeft", 2, 1, {{1.5, 0.8, true}, {0.2, 0.8, false}, {0.8, 0.3, true}}},
        {"SmallTrapUpRight", 2, 1, {{0.5, 0.8, true}, {1.8, 0.8, false}, {1.2, 0.3, true}}},
        {"BigTrapUpLeft", 3, 2, {{2.5, 1.7, true}, {0.3, 1.6, false}, {1.0, 0.4, true}, {1.2, 1.8, false}}},
        {"BigTrapUpRight", 3, 2, {{0.5, 1.7, true}, {2.7, 1.6, false}, {2.0, 0.4, true}, {1.8, 1.8, false}}},
    };
    for (int world = 1; world <= 5; ++world) {
        for (const Kind& k : kinds) {
            SCOPED_TRACE("world " + std::to_string(world) + " " + k.name);
            const Image img = load("icons/w" + std::to_string(world) + "/" + k.name + ".png");
            ASSERT_EQ(img.w, 256);
            // one scale per unit, as large as a two-unit block allows; wider ones shrink
            const double unit = std::min(112.0, 224.0 / k.w);
            // The block is centred, and oy is its bottom edge because image y runs downwards. For
            // a 3x2 block, unit is 74.67, ox is 16 and oy is 202.67, so probe (0.3, 1.6) lands on
            // pixel (38, 83).
            const double ox = (256 - k.w * unit) / 2, oy = (256 + k.h * unit) / 2;
            for (const Probe& p : k.probes) {
                const int x = int(ox + p.x * unit), y = int(oy - p.y * unit);
                // A filled probe needs alpha 255; an empty one passes with anything less, so soft
                // shading there is allowed.
                EXPECT_EQ(img.alpha(x, y) == 255, p.filled) << "probe " << p.x << "," << p.y;
            }
            EXPECT_EQ(img.alpha(4, 4), 0);
        }
    }
}

}  // namespace
