// What the walker costs: one frame of a running level (the penguin walking over a full
// 8 x 6 level, physics step included), one physics step of that level alone, the same
// bodies stepped in a bare Bullet world (the floor the two are held to), and how many
// seconds of a whole attempt (tap, walk, fail, the level again) run per real second.
#include "gameplay/Player_SC.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/Time.h"
#include "platform/physics/PhysicsSystem.h"
#include "support/TestWorld.h"
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <chrono>
#include <ctime>
#include <memory>
#include <set>
#include <filesystem>
#include <fstream>

namespace {

// Every cell holds something: blocks above and below the penguin's row, grid tiles elsewhere.
const char* kFullLevel =
    "CubeBase,CubeBase,CubeBase,CubeBase,CubeBase,CubeBase,CubeBase,CubeBase\n"
    "CubeBase,CubeBase,CubeBase,CubeBase,CubeBase,CubeBase,CubeBase,CubeBase\n"
    ",,,,,,,\n"
    ",,,,,,,\n"
    "Penguin,,,,,,,\n"
    "CubeBase,CubeBase,CubeBase,CubeBase,CubeBase,CubeBase,CubeBase,CubeBase\n"
    "#,P_Square,P_TriangleLeft,P_BigTrapUpRight,\n/,,,,,,,\n";

std::string TapFile() {
    std::string path = TestWorld::TempDir("bench-replay") + "/tap.txt";
    std::ofstream(path) << "0.5 begin 0 -4 world\n0.6 end 0 -4 world\n";
    return path;
}

struct RunningLevel {
    std::string tap = TapFile();
    TestWorld world{{.worlds = {{1, kFullLevel}}, .world = 1, .level = 1, .extraArgs = {"--replay", tap}}};
    engine::Ref<engine::Object> penguin;
    RunningLevel() {
        world.seconds(1.0);  // tapped and walking
        penguin = engine::Ref<engine::Object>(&world.get<Player_SC>()->object());
    }
    ~RunningLevel() { std::filesystem::remove_all(std::filesystem::path(tap).parent_path()); }
    // Back to the start of the row before it walks off its end, so it walks on; false
    // once it has gone all the same (it stalls on a seam now and then over game hours).
    bool keepOnTheRow() {
        engine::Object* p = penguin.get();
        if (!p) return false;
        engine::Vec3 at = p->transform().position();
        if (at.x > 5.5f) p->transform().setPosition({0.5f, at.y, at.z});
        return true;
    }
};

// The whole headless frame; arg 0: on the quiet audio back end, as headless runs are,
// which leaves the game's logic, physics and animation; arg 1: with the music and
// footsteps mixed on the loopback device, as for --audio-out.
void BM_RunningLevelFrame(benchmark::State& state) {
    auto start = [&] {
        auto level = std::make_unique<RunningLevel>();
        if (state.range(0) != 0) {
            engine::Audio::system().setCapture(true);  // onto the mix, which then stays
            engine::Audio::system().setCapture(false);
        }
        return level;
    };
    auto level = start();
    state.counters["objects"] = double(level->world.scenes().objects().size());
    for (auto _ : state) {
        if (!level->keepOnTheRow()) {
            state.PauseTiming();
            level.reset();
            level = start();
            state.ResumeTiming();
        }
        level->world.frames(1);
    }
}
BENCHMARK(BM_RunningLevelFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepOfTheLevel(benchmark::State& state) {
    RunningLevel level;
    engine::PhysicsSystem& physics = *engine::PhysicsSystem::current();
    for (auto _ : state) {
        level.keepOnTheRow();  // the penguin only moves by its physics here: it never stalls
        physics.step(engine::Time::fixedDeltaTime());
    }
}
BENCHMARK(BM_PhysicsStepOfTheLevel)->Unit(benchmark::kMicrosecond);

// The floor under the two above: a bare Bullet world doing the work of the level's step
// with nothing of the engine around it. It holds copies of the running level's Bullet
// objects, each with its shape, pose, mass, flags and activation state (the engine's static
// colliders sleep, so their bounds are not refreshed each step; its bodies never sleep),
// and makes only the pairs the engine makes: the engine's pair rule is asked once, when
// the copies are made, and a plain Bullet overlap filter keeps to its answers. Gravity is
// in Bullet's hands; it steps at the engine's physics step.
struct SamePairs : btOverlapFilterCallback {
    std::set<std::pair<const void*, const void*>> allowed;  // by the copies' addresses, lower first
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        const void* x = a->m_clientObject;
        const void* y = b->m_clientObject;
        return allowed.count(x < y ? std::pair{x, y} : std::pair{y, x}) > 0;
    }
};

struct BareWorld {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    SamePairs pairs;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    btRigidBody* walker = nullptr;  // the dynamic body furthest left, as the penguin is

    explicit BareWorld(const btDiscreteDynamicsWorld& from) {
        world.setGravity({0, -9.81f, 0});
        world.setForceUpdateAllAabbs(false);
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&pairs);
        const btCollisionObjectArray& all = from.getCollisionObjectArray();
        for (int i = 0; i < all.size(); ++i) {
            const btCollisionObject* o = all[i];
            btCollisionShape* shape = const_cast<btCollisionShape*>(o->getCollisionShape());
            if (const btRigidBody* rb = btRigidBody::upcast(o)) {
                const btScalar mass = rb->getInvMass() > 0 ? 1 / rb->getInvMass() : 0;
                auto body = std::make_unique<btRigidBody>(mass, nullptr, shape, rb->getLocalInertia());
                body->setWorldTransform(rb->getWorldTransform());
                body->setCollisionFlags(rb->getCollisionFlags());
                body->setLinearFactor(rb->getLinearFactor());
                body->setAngularFactor(rb->getAngularFactor());
                body->setLinearVelocity(rb->getLinearVelocity());
                if (mass > 0 && (!walker || body->getWorldTransform().getOrigin().x() < walker->getWorldTransform().getOrigin().x()))
                    walker = body.get();
                objects.push_back(std::move(body));
            } else {
                auto copy = std::make_unique<btCollisionObject>();
                copy->setCollisionShape(shape);
                copy->setWorldTransform(o->getWorldTransform());
                copy->setCollisionFlags(o->getCollisionFlags());
                objects.push_back(std::move(copy));
            }
        }
        // The engine's answer for every pair of its objects, kept by the copies.
        btOverlapFilterCallback* rule =
            const_cast<btDiscreteDynamicsWorld&>(from).getBroadphase()->getOverlappingPairCache()->getOverlapFilterCallback();
        for (int i = 0; i < all.size(); ++i)
            for (int j = i + 1; j < all.size(); ++j) {
                btBroadphaseProxy* a = all[i]->getBroadphaseHandle();
                btBroadphaseProxy* b = all[j]->getBroadphaseHandle();
                if (!a || !b || (rule && !rule->needBroadphaseCollision(a, b))) continue;
                const void* x = objects[size_t(i)].get();
                const void* y = objects[size_t(j)].get();
                pairs.allowed.insert(x < y ? std::pair{x, y} : std::pair{y, x});
            }
        for (int i = 0; i < all.size(); ++i) {
            btCollisionObject* copy = objects[size_t(i)].get();
            if (btRigidBody* body = btRigidBody::upcast(copy)) world.addRigidBody(body);
            else world.addCollisionObject(copy);
            copy->forceActivationState(all[i]->getActivationState());
        }
    }
    ~BareWorld() {
        for (auto& o : objects) world.removeCollisionObject(o.get());
    }
};

void BM_BareBulletStepOfTheLevel(benchmark::State& state) {
    RunningLevel level;
    BareWorld bare(engine::PhysicsSystem::current()->world().bullet());
    const btVector3 walk(1.2f, 0, 0);  // the penguin's pace
    for (auto _ : state) {
        if (bare.walker) {
            btTransform& t = bare.walker->getWorldTransform();
            if (t.getOrigin().x() > 5.5f) t.getOrigin().setX(0.5f);
            bare.walker->setLinearVelocity({walk.x(), bare.walker->getLinearVelocity().y(), 0});
        }
        bare.world.stepSimulation(engine::Time::fixedDeltaTime(), 0, engine::Time::fixedDeltaTime());
    }
    state.counters["objects"] = double(bare.objects.size());
    state.counters["pairs"] = bare.world.getBroadphase()->getOverlappingPairCache()->getNumOverlappingPairs();
}
BENCHMARK(BM_BareBulletStepOfTheLevel)->Unit(benchmark::kMicrosecond);

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// A whole attempt, from the start to the level built again after the fall off the row's
// end: simulated seconds per real second, and per second of the game thread's processor
// time (the first entry of a level writes the new progress file and waits for the disk,
// which the real seconds include and a loaded disk spreads).
void BM_WholeAttempt(benchmark::State& state) {
    double simulated = 0, real = 0, cpu = 0;
    for (auto _ : state) {
        std::string tap = TapFile();
        TestWorld world({.worlds = {{1, kFullLevel}}, .world = 1, .level = 1, .extraArgs = {"--replay", tap}});
        auto start = std::chrono::steady_clock::now();
        const double cpuStart = ThreadCpuSeconds();
        world.frames(2);
        engine::Ref<engine::Object> first(&world.get<Player_SC>()->object());
        world.until([&] { return !first; }, 30);
        cpu += ThreadCpuSeconds() - cpuStart;
        real += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        simulated += engine::Time::time();
        std::filesystem::remove_all(std::filesystem::path(tap).parent_path());
    }
    state.counters["sim_s_per_real_s"] = simulated / real;
    state.counters["sim_s_per_cpu_s"] = simulated / cpu;
    state.counters["attempt_s"] = simulated / double(state.iterations());
}
BENCHMARK(BM_WholeAttempt)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
