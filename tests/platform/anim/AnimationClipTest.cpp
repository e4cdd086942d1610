// Keyframe sampling, clip time wrapping, clips applied to child transforms, clip faults.
#include "AnimTestScene.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/ClipBinding.h"

namespace animtest {
namespace {

using engine::Vec3;

// The first key is at 0.5 and not at 0, so the curve also has a stretch before its keys.
TEST(AnimationCurve, SamplesBetweenBeforeAndAfterItsKeys) {
    engine::AnimationCurve curve("", engine::AnimatedProperty::LocalPosition,
                                 {{0.5f, {0, 0, 0}}, {1.0f, {2, 4, -2}}, {2.0f, {2, 0, 0}}});
    struct Case { float time; Vec3 want; };
    // Values between keys are linear. At 1.25 a quarter of the way from (2, 4, -2) to (2, 0, 0) is
    // done, so y is 4 - 1 = 3 and z is -2 + 0.5 = -1.5.
    for (const Case& c : std::vector<Case>{
             {-1.0f, {0, 0, 0}},     // before the first key: its value
             {0.0f, {0, 0, 0}},
             {0.5f, {0, 0, 0}},
             {0.75f, {1, 2, -1}},    // half way between two keys
             {1.0f, {2, 4, -2}},     // on a key
             {1.25f, {2, 3, -1.5f}},
             {2.0f, {2, 0, 0}},
             {9.0f, {2, 0, 0}},      // after the last key: its value
         }) {
        SCOPED_TRACE(c.time);
        ExpectNear(curve.Evaluate(c.time), c.want);
    }
    // A single key leaves nothing to blend, so its value holds before and after it.
    engine::AnimationCurve single("", engine::AnimatedProperty::LocalScale, {{0.3f, {1, 2, 3}}});
    ExpectNear(single.Evaluate(0), {1, 2, 3});
    ExpectNear(single.Evaluate(1), {1, 2, 3});
}

TEST(AnimationClip, WrapsWhenLoopingAndHoldsItsEndOtherwise) {
    auto looping = engine::AnimationClip::Parse(R"({"length": 2, "loop": true})", "loop");
    // Without a "loop" key a clip plays once.
    auto once = engine::AnimationClip::Parse(R"({"length": 2})", "once");
    ASSERT_TRUE(looping && once);
    struct Case { double playTime; float looping, once; };
    // For a length of 2, a play time of 4.5 is two full rounds and 0.5 into the third when
    // looping, while the other clip stays at its end, 2. A negative time gives the start for both;
    // the looping clip does not wrap back from its end.
    for (const Case& c : std::vector<Case>{
             {0, 0, 0}, {0.5, 0.5f, 0.5f}, {2.25, 0.25f, 2}, {4.5, 0.5f, 2}, {-1, 0, 0}}) {
        SCOPED_TRACE(c.playTime);
        EXPECT_NEAR(looping->WrapTime(c.playTime), c.looping, 1e-5);
        EXPECT_NEAR(once->WrapTime(c.playTime), c.once, 1e-5);
    }
}

// The values land on the right transforms by path; a looping clip wraps onto its start.
TEST_F(AnimTest, ClipDrivesChildTransformsByPath) {
    // An empty path means the object the clip is bound to. The last curve names a part that the
    // hierarchy lacks, and the other curves must still work.
    auto clip = engine::AnimationClip::Parse(R"({"length": 1, "loop": true, "curves": [
        {"path": "", "property": "localScale", "keys": [[0, [1, 1, 1]], [1, [3, 3, 3]]]},
        {"path": "Model/Body", "property": "localPosition", "keys": [[0, [0, 0, 0]], [1, [1, 2, 0]]]},
        {"path": "Model/Body/Head", "property": "localRotation", "keys": [[0, [0, 0, 0]], [1, [0, 0, 180]]]},
        {"path": "Model/Gone", "property": "localPosition", "keys": [[0, [5, 5, 5]]]}]})", "walk");
    ASSERT_TRUE(clip);
    engine::Object* root = tree("Penguin", {"Model", "Model/Body", "Model/Body/Head"});
    // Paths are looked up when the binding is made, not on each Apply, so the missing part is
    // reported here, once.
    engine::ClipBinding binding(clip.get(), root->transform());
    ASSERT_EQ(errors.size(), 1u) << "one line for the path that finds nothing";
    EXPECT_NE(errors[0].find("\"Model/Gone\""), std::string::npos) << errors[0];

    // Apply expects a clip time, so the play time is wrapped first. Half way through, the scale
    // between 1 and 3 is 2 and the body is at half of (1, 2, 0).
    binding.Apply(clip->WrapTime(2.5));  // wraps to 0.5
    ExpectNear(root->transform().localScale(), {2, 2, 2});
    ExpectNear(child(root, "Model/Body")->localPosition(), {0.5f, 1, 0});
    // 90 degrees about z turns +x into +y.
    ExpectNear(child(root, "Model/Body/Head")->localRotation() * Vec3{1, 0, 0}, {0, 1, 0});
    // Model is only a step on the paths of other curves, so it stays where it was.
    ExpectNear(child(root, "Model")->localPosition(), {0, 0, 0});

    // A part destroyed since the binding is skipped, not touched.
    engine::Object& head = child(root, "Model/Body/Head")->object();
    // The binding was made while the head existed and still has a curve for it. Applying it again
    // must move the body, to 0.75 of (1, 2, 0), in spite of the lost part.
    scenes.Destroy(&head);
    binding.Apply(0.75f);
    ExpectNear(child(root, "Model/Body")->localPosition(), {0.75f, 1.5f, 0});
}

// A broken clip gives null and exactly one error line, which names both the source and the fault,
// so that whoever wrote the file can find it.
TEST_F(AnimTest, BrokenClipsAreRefusedWithTheirFault) {
    struct Case { const char* json; const char* fault; };
    // Each text has one fault. The last three are about keys: a value with two numbers instead of
    // three, a key at 0.2 after one at 0.5, and a key at 1.5 in a clip of length 1.
    for (const Case& c : std::vector<Case>{
             {R"({"length": 1, "curves": [)", "not valid JSON"},
             {R"({"loop": true})", "\"length\""},
             {R"({"length": -1})", "\"length\""},
             {R"({"length": 1, "speed": 2})", "unknown key \"speed\""},
             {R"({"length": 1, "curves": [{"path": "A", "property": "position", "keys": [[0, [0, 0, 0]]]}]})", "\"property\""},
             {R"({"length": 1, "curves": [{"path": "A", "property": "localScale", "keys": []}]})", "\"keys\""},
             {R"({"length": 1, "curves": [{"path": "A", "property": "localScale", "keys": [[0, [1, 1]]]}]})", "[time, [x, y, z]]"},
             {R"({"length": 1, "curves": [{"path": "A", "property": "localScale", "keys": [[0.5, [1, 1, 1]], [0.2, [1, 1, 1]]]}]})", "time order"},
             {R"({"length": 1, "curves": [{"path": "A", "property": "localScale", "keys": [[1.5, [1, 1, 1]]]}]})", "outside"},
         }) {
        SCOPED_TRACE(c.json);
        // The fixture collects errors for the whole test, so each case starts with an empty list.
        errors.clear();
        EXPECT_EQ(engine::AnimationClip::Parse(c.json, "bad.json"), nullptr);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("bad.json"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.fault), std::string::npos) << errors[0];
    }
}

}  // namespace
}  // namespace animtest
