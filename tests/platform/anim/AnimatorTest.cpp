// The state machine: default state, switching on parameters after the frame's step, Any
// transitions, exit times, the state's length as read between steps, scaled time, the
// rest pose between states, the registry of live animators and the checks of scene fields.
#include "AnimTestScene.h"
#include "platform/anim/AnimationStep.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/TypeRegistry.h"
#include <nlohmann/json.hpp>

namespace animtest {
namespace {

using engine::Vec3;

// Each clip moves "Body" along x by one unit per clip second, so its position shows the
// clip time; Walk also turns it.
class AnimatorTest : public AnimTest {
protected:
    void SetUp() override {
        AnimTest::SetUp();
        write("anim/idle.json", R"({"length": 1, "loop": true, "curves": [
            {"path": "Body", "property": "localPosition", "keys": [[0, [0, 0, 0]], [1, [1, 0, 0]]]}]})");
        write("anim/walk.json", R"({"length": 0.5, "loop": true, "curves": [
            {"path": "Body", "property": "localPosition", "keys": [[0, [0, 0, 0]], [0.5, [0.5, 0, 0]]]},
            {"path": "Body", "property": "localRotation", "keys": [[0, [0, 0, 30]], [0.5, [0, 0, 30]]]}]})");
        write("anim/jump.json", R"({"length": 0.41, "curves": [
            {"path": "Body", "property": "localPosition", "keys": [[0, [0, 0, 0]], [0.41, [0.41, 0, 0]]]}]})");
        write("anim/machine.json", R"({
            "parameters": {"A": false, "B": false},
            "defaultState": "Idle",
            "states": [{"name": "Idle", "clip": "anim/idle.json"},
                       {"name": "Walk", "clip": "anim/walk.json", "speed": 2},
                       {"name": "Jump", "clip": "anim/jump.json"}],
            "transitions": [
                {"from": "Any", "to": "Walk", "conditions": [{"param": "A", "value": true}]},
                {"from": "Any", "to": "Jump", "conditions": [{"param": "B", "value": true}]},
                {"from": "Walk", "to": "Idle", "conditions": [{"param": "A", "value": false}]},
                {"from": "Jump", "to": "Idle", "hasExitTime": true}]})");
    }
    engine::Animator* animated(const std::string& name = "Penguin") {
        engine::Object* root = tree(name, {"Body"});
        auto* a = root->AddComponent<engine::Animator>();
        a->setController(engine::Assets::Get<engine::AnimatorController>("anim/machine.json"));
        return a;
    }
    // Frames of other lengths in game and real time than Stepping's.
    static void framesOf(int n, float scaled, float real) {
        for (int i = 0; i < n; ++i) engine::AnimationStep::Advance(scaled, real);
    }
    static engine::Transform& body(engine::Animator* a) { return *a->transform().child(0); }
};

TEST_F(AnimatorTest, StatesFollowParametersAfterTheStep) {
    // One step sets its parameters first and then runs its frames, so a frame count of 0 shows the
    // effect of SetBool alone.
    struct Step { std::vector<std::pair<const char*, bool>> set; int frames; };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        const char* state;
        float length;
        double framesInState;
    };
    // The frame that switches also counts as the new state's first: A and one frame give Walk at
    // one frame, and 30 more give 31. For Jump, 1 + 20 = 21 frames are 0.35 s, still short of
    // 0.41. With 1 + 30 = 31 frames, 25 of them (about 0.417 s) belong to Jump and the other 6 to
    // Idle.
    for (const Case& c : std::vector<Case>{
             {"the default state", {}, "Idle", 1, 0},
             {"SetBool alone changes nothing yet", {{{{"A", true}}, 0}}, "Idle", 1, 0},
             {"the step after SetBool switches", {{{{"A", true}}, 1}}, "Walk", 0.25f, 1},
             {"Any does not re-enter the state it is in", {{{{"A", true}}, 1}, {{}, 30}}, "Walk", 0.25f, 31},
             {"a state's own transition, read before the step", {{{{"A", true}}, 1}, {{{"A", false}}, 0}}, "Walk", 0.25f, 1},
             {"a state's own transition", {{{{"A", true}}, 1}, {{{"A", false}}, 1}}, "Idle", 1, 1},
             {"exit time not reached", {{{{"B", true}}, 1}, {{{"B", false}}, 20}}, "Jump", 0.41f, 21},
             // 0.41 s is reached after 25 frames in Jump; the 26th frame is Idle's first.
             {"exit time reached", {{{{"B", true}}, 1}, {{{"B", false}}, 30}}, "Idle", 1, 6},
         }) {
        SCOPED_TRACE(c.name);
        errors.clear();
        engine::Animator* a = animated(c.name);
        for (const Step& s : c.steps) {
            for (auto& [param, value] : s.set) a->SetBool(param, value);
            frames(s.frames);
        }
        EXPECT_EQ(a->currentStateName(), c.state);
        // The length is in playing time, with the speed taken into account: 0.5 / 2 = 0.25 for
        // Walk.
        EXPECT_FLOAT_EQ(a->currentStateLength(), c.length);
        EXPECT_FLOAT_EQ(a->currentStateLength(0), c.length);
        EXPECT_EQ(a->currentStateLength(1), 0.0f) << "there is only layer 0";
        double speed = std::string(c.state) == "Walk" ? 2 : 1;
        // The state's time runs at the state's speed and is not wrapped: 31 frames of Walk give 31
        // / 60 x 2, about 1.03 s, well past the 0.5 s of its clip.
        EXPECT_NEAR(a->currentStateTime(), c.framesInState * kFrame * speed, 1e-5);
        EXPECT_TRUE(errors.empty()) << errors.front();
        // The next case makes its own animator, and frames() would go on advancing this one too.
        scenes.Destroy(&a->object());
    }
}

// A known parameter can be read back at once, without a frame in between. An unknown one reads as
// false even after it was set to true, and the two error lines come from SetBool and GetBool, one
// each.
TEST_F(AnimatorTest, UnknownParametersAreReportedAndChangeNothing) {
    engine::Animator* a = animated();
    a->SetBool("A", true);
    EXPECT_TRUE(a->GetBool("A"));
    a->SetBool("Nope", true);
    EXPECT_FALSE(a->GetBool("Nope"));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("\"Nope\""), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("Penguin"), std::string::npos) << errors[0];
}

// Game time or real time, as the animator asks: at time scale 0 a game-time animator
// neither plays nor switches.
TEST_F(AnimatorTest, AdvancesByItsOwnClock) {
    struct Case { bool unscaled; float scaled, real; bool moves; };
    for (const Case& c : std::vector<Case>{
             {false, kFrame, kFrame, true}, {false, 0, kFrame, false}, {true, 0, kFrame, true}, {true, kFrame, 0, false}}) {
        SCOPED_TRACE(testing::Message() << "unscaled " << c.unscaled << ", scaled " << c.scaled << ", real " << c.real);
        engine::Animator* a = animated();
        a->setUnscaledTime(c.unscaled);
        framesOf(6, c.scaled, c.real);
        a->SetBool("A", true);
        framesOf(1, c.scaled, c.real);
        EXPECT_EQ(a->currentStateName(), c.moves ? "Walk" : "Idle");
        EXPECT_NEAR(body(a).localPosition().x, c.moves ? 2 * kFrame : 0, 1e-5);
        scenes.Destroy(&a->object());
    }
}

// A part that the new state leaves alone goes back to its pose from before any clip.
TEST_F(AnimatorTest, ChangingStateRestoresTheRestPose) {
    engine::Animator* a = animated();
    engine::Quat rest = engine::Quat::euler(0, 0, 10);
    // The pose has to be set before the first frame, because the rest pose is the one from before
    // any clip has played.
    body(a).setLocalRotation(rest);
    frames(3);
    a->SetBool("A", true);
    frames(3);
    // Compares the angle between the two rotations, so it does not matter how each one is written
    // as a quaternion.
    EXPECT_NEAR(engine::Angle(body(a).localRotation(), engine::Quat::euler(0, 0, 30)), 0, 1e-3);
    a->SetBool("A", false);
    // Idle has no curve for the rotation. Without the return to the rest pose the body would keep
    // Walk's 30 degrees; one frame is enough to bring back the 10.
    frames(1);
    EXPECT_EQ(a->currentStateName(), "Idle");
    EXPECT_NEAR(engine::Angle(body(a).localRotation(), rest), 0, 1e-3);
}

// Enabled animators of live objects are advanced; inactive or destroyed ones are not.
TEST_F(AnimatorTest, OnlyLiveAnimatorsAreAdvanced) {
    // The count covers the whole process, so the test compares with the value from before and not
    // with 0.
    size_t before = engine::Animator::liveCount();
    engine::Animator* a = animated();
    EXPECT_EQ(engine::Animator::liveCount(), before + 1);
    // An inactive object takes its animator out of the count at once, without waiting for a frame,
    // and activating it again lets the animator play.
    a->object().SetActive(false);
    EXPECT_EQ(engine::Animator::liveCount(), before);
    frames(6);
    EXPECT_EQ(a->currentStateTime(), 0);
    a->object().SetActive(true);
    // Here the object is active and only the component is off, which has to stop the time just the
    // same. The time is still 0, so nothing is made up later for the frames missed.
    a->setEnabled(false);
    frames(6);
    EXPECT_EQ(a->currentStateTime(), 0);
    a->setEnabled(true);
    frames(6);
    EXPECT_NEAR(a->currentStateTime(), 6 * kFrame, 1e-5);
    // Destroying stops the animator at once, although the object has not been flushed yet. The
    // check after these frames still reads the animator, so it has to come before FlushDestroyed.
    // The count is compared after the flush.
    scenes.Destroy(&a->object());
    frames(6);
    EXPECT_NEAR(a->currentStateTime(), 6 * kFrame, 1e-5) << "destroyed: no longer moves";
    scenes.FlushDestroyed();
    EXPECT_EQ(engine::Animator::liveCount(), before);
}

// A controller with a fault is refused as a whole: Parse gives null and names the source and the
// fault.
TEST_F(AnimatorTest, BrokenControllersAreRefusedWithTheirFault) {
    struct Case { const char* json; const char* fault; };
    // Each text has one fault, among them a default state that does not exist, a state name used
    // twice, a transition to or from an unknown state, and a transition with neither condition nor
    // exit time, which would have nothing to trigger it.
    for (const Case& c : std::vector<Case>{
             {R"({"states": []})", "\"states\""},
             {R"({"states": [{"name": "S"}], "defaultState": "T"})", "\"defaultState\""},
             {R"({"states": [{"name": "S"}, {"name": "S"}]})", "twice"},
             {R"({"states": [{"name": "S", "speed": -1}]})", "\"speed\""},
             {R"({"states": [{"name": "S", "clip": "anim/broken.json"}]})", "cannot be read"},
             {R"({"states": [{"name": "S"}], "transitions": [{"from": "X", "to": "S", "hasExitTime": true}]})", "\"from\""},
             {R"({"states": [{"name": "S"}], "transitions": [{"from": "Any", "to": "X", "hasExitTime": true}]})", "\"to\""},
             {R"({"states": [{"name": "S"}], "transitions": [{"from": "Any", "to": "S", "conditions": [{"param": "P", "value": true}]}]})", "no parameter \"P\""},
             {R"({"states": [{"name": "S"}], "transitions": [{"from": "S", "to": "S"}]})", "conditions or an exit time"},
             {R"({"states": [{"name": "S"}], "layers": 2})", "unknown key \"layers\""},
         }) {
        SCOPED_TRACE(c.json);
        // This clip file can be found but is refused, since "loop" has to be true or false. That
        // is a fault of the controller too, unlike the missing file at the end of this test.
        write("anim/broken.json", R"({"length": 1, "loop": 3})");
        // Makes each case read the clip file again and not get an earlier result from the asset
        // cache.
        engine::Assets::Clear();
        errors.clear();
        EXPECT_EQ(engine::AnimatorController::Parse(c.json, "bad.json"), nullptr);
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors.back().find("bad.json"), std::string::npos) << errors.back();
        // A broken clip can log a line of its own before the controller's, so the controller's
        // fault is looked for in the last line.
        EXPECT_NE(errors.back().find(c.fault), std::string::npos) << errors.back();
    }
    // A missing clip file is survived: the state is there, without motion.
    errors.clear();
    // With no clip the state has length 0, and the one error line is about the missing file.
    auto c = engine::AnimatorController::Parse(R"({"states": [{"name": "S", "clip": "anim/none.json"}]})", "ok.json");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->states()[0].clip, nullptr);
    EXPECT_EQ(c->states()[0].length(), 0.0f);
    EXPECT_EQ(errors.size(), 1u);
}

// In scene data, a controller or clip file that is there but broken counts against
// starting; a missing one is reported only.
TEST_F(AnimatorTest, SceneFieldsCountBrokenAnimationFiles) {
    // The static variable registers the two types once per process, even if the test is run
    // repeatedly.
    static bool registered = [] {
        engine::TypeRegistry::Register<engine::Animator>("Animator");
        engine::TypeRegistry::Register<engine::ClipPlayer>("ClipPlayer");
        return true;
    }();
    (void)registered;
    write("anim/broken.json", "{");
    struct Case { const char* component; int errors; int lines; bool set; };
    // The numbers are the faults counted by the load context and the lines logged. A broken file
    // counts as 1 and logs two lines, a missing one counts as 0 and logs one. In both cases the
    // component is still made, but without its asset.
    for (const Case& c : std::vector<Case>{
             {R"({"type": "Animator", "controller": "anim/machine.json"})", 0, 0, true},
             {R"({"type": "Animator", "controller": "anim/broken.json"})", 1, 2, false},
             {R"({"type": "Animator", "controller": "anim/missing.json"})", 0, 1, false},
             {R"({"type": "ClipPlayer", "clip": "anim/walk.json", "playOnAwake": false})", 0, 0, true},
             {R"({"type": "ClipPlayer", "clip": "anim/broken.json"})", 1, 2, false},
         }) {
        SCOPED_TRACE(c.component);
        engine::Assets::Clear();
        errors.clear();
        engine::LoadContext ctx("scenes/Test.json");
        // Wraps the component in the description of an object, so it passes through the same
        // loader as real scene data.
        auto desc = nlohmann::json::parse(std::string(R"({"name": "P", "components": [)") + c.component + "]}");
        engine::BuildResult built = engine::SceneLoader::Build(desc, ctx);
        // The counts are read only after the deferred work of the load has been done.
        ctx.resolveDeferred();
        EXPECT_EQ(ctx.errors(), c.errors);
        EXPECT_EQ(errors.size(), static_cast<size_t>(c.lines));
        ASSERT_TRUE(built.root);
        // Each case has just one of the two components, so a plain pointer is enough to ask
        // whether its controller or clip was set.
        const void* asset = nullptr;
        if (auto* a = built.root->GetComponent<engine::Animator>()) asset = a->controller();
        if (auto* p = built.root->GetComponent<engine::ClipPlayer>()) asset = p->clip();
        EXPECT_EQ(asset != nullptr, c.set);
    }
}

}  // namespace
}  // namespace animtest
