// The single-instance rules, with a small singleton of the test's own in fixture scenes.
#include "core/Singleton.h"
#include "support/TestWorld.h"
#include "platform/scene/TypeRegistry.h"
#include <gtest/gtest.h>

namespace {

// A minimal singleton whose value, set from the scene data, tells the tests which scene object
// became the instance. The fixtures put such objects in two scenes, and the tests load scenes,
// step a frame and compare Instance() with what they expect.
class Probe_SC : public Singleton<Probe_SC> {
public:
    // The base is described first, so that IsPersistent in the JSON is read as well as value.
    static void Describe(engine::Fields<Probe_SC>& f) { Singleton::Describe(f); f.field("value", &Probe_SC::value); }
    int value = 0;
};

// Runs during static initialization, so the type name is known before any test loads a scene that
// uses it.
struct Register {
    Register() { engine::TypeRegistry::Register<Probe_SC>("Probe_SC"); }
} registerOnce;

std::string probe(const std::string& name, bool persistent, int value) {
    return "{\"name\": \"" + name + "\", \"components\": [{\"type\": \"Probe_SC\", \"IsPersistent\": " + (persistent ? "true" : "false") +
           ", \"value\": " + std::to_string(value) + "}]}";
}

// The menu is scene 0, where each test starts; the game is scene 1. An empty string gives a scene
// without objects.
std::string fixture(const std::string& menuObjects, const std::string& gameObjects) {
    return TestWorld::WriteFiles({{"scenes/MainMenu.json", "{\"name\": \"MainMenu\", \"objects\": [" + menuObjects + "]}"},
                                  {"scenes/Game.json", "{\"name\": \"Game\", \"objects\": [" + gameObjects + "]}"}});
}

TEST(Singleton, PersistentInstanceSurvivesAndCopiesDestroyThemselves) {
    TestWorld w({.assetRoot = fixture(probe("P", true, 1), probe("P", true, 2))});
    ASSERT_TRUE(w.started());
    Probe_SC* first = Probe_SC::Instance();
    ASSERT_NE(first, nullptr);
    for (int scene : {1, 0, 1}) {
        w.scenes().RequestLoad(scene);
        w.frames(1);
        EXPECT_EQ(Probe_SC::Instance(), first);
        EXPECT_EQ(w.findAll("P").size(), 1u);
    }
    EXPECT_EQ(first->value, 1);
    EXPECT_TRUE(w.errors().empty()) << "a copy goes silently";
    w.engine().Shutdown();
    EXPECT_EQ(Probe_SC::Instance(), nullptr) << "after the quit notification";
}

TEST(Singleton, NonPersistentInstanceGoesWithItsScene) {
    TestWorld w({.assetRoot = fixture(probe("P", false, 1), "")});
    ASSERT_NE(Probe_SC::Instance(), nullptr);
    w.scenes().RequestLoad(1);
    w.frames(1);
    EXPECT_EQ(Probe_SC::Instance(), nullptr);
    w.scenes().RequestLoad(0);
    w.frames(1);
    ASSERT_NE(Probe_SC::Instance(), nullptr);
    EXPECT_EQ(Probe_SC::Instance()->value, 1) << "the new object registers itself";
}

TEST(Singleton, TwoInOneSceneLogsAndKeepsTheFirstNotPersistent) {
    TestWorld w({.assetRoot = fixture(probe("A", true, 1) + ", " + probe("B", true, 2), "")});
    ASSERT_NE(Probe_SC::Instance(), nullptr);
    EXPECT_EQ(Probe_SC::Instance()->value, 1);
    EXPECT_EQ(w.count("Multiple instances of Probe_SC found", engine::LogLevel::Error), 1);
    w.frames(1);
    EXPECT_TRUE(w.findAll("B").empty()) << "the second destroys itself in its own step";
    w.scenes().RequestLoad(1);
    w.frames(1);
    EXPECT_EQ(Probe_SC::Instance(), nullptr) << "registered through the error path, it is not persistent";
}

TEST(Singleton, DeactivatingTheInstanceChangesNothing) {
    TestWorld w({.assetRoot = fixture(probe("P", true, 1), "")});
    Probe_SC* p = Probe_SC::Instance();
    // Switched off and on with no frame between: the instance must not count itself as a second
    // one and log the error.
    p->object().SetActive(false);
    p->object().SetActive(true);
    EXPECT_EQ(Probe_SC::Instance(), p);
    EXPECT_TRUE(w.errors().empty());
}

}  // namespace
