#pragma once
// The par search's placements, breadth first by the number of blocks: the level as cells,
// the queue of placements of the current count, and the settled states it grows from.
// A released block drops down its column, so only the column and the landing order are
// tried, with a release cell under an overhang where one exists; states that land in the
// same cells are grown once, and a new block must reach the columns the penguin walked
// before it failed. The order of the queue is the order of trial: the first win in it is
// the search's answer, so it never depends on how fast a trial is played.
#include "level/LevelSolution.h"
#include <map>
#include <set>
#include <string>
#include <vector>

class PlacementTree {
public:
    struct Cell {
        int x, y;
        auto operator<=>(const Cell&) const = default;
    };
    struct Level {
        std::set<Cell> solid;  // the level's own blocks
        Cell penguin{0, 0}, goal{0, 0};
        std::vector<std::string> panel;  // the block list, in its order
    };
    // A state the penguin failed in, to grow the next count from.
    struct Settled {
        std::vector<BlockPlacement> blocks;  // as released, in order
        std::vector<BlockPlacement> landed;  // the cell each came to rest in
        float failX = 0;
    };
    struct Trial {
        std::vector<BlockPlacement> blocks;
        int parent = -1;  // the state of the count before that it adds its last block to; -1: none
    };

    void Start(Level level);
    // The next trial in order, or nullptr when every count up to the whole list is done.
    const Trial* Next();
    // The trial Next() gave, failed or stuck in `state`: a new state is grown next count.
    void Failed(Settled state);
    // Drops the rest of the current count (a win of it is known).
    void EndCount() { next_ = queue_.size(); }

    int count() const { return count_; }
    const Level& level() const { return level_; }
    const Settled& parentOf(const Trial& t) const { return frontier_[static_cast<size_t>(t.parent)]; }
    // The cells of a block's pivot to its far corner.
    static Cell SizeOf(const std::string& kind);

private:
    void nextCount();
    void grow(int parent);

    Level level_;
    std::map<std::string, int> kinds_;
    int count_ = 0;
    std::vector<Trial> queue_;
    size_t next_ = 0;
    std::vector<Settled> frontier_, nextFrontier_;
    struct CellsOrder {
        bool operator()(const std::vector<BlockPlacement>& a, const std::vector<BlockPlacement>& b) const;
    };
    std::set<std::vector<BlockPlacement>, CellsOrder> grown_;  // landed cells (sorted) of the states grown
};
