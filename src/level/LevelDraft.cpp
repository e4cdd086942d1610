#include "level/LevelDraft.h"
#include "level/LevelText.h"
#include <algorithm>

namespace {
constexpr std::string_view kBlockCell = "CubeBase", kPenguinCell = "Penguin", kGoalCell = "ItemPlayer";
}

const std::array<std::string_view, 8>& LevelDraft::Kinds() {
    static const std::array<std::string_view, 8> kinds = {"P_Square",         "P_Rectangle",       "P_TriangleLeft",
                                                          "P_TriangleRight",   "P_SmallTrapUpLeft", "P_SmallTrapUpRight",
                                                          "P_BigTrapUpLeft",   "P_BigTrapUpRight"};
    return kinds;
}

int LevelDraft::KindIndex(std::string_view name) {
    const auto& kinds = Kinds();
    auto it = std::find(kinds.begin(), kinds.end(), name);
    return it == kinds.end() ? -1 : static_cast<int>(it - kinds.begin());
}

LevelDraft LevelDraft::New() {
    LevelDraft d;
    for (int c = 0; c < kColumns; ++c) d.cells_[static_cast<size_t>((kRows - 1) * kColumns + c)] = Cell::Block;
    return d;
}

std::optional<int> LevelDraft::find(Cell what) const {
    auto it = std::find(cells_.begin(), cells_.end(), what);
    if (it == cells_.end()) return std::nullopt;
    return static_cast<int>(it - cells_.begin());
}

bool LevelDraft::Paint(int row, int column, Cell what) {
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns) return false;
    Cell& cell = cells_[static_cast<size_t>(row * kColumns + column)];
    if (cell == what) return false;
    // One penguin and one goal: placing moves them.
    if (what == Cell::Penguin || what == Cell::Goal)
        if (std::optional<int> was = find(what)) cells_[static_cast<size_t>(*was)] = Cell::Empty;
    cell = what;
    return true;
}

int LevelDraft::Count(std::string_view kind) const {
    return static_cast<int>(std::count(panel_.begin(), panel_.end(), kind));
}

bool LevelDraft::AddBlock(std::string_view kind) {
    if (KindIndex(kind) < 0 || static_cast<int>(panel_.size()) >= kPanelMost) return false;
    // Blocks of a kind stay together, in the order of the kinds, as the panel shows them.
    auto at = std::find_if(panel_.begin(), panel_.end(), [&](const std::string& k) { return KindIndex(k) > KindIndex(kind); });
    panel_.insert(at, std::string(kind));
    return true;
}

bool LevelDraft::TakeBlock(std::string_view kind) {
    auto it = std::find(panel_.rbegin(), panel_.rend(), kind);
    if (it == panel_.rend()) return false;
    panel_.erase(std::next(it).base());
    return true;
}

bool LevelDraft::SetLook(int world) {
    if (world < 1 || world > 5 || world == look_) return false;
    look_ = world;
    return true;
}

std::string LevelDraft::Text() const {
    std::string text;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            if (c) text += LevelText::kCellSep;
            switch (at(r, c)) {
                case Cell::Block: text += kBlockCell; break;
                case Cell::Penguin: text += kPenguinCell; break;
                case Cell::Goal: text += kGoalCell; break;
                case Cell::Empty: break;
            }
        }
        text += LevelText::kRowSep;
    }
    text += LevelText::kListSep + std::to_string(look_) + LevelText::kCellSep;
    for (const std::string& kind : panel_) text += kind + LevelText::kCellSep;
    text += LevelText::kRowSep;
    return text;
}

std::optional<LevelDraft> LevelDraft::FromText(std::string_view text, int firstRowLine, int look, std::string& fault) {
    LevelDraft d;
    std::vector<std::string> lines = LevelText::Lines(text);
    for (int r = 0; r < kRows; ++r) {
        const size_t line = static_cast<size_t>(firstRowLine + r);
        if (line >= lines.size() || lines[line].starts_with(LevelText::kListSep)) {
            fault = "it has fewer than " + std::to_string(kRows) + " rows";
            return std::nullopt;
        }
        std::vector<std::string> cells = LevelText::Cells(lines[line]);
        for (int c = 0; c < kColumns && c < static_cast<int>(cells.size()); ++c) {
            const std::string& cell = cells[static_cast<size_t>(c)];
            Cell what = cell == kBlockCell ? Cell::Block : cell == kPenguinCell ? Cell::Penguin : cell == kGoalCell ? Cell::Goal : Cell::Empty;
            if ((what == Cell::Penguin && d.penguin()) || (what == Cell::Goal && d.goal())) {
                fault = "row " + std::to_string(r + 1) + " holds a second " + cell;
                return std::nullopt;
            }
            d.cells_[static_cast<size_t>(r * kColumns + c)] = what;
        }
    }
    d.look_ = look;
    std::optional<std::string> list = LevelText::BlockList(text);
    if (!list) return d;
    std::vector<std::string> head = LevelText::Cells(*list);
    if (!head.empty() && head[0].size() == 1 && head[0][0] >= '1' && head[0][0] <= '5') d.look_ = head[0][0] - '0';
    for (const std::string& entry : LevelText::BlockEntries(*list)) {
        if (KindIndex(entry) < 0) {
            fault = "the block list names " + entry + ", which is no player block";
            return std::nullopt;
        }
        if (static_cast<int>(d.panel_.size()) >= kPanelMost) {
            fault = "the block list holds more than " + std::to_string(kPanelMost) + " blocks";
            return std::nullopt;
        }
        d.panel_.push_back(entry);
    }
    return d;
}
