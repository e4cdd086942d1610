#include "level/LevelChecker.h"
#include "level/LevelText.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include <algorithm>
#include <filesystem>

namespace {

// The names a block list may offer, compared exactly, case and spaces included. A new player block
// must be added here too, or the checker reports its entries as naming no player block.
const char* kPlayerBlocks[] = {"P_Square", "P_Rectangle", "P_TriangleLeft", "P_TriangleRight",
                               "P_SmallTrapUpLeft", "P_SmallTrapUpRight", "P_BigTrapUpLeft", "P_BigTrapUpRight"};

// A file's text in quotes, its control bytes escaped for the terminal it is printed to.
std::string shown(const std::string& s) { return "\"" + engine::Log::Printable(s) + "\""; }

// Nothing but spaces and line ends.
bool blank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }

// One level text and where it starts in the file.
struct Piece {
    std::string text;
    int firstLine;  // 1-based file line of the piece's line 0
};

void checkPiece(int world, int level, const Piece& piece, std::vector<LevelFault>& out) {
    // World 0: a file of the player's levels, which has no ending stage.
    bool ending = world != 0 && level > LevelChecker::kLevels;
    auto lines = LevelText::Lines(piece.text);
    // What is missing at the end of the file is named at its last line.
    auto fault = [&](int lineInPiece, int column, std::string msg) {
        lineInPiece = std::min(lineInPiece, static_cast<int>(lines.size()) - 1);
        out.push_back({world, level, piece.firstLine + lineInPiece, column, std::move(msg)});
    };
    int first = LevelText::FirstRowLine(level);
    int penguins = 0, goals = 0;
    for (int r = 0; r < LevelChecker::kRows; ++r) {
        int li = first + r;
        if (li >= static_cast<int>(lines.size()) || (li == static_cast<int>(lines.size()) - 1 && lines[li].empty())) {
            fault(li, 0, "row " + std::to_string(r + 1) + " is missing");
            return;
        }
        const std::string& line = lines[static_cast<size_t>(li)];
        if (!line.empty() && line[0] == '#') {
            fault(li, 0, "row " + std::to_string(r + 1) + " is missing (the block list starts here)");
            return;
        }
        auto cells = LevelText::Cells(line);
        if (static_cast<int>(cells.size()) < LevelChecker::kColumns)
            fault(li, static_cast<int>(cells.size()) + 1, "row " + std::to_string(r + 1) + " has " + std::to_string(cells.size()) +
                                                              " cells; the game reads 8");
        else if (static_cast<int>(cells.size()) > LevelChecker::kColumns)
            fault(li, LevelChecker::kColumns + 1, "row " + std::to_string(r + 1) + " has " + std::to_string(cells.size()) +
                                                      " cells; the game reads 8 and ignores the rest");
        for (int c = 0; c < std::min<int>(LevelChecker::kColumns, static_cast<int>(cells.size())); ++c) {
            const std::string& cell = cells[static_cast<size_t>(c)];
            if (cell == "Penguin") ++penguins;
            else if (cell == "ItemPlayer") ++goals;
            else if (cell.empty() || cell == "CubeBase") continue;
            else if (!cell.empty() && (cell.back() == ' ' || cell.back() == '\r' || cell.front() == ' '))
                fault(li, c + 1, "cell " + shown(cell) + " has a space or carriage return and names nothing");
            else fault(li, c + 1, "cell " + shown(cell) + " names nothing (CubeBase, Penguin, ItemPlayer or empty)");
        }
    }
    // Lines after the rows: only empty ones, up to the block list.
    size_t hash = piece.text.find(LevelText::kListSep);
    int hashLine = 0;
    if (hash != std::string::npos) hashLine = static_cast<int>(std::count(piece.text.begin(), piece.text.begin() + static_cast<long>(hash), '\n'));
    for (int li = first + LevelChecker::kRows; li < static_cast<int>(lines.size()) && (hash == std::string::npos || li < hashLine); ++li)
        if (!lines[static_cast<size_t>(li)].empty() && lines[static_cast<size_t>(li)].find_first_not_of(",") != std::string::npos)
            fault(li, 0, "line after the last row holds cells the game never reads");
    if (ending) {
        if (penguins) fault(first, 0, "the ending stage has a penguin");
        if (goals) fault(first, 0, "the ending stage has a goal item");
    } else {
        if (penguins == 0) fault(first, 0, "no penguin");
        if (penguins > 1) fault(first, 0, std::to_string(penguins) + " penguins; a level has one");
        if (goals == 0) fault(first, 0, "no goal item");
        if (goals > 1) fault(first, 0, std::to_string(goals) + " goal items; a level has one");
    }
    if (hash == std::string::npos) {
        fault(first + LevelChecker::kRows, 0, "no block list: the '#' is missing");
        return;
    }
    const std::string list = *LevelText::BlockList(piece.text);
    auto entries = LevelText::BlockEntries(list);
    int offered = 0;
    std::vector<std::string> offeredNames;
    for (size_t i = 1; i <= entries.size(); ++i) {
        const std::string& e = entries[i - 1];
        size_t nl = e.find('\n');
        if (nl != std::string::npos && LevelChecker::IsPlayerBlock(e.substr(0, nl))) {
            fault(hashLine, static_cast<int>(i) + 1, "a line feed follows " + shown(e.substr(0, nl)) + ": the closing ',' is missing");
            break;
        }
        if (!LevelChecker::IsPlayerBlock(e)) {
            fault(hashLine, static_cast<int>(i) + 1, "block list entry " + shown(e) + " names no player block");
            break;  // the panel stops at it
        }
        ++offered;
        offeredNames.push_back(e);
    }
    // Names the panel never reads: what it offers instead goes with each line.
    std::string instead = " (the game offers ";
    if (offeredNames.empty()) instead += "no block)";
    for (size_t i = 0; i < offeredNames.size(); ++i) instead += (i ? ", " : "") + offeredNames[i] + (i + 1 == offeredNames.size() ? ")" : "");
    auto pieces = LevelText::Cells(list);
    // A digit from 1 to 5 there is the world look of a level of the player's own (MyLevels.txt).
    const bool lookMark = pieces[0].size() == 1 && pieces[0][0] >= '1' && pieces[0][0] <= '5';
    if (!blank(pieces[0]) && !lookMark)
        fault(hashLine, 1, shown(pieces[0]) + " right after '#' is never offered: the list starts after the first ','" + instead);
    size_t end = 1 + entries.size();  // the piece that ends the list
    for (size_t k = end + 1; k < pieces.size(); ++k)
        if (!blank(pieces[k]))
            fault(hashLine, static_cast<int>(k) + 1, shown(pieces[k]) + " is never offered: the " +
                                                         (blank(pieces[end]) ? std::string("empty entry") : "entry " + shown(pieces[end])) +
                                                         " in column " + std::to_string(end + 1) + " ends the list" + instead);
    auto parts = CutText(piece.text, LevelText::kListSep);
    for (size_t p = 2; p < parts.size(); ++p)
        if (!blank(parts[p])) {
            fault(hashLine, 0, "a second '#' ends the block list: " + shown(parts[p]) + " after it is never offered" + instead);
            break;
        }
    if (!ending && offered == 0) fault(hashLine, 0, "the block list offers no block");
    // The panel's icons past its last row lie off the screen, where no finger can take them.
    if (offered > LevelChecker::kPanelIcons) {
        out.push_back({world, level, piece.firstLine + hashLine, 0,
                       "the block list offers " + std::to_string(offered) + " blocks; the panel shows " +
                           std::to_string(LevelChecker::kPanelIcons) + ", the rest lie below it, off the screen",
                       true});
    }
    if (ending && offered > 0) fault(hashLine, 0, "the ending stage offers blocks");
}

}  // namespace

std::string LevelFault::text() const {
    // World 0: a file of the player's levels, its levels by number.
    std::string where = world ? "world " + std::to_string(world) : "";
    // Level 0: a fault of the world file as a whole.
    if (world && level > LevelChecker::kLevels) where += ", ending";
    else if (level > 0) where += (world ? ", level " : "level ") + std::to_string(level);
    where += ", line " + std::to_string(line);
    if (column > 0) where += ", column " + std::to_string(column);
    return where + ": " + (warning ? "warning: " : "") + message;
}

bool LevelChecker::IsPlayerBlock(const std::string& name) {
    return std::find(std::begin(kPlayerBlocks), std::end(kPlayerBlocks), name) != std::end(kPlayerBlocks);
}

namespace {
// The file's level texts, each with its first line; a file with Windows line ends is read
// as the author meant it, after one fault that says so.
std::vector<Piece> PiecesOf(int world, const std::string& fileText, std::vector<LevelFault>& out) {
    // The game keeps the carriage return in the row's last cell, which then names nothing:
    // said once, and the rest is checked as the author meant it.
    std::string text = fileText;
    if (size_t crlf = text.find("\r\n"); crlf != std::string::npos) {
        int at = 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(crlf), '\n'));
        out.push_back({world, 0, at, 0, "Windows line ends: the last cell of each row is lost (save the file with Unix line ends)"});
        std::string lf;
        for (size_t i = 0; i < text.size(); ++i)
            if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) lf += text[i];
        text = std::move(lf);
    }
    std::vector<Piece> pieces;
    int line = 1;
    for (auto& p : LevelText::CutWorld(text)) {
        pieces.push_back({p, line});
        line += static_cast<int>(std::count(p.begin(), p.end(), '\n'));
    }
    return pieces;
}
}  // namespace

std::vector<LevelFault> LevelChecker::CheckWorld(int world, const std::string& fileText) {
    std::vector<LevelFault> out;
    std::vector<Piece> pieces = PiecesOf(world, fileText, out);
    if (static_cast<int>(pieces.size()) == kLevels)
        out.push_back({world, 0, 1, 0, "9 pieces between '/': the game plays the 9 levels, but with no ending stage the ending shows with two error lines",
                       true});
    else if (static_cast<int>(pieces.size()) != kLevels + 1)
        out.push_back({world, 0, 1, 0, std::to_string(pieces.size()) + " pieces between '/'; a world has 9 levels and an ending stage (10)"});
    for (size_t i = 0; i < pieces.size() && i < static_cast<size_t>(kLevels + 1); ++i) checkPiece(world, static_cast<int>(i) + 1, pieces[i], out);
    return out;
}

std::vector<LevelFault> LevelChecker::CheckLevels(const std::string& fileText) {
    std::vector<LevelFault> out;
    if (fileText.empty()) return out;
    std::vector<Piece> pieces = PiecesOf(0, fileText, out);
    for (size_t i = 0; i < pieces.size(); ++i) checkPiece(0, static_cast<int>(i) + 1, pieces[i], out);
    return out;
}

int LevelChecker::CheckFolder(const std::string& dir, std::ostream& out) {
    int faults = 0;
    if (std::filesystem::is_regular_file(dir)) {
        // A file of the player's levels (MyLevels.txt).
        auto text = engine::Files::ReadText(dir);
        if (!text) {
            out << "cannot read " << dir << "\n";
            return 1;
        }
        auto list = CheckLevels(*text);
        for (auto& f : list) out << f.text() << "\n";
        faults = static_cast<int>(std::count_if(list.begin(), list.end(), [](const LevelFault& f) { return !f.warning; }));
        if (faults == 0) out << dir << ": " << (text->empty() ? 0 : LevelText::CutWorld(*text).size()) << " level(s), no faults\n";
        return faults;
    }
    for (int w = 1; w <= 5; ++w) {
        std::string path = dir + "/world" + std::to_string(w) + ".txt";
        auto text = engine::Files::ReadText(path);
        if (!text) {
            out << "world " << w << ": cannot read " << path << "\n";
            ++faults;
            continue;
        }
        auto list = CheckWorld(w, *text);
        for (auto& f : list) out << f.text() << "\n";
        int errors = static_cast<int>(std::count_if(list.begin(), list.end(), [](const LevelFault& f) { return !f.warning; }));
        if (list.empty()) out << "world " << w << ": 9 levels and the ending, no faults\n";
        else if (errors == 0) out << "world " << w << ": no faults, " << list.size() << " warning(s)\n";
        faults += errors;
    }
    return faults;
}
