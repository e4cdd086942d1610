#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/render/CameraMath.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/ParticleBurst.h"
#include "platform/render/Renderer.h"
#include "platform/scene/FrameSteps.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/SceneManager.h"
#include "support/TestContext.h"
#include <gtest/gtest.h>

using namespace engine;

namespace {

// The engine's frame steps with none of the other modules' parts.
class ParticleBurstTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::SetCurrent(&scenes);
        Scheduler::SetCurrent(&scheduler);
        Random::Seed(7);
    }
    void TearDown() override { scenes.DestroyAll(); }
    ParticleBurst* makeBurst(Vec3 at = {}) {
        Object* o = scenes.CreateObject("Burst");
        o->transform().setPosition(at);
        return o->AddComponent<ParticleBurst>();
    }
    void step(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) frame.run(1.0f / 60, {});
    }

    TestContext test{"particle-burst"};  // first: the clocks and scenes below are its own
    SceneManager scenes;
    Scheduler scheduler;
    // Declared last so that it is built after the two objects it is given and destroyed before
    // them.
    FrameSteps frame{scenes, scheduler};
};

float Distance(Vec3 a, Vec3 b) { return (a - b).length(); }

}  // namespace

TEST_F(ParticleBurstTest, FliesOutFadesAndTakesItsObjectAwayAtTheEnd) {
    ParticleBurst* b = makeBurst({2, 3, 0});
    b->count = 16;
    b->offset = {0, 0, -1};
    // The reference turns false once the object is destroyed. The plain pointer b does not, so it
    // must not be used after that.
    Ref<Object> obj(&b->object());
    step(1.0 / 60);
    ASSERT_EQ(b->particles().size(), 16u);
    // The object's position plus the burst's offset: (2, 3, 0) + (0, 0, -1).
    const Vec3 origin{2, 3, -1};
    step(0.5);
    float lowestAlpha = 1;
    for (auto& p : b->particles()) {
        // Half a second at the lowest speed covers 0.5 * speedMin; the factor 0.49 leaves a little
        // room for rounding.
        EXPECT_GT(Distance(p.position, origin), b->speedMin * 0.49f);
        EXPECT_NEAR(p.position.z, origin.z, 1e-4f);  // a fan in the object's x-y plane
        lowestAlpha = std::min(lowestAlpha, b->colorOf(p).a);
    }
    EXPECT_GT(lowestAlpha, 0.5f);  // still before most fades begin
    // Every side of the fan (a half-turn each way from up) gets particles.
    bool left = false, right = false, down = false;
    for (auto& p : b->particles()) {
        left |= p.velocity.x < -1;
        right |= p.velocity.x > 1;
        down |= p.velocity.y < -1;
    }
    EXPECT_TRUE(left && right && down);
    // About 1.42 s have passed after this step and the object must still exist; the further 0.2 s
    // below bring it to about 1.62 s, by which time it must be gone.
    step(0.9);
    ASSERT_TRUE(obj);
    for (auto& p : b->particles()) EXPECT_LT(b->colorOf(p).a, 0.3f);
    step(0.2);
    EXPECT_FALSE(obj) << "the burst destroys its object after its longest life";
}

TEST_F(ParticleBurstTest, ASeededRunRepeatsAndTakesOneDrawFromTheEngineRandom) {
    auto positionsAfter = [&](std::uint64_t seed) {
        Random::Seed(seed);
        ParticleBurst* b = makeBurst();
        step(0.3);
        std::vector<float> out;
        for (auto& p : b->particles()) out.insert(out.end(), {p.position.x, p.position.y, p.angle});
        Destroy(&b->object());
        // Any extra or missing draw during the burst would shift this value, so it records how far
        // the engine's stream has moved.
        out.push_back(Random::Value());  // where the engine's stream stands afterwards
        return out;
    };
    auto a = positionsAfter(11), again = positionsAfter(11), other = positionsAfter(12);
    EXPECT_EQ(a, again);
    EXPECT_NE(a, other);
    Random::Seed(11);
    // Stands in for the burst's single draw. The next value matches the recorded one only if the
    // burst advanced the stream by just as much.
    Random::Range(0, 1 << 30);
    EXPECT_EQ(a.back(), Random::Value());
}

TEST_F(ParticleBurstTest, TimeScaleAndGravity) {
    struct Case {
        const char* name;
        float timeScale;
        bool unscaledTime;
        float gravity;
        bool moves;
        float velocityYChange;  // after 0.5 s
    };
    const Case cases[] = {
        {"scaled time, no gravity", 1, false, 0, true, 0},
        {"scaled time stopped", 0, false, 0, false, 0},
        {"real time while stopped", 0, true, 0, true, 0},
        {"gravity pulls down", 1, false, 2, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Time::Reset();
        Time::setTimeScale(c.timeScale);
        ParticleBurst* b = makeBurst();
        b->unscaledTime = c.unscaledTime;
        b->gravity = c.gravity;
        // Much longer than the time stepped here, so no particle expires and the two lists can be
        // compared index by index.
        b->lifetime = 5;
        step(1.0 / 60);
        // Plain auto makes a copy, which keeps the old positions while the burst moves on.
        auto before = b->particles();
        step(0.5);
        ASSERT_EQ(b->particles().size(), before.size());
        for (size_t i = 0; i < before.size(); ++i) {
            const auto& p = b->particles()[i];
            EXPECT_EQ(Distance(p.position, before[i].position) > 0.3f, c.moves);
            // Gravity of 2 over 0.5 s changes the upward speed by -1, as the last row expects.
            EXPECT_NEAR(p.velocity.y - before[i].velocity.y, c.velocityYChange, 0.05f);
        }
        Destroy(&b->object());
    }
}

TEST_F(ParticleBurstTest, AnEffectStaysUntilTheLastBurstBelowItIsDone) {
    Object* root = scenes.CreateObject("Effect");
    Object* child = scenes.CreateObject("Confetti", &root->transform());
    Ref<Object> rootRef(root), childRef(child);
    auto* quick = root->AddComponent<ParticleBurst>();
    auto* slow = child->AddComponent<ParticleBurst>();
    quick->lifetime = 0.5f;
    slow->lifetime = 1.5f;
    // At 0.7 s the root's burst (0.5 s) is over but the child's (1.5 s) still flies, so neither
    // object may go. The next step reaches 1.7 s, past both.
    step(0.7);
    EXPECT_TRUE(quick->finished());
    EXPECT_TRUE(rootRef);
    EXPECT_TRUE(childRef);
    step(1.0);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(rootRef);
}

// Drawn for real on Mesa: the particles leave coloured pixels around the burst while they
// fly, and none once they are gone.
TEST_F(ParticleBurstTest, DrawsFacingQuadsInTheWorldPass) {
    constexpr int kW = 96, kH = 64;
    GraphicsDevice device;
    ASSERT_TRUE(device.open({.title = "burst test", .width = kW, .height = kH, .headless = true}));
    Renderer renderer(device);
    CameraParams cam;
    cam.orthoSize = 2;
    cam.position = {0, 0, -10};
    auto redPixels = [&] {
        renderer.begin({0, 0, 0, 1}, CameraMath::ViewMatrix(cam), CameraMath::ProjectionMatrix(cam, float(kW) / kH));
        ParticleBurst::DrawAll(renderer, Quat::identity());
        renderer.end();
        auto px = device.readPixels();
        int red = 0;
        // Pixels are four bytes each, red first. Wide thresholds on a black background count
        // clearly red pixels and leave out faint ones.
        for (size_t i = 0; i < px.size(); i += 4) red += px[i] > 100 && px[i + 1] < 40 && px[i + 2] < 40;
        return red;
    };
    ParticleBurst* b = makeBurst();
    b->count = 12;
    b->size = b->endSize = 0.4f;
    // One fixed speed puts the particles on a ring: 4 units a second for 0.25 s is a radius of 1
    // unit, well inside the view's half height of 2.
    b->speedMin = b->speedMax = 4;
    b->colors = {{1, 0, 0, 1}};
    b->lifetime = 1;
    step(0.25);
    int flying = redPixels();
    // Twelve quads of 0.4 units at 16 px a unit on a ring of one unit: about 40 px each,
    // hardly overlapping.
    EXPECT_GT(flying, 300);
    // A side is 0.4 * 16 = 6.4 px, so a quad is allowed at most 7 by 7 pixels, 588 for all twelve.
    EXPECT_LE(flying, 12 * 7 * 7);
    // Brings the total to 1.25 s, past the 1 s life, so the burst's object is gone and b must not
    // be used any more.
    step(1.0);
    EXPECT_EQ(redPixels(), 0);
}
