// The frame order and the object lifecycle, as tables of recorded callbacks.
#include "EngineFixture.h"
#include "platform/base/Time.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "platform/scene/TransformListener.h"
#include "platform/scene/TypeRegistry.h"
#include <gtest/gtest.h>

using namespace engine;
using Lines = std::vector<std::string>;

namespace {

// Records through callbacks it inherits and does not override itself.
class InheritedRecorder : public Recorder {
public:
    static void Describe(engine::Fields<InheritedRecorder>&) {}
};

// Looks for a tagged object while it is being destroyed, as the scene's index of tags is made.
class TagAsker : public engine::Behaviour {
public:
    static void Describe(engine::Fields<TagAsker>&) {}
    // Static, because the component itself is gone by the time the test reads the answer.
    static inline std::string found;

protected:
    void OnDestroy() override {
        Object* o = FindWithTag("T");
        found = o ? o->name() : "none";
    }
};

// Notes "<object>.moved" each time its object or an ancestor moves.
class MoveListener : public engine::Behaviour, public engine::TransformListener {
public:
    static void Describe(engine::Fields<MoveListener>&) {}
    void OnTransformChanged() override { Calls().push_back(object().name() + ".moved"); }
};

// The constructor of the global registerOnce runs before the tests do, so the type names are known
// when a scene first uses them.
struct Register {
    Register() {
        TypeRegistry::Register<Recorder>("Recorder");
        TypeRegistry::Register<InheritedRecorder>("InheritedRecorder");
        TypeRegistry::Register<TagAsker>("TagAsker");
        TypeRegistry::Register<MoveListener>("MoveListener");
    }
} registerOnce;

// The object's closing brace is left to the caller, who can first add more keys, such as ",
// \"active\": false}". Text in extra lands inside the component instead and has to begin with a
// comma.
std::string obj(const std::string& name, const std::string& extra = "") {
    return "{\"name\": \"" + name + "\", \"components\": [{\"type\": \"Recorder\"" + extra + "}]";
}

// Objects "n" inside one another, `depth` in all, and the path of the first `depth` of them.
std::string Nested(int depth) {
    std::string s;
    for (int i = 0; i < depth; ++i) s += "{\"name\": \"n\", \"children\": [";
    for (int i = 0; i < depth; ++i) s += "]}";
    return s;
}
// NestedPath(3) is "n/n/n".
std::string NestedPath(int depth) {
    std::string s = "n";
    for (int i = 1; i < depth; ++i) s += "/n";
    return s;
}

// Empties the log as it reads it, so each expectation covers only what happened since the last
// take().
Lines take() {
    Lines l = Calls();
    Calls().clear();
    return l;
}

TEST(Lifecycle, SceneLoadAwakensEverythingBeforeAnyStart) {
    EngineFixture f({{"scenes/A.json", "{\"name\": \"A\", \"objects\": [" + obj("a") + ", \"children\": [" + obj("child") + "}]}, " +
                                           obj("off") + ", \"active\": false}, " + obj("b") + "}]}"}});
    ASSERT_TRUE(f.start()) << (f.errors.empty() ? "" : f.errors[0]);
    EXPECT_EQ(take(), (Lines{"a.Awake", "a.OnEnable", "child.Awake", "child.OnEnable", "b.Awake", "b.OnEnable"}))
        << "an object inactive at load is not awoken";
    Hearing().logFrames = true;
    f.frames(2);  // 1/60 s frames, 0.02 s physics steps: the first frame has none, the second one
    EXPECT_EQ(take(), (Lines{"a.Start", "child.Start", "b.Start", "a.Update", "child.Update", "b.Update",
                             "a.FixedUpdate", "child.FixedUpdate", "b.FixedUpdate", "a.Update", "child.Update", "b.Update"}));
    Hearing().logFrames = false;

    Object* off = f.engine().scenes().Find("a");  // find skips inactive objects
    ASSERT_NE(off, nullptr);
    off->SetActive(false);
    off->SetActive(true);
    EXPECT_EQ(take(), (Lines{"a.OnDisable", "child.OnDisable", "a.OnEnable", "child.OnEnable"}));
}

TEST(Lifecycle, FrameCallbacksReachEveryTypeThatHasThemHoweverItIsMadeInCreationOrder) {
    EngineFixture f({{"scenes/A.json", "{\"name\": \"A\", \"objects\": [" + obj("a") +
                                           "}, {\"name\": \"b\", \"components\": [{\"type\": \"InheritedRecorder\"}]}]}"}});
    ASSERT_TRUE(f.start()) << (f.errors.empty() ? "" : f.errors[0]);
    Recorder* d = f.engine().scenes().CreateObject("d")->AddComponent<InheritedRecorder>();
    take();
    Hearing().logFrames = true;
    f.frames(2);
    EXPECT_EQ(take(), (Lines{"a.Start", "b.Start", "d.Start", "a.Update", "b.Update", "d.Update", "a.FixedUpdate",
                             "b.FixedUpdate", "d.FixedUpdate", "a.Update", "b.Update", "d.Update"}));
    d->setEnabled(false);
    f.frames(1);
    d->setEnabled(true);
    f.frames(1);
    EXPECT_EQ(take(), (Lines{"d.OnDisable", "a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update", "d.OnEnable",
                             "a.FixedUpdate", "b.FixedUpdate", "d.FixedUpdate", "a.Update", "b.Update", "d.Update"}));
    Hearing().logFrames = false;
}

TEST(Lifecycle, FindWithTagFollowsTagsActivationAndDestruction) {
    // All three objects share the tag, so the answer shows which one comes first among those that
    // still count. b also carries a TagAsker, which repeats the lookup from its own OnDestroy.
    EngineFixture f({{"scenes/A.json", std::string(R"({"name": "A", "objects": [{"name": "a", "tag": "T"},
        {"name": "b", "tag": "T", "components": [{"type": "TagAsker"}]}, {"name": "c", "tag": "T"}]})")}});
    ASSERT_TRUE(f.start()) << (f.errors.empty() ? "" : f.errors[0]);
    SceneManager& scenes = f.engine().scenes();
    auto found = [&](const std::string& tag) {
        Object* o = scenes.FindWithTag(tag);
        return o ? o->name() : "none";
    };
    EXPECT_EQ(found("T"), "a");
    Object* a = scenes.Find("a");
    a->SetActive(false);
    EXPECT_EQ(found("T"), "b") << "an inactive object is not found";
    // Active again before it is retagged, so that only the new tag can keep a from being found
    // under "T".
    a->SetActive(true);
    a->setTag("U");
    EXPECT_EQ(found("T"), "b") << "a retagged object is found by its new tag only";
    EXPECT_EQ(found("U"), "a");
    Destroy(scenes.Find("b"));
    EXPECT_EQ(found("T"), "c") << "a destroyed object is not found, at once";
    f.frames(1);
    // b asked while it was itself being destroyed, with a tagged "U" by then; the lookup must skip
    // the dying object and give c.
    EXPECT_EQ(TagAsker::found, "c");
    EXPECT_EQ(found("T"), "c") << "the objects gone at the end of the frame are forgotten";
    // d gets its tag after it was created, and c is still in memory when the lookup passes over
    // it.
    scenes.CreateObject("d")->setTag("T");
    Destroy(scenes.Find("c"));
    EXPECT_EQ(found("T"), "d");
}

TEST(Lifecycle, AMoveReachesTheListenersBelowWhereverTheyAreAndNoLonger) {
    // leaf listens two levels below root, with mid between them having no listener of its own;
    // bare begins without one.
    EngineFixture f({{"scenes/A.json", std::string(R"({"name": "A", "objects": [
        {"name": "root", "children": [{"name": "mid", "children": [{"name": "leaf", "components": [{"type": "MoveListener"}]}]},
                                      {"name": "bare"}]},
        {"name": "other"}]})")}});
    ASSERT_TRUE(f.start()) << (f.errors.empty() ? "" : f.errors[0]);
    SceneManager& scenes = f.engine().scenes();
    Transform& root = scenes.Find("root")->transform();
    Transform& other = scenes.Find("other")->transform();
    Object* leaf = scenes.Find("leaf");
    take();
    root.setPosition({1, 0, 0});
    EXPECT_EQ(take(), (Lines{"leaf.moved"}));
    scenes.Find("bare")->AddComponent<MoveListener>();  // joins at run time
    root.setPosition({2, 0, 0});
    EXPECT_EQ(take(), (Lines{"leaf.moved", "bare.moved"}));
    leaf->transform().setParent(&other);
    // Drops whatever the change of parent itself reported, so the next check sees only the move of
    // mid.
    take();
    scenes.Find("mid")->transform().setPosition({0, 1, 0});
    EXPECT_TRUE(take().empty()) << "the listener moved away with its object";
    other.setPosition({0, 2, 0});
    EXPECT_EQ(take(), (Lines{"leaf.moved"}));
    Destroy(leaf);
    // Runs a frame so that leaf is really freed, not just marked, before its former ancestors
    // move.
    f.frames(1);
    other.setPosition({0, 3, 0});
    root.setPosition({3, 0, 0});
    EXPECT_EQ(take(), (Lines{"bare.moved"})) << "a destroyed listener is gone from its old parent's count";
    scenes.Find("bare")->transform().setParent(&other);
    other.setPosition({0, 4, 0});
    // One line comes from the change of parent, the other from the move of other; there is no
    // take() between them.
    EXPECT_EQ(take(), (Lines{"bare.moved", "bare.moved"}));
}

TEST(Lifecycle, InactiveObjectWakesOnFirstActivationAndStartsNextFrame) {
    EngineFixture f({{"scenes/A.json", "{\"name\": \"A\", \"objects\": [" + obj("off") + ", \"active\": false}]}"}});
    ASSERT_TRUE(f.start()) << (f.errors.empty() ? "" : f.errors[0]);
    f.frames(1);
    EXPECT_TRUE(take().empty());
    Object* off = nullptr;
    // Find skips inactive objects, so this one has to be looked up in the full list.
    for (auto& o : f.engine().scenes().objects()) if (o->name() == "off") off = o.get();
    off->SetActive(true);
    // Awake and OnEnable run inside SetActive; Start waits for the next frame.
    EXPECT_EQ(take(), (Lines{"off.Awake", "off.OnEnable"}));
    f.frames(1);
    EXPECT_EQ(take(), (Lines{"off.Start"}));
}

TEST(Lifecycle, DestroyStopsCallbacksAtOnceAndFreesAtTheEndOfTheFrame) {
    EngineFixture f({{"scenes/A.json", "{\"name\": \"A\", \"objects\": [" + obj("a", ", \"waitScaled\": 0.1") + "}]}"}});
    ASSERT_TRUE(f.start()) << (f.errors.empty() ? "" : f.errors[0]);
    f.frames(1);
    take();
    Object* a = f.engine().scenes().Find("a");
    Ref<Object> ref(a);
    Ref<Recorder> rec(a->GetComponent<Recorder>());
    Destroy(a);
    EXPECT_FALSE(ref) << "a reference reads as none at once";
    EXPECT_FALSE(rec);
    EXPECT_EQ(f.engine().scenes().objects().size(), 1u) << "the memory stays until the end of the frame";
    Hearing().logFrames = true;
    f.frames(10);
    EXPECT_EQ(take(), (Lines{"a.OnDisable", "a.OnDestroy"})) << "no Update and no end of its pending wait";
    EXPECT_TRUE(f.engine().scenes().objects().empty());
}

TEST(Lifecycle, TimedSequencesWaitInScaledOrRealTime) {
    // Both waits have the same length, so only the clock each one follows can set them apart.
    EngineFixture f({{"scenes/A.json", "{\"name\": \"A\", \"objects\": [" + obj("a", ", \"waitScaled\": 0.5, \"waitReal\": 0.5") + "}]}"}});
    ASSERT_TRUE(f.start()) << (f.errors.empty() ? "" : f.errors[0]);
    take();
    f.frames(1);
    EXPECT_EQ(take(), (Lines{"a.Start", "a.scaled.begin", "a.real.begin"})) << "a sequence runs at once up to its first wait";
    Time::setTimeScale(0);
    // Sixty frames are one second of real time, twice the real wait, while the scaled wait does
    // not advance at all.
    f.frames(60);
    EXPECT_EQ(take(), (Lines{"a.real.end"})) << "real waits go on while game time stands still";
    Time::setTimeScale(1);
    // 29 frames make 0.483 s, just short of the 0.5 s wait; the thirtieth completes it. The frame
    // that began the sequence does not count towards it.
    f.frames(29);
    EXPECT_TRUE(take().empty());
    f.frames(1);
    EXPECT_EQ(take(), (Lines{"a.scaled.end"}));
}

namespace {
Sequence PlainWait(bool real, double seconds) {
    if (real) co_await WaitReal(seconds);
    else co_await Wait(seconds);
    Calls().push_back("plain.end");
}
// Waits `seconds` (real or scaled) or until *cut holds; notes its end as "<name>.end".
Sequence WaitOrCut(std::string name, bool real, double seconds, const bool* cut) {
    auto sooner = [cut] { return *cut; };
    if (real) co_await WaitRealOr(seconds, sooner);
    else co_await WaitOr(seconds, sooner);
    Calls().push_back(name + ".end");
}
}  // namespace

// A wait with a condition ends in the step its condition first holds, from the frame after
// it began; when the condition never holds it ends in the very frame a plain wait does.
TEST(Lifecycle, AWaitWithAConditionEndsWhenItHoldsOrAsAPlainOne) {
    for (bool real : {false, true}) {
        SCOPED_TRACE(real ? "real time" : "game time");
        EngineFixture f({{"scenes/A.json", "{\"name\": \"A\", \"objects\": [" + obj("a") + "}]}"}});
        ASSERT_TRUE(f.start());
        f.frames(1);
        Recorder* a = f.engine().scenes().Find("a")->GetComponent<Recorder>();
        bool never = false, soon = true;
        a->StartSequence(PlainWait(real, 0.5));
        a->StartSequence(WaitOrCut("never", real, 0.5, &never));
        a->StartSequence(WaitOrCut("soon", real, 0.5, &soon));  // holds from the start
        take();
        f.frames(1);
        EXPECT_EQ(take(), (Lines{"soon.end"})) << "asked from the next frame on";
        f.frames(28);
        EXPECT_TRUE(take().empty());
        f.frames(1);
        EXPECT_EQ(take(), (Lines{"plain.end", "never.end"})) << "the same frame, in the order the waits began";
    }
}

TEST(Lifecycle, DeactivationEndsSequencesButNotDelayedCalls) {
    EngineFixture f({{"scenes/A.json", "{\"name\": \"A\", \"objects\": [" + obj("a", ", \"waitScaled\": 0.2") + "}]}"}});
    ASSERT_TRUE(f.start()) << (f.errors.empty() ? "" : f.errors[0]);
    f.frames(1);
    Object* a = f.engine().scenes().Find("a");
    // Invoke finds the operation by the name given in Recorder::Describe.
    a->GetComponent<Recorder>()->Invoke("Ping", 0.3f);
    // An unknown name is reported at the call, not when the delay is over.
    a->GetComponent<Recorder>()->Invoke("NoSuchOperation", 0.1f);
    ASSERT_EQ(f.errors.size(), 1u);
    EXPECT_EQ(f.errors[0], "Invoke: Recorder has no operation \"NoSuchOperation\"");
    a->SetActive(false);
    // Start does not run a second time, so nothing begins the ended sequence again.
    a->SetActive(true);
    take();
    // Half a second covers both the 0.2 s wait and the 0.3 s delay, so a missing scaled.end means
    // the sequence has ended, not that it is late.
    f.frames(30);
    EXPECT_EQ(take(), (Lines{"a.Ping"}));
}

TEST(Lifecycle, PersistentObjectsSurviveLoadsAndTheRestGoes) {
    EngineFixture f({{"scenes/A.json", "{\"name\": \"A\", \"objects\": [" + obj("keep") + "}, " + obj("drop") + "}]}"},
                     {"scenes/B.json", "{\"name\": \"B\", \"objects\": [" + obj("b") + "}]}"}});
    ASSERT_TRUE(f.start()) << (f.errors.empty() ? "" : f.errors[0]);
    f.frames(1);
    DontDestroyOnLoad(f.engine().scenes().Find("keep"));
    take();
    // Index 1 is scenes/B.json, as the fixture lists the scenes in path order.
    Scenes::Load(1);
    EXPECT_TRUE(take().empty()) << "a load happens at the end of the frame";
    f.frames(1);
    // The old scene's objects are torn down before the new ones wake, and keep hears nothing of
    // the change. b.Start comes one frame later.
    EXPECT_EQ(take(), (Lines{"drop.OnDisable", "drop.OnDestroy", "b.Awake", "b.OnEnable"}));
    EXPECT_EQ(Scenes::ActiveName(), "B");
    f.frames(1);
    EXPECT_EQ(take(), (Lines{"b.Start"}));
    f.engine().Shutdown();
    // Every object hears of the quit before the first one is torn down, so quit handlers can still
    // reach the others.
    EXPECT_EQ(take(), (Lines{"keep.OnApplicationQuit", "b.OnApplicationQuit", "keep.OnDisable", "keep.OnDestroy", "b.OnDisable", "b.OnDestroy"}));
}

TEST(Lifecycle, TemplatesAreCopiedWithTheirPlacementAndReferences) {
    std::map<std::string, std::string> files = {
        {"scenes/A.json", "{\"name\": \"A\", \"objects\": [{\"name\": \"holder\", \"tag\": \"Holder\", \"position\": [5, 0, 0]}]}"},
        {"templates/T.json", "{\"name\": \"T\", \"position\": [1, 2, 0], \"children\": [{\"name\": \"inner\", \"position\": [0, 1, 0]}]}"}};
    EngineFixture f(files);
    ASSERT_TRUE(f.start()) << (f.errors.empty() ? "" : f.errors[0]);
    auto* tpl = Assets::Get<Template>(std::string("T"));
    ASSERT_NE(tpl, nullptr);
    EXPECT_EQ(tpl->name(), "T");
    Object* holder = f.engine().scenes().Find("holder");
    // Three ways to place a copy: as the template says without a parent, the same under a parent,
    // and at a given position under a parent.
    Object* a = Instantiate(tpl);
    Object* b = Instantiate(tpl, &holder->transform());
    Object* c = Instantiate(tpl, Vec3{3, 3, 0}, Quat::identity(), &holder->transform());
    EXPECT_EQ(a->transform().position(), (Vec3{1, 2, 0}));
    // The parent at (5, 0, 0) plus the template's (1, 2, 0).
    EXPECT_EQ(b->transform().position(), (Vec3{6, 2, 0})) << "under a parent: the template's local placement";
    // A position passed in is a world position, so the parent's offset of 5 is not added. The
    // inner child still sits 1 above its own parent, at (3, 4, 0).
    EXPECT_EQ(c->transform().position(), (Vec3{3, 3, 0}));
    EXPECT_EQ(c->transform().child(0)->position(), (Vec3{3, 4, 0}));
    // Only b and c; the first copy has no parent.
    EXPECT_EQ(holder->transform().childCount(), 2);
    c->transform().SetAsFirstSibling();
    EXPECT_EQ(holder->transform().child(0), &c->transform());
}

TEST(Lifecycle, BadSceneDataNamesFileObjectAndFieldAndRefusesToStart) {
    struct Case { std::string scene, error; };
    // 4294967341 is 2^32 + 45, so a 32-bit wrap would quietly store 45, and its negative -45. The
    // cut-off text has 38 characters, which puts the unexpected end at column 39. The nested case
    // goes far past the limit, and its error names the path of the 64th object, the last one kept.
    std::vector<Case> cases = {
        {"{\"name\": \"A\", \"objects\": [{\"name\": \"x\", \"components\": [{\"type\": \"Nope\"}]}]}",
         "scenes/A.json: object \"x\": Nope: unknown component type \"Nope\""},
        {"{\"name\": \"A\", \"objects\": [{\"name\": \"x\", \"components\": [{\"type\": \"Recorder\", \"wat\": 1}]}]}",
         "scenes/A.json: object \"x\": field \"wat\" of Recorder: unknown field"},
        {"{\"name\": \"A\", \"objects\": [{\"name\": \"x\", \"components\": [{\"type\": \"Recorder\", \"waitReal\": \"soon\"}]}]}",
         "scenes/A.json: object \"x\": field \"waitReal\" of Recorder: expected a number, got the text \"soon\""},
        {"{\"name\": \"A\", \"objects\": [{\"name\": \"x\", \"layer\": 40}]}", "scenes/A.json: object \"x\": layer must be 0 to 31"},
        // Numbers past what the field holds are named, never wrapped.
        {"{\"name\": \"A\", \"objects\": [{\"name\": \"x\", \"components\": [{\"type\": \"Recorder\", \"count\": 1e300}]}]}",
         "scenes/A.json: object \"x\": field \"count\" of Recorder: the number 1e+300 is out of range for a whole number"},
        {"{\"name\": \"A\", \"objects\": [{\"name\": \"x\", \"components\": [{\"type\": \"Recorder\", \"count\": 4294967341}]}]}",
         "scenes/A.json: object \"x\": field \"count\" of Recorder: the whole number 4294967341 is too large"},
        {"{\"name\": \"A\", \"objects\": [{\"name\": \"x\", \"components\": [{\"type\": \"Recorder\", \"count\": -4294967341}]}]}",
         "scenes/A.json: object \"x\": field \"count\" of Recorder: the whole number -4294967341 is out of range"},
        {"{\"name\": \"A\", \"objects\": [{\"name\": \"x\", \"components\": [{\"type\": \"Recorder\", \"waitReal\": 1e300}]}]}",
         "scenes/A.json: object \"x\": field \"waitReal\" of Recorder: the number 1e+300 is out of range"},
        {"{\"name\": \"A\", \"objects\": [" + Nested(3000) + "]}",
         "scenes/A.json: object \"" + NestedPath(64) + "\": objects are nested more than 64 deep (children and templates); the deeper ones are left out"},
        {"{\"name\": \"A\", \"objects\": [{\"name\": \"x\"", "scenes/A.json: [json.exception.parse_error.101] parse error at line 1, column 39: syntax error while parsing object - unexpected end of input; expected '}'"},
    };
    for (auto& c : cases) {
        EngineFixture f({{"scenes/A.json", c.scene}}, {"scenes/A.json"});
        EXPECT_FALSE(f.start()) << c.scene;
        ASSERT_GE(f.errors.size(), 1u) << c.scene;
        // Only the first error is compared; a refused start may log more lines after it.
        EXPECT_EQ(f.errors[0], c.error);
    }
}

// A window draws its first frame before the whole check, which then ends the run as a
// headless start would have refused it.
TEST(Lifecycle, AWindowShowsItsFirstFrameThenBadDataEndsTheRun) {
    // The scene itself is good and does not use the broken template, so only the check of the
    // whole data can find the fault.
    EngineFixture f({{"scenes/A.json", "{\"name\": \"A\", \"objects\": [{\"name\": \"x\"}]}"},
                     {"templates/T.json", "{\"name\": \"T\", \"components\": [{\"type\": \"Nope\"}]}"}},
                    {"scenes/A.json"}, true);
    ASSERT_TRUE(f.start());
    EXPECT_TRUE(f.errors.empty());
    f.frames(1);
    // The check after the first frame asks the engine to quit instead of throwing or stopping
    // inside RunFrame.
    EXPECT_TRUE(f.engine().quitRequested());
    ASSERT_GE(f.errors.size(), 2u);
    EXPECT_EQ(f.errors[0], "templates/T.json: object \"T\": Nope: unknown component type \"Nope\"");
    // The summary comes last, after the errors it counts.
    EXPECT_EQ(f.errors.back(), "1 error(s) in the scene data; not starting");
    // Run returns the exit code, which is 3 for a run ended by bad data.
    EXPECT_EQ(f.engine().Run(), 3);
}

}  // namespace
