// The menu's greeting penguin: its timeline on the first visit after launch, hidden on every
// later visit, the wait set by its first animation's length, and its speed limit.
#include "MenuScreen.h"
#include "platform/anim/Animator.h"
#include "platform/base/Time.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "story/AnimationPlayer.h"
#include "ui/UiMenu_SC.h"
#include <gtest/gtest.h>

using namespace engine;

namespace {

Object* Penguin() { return menu::At("MenuPenguin"); }

// A fixture asset root whose menu penguin idles for `seconds` a pass.
std::string IdleLasting(double seconds) {
    return menu::ScratchFiles({{"animations/menu_penguin_idle.json",
                                   "{\"length\": " + std::to_string(seconds) + ", \"loop\": true, \"curves\": []}"}});
}

}  // namespace

TEST(GreetingPenguin, FirstVisitWaitsWavesWalksAndLeaves) {
    struct Case {
        const char* name;
        double idleSeconds;  // the default state's length L: the first wait is 8 L
    };
    const Case cases[] = {{"the menu's own idle of 0.5 s", 0.5}, {"an idle of 0.25 s", 0.25}};
    for (const Case& c : cases) {
        const std::string root = c.idleSeconds == 0.5 ? "" : IdleLasting(c.idleSeconds);
        TestWorld w({.assetRoot = root});
        ASSERT_TRUE(w.started()) << c.name;
        w.frames(1);  // its start
        const double start = Time::time();
        Object* p = Penguin();
        ASSERT_TRUE(p && p->activeInHierarchy()) << c.name;
        auto* walker = p->GetComponent<AnimationPlayer>();
        auto* body = p->GetComponent<RigidBody>();
        auto* animator = p->GetComponent<Animator>();
        const Vec3 plane = menu::At("Backdrop")->transform().position();
        EXPECT_NEAR(p->transform().position().y, plane.y, 1e-4f) << c.name;
        EXPECT_NEAR(p->transform().position().z, plane.z - 15, 1e-4f) << c.name;

        const double wave = start + 8 * c.idleSeconds, push = wave + 2.458, gone = push + 13;
        menu::StepTo(w, wave - 0.05);
        EXPECT_FALSE(animator->GetBool("Move")) << c.name;
        menu::StepTo(w, wave + 0.05);
        EXPECT_TRUE(animator->GetBool("Move")) << c.name;
        EXPECT_EQ(walker->speed, 0) << c.name;
        const float xWaving = p->transform().position().x;
        menu::StepTo(w, push - 0.05);
        EXPECT_NEAR(p->transform().position().x, xWaving, 1e-3f) << c.name << ": no push while it waves";
        EXPECT_NEAR(body->velocity().x, 0, 1e-4f) << c.name;
        menu::StepTo(w, push + 0.5);
        EXPECT_FALSE(animator->GetBool("Move")) << c.name;
        EXPECT_EQ(walker->speed, 350) << c.name;
        // Pushed at an even pace: 350 x step / mass each step, the x speed cleared before.
        const float pace = 350 * Time::fixedDeltaTime() * Time::fixedDeltaTime() / body->mass();
        EXPECT_NEAR(body->velocity().x, pace, 1e-3f) << c.name;
        const float x0 = p->transform().position().x;
        w.seconds(1);
        EXPECT_NEAR(p->transform().position().x - x0, pace, 0.05f * pace) << c.name;
        menu::StepTo(w, gone - 0.05);
        EXPECT_TRUE(p->activeSelf()) << c.name;
        menu::StepTo(w, gone + 0.05);
        EXPECT_FALSE(p->activeSelf()) << c.name << ": gone after its walk";
    }
}

TEST(GreetingPenguin, HiddenOnEveryLaterVisitAndWhenAPanelOpens) {
    TestWorld w;
    ASSERT_TRUE(w.started());
    w.seconds(2);
    ASSERT_TRUE(Penguin()->activeSelf());
    w.get<UiMenu_SC>()->OpenInfo(false);
    EXPECT_FALSE(Penguin()->activeSelf()) << "the information panel hides it";

    for (int visit = 2; visit <= 3; ++visit) {
        Scenes::Load(0);
        w.frames(2);
        ASSERT_TRUE(Penguin()) << "visit " << visit;
        EXPECT_FALSE(Penguin()->activeSelf()) << "visit " << visit;
        const Vec3 at = Penguin()->transform().position();
        w.seconds(6);
        EXPECT_EQ(Penguin()->transform().position(), at) << "visit " << visit << ": it never moves";
    }
}

TEST(GreetingPenguin, DepthAndHeightSpeedIsCutToItsLimit) {
    TestWorld w;
    ASSERT_TRUE(w.started());
    w.frames(1);
    auto* walker = Penguin()->GetComponent<AnimationPlayer>();
    auto* body = Penguin()->GetComponent<RigidBody>();
    struct Case {
        Vec3 set;
        float wantYZ;
    };
    const Case cases[] = {{{0, 3, 4}, walker->maxSpeed}, {{5, 0.3f, 0.4f}, 0.5f}, {{0, -9, 0}, walker->maxSpeed}};
    for (const Case& c : cases) {
        body->setVelocity(c.set);
        w.frames(3);  // at least one physics step
        Vec3 v = body->velocity();
        EXPECT_NEAR(std::hypot(v.y, v.z), c.wantYZ, 1e-3f) << c.set.x << " " << c.set.y << " " << c.set.z;
    }
}

// The penguin walks along the backdrop's ice shelf, not on the sea: the picture just below
// its feet is ice, from where it waves to where it leaves the screen.
TEST(GreetingPenguin, WalksOnTheIceNotOnTheSea) {
    TestWorld w({.extraArgs = {"--screenshot", "/dev/null"}});  // a drawing device
    ASSERT_TRUE(w.started());
    w.frames(2);
    Object* p = Penguin();
    ASSERT_TRUE(p);
    Camera* cam = Camera::main();
    ASSERT_TRUE(cam);
    const Vec3 at = p->transform().position();
    const float soles = at.y - 0.5f * p->transform().localScale().y;
    p->SetActive(false);  // the picture behind it
    menu::Shot shot = menu::TakeShot(w, "ice");
    ASSERT_TRUE(shot.ok());
    int ice = 0, n = 0;
    for (float x = at.x - 1; x < 8; x += 0.25f) {
        for (float below : {0.05f, 0.3f}) {
            Vec3 s = cam->WorldToScreenPoint({x, soles - below, at.z});
            if (s.x < 0 || s.x >= shot.width) continue;
            Color c = shot.at({s.x, s.y});
            ice += c.r > 0.6f && c.g > 0.75f;  // the sea is far darker in red
            ++n;
        }
    }
    EXPECT_GT(n, 20);
    EXPECT_EQ(ice, n) << "points below its path that are not ice";
}
