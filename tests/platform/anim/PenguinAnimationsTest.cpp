// The game's penguin animations in assets/animations: the machines load, each state has
// a clip of the promised length, every curve finds its part of the penguin's tree, loops
// join up, the feet stay on the floor, and the walker's odd reads work out as intended.
#include "AnimTestScene.h"
#include "platform/anim/AnimationStep.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"

namespace animtest {
namespace {

using engine::Vec3;

struct Part { const char* path; Vec3 offset; Vec3 scale; };
// The tree of assets/animations/README.md, with the offsets of assets/meshes/README.md.
const std::vector<Part> kParts = {
    {"Model", {0, 0, 0}, {1, 1, 1}},
    {"Model/Body", {0, 0, 0}, {1, 1, 1}},
    {"Model/Body/Belly", {0.1f, -0.1f, 0}, {1, 1, 1}},
    {"Model/Body/Head", {0.03f, 0.13f, 0}, {1, 1, 1}},
    {"Model/Body/Head/Beak", {0.17f, 0.15f, 0}, {1, 1, 1}},
    {"Model/Body/Head/EyeNear", {0.09f, 0.22f, -0.15f}, {1, 1, 1}},
    {"Model/Body/Head/EyeFar", {0.09f, 0.22f, 0.15f}, {1, 1, -1}},
    {"Model/Body/FlipperNear", {-0.03f, 0.1f, -0.26f}, {1, 1, 1}},
    {"Model/Body/FlipperFar", {-0.03f, 0.1f, 0.26f}, {1, 1, 1}},
    {"Model/Body/FootNear", {0.04f, -0.5f, -0.1f}, {1, 1, 1}},
    {"Model/Body/FootFar", {0.04f, -0.5f, 0.1f}, {1, 1, 1}},
};

struct StateCase { const char* state; const char* clip; float length; bool loop; };
const std::vector<StateCase> kPenguin = {
    {"Idle1", "animations/penguin_idle1.json", 2.0f, true},
    {"Idle2", "animations/penguin_idle2.json", 1.5f, false},
    {"Idle3", "animations/penguin_idle3.json", 1.8f, false},
    {"Move", "animations/penguin_move.json", 0.6f, true},
    {"GoingUp", "animations/penguin_goingup.json", 0.5f, true},
    {"GoingDown", "animations/penguin_goingdown.json", 0.5f, true},
    {"Victory", "animations/penguin_victory.json", 1.0f, true},
    {"Fail", "animations/penguin_fail.json", 1.0f, false},
};
const std::vector<StateCase> kMenuPenguin = {
    {"Idle", "animations/menu_penguin_idle.json", 0.5f, true},
    {"Wave", "animations/menu_penguin_wave.json", 2.4f, false},
    {"Walk", "animations/penguin_move.json", 0.6f, true},
};

class PenguinAnimationsTest : public AnimTest {
protected:
    void SetUp() override {
        AnimTest::SetUp();
        engine::Assets::SetRoots({PENGUIN_ASSETS_DIR});
    }
    engine::Object* penguin() {
        engine::Object* root = scenes.CreateObject("Penguin");
        for (const Part& p : kParts) {
            std::string path = p.path;
            auto slash = path.rfind('/');
            engine::Transform* parent = slash == std::string::npos ? &root->transform() : child(root, path.substr(0, slash));
            engine::Object* o = scenes.CreateObject(path.substr(slash == std::string::npos ? 0 : slash + 1), parent);
            o->transform().setLocalPosition(p.offset);
            o->transform().setLocalScale(p.scale);
        }
        return root;
    }
    engine::Animator* animated(const char* controller) {
        auto* a = penguin()->AddComponent<engine::Animator>();
        a->setController(engine::Assets::Get<engine::AnimatorController>(controller));
        return a;
    }
    static const Part* restOf(const std::string& path) {
        for (const Part& p : kParts)
            if (path == p.path) return &p;
        return nullptr;
    }
    static Vec3 restValue(const engine::AnimationCurve& c) {
        const Part* p = restOf(c.path());
        switch (c.property()) {
            case engine::AnimatedProperty::LocalPosition: return p->offset;
            case engine::AnimatedProperty::LocalScale: return p->scale;
            default: return {0, 0, 0};
        }
    }
};

TEST_F(PenguinAnimationsTest, ControllersHaveTheirStatesClipsAndParameters) {
    struct Machine { const char* file; const char* defaultState; std::vector<const char*> parameters; const std::vector<StateCase>* states; };
    for (const Machine& m : std::vector<Machine>{
             {"animations/penguin.json", "Idle1", {"Idle1", "Idle2", "Idle3", "Move", "GoingUp", "GoingDown", "Victory", "Fail"}, &kPenguin},
             {"animations/menu_penguin.json", "Idle", {"Move"}, &kMenuPenguin}}) {
        SCOPED_TRACE(m.file);
        auto* c = engine::Assets::Get<engine::AnimatorController>(m.file);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->states()[c->defaultState()].name, m.defaultState);
        EXPECT_EQ(c->parameters().size(), m.parameters.size());
        for (const char* p : m.parameters) {
            int i = c->findParameter(p);
            ASSERT_GE(i, 0) << p;
            EXPECT_FALSE(c->parameters()[i].defaultValue) << p;
        }
        EXPECT_EQ(c->states().size(), m.states->size());
        for (const StateCase& s : *m.states) {
            SCOPED_TRACE(s.state);
            int i = c->findState(s.state);
            ASSERT_GE(i, 0);
            const auto& state = c->states()[i];
            ASSERT_NE(state.clip, nullptr);
            EXPECT_EQ(state.clip->name(), s.clip);
            EXPECT_FLOAT_EQ(state.length(), s.length);
            EXPECT_EQ(state.clip->loop(), s.loop);
        }
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Every curve finds its part; a looping clip ends where it began; a clip that holds its
// end (Idle2, Idle3, Wave) ends on the rest pose, apart from Fail, which stays slumped.
TEST_F(PenguinAnimationsTest, ClipsFitTheTreeAndJoinUp) {
    std::vector<StateCase> all = kPenguin;
    all.insert(all.end(), kMenuPenguin.begin(), kMenuPenguin.end());
    for (const StateCase& s : all) {
        SCOPED_TRACE(s.clip);
        auto* clip = engine::Assets::Get<engine::AnimationClip>(s.clip);
        ASSERT_NE(clip, nullptr);
        EXPECT_FALSE(clip->curves().empty());
        for (const engine::AnimationCurve& c : clip->curves()) {
            SCOPED_TRACE(c.path());
            ASSERT_NE(restOf(c.path()), nullptr) << "not a part of the penguin";
            EXPECT_EQ(c.path().rfind("Model/Body", 0), 0u) << "the root and Model are left to physics and the template";
            if (s.loop) ExpectNear(c.keys().front().value, c.keys().back().value, 1e-4f);
            else if (std::string(s.state) != "Fail") ExpectNear(c.keys().back().value, restValue(c), 1e-4f);
            EXPECT_FLOAT_EQ(c.keys().back().time, clip->length()) << "each curve covers the clip";
        }
    }
}

// Sampled through a real animator on the penguin's tree: the soles never sink below the
// floor (y = -0.5), and but for the hop of Victory one foot is always down.
TEST_F(PenguinAnimationsTest, FeetStayOnTheFloor) {
    for (const StateCase& s : kPenguin) {
        SCOPED_TRACE(s.state);
        engine::Animator* a = animated("animations/penguin.json");
        a->SetBool(s.state, true);
        engine::Transform* nearFoot = child(&a->object(), "Model/Body/FootNear");
        engine::Transform* farFoot = child(&a->object(), "Model/Body/FootFar");
        float lowest = 1, highestLowFoot = -1;
        for (int i = 0; i < static_cast<int>(s.length / kFrame) + 2; ++i) {
            frames(1);
            ASSERT_EQ(a->currentStateName(), s.state);
            float low = std::min(nearFoot->position().y, farFoot->position().y);
            lowest = std::min(lowest, low);
            highestLowFoot = std::max(highestLowFoot, low);
        }
        EXPECT_GE(lowest, -0.53f);
        if (std::string(s.state) != "Victory") EXPECT_LE(highestLowFoot, -0.46f);
        else EXPECT_GE(highestLowFoot, -0.4f) << "the hop leaves the floor";
        scenes.Destroy(&a->object());
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The walker switches by clearing the last parameter and setting the next, reads the
// length before the step, and leaves the old one set with Victory or Fail.
TEST_F(PenguinAnimationsTest, WalkerSwitchesPlayOutAsIntended) {
    engine::Animator* a = animated("animations/penguin.json");
    a->SetBool("Idle1", true);
    frames(1);
    EXPECT_EQ(a->currentStateName(), "Idle1");
    a->SetBool("Idle1", false);
    a->SetBool("Idle3", true);
    EXPECT_FLOAT_EQ(a->currentStateLength(), 2.0f) << "the idle cycle waits the length of Idle1";
    frames(1);
    EXPECT_EQ(a->currentStateName(), "Idle3");
    EXPECT_FLOAT_EQ(a->currentStateLength(), 1.8f);

    struct Step { const char* clear; const char* set; const char* state; };
    for (const Step& s : std::vector<Step>{
             {"Idle3", "Move", "Move"},
             {nullptr, "Victory", "Victory"},        // "Move" stays true
             {"Move", "GoingDown", "Victory"},       // a late descent delay after the win
             {nullptr, "Fail", "Fail"},              // a late fall check after the win
             {"GoingDown", "Move", "Fail"}}) {
        SCOPED_TRACE(s.set);
        if (s.clear) a->SetBool(s.clear, false);
        a->SetBool(s.set, true);
        for (int i = 0; i < 5; ++i) {
            frames(1);
            EXPECT_EQ(a->currentStateName(), s.state) << "frame " << i;
        }
    }
    // The story walker: 8 lengths of its default state, then "Move" greets and, off, walks.
    engine::Animator* menu = animated("animations/menu_penguin.json");
    EXPECT_FLOAT_EQ(8 * menu->currentStateLength(), 4.0f);
    menu->SetBool("Move", true);
    frames(1);
    EXPECT_EQ(menu->currentStateName(), "Wave");
    menu->SetBool("Move", false);
    frames(1);
    EXPECT_EQ(menu->currentStateName(), "Walk");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace animtest
