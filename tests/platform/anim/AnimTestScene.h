#pragma once
// A scene without the engine loop: objects made by code, animation files written to a
// private asset folder (searched before the game's own), and the error lines logged.
#include "platform/anim/AnimationStep.h"
#include "platform/base/Log.h"
#include "platform/scene/Assets.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Scheduler.h"
#include "support/TestContext.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <unistd.h>
#include <vector>

namespace animtest {

constexpr float kFrame = 1.0f / 60;

class AnimTest : public ::testing::Test, public Stepping<AnimTest> {
public:
    // Stepping: frames of the animation step alone, kFrame long in both clocks.
    static void frame() { engine::AnimationStep::Advance(kFrame, kFrame); }
    static bool running() { return true; }
    static double frameSeconds() { return kFrame; }

protected:
    void SetUp() override {
        dir = test.folder.path();
        engine::SceneManager::SetCurrent(&scenes);
        engine::Scheduler::SetCurrent(&scheduler);
        engine::Assets::SetRoots({dir.string(), PENGUIN_ASSETS_DIR});
    }
    void TearDown() override { scenes.DestroyAll(); }
    void write(const std::string& rel, const std::string& text) { test.folder.write(rel, text); }
    // A root with children given by paths from it ("Model", "Model/Body"), parents first.
    engine::Object* tree(const std::string& rootName, std::initializer_list<const char*> paths) {
        engine::Object* root = scenes.CreateObject(rootName);
        for (std::string path : paths) {
            auto slash = path.rfind('/');
            engine::Transform* parent = &root->transform();
            if (slash != std::string::npos) parent = child(root, path.substr(0, slash));
            scenes.CreateObject(path.substr(slash == std::string::npos ? 0 : slash + 1), parent);
        }
        return root;
    }
    static engine::Transform* child(engine::Object* root, const std::string& path) {
        engine::Transform* at = &root->transform();
        size_t begin = 0;
        while (at && begin <= path.size()) {
            size_t end = path.find('/', begin);
            if (end == std::string::npos) end = path.size();
            engine::Transform* next = nullptr;
            for (auto* c : at->children())
                if (c->object().name() == path.substr(begin, end - begin)) next = c;
            at = next;
            begin = end + 1;
        }
        return at;
    }

    TestContext test{"anim-test"};  // first: the scenes below live in its context
    std::filesystem::path dir;
    engine::SceneManager scenes;
    engine::Scheduler scheduler;
    std::vector<std::string>& errors = test.log.errors;
};

inline void ExpectNear(engine::Vec3 got, engine::Vec3 want, float tol = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

}  // namespace animtest
