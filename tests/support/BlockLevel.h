#pragma once
// The game scene on a level drawn as text, with its block panel and touches replayed
// through the real input path: for the tests of the panel and of the draggable blocks.
#include "gameplay/CubeMovement_SC.h"
#include "level/PlayerItemImage_CS.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneManager.h"
#include "support/LevelGrid.h"
#include "support/TestWorld.h"
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// Read access to a block's state, for tests.
struct CubeMovementProbe {
    const CubeMovement_SC& b;
    bool moveAllowed() const { return b.moveAllowed; }
    bool isReturning() const { return b.isReturning; }
    bool isLanded() const { return b.isLanded; }
    bool velocityChecker() const { return b.velocityChecker; }
    bool canPlayerMoveBlock() const { return b.canPlayerMoveBlock; }
    const std::string& collidingObj() const { return b.collidingObj; }
    engine::Vec3 returnPos() const { return b.returnPos; }
    engine::Vec3 snapPos() const { return b.snapPos; }
    const engine::Mesh* collisionMesh() const { return b.meshCollider ? b.meshCollider->sharedMesh() : nullptr; }
};

// Where child i of the game scene's block panel (the icon of the i-th entry from the end
// of the block list) stands: the centre of its cell, worked out from the scene file so that
// replays written before the game starts touch it.
inline engine::Vec2 IconSlot(int child) {
    struct Panel {
        engine::Vec2 position, size, pivot{0.5f, 0.5f}, cell{1, 1}, spacing;
        int columns = 1;
        float padding = 0;
    };
    static const Panel panel = [] {
        Panel p;
        auto vec = [](const nlohmann::json& j, engine::Vec2 fallback) {
            return j.is_array() ? engine::Vec2{j[0].get<float>(), j[1].get<float>()} : fallback;
        };
        std::ifstream in(std::string(PENGUIN_SOURCE_DIR) + "/assets/scenes/Game.json");
        nlohmann::json scene = nlohmann::json::parse(in);
        for (auto& o : scene["objects"]) {
            if (o.value("name", "") != "BlockPanel") continue;
            p.position = vec(o.value("position", nlohmann::json()), {});
            for (auto& c : o["components"]) {
                std::string type = c.value("type", "");
                if (type == "RectTransform") {
                    p.size = vec(c.value("size", nlohmann::json()), {100, 100});
                    p.pivot = vec(c.value("pivot", nlohmann::json()), p.pivot);
                } else if (type == "GridLayout") {
                    p.cell = vec(c.value("cellSize", nlohmann::json()), p.cell);
                    p.spacing = vec(c.value("spacing", nlohmann::json()), p.spacing);
                    p.columns = c.value("columns", 1);
                    p.padding = c.value("padding", 0.0f);
                }
            }
        }
        return p;
    }();
    int row = child / panel.columns, column = child % panel.columns;
    engine::Vec2 pitch = panel.cell + panel.spacing;
    engine::Vec2 low = panel.position - panel.pivot * panel.size;
    float middle = low.x + panel.size.x * 0.5f, top = low.y + panel.size.y - panel.padding;
    return {middle + (float(column) - float(panel.columns - 1) * 0.5f) * pitch.x,
            top - float(row) * pitch.y - panel.cell.y * 0.5f};
}

// A replay file's lines, in world units.
class Touches {
public:
    Touches& at(double t, const char* action, engine::Vec2 p, int finger = 0) {
        char line[128];
        std::snprintf(line, sizeof line, "%.4f %s %.4f %.4f world finger %d\n", t, action, p.x, p.y, finger);
        text += line;
        return *this;
    }
    Touches& begin(double t, engine::Vec2 p, int finger = 0) { return at(t, "begin", p, finger); }
    Touches& move(double t, engine::Vec2 p, int finger = 0) { return at(t, "move", p, finger); }
    Touches& end(double t, engine::Vec2 p, int finger = 0) { return at(t, "end", p, finger); }
    Touches& cancel(double t, engine::Vec2 p, int finger = 0) { return at(t, "cancel", p, finger); }
    // Down at `from`, `steps` moves 0.05 s apart ending on `to`, lifted 0.05 s after the last.
    Touches& drag(double t, engine::Vec2 from, engine::Vec2 to, int steps = 4) {
        begin(t, from);
        for (int i = 1; i <= steps; ++i) move(t + 0.05 * i, from + (to - from) * (float(i) / float(steps)));
        return end(t + 0.05 * (steps + 1), to);
    }
    Touches& tap(double t, engine::Vec2 p) { return begin(t, p).end(t + 0.05, p); }
    std::string text;
};

class BlockLevel {
public:
    struct Setup {
        LevelGrid grid{"........", "........", "........", "........", "P......G", "########"};
        std::string blockList = "#,P_Square,";
        std::string touches;                 // replay text
        std::vector<std::string> extraArgs;  // "--no-mouse-touch"
        std::string assetRoot;               // fixture templates
        int levels = 1;                      // the level repeated, so that a win has a next level
    };
    explicit BlockLevel(const Setup& s) : replayFile_(WriteReplay(s.touches)), world_(OptionsFor(s, replayFile_)) {
        world_.frames(2);  // the menu's frame, then the game scene's first (builder and panel)
    }
    ~BlockLevel() {
        if (!replayFile_.empty()) std::filesystem::remove_all(std::filesystem::path(replayFile_).parent_path());
    }

    TestWorld& world() { return world_; }
    engine::Object* panel() const { return world_.find("BlockPanel"); }
    // The panel's children in sibling order.
    std::vector<engine::Object*> icons() const {
        std::vector<engine::Object*> out;
        if (engine::Object* p = panel())
            for (engine::Transform* t : p->transform().children()) out.push_back(&t->object());
        return out;
    }
    std::vector<CubeMovement_SC*> blocks() const {
        std::vector<CubeMovement_SC*> out;
        for (auto& o : engine::SceneManager::current().objects())
            if (o->alive())
                if (auto* b = o->GetComponent<CubeMovement_SC>()) out.push_back(b);
        return out;
    }
    CubeMovement_SC* block(size_t i = 0) const {
        auto all = blocks();
        return i < all.size() ? all[i] : nullptr;
    }
    CubeMovement_SC* block(const std::string& kind) const {
        for (auto* b : blocks())
            if (b->object().name() == kind) return b;
        return nullptr;
    }
    static CubeMovementProbe probe(const CubeMovement_SC* b) { return {*b}; }
    static engine::Vec3 at(const CubeMovement_SC* b) { return b->transform().position(); }

private:
    static std::string WriteReplay(const std::string& text) {
        if (text.empty()) return "";
        static int n = 0;
        std::string path = TestWorld::TempDir("touches") + "/touches" + std::to_string(n++) + ".txt";
        std::ofstream(path) << text;
        return path;
    }
    static TestWorld::Options OptionsFor(const Setup& s, const std::string& replayFile) {
        TestWorld::Options o;
        std::string world;
        for (int i = 0; i < s.levels; ++i) world += LevelTextOf(s.grid, s.blockList);
        o.worlds = {{1, world}};
        o.world = 1;
        o.level = 1;
        o.extraArgs = s.extraArgs;
        if (!replayFile.empty()) o.extraArgs.insert(o.extraArgs.end(), {"--replay", replayFile});
        o.assetRoot = s.assetRoot;
        return o;
    }
    std::string replayFile_;
    mutable TestWorld world_;
};
