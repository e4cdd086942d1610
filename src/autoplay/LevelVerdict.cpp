#include "autoplay/LevelVerdict.h"

std::optional<LevelVerdict> LevelVerdict::WithoutSearch(const LevelDraft& level) {
    if (level.penguin() && level.goal()) return std::nullopt;
    LevelVerdict v;
    v.kind = level.penguin() ? Kind::PlaceTheGoal : Kind::PlaceThePenguin;
    return v;
}

LevelVerdict LevelVerdict::Of(const LevelDraft& level, const ParSearch::Result& found) {
    if (std::optional<LevelVerdict> plain = WithoutSearch(level)) return *plain;
    LevelVerdict v;
    if (found.best) {
        v.blocks = static_cast<int>(found.best->blocks.size());
        v.kind = v.blocks == 0 ? Kind::TooEasy : Kind::Solved;
        v.spare = static_cast<int>(level.panel().size()) - v.blocks;
        v.solution = found.best;
        return v;
    }
    // No win that counts: say why the ones seen did not.
    v.kind = found.shoved > 0 ? Kind::ShovedOnly : found.fragile > 0 ? Kind::TimingOnly : Kind::NoWin;
    return v;
}

std::vector<std::string> LevelVerdict::Lines() const {
    auto blocksText = [](int n) { return std::to_string(n) + (n == 1 ? " block" : " blocks"); };
    switch (kind) {
        case Kind::PlaceThePenguin: return {"Place the penguin"};
        case Kind::PlaceTheGoal: return {"Place the goal"};
        case Kind::TooEasy: return {"Too easy: the penguin wins with no block"};
        case Kind::Solved: {
            std::vector<std::string> lines = {"Solved with " + blocksText(blocks) + " (par " + std::to_string(blocks) + ")"};
            if (spare > 0) lines.push_back(blocksText(spare) + (spare == 1 ? " is" : " are") + " never needed");
            return lines;
        }
        case Kind::NoWin: return {"No win found with these blocks"};
        case Kind::ShovedOnly: return {"Wins only with a shoved block"};
        case Kind::TimingOnly: return {"The win depends on timing"};
        case Kind::Unsearched: return {"The level could not be searched"};
    }
    return {};
}
