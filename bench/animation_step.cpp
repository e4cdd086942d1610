// Cost of the frame's animation step for one penguin: its state machine checking eight
// transitions and its clip sampled onto the parts of its tree (Move: 7 curves, Victory
// with a state switch every frame to include the pose reset).
#include <benchmark/benchmark.h>

#include "platform/anim/AnimationStep.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Assets.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Scheduler.h"

namespace {

using namespace engine;

struct PenguinScene {
    SceneManager scenes;
    Scheduler scheduler;
    Animator* animator = nullptr;

    PenguinScene() {
        SceneManager::SetCurrent(&scenes);
        Scheduler::SetCurrent(&scheduler);
        Object* root = scenes.CreateObject("Penguin");
        Transform* model = &scenes.CreateObject("Model", &root->transform())->transform();
        Transform* body = &scenes.CreateObject("Body", model)->transform();
        for (const char* part : {"Belly", "FlipperNear", "FlipperFar", "FootNear", "FootFar"}) scenes.CreateObject(part, body);
        Transform* head = &scenes.CreateObject("Head", body)->transform();
        for (const char* part : {"Beak", "EyeNear", "EyeFar"}) scenes.CreateObject(part, head);
        animator = root->AddComponent<Animator>();
        animator->setController(Assets::Get<AnimatorController>("animations/penguin.json"));
    }
    ~PenguinScene() {
        scenes.DestroyAll();
        Scheduler::SetCurrent(nullptr);
        SceneManager::SetCurrent(nullptr);
    }
};

void BM_AnimationStepWalking(benchmark::State& state) {
    PenguinScene scene;
    scene.animator->SetBool("Move", true);
    for (auto _ : state) AnimationStep::Advance(1.0f / 60, 1.0f / 60);
}
BENCHMARK(BM_AnimationStepWalking);

void BM_AnimationStepSwitching(benchmark::State& state) {
    PenguinScene scene;
    bool up = false;
    for (auto _ : state) {
        scene.animator->SetBool(up ? "Move" : "GoingUp", false);
        scene.animator->SetBool(up ? "GoingUp" : "Move", true);
        up = !up;
        AnimationStep::Advance(1.0f / 60, 1.0f / 60);
    }
}
BENCHMARK(BM_AnimationStepSwitching);

}  // namespace

BENCHMARK_MAIN();
