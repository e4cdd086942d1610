/*
 * Turns the line-based solution text into LevelSolution entries and back, and finds a world's file
 * and a level's entry. In Parse a "level" line opens an entry, "par" and "place" lines fill it and
 * "tap" closes it; each of these works on the last element of `out`. Parsing stops at the first
 * fault, and `out` then still holds what was read before it, so callers must look at the result
 * first. Read puts the file access in front of Parse.
 */
#include "level/SolutionFile.h"
#include "platform/base/Files.h"
#include "platform/scene/Assets.h"
#include <array>
#include <charconv>
#include <sstream>

namespace {

constexpr std::array<const char*, 8> kBlockNames = {"P_Square",          "P_Rectangle",        "P_TriangleLeft",
                                                    "P_TriangleRight",   "P_SmallTrapUpLeft",  "P_SmallTrapUpRight",
                                                    "P_BigTrapUpLeft",   "P_BigTrapUpRight"};

// The number must use up the whole word: "-5" passes, while "12x" stops early and fails on the end
// pointer. An empty word, a leading '+' and a value too big for int fail too.
bool WholeNumber(const std::string& s, int& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Everything from '#' on is dropped; without a '#', find gives npos and substr keeps the whole
// line. "tap # done" gives one word, and a line with only a remark gives none, which Parse skips.
std::vector<std::string> Words(const std::string& line) {
    std::string text = line.substr(0, line.find('#'));
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

}  // namespace

bool SolutionFile::IsBlockName(const std::string& name) {
    for (const char* n : kBlockNames)
        if (name == n) return true;
    return false;
}

// Writes the lines in an order Parse accepts, with the tap last because nothing may follow it
// within an entry. The par line is left out when there is no par.
std::string LevelSolution::Format() const {
    std::string s = "level " + std::to_string(level) + "\n";
    if (par) s += "par " + std::to_string(*par) + "\n";
    for (const BlockPlacement& b : blocks) s += "place " + b.kind + " " + std::to_string(b.x) + " " + std::to_string(b.y) + "\n";
    if (tap) s += "tap\n";
    return s;
}

bool SolutionFile::Parse(const std::string& text, const std::string& fileName, std::vector<LevelSolution>& out,
                         std::string& error) {
    out.clear();
    std::istringstream in(text);
    std::string line;
    int number = 0;
    // `number` is captured by reference, so the message names whatever line it holds at the time
    // of the call; finish relies on this.
    auto fail = [&](const std::string& why) {
        error = fileName + ":" + std::to_string(number) + ": " + why;
        return false;
    };
    auto finish = [&]() -> bool {
        if (!out.empty() && !out.back().tap) {
            number = out.back().line;
            return fail("level " + std::to_string(out.back().level) + " has no tap");
        }
        return true;
    };
    while (std::getline(in, line)) {
        ++number;
        // getline removes only the '\n'. This test has to come before Words, which would swallow
        // the '\r' as white space.
        if (!line.empty() && line.back() == '\r') return fail("carriage return at the end of the line");
        std::vector<std::string> w = Words(line);
        if (w.empty()) continue;
        const std::string& what = w[0];
        if (what == "level") {
            int n = 0;
            if (w.size() != 2 || !WholeNumber(w[1], n) || n < 1 || n > 9) return fail("expected \"level N\" with N from 1 to 9");
            if (!finish()) return false;
            // Levels must rise strictly, which also rules out duplicates: 1 then 3 is accepted, 3
            // then 3 is not.
            if (!out.empty() && n <= out.back().level) return fail("level " + w[1] + " comes after level " + std::to_string(out.back().level));
            LevelSolution s;
            s.level = n;
            s.line = number;
            out.push_back(s);
            continue;
        }
        if (out.empty()) return fail("\"" + what + "\" before the first \"level\" line");
        // Fetched anew for each line, because push_back on a "level" line may move the entries.
        LevelSolution& s = out.back();
        if (s.tap) return fail("\"" + what + "\" after the tap of level " + std::to_string(s.level));
        if (what == "par") {
            int n = 0;
            if (w.size() != 2 || !WholeNumber(w[1], n) || n < 0) return fail("expected \"par N\" with N a whole number of blocks");
            if (s.par) return fail("a second par for level " + std::to_string(s.level));
            s.par = n;
        } else if (what == "place") {
            BlockPlacement b;
            if (w.size() != 4 || !WholeNumber(w[2], b.x) || !WholeNumber(w[3], b.y))
                return fail("expected \"place BLOCK X Y\" with whole numbers X and Y");
            if (!IsBlockName(w[1])) return fail("\"" + w[1] + "\" is no player block");
            if (b.x < 0 || b.x > 7 || b.y < -5 || b.y > 0) return fail("cell " + w[2] + " " + w[3] + " is outside the level (x 0..7, y -5..0)");
            b.kind = w[1];
            s.blocks.push_back(b);
        } else if (what == "tap") {
            // The par can only be checked here, since its line may stand before, between or after
            // the place lines. "par 2" with three place lines fails at the tap.
            if (w.size() != 1) return fail("\"tap\" takes nothing after it");
            // par is the number of blocks the entry places.
            if (s.par && static_cast<size_t>(*s.par) != s.blocks.size())
                return fail("level " + std::to_string(s.level) + " has par " + std::to_string(*s.par) + " but " +
                            std::to_string(s.blocks.size()) + " place line(s)");
            s.tap = true;
        } else {
            return fail("unknown line \"" + what + "\"");
        }
    }
    return finish();
}

bool SolutionFile::Read(const std::string& path, std::vector<LevelSolution>& out, std::string& error) {
    auto text = engine::Files::ReadText(path);
    if (!text) {
        error = path + ": cannot read the file";
        return false;
    }
    return Parse(*text, path, out, error);
}

// A given folder is used as it is, without a look at whether the file exists. When the bundled
// file does not resolve, the relative path is returned, so that a later Read has a name to put in
// its error.
std::string SolutionFile::PathOf(int world, const std::string& folder) {
    const std::string name = "world" + std::to_string(world) + ".txt";
    if (!folder.empty()) return folder + "/" + name;
    const std::string bundled = engine::Assets::Resolve("solutions/" + name);
    return bundled.empty() ? "solutions/" + name : bundled;
}

const LevelSolution* SolutionFile::Find(const std::vector<LevelSolution>& solutions, int level) {
    for (const LevelSolution& s : solutions)
        if (s.level == level) return &s;
    return nullptr;
}
