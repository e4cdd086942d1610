// Simulations side by side in one process: two engines, each on a thread of its own (the one
// on the main thread drawing, into an offscreen GL context), play a level through the real input path and
// leave the very scene (--dump-scene's file, byte for byte) that one engine alone leaves; a level
// played again after other play in the same engine leaves it too; and the par search, a thread
// a level, finds the stored solutions.
#include "autoplay/LevelDriver.h"
#include "core/KeptBlocks.h"
#include "level/DataReader_SC.h"
#include "level/SolutionFile.h"
#include "support/LevelGrid.h"
#include "support/RunPenguin.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

namespace {

struct Attempt {
    const char* name;
    int world, level;
    std::string worldText;  // "": the shipped world's file
    std::vector<BlockPlacement> blocks;
    LevelDriver::Outcome outcome;
    bool shoved;  // the penguin pushes a block out of the cell it landed on
};

// Plays the attempt on the level scene just loaded; the scene as --dump-scene writes it once
// the outcome has played a second. A fault of the attempt goes into `problem`.
std::string PlayLoaded(TestWorld& w, const Attempt& a, std::string& problem) {
    LevelDriver driver;
    driver.Begin(a.blocks, LevelDriver::Fast());
    for (int i = 0; i < 60 * 60 && driver.Frame(w.engine()) == LevelDriver::Outcome::Running; ++i) w.frame();
    bool shoved = false;
    for (const LevelDriver::Landing& l : driver.landings()) shoved |= !l.returned && (l.endedAt - l.restedAt).length() > 0.5f;
    if (driver.outcome() != a.outcome || shoved != a.shoved)
        problem = "outcome " + std::to_string(int(driver.outcome())) + (shoved ? ", shoved" : "") + ": " + driver.message();
    w.seconds(1);
    std::string path = w.folder / "scene.json";
    w.engine().WriteSceneDump(path);
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The same on a freshly started game.
std::string Play(TestWorld& w, const Attempt& a, std::string& problem) {
    if (!w.started()) {
        problem = "the game did not start";
        return "";
    }
    w.frames(2);  // the menu's frame, then the game scene's first
    return PlayLoaded(w, a, problem);
}

// The world files of attempts played in one game: the fixtures' own, the rest shipped.
std::map<int, std::string> WorldsOf(std::initializer_list<const Attempt*> attempts) {
    std::map<int, std::string> worlds;
    for (const Attempt* a : attempts)
        if (!a->worldText.empty()) worlds[a->world] = a->worldText;
    return worlds;
}

// The attempt in a game of its own, made and run on the calling thread. A drawn game has a
// GL context of its own and draws its last frame as a screenshot when it ends.
std::string PlayAndDump(const Attempt& a, std::string& problem, bool drawn = false) {
    TempFolder shots("side-by-side");
    std::string dump;
    {
        TestWorld w({.worlds = WorldsOf({&a}),
                     .world = a.world,
                     .level = a.level,
                     .extraArgs = drawn ? std::vector<std::string>{"--screenshot", shots / "end.png"} : std::vector<std::string>{}});
        dump = Play(w, a, problem);
    }
    if (drawn && !std::filesystem::exists(shots / "end.png")) problem += " (no screenshot drawn)";
    return dump;
}

const Attempt kWin{"a win", 1, 4, "", {{"P_SmallTrapUpLeft", 3, 0}}, LevelDriver::Outcome::Won, false};
const Attempt kFail{"a fail", 1, 4, "", {}, LevelDriver::Outcome::Failed, false};
// A big ramp one column early, on the square in the gap: its top stops a cell short of the
// wall's, and the penguin crosses only by pushing the ramp back.
const Attempt kShove{"a shove", 1, 1,
                     LevelTextOf({"........", ".......G", ".....###", "P....###", "#.######", "########"}, "#,P_BigTrapUpLeft,P_Square,"),
                     {{"P_Square", 1, 0}, {"P_BigTrapUpLeft", 1, 0}}, LevelDriver::Outcome::Won, true};

TEST(SideBySide, TwoEnginesOnTwoThreadsLeaveTheSceneOneEngineLeaves) {
    for (const Attempt& a : {kWin, kFail, kShove}) {
        std::string aloneProblem;
        const std::string alone = PlayAndDump(a, aloneProblem);
        EXPECT_EQ(aloneProblem, "") << a.name;
        ASSERT_NE(alone.find("\"name\""), std::string::npos) << a.name;

        std::string dumps[2], problems[2];
        // The drawn one on this thread, where SDL's video belongs; the headless one beside it.
        std::thread headless([&] { dumps[1] = PlayAndDump(a, problems[1]); });
        dumps[0] = PlayAndDump(a, problems[0], true);
        headless.join();
        for (int t = 0; t < 2; ++t) {
            EXPECT_EQ(problems[t], "") << a.name << (t == 0 ? ", the drawn one" : ", the headless one");
            EXPECT_TRUE(dumps[t] == alone) << a.name << (t == 0 ? ", the drawn one" : ", the headless one");
        }
    }
}

// What the physics went through before a scene loaded (its world's pairs and broadphase, the
// phase of its steps against the frames) leaves no trace in the scene: the game's retry and
// each trial of the par search play as a first attempt does.
TEST(SideBySide, ALevelPlayedAgainLeavesTheSceneAFirstAttemptLeaves) {
    Attempt shove = kShove;  // as world 2, beside the shipped world 1
    shove.world = 2;
    const struct {
        Attempt before, again;
    } cases[] = {{kFail, kWin}, {kWin, shove}, {shove, kWin}};
    for (const auto& c : cases) {
        const std::string name = std::string(c.again.name) + " after " + c.before.name;
        std::string aloneProblem;
        const std::string alone = PlayAndDump(c.again, aloneProblem);
        EXPECT_EQ(aloneProblem, "") << name;

        std::string problem;
        TestWorld w({.worlds = WorldsOf({&c.before, &c.again}), .world = c.before.world, .level = c.before.level});
        Play(w, c.before, problem);
        // As the level select does: the level chosen, a full panel, the game scene loaded.
        DataReader_SC::Instance()->SetSelectedWorld(c.again.world);
        DataReader_SC::Instance()->SetSelectedLevel(c.again.level);
        KeptBlocks::Forget();
        w.scenes().RequestLoad(1);
        w.frames(2);
        const std::string again = PlayLoaded(w, c.again, problem);
        EXPECT_EQ(problem, "") << name;
        EXPECT_TRUE(again == alone) << name;
    }
}

// The solution lines of a solution file or of the search's output, comments dropped.
std::vector<std::string> SolutionLines(std::istream& in) {
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) {
        l = l.substr(0, l.find('#'));
        while (!l.empty() && l.back() == ' ') l.pop_back();
        if (l.rfind("level ", 0) == 0 || l.rfind("par ", 0) == 0 || l.rfind("place ", 0) == 0 || l == "tap") lines.push_back(l);
    }
    return lines;
}

TEST(SideBySide, ParSearchOnThreadsFindsTheStoredSolutions) {
    PenguinRun r = RunPenguin("--par 1 0 --jobs 2", false);
    EXPECT_EQ(r.code, 0) << r.out;
    std::istringstream found(r.out);
    std::ifstream stored(SolutionFile::PathOf(1, std::string(PENGUIN_SOURCE_DIR) + "/assets/solutions"));
    ASSERT_TRUE(stored) << SolutionFile::PathOf(1, std::string(PENGUIN_SOURCE_DIR) + "/assets/solutions");
    EXPECT_EQ(SolutionLines(found), SolutionLines(stored));
}

}  // namespace
