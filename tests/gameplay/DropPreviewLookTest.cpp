// The preview's looks are plain on every world's blocks: a held block that would go home,
// or whose release cannot be promised a resting place, differs from its own look, and the
// two from each other, by at least 20 in CIEDE2000 (mean colours of the held block's front
// face, read from screenshots). Held through replayed touches on plain levels.
#include "gameplay/CubeMovement_SC.h"
#include "gameplay/DropPreview_SC.h"
#include "level/PlayerItemImage_CS.h"
#include "platform/app/Engine.h"
#include "platform/app/EngineServices.h"
#include "platform/base/Time.h"
#include "platform/render/Camera.h"
#include "support/ColourDifference.h"
#include "support/PlainWorlds.h"
#include "support/TestWorld.h"
#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <iostream>

using namespace engine;

namespace {

// The mean colour of the square of `half` world units around the front face of the held
// block, in a screenshot taken now.
std::array<int, 3> HeldFace(TestWorld& w, const CubeMovement_SC& block, const std::string& name, float half = 0.3f) {
    const std::string png = w.dataDir() + "/" + name + ".png";
    EXPECT_TRUE(w.engine().services().screenshot(png));
    int width = 0, height = 0, n = 0;
    unsigned char* data = stbi_load(png.c_str(), &width, &height, &n, 3);
    if (!data) return {};
    Camera* cam = Camera::main();
    const Vec3 p = block.transform().position();
    const Vec3 centre = cam->WorldToScreenPoint({p.x, p.y, p.z - 0.5f});
    const float unit = cam->WorldToScreenPoint({p.x + 1, p.y, p.z - 0.5f}).x - centre.x;
    long sum[3] = {0, 0, 0};
    int count = 0;
    for (int y = int(centre.y - half * unit); y <= int(centre.y + half * unit); ++y)
        for (int x = int(centre.x - half * unit); x <= int(centre.x + half * unit); ++x, ++count) {
            const unsigned char* q = &data[(static_cast<size_t>(height - 1 - y) * width + x) * 3];
            for (int c = 0; c < 3; ++c) sum[c] += q[c];
        }
    stbi_image_free(data);
    return {int(sum[0] / count), int(sum[1] / count), int(sum[2] / count)};
}

void Touch(TestWorld& w, ReplayScript::Line::Action action, Vec3 at) {
    ReplayScript::Line l;
    l.time = Time::time() + 0.001;
    l.action = action;
    l.position = at;
    l.world = true;
    w.engine().replay().add(l);
    w.frames(4);
}

}  // namespace

TEST(DropPreviewLook, GoingHomeAndUnsteadyArePlainOnEveryWorldsBlocks) {
    using Kind = DropOutcome::Kind;
    // On the plain levels: the penguin at (0, -4), the floor in row 5 (its gap never in
    // column 6). Over column 6 the square rests on the floor; over the penguin it goes
    // home; let go inside the floor it is thrust out any way.
    struct Spot {
        const char* name;
        Vec3 at;
        Kind says;
    };
    const Spot spots[] = {{"own", {6, -1, 0}, Kind::Rests}, {"home", {0, -1, 0}, Kind::GoesHome}, {"unsteady", {6, -5, 0}, Kind::Unsteady}};
    for (int world = 1; world <= 5; ++world) {
        SCOPED_TRACE("world " + std::to_string(world));
        TestWorld w({.worlds = PlainWorlds(), .world = world, .level = 1, .extraArgs = {"--screenshot", "/dev/null"}});
        ASSERT_TRUE(w.started());
        w.frames(3);
        if (Object* story = FindWithTag("WordCanvas")) story->SetActive(false);
        auto icons = FindObjectsOfType<PlayerItemImage_CS>();
        ASSERT_EQ(icons.size(), 1u);
        Touch(w, ReplayScript::Line::Action::Begin, icons[0]->transform().position());
        auto blocks = FindObjectsOfType<CubeMovement_SC>();
        ASSERT_EQ(blocks.size(), 1u);
        const CubeMovement_SC& block = *blocks[0];
        const auto* preview = block.object().GetComponent<DropPreview_SC>();
        std::array<int, 3> face[3];
        for (int i = 0; i < 3; ++i) {
            Touch(w, ReplayScript::Line::Action::Move, spots[i].at);
            ASSERT_TRUE(block.IsHeld());
            ASSERT_EQ(preview->Says(), spots[i].says) << spots[i].name;
            face[i] = HeldFace(w, block, spots[i].name + std::to_string(world));
        }
        const double home = DeltaE2000(face[0], face[1]), unsteady = DeltaE2000(face[0], face[2]), apart = DeltaE2000(face[1], face[2]);
        std::cout << "[ figures  ] world " << world << ": own " << face[0][0] << "," << face[0][1] << "," << face[0][2]
                  << "; CIEDE2000 to 'goes home' " << home << ", to 'unsteady' " << unsteady << ", between them " << apart << "\n";
        EXPECT_GE(home, 20);
        EXPECT_GE(unsteady, 20);
        EXPECT_GE(apart, 20);
    }
}
