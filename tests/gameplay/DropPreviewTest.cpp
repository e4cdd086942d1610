// The drop preview: while a block is held its ghost stands where the block then comes to
// rest; where a release sends the block home (or cannot be promised a resting place) the
// ghost hides and the held block takes a look of its own.
#include "gameplay/DropPreview_SC.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Template.h"
#include "support/BlockLevel.h"
#include <gtest/gtest.h>

using namespace engine;

namespace {

DropPreview_SC* PreviewOf(CubeMovement_SC* b) { return b ? b->object().GetComponent<DropPreview_SC>() : nullptr; }

}  // namespace

TEST(DropPreview, TheGhostStandsWhereTheBlockComesToRest) {
    struct Case {
        const char* name;
        Vec2 held;
        std::optional<Vec2> rest;  // nothing: the block goes home
        const char* placed = nullptr;  // a block put in the level first
        Vec2 placedAt{};
    };
    // The penguin at (0, -3), the goal item at (7, -3); a hole at (3, -4) with floor under
    // it; column 6 open to the bottom.
    const LevelGrid grid = {"........", "........", "........", "P......G", "###.##.#", "######.#"};
    const Case cases[] = {
        {"flat floor", {4.2f, -1}, Vec2{4, -3}},
        {"a hole", {3, -0.8f}, Vec2{3, -4}},
        {"on top of another block", {5, -1}, Vec2{5, -2}, "P_Square", {5, -3}},
        {"a ramp's top", {2, -1}, Vec2{2, -2}, "P_SmallTrapUpLeft", {1, -3}},
        {"a ramp's slope tips it", {1, -1}, std::nullopt, "P_SmallTrapUpLeft", {1, -3}},
        {"over a gap with nothing below", {6, -1}, std::nullopt},
        {"over the penguin", {0, -1}, std::nullopt},
        {"over the goal item", {7, -1}, std::nullopt},
        {"outside the level", {7.6f, -1}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BlockLevel::Setup s;
        s.grid = grid;
        s.touches = Touches().begin(0.3, IconSlot(0)).move(0.4, {c.held.x, 0.5f}).move(0.5, c.held).end(1.2, c.held).text;
        BlockLevel level(s);
        if (c.placed) Instantiate(Assets::Get<Template>(c.placed), Vec3{c.placedAt.x, c.placedAt.y, 0}, Quat{});
        level.world().seconds(1.0);
        CubeMovement_SC* block = nullptr;
        for (CubeMovement_SC* b : level.blocks())
            if (BlockLevel::probe(b).moveAllowed()) block = b;
        ASSERT_NE(block, nullptr) << "held";
        DropPreview_SC* preview = PreviewOf(block);
        ASSERT_NE(preview, nullptr);
        std::optional<Vec3> ghost = preview->GhostPosition();
        EXPECT_EQ(ghost.has_value(), c.rest.has_value());
        EXPECT_EQ(preview->Tinted(), !c.rest.has_value()) << "the held block says it goes home";
        Object* g = preview->Ghost();
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->GetComponent<Collider>(), nullptr) << "never collides";
        EXPECT_EQ(g->GetComponent<CubeMovement_SC>(), nullptr) << "not a block";
        auto* look = g->GetComponent<MeshRenderer>();
        ASSERT_NE(look, nullptr);
        EXPECT_LT(look->drawnMaterial().color.a, 1) << "translucent";

        Ref<Object> held = &block->object();
        ASSERT_TRUE(level.world().until([&] { return !BlockLevel::probe(block).moveAllowed(); }, 0.5));
        EXPECT_FALSE(preview->GhostPosition()) << "gone with the release";
        EXPECT_FALSE(preview->Tinted());
        if (!c.rest) {
            EXPECT_TRUE(level.world().until([&] { return !held.get(); }, 3)) << "it went home";
            continue;
        }
        ASSERT_TRUE(ghost);
        // The ghost stands where the played-out release rests: a block on another sinks
        // into the contact by a couple of hundredths.
        EXPECT_NEAR(ghost->x, c.rest->x, 0.03f);
        EXPECT_NEAR(ghost->y, c.rest->y, 0.03f);
        ASSERT_TRUE(level.world().until([&] { return BlockLevel::probe(block).isLanded(); }, 2));
        level.world().seconds(0.3);
        EXPECT_FALSE(BlockLevel::probe(block).isReturning());
        Vec3 rest = BlockLevel::at(block);
        // A block settles into what it lands on by a few hundredths.
        EXPECT_NEAR(rest.x, ghost->x, 0.03f) << "landed where the ghost stood";
        EXPECT_NEAR(rest.y, ghost->y, 0.03f);
    }
}
