// The goal item through the real game: the world look, the win on the penguin's contact,
// the goal sequence in real time and the advance to the next level; and the cover picture.
#include "gameplay/ItemObject_SC.h"
#include "gameplay/LevelAdvancer_CS.h"
#include "gameplay/Player_SC.h"
#include "level/DataReader_SC.h"
#include "platform/base/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Template.h"
#include "progress/ItemPlayer_SC.h"
#include "progress/SaveSystem_SC.h"
#include "support/TestWorld.h"
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using engine::Object;
using engine::Ref;
using engine::Vec3;

const std::string kEmpty = ",,,,,,,";

// Level l of a test world: the penguin on a floor with the goal item two cells ahead, and
// a marker block in the top rows at a cell of its own, so that each level is recognisable.
std::string LevelRows(int level) {
    std::string rows;
    for (int r = 0; r < 6; ++r) {
        std::string cells[8];
        if (r == (level - 1) / 8) cells[(level - 1) % 8] = "CubeBase";
        if (r == 4) cells[0] = "Penguin", cells[2] = "ItemPlayer";
        if (r == 5) for (auto& c : cells) c = "CubeBase";
        for (int c = 0; c < 8; ++c) rows += (c ? "," : "") + cells[c];
        rows += "\n";
    }
    return rows;
}
Vec3 MarkerOf(int level) { return {float((level - 1) % 8), -float((level - 1) / 8), 0}; }

// Nine such levels and an ending stage of a floor alone.
std::string WorldText() {
    std::string text;
    for (int l = 1; l <= 9; ++l) text += (l > 1 ? "/" + kEmpty + "\n" : "") + LevelRows(l) + "#,P_Square,\n";
    text += "/" + kEmpty + "\n";
    for (int r = 0; r < 5; ++r) text += kEmpty + "\n";
    return text + "CubeBase,CubeBase,CubeBase,CubeBase,CubeBase,CubeBase,CubeBase,CubeBase\n#,\n";
}

std::vector<char> Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What tells a rewritten file from an untouched one: a save renames a new file over it.
struct FileStamp {
    ino_t inode = 0;
    long long mtimeNs = 0;
    std::vector<char> bytes;
    bool operator==(const FileStamp&) const = default;
    static FileStamp Of(const std::string& path) {
        struct stat st {};
        if (stat(path.c_str(), &st) != 0) return {};
        return {st.st_ino, st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec, Bytes(path)};
    }
};

// Counts the contacts that begin on its object.
class ContactCounter : public engine::Component {
public:
    std::vector<std::string> tags;
    void OnCollisionEnter(const engine::Collision& c) override { tags.push_back(c.object ? c.object->tag() : ""); }
};

// A game on the test world, past the builder's first frame.
class GoalRun {
public:
    GoalRun(int world, int level) : w_({.worlds = {{world, WorldText()}}, .world = world, .level = level}) {
        w_.frames(2);
    }
    TestWorld& world() { return w_; }
    Object* item() const { return w_.find("ItemPlayer"); }
    Object* penguin() const { return w_.find("Penguin"); }
    bool won() const {
        Object* i = item();
        return i && !i->GetComponent<engine::MeshCollider>()->enabled();
    }
    // Starts the run and steps until the penguin has touched the item.
    bool walkIntoTheItem() {
        w_.get<Player_SC>()->StartGame();
        return w_.until([&] { return won(); }, 6);
    }
    bool hasBlockAt(Vec3 at) const {
        for (auto* o : w_.findAll("CubeBase"))
            if ((o->transform().position() - at).length() < 1e-4f) return true;
        return false;
    }
    // Steps real frames until the game scene has been loaded anew; the frames it took.
    int framesUntilReload(int maxFrames) {
        Ref<Object> builder(w_.find("LevelBuilder"));
        for (int n = 1; n <= maxFrames; ++n) {
            w_.frames(1);
            if (!builder) return n;
        }
        return -1;
    }
    std::string save() const { return SaveSystem_SC::SavePath(); }
    // The story canvas's curtain group (child 5 of its picture panel) is showing.
    bool curtainShown() const {
        Object* canvas = engine::FindWithTag("WordCanvas");
        engine::Transform* panel = canvas ? canvas->transform().child(0) : nullptr;
        engine::Transform* curtain = panel ? panel->child(5) : nullptr;
        return curtain && curtain->object().activeInHierarchy();
    }

private:
    TestWorld w_;
};

constexpr int kFramesPerSecond = 60;

}  // namespace

TEST(GoalItem, AWinRecordsAtOnceRisesCelebratesAndLoadsTheNextLevelFourRealSecondsLater) {
    struct Case {
        const char* name;
        float timeScale;  // set right after the contact
    };
    for (const Case& c : {Case{"normal time", 1}, Case{"time stopped", 0}}) {
        SCOPED_TRACE(c.name);
        GoalRun run(2, 3);
        ASSERT_TRUE(run.world().started());
        FileStamp before = FileStamp::Of(run.save());
        ASSERT_FALSE(before.bytes.empty());
        ASSERT_FALSE(ItemPlayer_SC::Instance()->boolItemDifficultyNormal[11]);
        Vec3 itemAt = run.item()->transform().position();

        ASSERT_TRUE(run.walkIntoTheItem());
        engine::Time::setTimeScale(c.timeScale);
        // Recorded and saved within the frame of the contact.
        EXPECT_TRUE(ItemPlayer_SC::Instance()->boolItemDifficultyNormal[11]);
        EXPECT_NE(FileStamp::Of(run.save()), before);
        auto stored = SaveSystem_SC::LoadSave();
        ASSERT_TRUE(stored);
        EXPECT_TRUE(stored->boolItemDifficultyNormalSave[11]);
        // Risen over the penguin, with the celebration where it now is.
        Vec3 p = run.penguin()->transform().position(), risen = run.item()->transform().position();
        EXPECT_NEAR(risen.x, p.x + 0.1f, 1e-4f);
        EXPECT_NEAR(risen.y, itemAt.y + 1.2f, 1e-4f);
        EXPECT_NEAR(risen.z, itemAt.z, 1e-4f);
        Object* effect = run.world().find("VictoryEffect");
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->transform().parent(), nullptr);
        EXPECT_NEAR((effect->transform().position() - risen).length(), 0, 1e-4f);

        // The curtain closes 2 s of real time after the contact.
        run.world().frames(2 * kFramesPerSecond - 2);
        EXPECT_FALSE(run.curtainShown());
        run.world().frames(3);
        EXPECT_TRUE(run.curtainShown());
        int frames = 2 * kFramesPerSecond + 1 + run.framesUntilReload(3 * kFramesPerSecond);
        EXPECT_NEAR(frames, 4 * kFramesPerSecond, 1) << "4 s of real time after the contact";
        EXPECT_EQ(run.world().find("VictoryEffect"), nullptr) << "the effect is over by then";
        EXPECT_EQ(DataReader_SC::Instance()->getSelectedLevel(), 4);
        EXPECT_EQ(DataReader_SC::Instance()->getSelectedWorld(), 2);
        if (c.timeScale == 0) engine::Time::setTimeScale(1);  // the new scene builds in its first frame
        run.world().frames(2);
        EXPECT_TRUE(run.hasBlockAt(MarkerOf(4))) << "level 4 is built";
        EXPECT_FALSE(run.hasBlockAt(MarkerOf(3)));
        EXPECT_EQ(run.world().errors(), std::vector<std::string>{});
    }
}

TEST(GoalItem, WinningLevelNineSelectsTenAndLoadsTheEnding) {
    GoalRun run(3, 9);
    ASSERT_TRUE(run.walkIntoTheItem());
    EXPECT_TRUE(ItemPlayer_SC::Instance()->boolItemDifficultyNormal[26]);
    EXPECT_NEAR(run.framesUntilReload(5 * kFramesPerSecond), 4 * kFramesPerSecond, 1);
    EXPECT_EQ(DataReader_SC::Instance()->getSelectedLevel(), 10);
    run.world().frames(2);
    EXPECT_EQ(run.penguin(), nullptr);
    EXPECT_EQ(run.item(), nullptr);
    EXPECT_EQ(run.world().findAll("CubeBase").size(), 8u) << "the ending stage's floor";
    EXPECT_EQ(run.world().errors(), std::vector<std::string>{});
}

TEST(GoalItem, WinningARecordedLevelWritesNothing) {
    // Level 1 of every world is open from the first start: its entry is already true.
    GoalRun run(1, 1);
    FileStamp before = FileStamp::Of(run.save());
    ASSERT_TRUE(run.walkIntoTheItem());
    EXPECT_NE(run.world().find("VictoryEffect"), nullptr) << "the same sequence runs";
    run.world().seconds(0.5);
    EXPECT_EQ(FileStamp::Of(run.save()), before);
    EXPECT_NEAR(run.framesUntilReload(4 * kFramesPerSecond), 4 * kFramesPerSecond - 30, 1);
    EXPECT_EQ(FileStamp::Of(run.save()), before);
    EXPECT_EQ(DataReader_SC::Instance()->getSelectedLevel(), 2);
}

TEST(GoalItem, OnlyThePenguinWinsAndOnlyOnce) {
    // A box dropped onto the item; before the win it touches it, after the win it falls
    // through, since the item's collider is off.
    auto drop = [](TestWorld& w, const std::string& tag, Vec3 at) {
        Object* box = w.scenes().CreateObject("Dropped");
        box->setTag(tag);
        box->setLayer(7);
        box->transform().setPosition(at);
        box->AddComponent<engine::RigidBody>();
        box->AddComponent<engine::BoxCollider>()->setSize({0.6f, 0.6f, 0.6f});
        return box;
    };
    struct Case {
        const char* name;
        bool winFirst;
        const char* tag;
    };
    const Case cases[] = {
        {"a player block before the win", false, "P_Square"},
        {"a level block before the win", false, "CubeBase"},
        {"the penguin's tag after the win", true, "Player"},
        {"a player block after the win", true, "P_Square"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GoalRun run(2, 3);
        auto* counter = run.item()->AddComponent<ContactCounter>();
        if (c.winFirst) { ASSERT_TRUE(run.walkIntoTheItem()); }
        counter->tags.clear();
        Ref<Object> builder(run.world().find("LevelBuilder"));
        drop(run.world(), c.tag, run.item()->transform().position() + Vec3{0, 1, 0});
        run.world().seconds(1);
        if (c.winFirst) EXPECT_EQ(counter->tags, std::vector<std::string>{});
        else {
            ASSERT_FALSE(counter->tags.empty()) << "the box lands on the item";
            for (auto& t : counter->tags) EXPECT_EQ(t, c.tag);
        }
        EXPECT_EQ(run.world().findAll("VictoryEffect").size(), c.winFirst ? 1u : 0u);
        EXPECT_EQ(run.won(), c.winFirst);
        EXPECT_EQ(ItemPlayer_SC::Instance()->boolItemDifficultyNormal[11], c.winFirst);
        if (!c.winFirst) {
            run.world().seconds(4);
            EXPECT_TRUE(builder) << "no reload without a win";
            EXPECT_EQ(DataReader_SC::Instance()->getSelectedLevel(), 3);
        }
    }
}

TEST(GoalItem, TakesTheLookOfTheSelectedWorld) {
    const char* meshes[] = {"goal_fish", "goal_pinecone", "goal_shell", "goal_cactusflower", "goal_star"};
    for (int w = 1; w <= 5; ++w) {
        SCOPED_TRACE("world " + std::to_string(w));
        GoalRun run(w, 1);
        Object* item = run.item();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetComponent<engine::MeshFilter>()->mesh(),
                  engine::Assets::Get<engine::Mesh>("meshes/" + std::string(meshes[w - 1]) + ".obj"));
        EXPECT_EQ(item->GetComponent<engine::MeshRenderer>()->sharedMaterial(),
                  engine::Assets::Get<engine::Material>("materials/goal_w" + std::to_string(w) + ".json"));
        EXPECT_EQ(run.world().count(std::to_string(w - 1), engine::LogLevel::Info), 1);
        EXPECT_EQ(run.world().errors(), std::vector<std::string>{});
    }
}

TEST(GoalItem, AWorldOutsideOneToFiveKeepsTheTemplatesLook) {
    GoalRun run(1, 1);
    auto* tpl = engine::Assets::Get<engine::Template>("ItemPlayer");
    const engine::Object& proto = tpl->prototype();
    DataReader_SC::Instance()->SetSelectedWorld(7);
    run.world().clearLog();
    Object* item = engine::Instantiate(tpl, Vec3{4, -2, 0}, engine::Quat{});
    run.world().frames(1);
    EXPECT_EQ(run.world().count("6", engine::LogLevel::Info), 1);
    EXPECT_EQ(run.world().errors().size(), 1u);
    EXPECT_EQ(item->GetComponent<engine::MeshFilter>()->mesh(), proto.GetComponent<engine::MeshFilter>()->mesh());
    EXPECT_EQ(item->GetComponent<engine::MeshRenderer>()->sharedMaterial(),
              proto.GetComponent<engine::MeshRenderer>()->sharedMaterial());
}

namespace {

// A cover picture with its LevelAdvancer_CS, copied into the game scene.
class CoverScene {
public:
    CoverScene()
        : root_(TestWorld::WriteFiles({{"templates/CoverFixture.json", R"({ "name": "CoverFixture",
              "components": [ { "type": "LevelAdvancer_CS", "CoverImg": "Cover" } ],
              "children": [ { "name": "Cover", "active": false } ] })"}})),
          w_({.world = 1, .level = 1, .assetRoot = root_}) {
        w_.frames(2);
        Object* fixture = engine::Instantiate(engine::Assets::Get<engine::Template>("CoverFixture"));
        advancer_ = fixture->GetComponent<LevelAdvancer_CS>();
        cover_ = w_.find("Cover");
    }
    ~CoverScene() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TestWorld& world() { return w_; }
    LevelAdvancer_CS& advancer() { return *advancer_; }
    bool shown() const { return cover_->activeSelf(); }

private:
    std::string root_;
    TestWorld w_;
    LevelAdvancer_CS* advancer_ = nullptr;
    Object* cover_ = nullptr;
};

}  // namespace

TEST(LevelAdvancer, EachCallShowsTheCoverForTwoSecondsOfGameTimeOnItsOwn) {
    CoverScene s;
    ASSERT_FALSE(s.shown());
    // Calls at 0, 1 and 2.5 s: the first hides the picture at 2 s though the second still
    // waits; the third shows it again and the second hides it at 3 s though the third waits.
    const double calls[] = {0, 1, 2.5};
    struct Sample {
        double at;
        bool shown;
    };
    const Sample samples[] = {{0.5, true}, {1.9, true}, {2.1, false}, {2.6, true}, {2.9, true}, {3.1, false}, {4.6, false}};
    size_t nextCall = 0, nextSample = 0;
    for (int frame = 0; frame <= 5 * kFramesPerSecond; ++frame) {
        double t = frame / double(kFramesPerSecond);
        if (nextCall < std::size(calls) && t >= calls[nextCall] - 1e-9) s.advancer().CoverLevel(), ++nextCall;
        if (nextSample < std::size(samples) && t >= samples[nextSample].at - 1e-9) {
            EXPECT_EQ(s.shown(), samples[nextSample].shown) << "at " << samples[nextSample].at << " s";
            ++nextSample;
        }
        s.world().frames(1);
    }
    EXPECT_EQ(nextSample, std::size(samples));
}

TEST(LevelAdvancer, TheCoverWaitsWhileTheGameTimeStands) {
    CoverScene s;
    s.advancer().CoverLevel();
    engine::Time::setTimeScale(0);
    s.world().seconds(3);
    EXPECT_TRUE(s.shown());
    engine::Time::setTimeScale(1);
    s.world().seconds(1.9);
    EXPECT_TRUE(s.shown());
    s.world().seconds(0.2);
    EXPECT_FALSE(s.shown());
}
