#pragma once
// Levels for the walker's tests: a grid drawn as text, the real game headless on it,
// player blocks placed by code (kinematic, as after the run starts), and a look at the
// walker's state.
#include "audio/Sc_SoundManager.h"
#include "gameplay/GameManager_SC.h"
#include "gameplay/Player_SC.h"
#include "platform/anim/Animator.h"
#include "platform/base/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Assets.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "support/LevelGrid.h"
#include "support/TestWorld.h"
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct Player_SCProbe {
    const Player_SC& p;
    bool isPlay() const { return p.isPlay; }
    bool gameOver() const { return p.gameOver; }
    bool bHitCube() const { return p.bHitCube; }
    float speed() const { return p.speed; }
    float xDown() const { return p.xDown; }
    float delayAnimationDown() const { return p.delayAnimationDown; }
    const std::string& lastAnimation() const { return p.LastAnimation; }
    std::optional<std::string> currentAnimation() const { return p.currentAnimation; }
};

using Grid = LevelGrid;
inline std::string LevelText(const Grid& grid, const std::string& blockList = "#,P_Square,") { return LevelTextOf(grid, blockList); }

// The eight player block kinds as the walker meets them after the run has started: their
// tag, layer, kinematic body and convex mesh, nothing that drags them (these override the
// game's templates in the tests that place blocks by code).
inline const std::string& BlockFixtureRoot() {
    struct Root {
        std::string dir;
        Root() {
            const char* kinds[][2] = {{"P_Square", "square"}, {"P_Rectangle", "rectangle"},
                                      {"P_TriangleLeft", "triangle_left"}, {"P_TriangleRight", "triangle_right"},
                                      {"P_SmallTrapUpLeft", "small_trap_up_left"}, {"P_SmallTrapUpRight", "small_trap_up_right"},
                                      {"P_BigTrapUpLeft", "big_trap_up_left"}, {"P_BigTrapUpRight", "big_trap_up_right"}};
            std::map<std::string, std::string> files;
            for (auto& k : kinds)
                files["templates/" + std::string(k[0]) + ".json"] =
                    std::string("{ \"name\": \"") + k[0] + "\", \"tag\": \"" + k[0] + "\", \"layer\": 7, \"components\": [" +
                    "{ \"type\": \"RigidBody\", \"isKinematic\": true, \"freezeRotation\": true }, " +
                    "{ \"type\": \"MeshCollider\", \"sharedMesh\": \"meshes/" + k[1] + ".obj\", \"friction\": 1 } ] }";
            dir = TestWorld::WriteFiles(files);
        }
        ~Root() { std::filesystem::remove_all(dir); }
    };
    static Root root;
    return root.dir;
}

// A player block placed at a cell of row r, column c.
struct Placed {
    const char* kind;
    int column, row;
};

class WalkerLevel {
public:
    // Starts the game on the level (world 1, level 1) and places the blocks once it is built.
    // `replay`: the text of a replay file fed through the real input path.
    explicit WalkerLevel(const Grid& grid, std::vector<Placed> blocks = {}, const std::string& replay = "",
                         std::vector<std::string> extraArgs = {}, std::string assetRoot = "")
        : replayFile_(WriteReplay(replay)),
          world_(Options(grid, replayFile_, std::move(extraArgs), assetRoot.empty() && !blocks.empty() ? BlockFixtureRoot() : assetRoot)) {
        world_.frames(2);  // the menu's frame, then the game scene's first (the builder)
        for (const Placed& b : blocks) {
            auto* tpl = engine::Assets::Get<engine::Template>(std::string(b.kind));
            engine::Instantiate(tpl, engine::Vec3{float(b.column), -float(b.row), 0}, engine::Quat{});
        }
    }

    TestWorld& world() { return world_; }
    Player_SC* player() const { return world_.get<Player_SC>(); }
    Player_SCProbe probe() const { return {*player()}; }
    engine::Object& penguin() const { return player()->object(); }
    engine::Vec3 position() const { return penguin().transform().position(); }
    engine::RigidBody& body() const { return *penguin().GetComponent<engine::RigidBody>(); }
    engine::Animator& animator() const { return *penguin().GetComponent<engine::Animator>(); }
    // The fail colour: every mesh of the penguin, whatever its parts, blue and lit, the
    // parts still of different lightness (not one flat shape).
    bool failColoured() const {
        float lightest = 0, darkest = 1;
        for (engine::MeshRenderer* r : penguin().GetComponentsInChildren<engine::MeshRenderer>()) {
            const engine::Material& m = r->drawnMaterial();
            if (!m.lit || m.color.b < m.color.r + 0.2f || m.color.b < m.color.g + 0.2f) return false;
            float l = 0.3f * m.color.r + 0.59f * m.color.g + 0.11f * m.color.b;
            lightest = std::max(lightest, l), darkest = std::min(darkest, l);
        }
        return lightest - darkest > 0.2f;
    }

    bool playing(const std::string& sound) const {
        for (auto& s : Sc_SoundManager::Instance()->SoundsArray)
            if (s.Name == sound && s.Source) return s.Source->isPlaying();
        return false;
    }
    double soundTime(const std::string& sound) const {
        for (auto& s : Sc_SoundManager::Instance()->SoundsArray)
            if (s.Name == sound && s.Source) return s.Source->time();
        return -1;
    }
    // The lines of the walker's surface log: the tags it stood on, in order.
    std::vector<std::string> tagsLogged(const std::vector<std::string>& known) const {
        std::vector<std::string> out;
        for (auto& l : world_.lines())
            for (auto& k : known)
                if (l.text == k) out.push_back(k);
        return out;
    }

    ~WalkerLevel() {
        if (!replayFile_.empty()) std::filesystem::remove_all(std::filesystem::path(replayFile_).parent_path());
    }

private:
    static std::string WriteReplay(const std::string& text) {
        if (text.empty()) return "";
        static int n = 0;
        std::string path = TestWorld::TempDir("replay") + "/taps" + std::to_string(n++) + ".txt";
        std::ofstream(path) << text;
        return path;
    }
    static TestWorld::Options Options(const Grid& grid, const std::string& replayFile, std::vector<std::string> extraArgs,
                                      std::string assetRoot) {
        TestWorld::Options o;
        o.worlds = {{1, LevelText(grid)}};
        o.world = 1;
        o.level = 1;
        o.extraArgs = std::move(extraArgs);
        if (!replayFile.empty()) o.extraArgs.insert(o.extraArgs.end(), {"--replay", replayFile});
        o.assetRoot = std::move(assetRoot);
        return o;
    }
    std::string replayFile_;
    mutable TestWorld world_;
};
