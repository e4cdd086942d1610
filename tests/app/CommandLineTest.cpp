// The penguin executable's options, run as a player or a tool would run them.
#include "level/LevelCode.h"
#include "level/SolutionFile.h"
#include "level/TextCut.h"
#include "support/RunPenguin.h"
#include "support/TempFolder.h"
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <algorithm>
#include <cctype>
#include "platform/base/Files.h"
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>

namespace {

// Runs the game with a line of options, then judges it by its exit code, its printed text and the
// scene file it writes. Each run gets a temporary data folder of its own, which lives until the
// run has returned, so no test depends on progress or settings another left behind. The helper's
// `--data-dir` comes first and the test's options follow, so a case can give a second `--data-dir`
// and have that one judged. Replay and dump files lie in a separate folder that the test itself
// holds, because they must outlast the helper's.
PenguinRun run(const std::string& args) {
    TempFolder data("cli");
    return RunPenguin("--data-dir " + data.path() + " " + args);
}

TEST(CommandLine, RefusesUnknownOptionsAndBadValuesWithOneLine) {
    struct Case { std::string args; int code; std::string line; };
    std::vector<Case> cases = {
        {"--wat", 2, "penguin: unknown option: --wat (see --help)\n"},
        {"--frames ten", 2, "penguin: --frames: not a whole number of frames: ten (see --help)\n"},
        {"--world 1.5 --level 2", 2, "penguin: --world: not a whole number: 1.5 (see --help)\n"},
        {"--world 2", 2, "penguin: --world and --level go together (see --help)\n"},
        {"--keys", 2, "penguin: --keys and --switch go with --solve (see --help)\n"},
        {"--solve 1 --keys --switch", 2, "penguin: --keys and --switch do not go together (see --help)\n"},
        {"--size 12", 2, "penguin: --size: expected WxH, such as 1280x720: 12 (see --help)\n"},
        {"--seconds", 2, "penguin: --seconds needs a value (see --help)\n"},
        {"--world 9 --level 1", 2, "penguin: --world: not a world from 1 to 5: 9 (see --help)\n"},
        {"--world 1 --level 0", 2, "penguin: --level: not a level from 1 to 10: 0 (see --help)\n"},
        {"--world 1 --level -1", 2, "penguin: --level: not a level from 1 to 10: -1 (see --help)\n"},
        {"--world 1 --level 11", 2, "penguin: --level: not a level from 1 to 10: 11 (see --help)\n"},
        {"--headless --seconds nan", 2, "penguin: --seconds: not a number of seconds: nan (see --help)\n"},
        {"--headless --seconds inf", 2, "penguin: --seconds: not a number of seconds: inf (see --help)\n"},
        {"--headless --seconds 1.0abc", 2, "penguin: --seconds: not a number of seconds: 1.0abc (see --help)\n"},
        {"--check-levels ''", 2, "penguin: --check-levels: the value is empty (see --help)\n"},
        {"--headless --frames 1 --data-dir ''", 2, "penguin: --data-dir: the value is empty (see --help)\n"},
        {"--headless --frames 1 --data-dir /dev/null", 2, "penguin: --data-dir /dev/null: not a folder\n"},
    };
    for (auto& c : cases) {
        PenguinRun r = run(c.args);
        EXPECT_EQ(r.code, c.code) << c.args;
        EXPECT_EQ(r.out, c.line) << c.args;
    }
    PenguinRun help = run("--help");
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("--world W --level L"), std::string::npos);
}

// A replay with a faulty line is bad input: each such line with its number, exit 2.
TEST(CommandLine, AReplayWithFaultyLinesIsRefusedLineByLine) {
    TempFolder folder("cli-replay");
    std::string replay = folder.path() + "/replay.txt";
    std::ofstream(replay) << "0.5 begin 0 -4 world\n"
                             "nan begin 1 1\n"
                             "# a comment\n"
                             "1.0 move inf 2\n"
                             "1.0abc end 1 1\n"
                             "1.2 end 1 1 finger x\n"
                             "1.4 end 1 1\n";
    PenguinRun r = run("--headless --frames 1 --replay " + replay);
    EXPECT_EQ(r.code, 2) << r.out;
    for (const char* line : {":2: not a time in seconds: \"nan\"", ":4: not a finite position: \"inf 2\"",
                             ":5: not a time in seconds: \"1.0abc\"", ":6: unexpected \"finger\""})
        EXPECT_NE(r.out.find(replay + line), std::string::npos) << line << "\n" << r.out;
    // The searches above only show that the four complaints are there. Four line ends in all show
    // that the good lines and the comment drew none.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 4) << r.out;
}

// --trace-startup: one line a step of the start, in order, the milliseconds since the
// process began never going back; without it, none.
TEST(CommandLine, HeadlessRunOfOneFrameExitsCleanlyAndTracesItsStartWhenAsked) {
    PenguinRun plain = run("--headless --frames 1");
    EXPECT_EQ(plain.code, 0) << plain.out;
    // Looks for the same prefix the parser below relies on, so a trace printed without being asked
    // for would be found here.
    EXPECT_EQ(plain.out.find("start-up"), std::string::npos) << plain.out;

    PenguinRun traced = run("--headless --frames 1 --trace-startup");
    EXPECT_EQ(traced.code, 0) << traced.out;
    std::vector<std::string> steps;
    double last = 0;
    std::istringstream lines(traced.out);
    for (std::string line; std::getline(lines, line);) {
        double ms = -1, since = 0;
        char what[128] = {};
        // Other output is skipped because it does not yield all three conversions. The width 127
        // leaves room for the closing zero in `what`, and the set takes the step's name with its
        // spaces up to the line's end. A trace line in another format is skipped too, and then
        // shows up as a missing step in the final comparison.
        if (std::sscanf(line.c_str(), "start-up %lf ms %lf ms  %127[^\n]", &ms, &since, what) != 3) continue;
        // Equal times pass, since two steps can fall within the printed precision. With `last`
        // starting at 0, a negative first time fails.
        EXPECT_GE(ms, last) << line;
        last = ms;
        steps.push_back(what);
    }
    const std::vector<std::string> expected = {"process start to main (to a clock tick)", "command line and data folders",
                                               "game types and engine made", "data folder locked", "drawing opened",
                                               "physics opened", "audio opened", "build list read",
                                               "scene data checked", "first scene loaded", "first frame run"};
    EXPECT_EQ(steps, expected) << traced.out;
}

// The dump of level 3 of world 2 holds exactly what the builder rules make of its text.
TEST(CommandLine, DumpSceneShowsTheBuiltLevel) {
    TempFolder folder("cli-dump");
    std::string dump = folder.path() + "/scene.json";
    PenguinRun r = run("--headless --world 2 --level 3 --frames 2 --dump-scene " + dump);
    // Stops here on a failed run, as the dump may then not exist and parsing it would throw.
    ASSERT_EQ(r.code, 0) << r.out;
    auto objects = nlohmann::json::parse(std::ifstream(dump));

    std::ifstream in(std::string(PENGUIN_SOURCE_DIR) + "/assets/worlds/world2.txt");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    auto lines = CutText(CutText(text, '/')[2], '\n');
    std::multimap<std::string, std::pair<float, float>> expected;
    for (int row = 0; row < 6; ++row) {
        auto cells = CutText(lines[static_cast<size_t>(row + 1)], ',');
        for (int col = 0; col < 8; ++col) {
            const std::string& cell = cells[static_cast<size_t>(col)];
            // Rows run downwards in the text but y grows upwards: the cell in column 3 of row 2
            // belongs at (3, -2).
            std::pair<float, float> at{static_cast<float>(col), static_cast<float>(-row)};
            bool block = cell == "Penguin" || cell == "ItemPlayer" || cell == "CubeBase";
            if (block) expected.insert({cell, at});
            // Every cell except a CubeBase gets a tile. A Penguin cell therefore expects two
            // objects at one point, an empty cell one tile, and a CubeBase cell the block alone.
            if (!block || cell != "CubeBase") expected.insert({"GridTile", at});
        }
    }
    std::multimap<std::string, std::pair<float, float>> got;
    for (auto& o : objects) {
        std::string name = o["name"];
        // The scene holds other objects too; only the names the level text accounts for are
        // compared.
        if (name == "Penguin" || name == "ItemPlayer" || name == "CubeBase" || name == "GridTile") {
            EXPECT_EQ(o["position"][2].get<float>(), 0.0f) << name;
            got.insert({name, {o["position"][0].get<float>(), o["position"][1].get<float>()}});
            if (name == "GridTile") EXPECT_EQ(o["parent"], "GridPanel");
            else EXPECT_TRUE(o["parent"].is_null()) << name;
        }
    }
    // Multimaps compare element by element, and entries with the same key keep their insertion
    // order. The dump must therefore list objects of one name row by row, left to right, as well
    // as hold the right number at the right places.
    EXPECT_EQ(got, expected);
}

// What was asked for and not done is never a success: one line saying what, and an exit
// code that is not 0 (1 for an output not written, 2 for bad input, 3 for no display).
TEST(CommandLine, FailuresAreALineAndANonZeroExit) {
    TempFolder folder("cli-fail");
    std::filesystem::create_directory(folder / "noworlds");
    struct Case { std::string args, env; int code; std::string line; };
    const std::string gone = folder / "gone/out";
    const std::vector<Case> cases = {
        {"--headless --frames 2 --screenshot " + gone + ".png", "", 1, "Screenshot could not be written: " + gone + ".png\n"},
        {"--headless --frames 2 --dump-scene " + gone + ".json", "", 1, "Cannot write the scene dump " + gone + ".json\n"},
        {"--headless --frames 2 --audio-out " + gone + ".wav", "", 1, gone + ".wav: cannot write WAV file\n"},
        {"--headless --frames 2 --worlds " + (folder / "noworlds"), "", 2,
         "penguin: --worlds " + (folder / "noworlds") + ": no world1.txt, world2.txt, world3.txt, world4.txt, world5.txt there\n"},
        {"--frames 2", "SDL_VIDEODRIVER= DISPLAY= WAYLAND_DISPLAY=", 3,
         "No display found (DISPLAY or WAYLAND_DISPLAY names none that answers); --headless runs without a window\n"},
    };
    for (const Case& c : cases) {
        TempFolder data("cli-fail-data");
        PenguinRun r = RunPenguin("--data-dir " + data.path() + " " + c.args, true, c.env);
        EXPECT_EQ(r.code, c.code) << c.args << "\n" << r.out;
        EXPECT_NE(r.out.find(c.line), std::string::npos) << c.args << "\n" << r.out;
    }
}

// With no per-user data folder the game plays but writes nothing, not even in the folder
// it was started from, and says so.
TEST(CommandLine, NoPerUserDataFolderMeansNoSaving) {
    TempFolder folder("cli-nofolder");
    std::ofstream(folder / "a-file") << "x";
    const std::string cwd = std::filesystem::current_path().string();
    const bool before = std::filesystem::exists(cwd + "/SaveItem.Save"), lockBefore = std::filesystem::exists(cwd + "/.lock");
    PenguinRun r = RunPenguin("--headless --frames 3", true, "XDG_DATA_HOME=" + (folder / "a-file"));
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("No per-user data folder can be made"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("runs without saving"), std::string::npos) << r.out;
    EXPECT_EQ(std::filesystem::exists(cwd + "/SaveItem.Save"), before);
    EXPECT_EQ(std::filesystem::exists(cwd + "/.lock"), lockBefore);
}

// Each reader of the game's JSON files, given a number no double holds: one line naming the
// file and the fault, and code 3 (no abort).
TEST(CommandLine, ANumberOutOfRangeInTheDataIsALineAndCodeThree) {
    struct Case { std::string file, from, to, line; };
    const std::vector<Case> cases = {
        {"scenes/MainMenu.json", "\"orthographicSize\": 5", "\"orthographicSize\": 1e400",
         "scenes/MainMenu.json: [json.exception.out_of_range.406] number overflow parsing '1e400'"},
        {"templates/GridTile.json", "\"name\"", "\"size\": 1e400, \"name\"",
         "templates/GridTile.json: not valid JSON (number overflow parsing '1e400')"},
        {"mixers/Main.json", "{", "{ \"x\": -1e400,", "mixers/Main.json: not valid JSON (number overflow parsing '-1e400')"},
        {"materials/block_w1.json", "{", "{ \"x\": 1e400,", "materials/block_w1.json: not valid JSON (number overflow parsing '1e400')"},
    };
    for (const Case& c : cases) {
        TempFolder data("cli-range");
        std::filesystem::copy(std::string(PENGUIN_SOURCE_DIR) + "/assets", data / "assets", std::filesystem::copy_options::recursive);
        std::filesystem::create_directory_symlink(PENGUIN_GEN_DIR, data / "gen-assets");
        std::ifstream in(data / ("assets/" + c.file));
        std::string text((std::istreambuf_iterator<char>(in)), {});
        const size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.file;
        std::ofstream(data / ("assets/" + c.file)) << text.replace(at, c.from.size(), c.to);
        PenguinRun r = RunPenguin("--assets " + data.path() + " --data-dir " + (data / "progress") + " --headless --frames 3");
        EXPECT_EQ(r.code, 3) << c.file << "\n" << r.out;
        EXPECT_NE(r.out.find(c.line), std::string::npos) << c.file << "\n" << r.out;
    }
}

// A result on standard output is the result alone; and bytes from the player's files that
// would command the terminal (an escape) come out as text.
TEST(CommandLine, ToolOutputHoldsTheResultAloneAndNoRawControlBytes) {
    TempFolder data("cli-par");
    PenguinRun par = RunPenguin("--data-dir " + data.path() + " --par 1 1", false);
    EXPECT_EQ(par.code, 0);
    // The find's summary (its trials and time), then the find in the solution file's form.
    const size_t summary = par.out.find('\n');
    ASSERT_NE(summary, std::string::npos) << par.out;
    EXPECT_EQ(par.out.rfind("world 1 level 1: par 1, ", 0), 0u) << par.out;
    EXPECT_EQ(par.out.substr(summary + 1), "level 1\npar 1\nplace P_Square 4 0\ntap\n");

    TempFolder folder("cli-escape");
    std::ofstream(folder / "replay.txt") << "1.0 begin \x1b[31m 1\n";
    std::ofstream(folder / "world1.txt") << "level 1\n\x1b]0;title\x07\n";
    struct Case { std::string args, shown; int code; };
    const std::vector<Case> cases = {
        {"--headless --frames 1 --replay " + (folder / "replay.txt"), "\\x1b[31m", 2},
        {"--solve 1 --headless --solutions " + folder.path(), "\\x1b]0;title\\x07", 2},
    };
    for (const Case& c : cases) {
        PenguinRun r = run(c.args);
        EXPECT_EQ(r.code, c.code) << c.args << "\n" << r.out;
        EXPECT_NE(r.out.find(c.shown), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find('\x1b'), std::string::npos) << r.out;
    }
}

std::string SourceFile(const std::string& rel) {
    std::ifstream in(std::string(PENGUIN_SOURCE_DIR) + "/" + rel);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The installed program's papers agree with it: --version, a manual page with every option
// of --help and the exit codes, a desktop file naming the window's class, metainfo without
// made-up addresses.
TEST(CommandLine, TheManualAndTheDesktopFilesMatchTheProgram) {
    PenguinRun version = run("--version");
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out.rfind("penguin-path ", 0), 0u) << version.out;
    PenguinRun help = run("--help");
    EXPECT_EQ(help.out.rfind("usage: penguin [options]\n", 0), 0u) << "named as it was started";
    const std::string manual = SourceFile("packaging/penguin-path.6");
    std::istringstream words(help.out);
    int options = 0;
    for (std::string word; words >> word;) {
        if (word.rfind("--", 0) != 0) continue;
        while (!std::isalpha(static_cast<unsigned char>(word.back()))) word.pop_back();  // "--solve:"
        ++options;
        std::string escaped;
        for (char c : word) escaped += c == '-' ? std::string("\\-") : std::string(1, c);
        EXPECT_NE(manual.find(escaped), std::string::npos) << word << " is not in the manual page";
    }
    EXPECT_GT(options, 20);
    EXPECT_NE(manual.find(".SH EXIT STATUS"), std::string::npos);
    EXPECT_NE(SourceFile("packaging/com.smallstudio.PenguinPath.desktop").find("\nStartupWMClass=penguin-path\n"),
              std::string::npos) << "the class GameApp gives the window";
    const std::string metainfo = SourceFile("packaging/com.smallstudio.PenguinPath.metainfo.xml");
    EXPECT_EQ(metainfo.find(".example"), std::string::npos);
    EXPECT_NE(metainfo.find("<developer_name>"), std::string::npos) << "the form bookworm's AppStream reads";
}

}  // namespace

namespace {

// A level's code printed and played back: the search runs first and says its verdict, the
// level is played in a data folder of its own (the player's stays as it was), and a code
// that is refused or whose level cannot be won ends the run with one line and code 2.
TEST(CommandLine, LevelCodesArePrintedPlayedAndRefused) {
    PenguinRun code = RunPenguin("--level-code 2 3", false);
    ASSERT_EQ(code.code, 0) << code.out;
    ASSERT_FALSE(code.out.empty());
    EXPECT_EQ(code.out.find('\n'), code.out.size() - 1) << "one line: " << code.out;
    TempFolder data("cli-code");
    PenguinRun played = RunPenguin("--data-dir " + data.path() + " --headless --frames 5 --play-code " + code.out.substr(0, code.out.size() - 1), false);
    EXPECT_EQ(played.code, 0) << played.out;
    std::vector<LevelSolution> stored;
    std::string error;
    ASSERT_TRUE(SolutionFile::Read(std::string(PENGUIN_ASSETS_DIR) + "/solutions/world2.txt", stored, error)) << error;
    const std::string par = std::to_string(*SolutionFile::Find(stored, 3)->par);
    EXPECT_EQ(played.out.rfind("Solved with " + par + " blocks (par " + par + ")\n", 0), 0u) << played.out;
    EXPECT_FALSE(std::filesystem::exists(data / "SaveItem.Save")) << "the player's progress is not the code's to write";

    LevelDraft walled = LevelDraft::New();
    walled.Paint(4, 0, LevelDraft::Cell::Penguin);
    walled.Paint(4, 7, LevelDraft::Cell::Goal);
    for (int r = 1; r < 5; ++r) walled.Paint(r, 4, LevelDraft::Cell::Block);
    walled.AddBlock("P_Square");
    TempFolder worlds("cli-code-worlds");
    worlds.write("world1.txt", ",,,,,,,\n,,,,,,,\n,,,,,,,\n,,,,,,,\n,,,,,,,\nCubeBase,,,,,,,\n#,P_Square,\n/,,,,,,,\n");
    for (int w = 2; w <= 5; ++w)  // --worlds takes a folder with all five
        worlds.write("world" + std::to_string(w) + ".txt", *engine::Files::ReadText(std::string(PENGUIN_ASSETS_DIR) +
                                                                                   "/worlds/world" + std::to_string(w) + ".txt"));
    const struct {
        std::string args, line;
    } refused[] = {
        {"--play-code 12-4", "penguin: That is no level code: it holds a sign that is not a letter or digit of a code.\n"},
        {"--play-code " + *LevelCode::Encode(walled), "penguin: that code's level cannot be won: No win found with these blocks\n"},
        {"--level-code 1 1 --worlds " + worlds.path(), "penguin: --level-code 1 1: it has no penguin or no goal\n"},
        {"--level-code 2 10", "penguin: --level-code: not a level from 1 to 9: 10 (see --help)\n"},
    };
    for (const auto& c : refused) {
        PenguinRun r = run(c.args);
        EXPECT_EQ(r.code, 2) << c.args;
        EXPECT_EQ(r.out, c.line) << c.args;
    }
}

}  // namespace
