#include "autoplay/PlacementTree.h"
#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

constexpr int kLastColumn = 7, kLowestRow = -5;

bool CellOrder(const BlockPlacement& a, const BlockPlacement& b) { return std::tie(a.kind, a.x, a.y) < std::tie(b.kind, b.x, b.y); }

}  // namespace

bool PlacementTree::CellsOrder::operator()(const std::vector<BlockPlacement>& a, const std::vector<BlockPlacement>& b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), CellOrder);
}

PlacementTree::Cell PlacementTree::SizeOf(const std::string& kind) {
    if (kind == "P_Rectangle" || kind == "P_SmallTrapUpLeft" || kind == "P_SmallTrapUpRight") return {2, 1};
    if (kind == "P_BigTrapUpLeft" || kind == "P_BigTrapUpRight") return {3, 2};
    return {1, 1};
}

void PlacementTree::Start(Level level) {
    level_ = std::move(level);
    kinds_.clear();
    for (const std::string& kind : level_.panel) ++kinds_[kind];
    count_ = 0;
    queue_ = {Trial{}};  // the tap alone first
    next_ = 0;
    frontier_.clear();
    nextFrontier_.clear();
    grown_.clear();
}

const PlacementTree::Trial* PlacementTree::Next() {
    while (next_ >= queue_.size()) {
        if (queue_.empty()) return nullptr;
        nextCount();
    }
    return &queue_[next_++];
}

void PlacementTree::Failed(Settled state) {
    std::vector<BlockPlacement> key = state.landed;
    std::sort(key.begin(), key.end(), CellOrder);
    if (grown_.insert(std::move(key)).second) nextFrontier_.push_back(std::move(state));
}

void PlacementTree::nextCount() {
    ++count_;
    frontier_ = std::move(nextFrontier_);
    nextFrontier_.clear();
    queue_.clear();
    next_ = 0;
    if (count_ <= static_cast<int>(level_.panel.size()))
        for (size_t i = 0; i < frontier_.size(); ++i) grow(static_cast<int>(i));
}

void PlacementTree::grow(int parent) {
    const Settled& t = frontier_[static_cast<size_t>(parent)];
    std::set<Cell> taken = level_.solid;
    std::map<std::string, int> left = kinds_;
    for (const BlockPlacement& b : t.landed) {
        Cell s = SizeOf(b.kind);
        for (int dx = 0; dx < s.x; ++dx)
            for (int dy = 0; dy < s.y; ++dy) taken.insert({b.x + dx, b.y + dy});
        --left[b.kind];
    }
    const Cell penguin = level_.penguin, goal = level_.goal;
    // The penguin's path is settled up to where it failed: a new block must reach those columns.
    const int reach = static_cast<int>(std::lround(t.failX)) + 1;
    for (auto& [kind, count] : left) {
        if (count <= 0) continue;
        Cell s = SizeOf(kind);
        for (int x = penguin.x + 1; x + s.x - 1 <= kLastColumn; ++x) {
            if (x > reach) break;
            // Blocks in separate columns land the same in any order: keep them left to right.
            if (!t.blocks.empty() && x < t.blocks.back().x) {
                bool overlaps = false;
                for (const BlockPlacement& b : t.blocks) {
                    Cell bs = SizeOf(b.kind);
                    if (x <= b.x + bs.x - 1 && b.x <= x + s.x - 1) overlaps = true;
                }
                if (!overlaps) continue;
            }
            std::set<int> rows = {0};
            for (const Cell& c : taken)
                if (c.x >= x && c.x < x + s.x && c.y - s.y >= kLowestRow) rows.insert(c.y - s.y);
            for (int y : rows) {
                bool free = true, floor = false;
                for (int dx = 0; dx < s.x; ++dx) {
                    for (int dy = 0; dy < s.y; ++dy) {
                        Cell c{x + dx, y + dy};
                        if (taken.count(c) || c == penguin || c == goal) free = false;
                    }
                    for (const Cell& c : taken)
                        if (c.x == x + dx && c.y < y) floor = true;
                }
                if (!free || !floor) continue;
                Trial next{t.blocks, parent};
                next.blocks.push_back({kind, x, y});
                queue_.push_back(std::move(next));
            }
        }
    }
}
