#include "autoplay/LevelVerdict.h"
#include "core/Tr.h"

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

// In the player's language: the editor shows them under the grid.
std::vector<std::string> LevelVerdict::Lines() const {
    using engine::Translation;
    const std::string n = std::to_string(blocks), s = std::to_string(spare);
    switch (kind) {
        case Kind::PlaceThePenguin: return {tr("Place the penguin")};
        case Kind::PlaceTheGoal: return {tr("Place the goal")};
        case Kind::TooEasy: return {tr("Too easy: the penguin wins with no block")};
        case Kind::Solved: {
            const auto count = [](int k) { return static_cast<unsigned long>(k); };
            // TRANSLATORS: the editor's verdict of a level; %1$d the blocks of the win found,
            // %2$d the par (the same number).
            const std::string solved = trn("Solved with %1$d block (par %2$d)", "Solved with %1$d blocks (par %2$d)", count(blocks));
            std::vector<std::string> lines = {Translation::Fill(solved, {n, n})};
            // TRANSLATORS: blocks of the level's panel that no win needs.
            const std::string spared = trn("%1$d block is never needed", "%1$d blocks are never needed", count(spare));
            if (spare > 0) lines.push_back(Translation::Fill(spared, {s}));
            return lines;
        }
        case Kind::NoWin: return {tr("No win found with these blocks")};
        case Kind::ShovedOnly: return {tr("Wins only with a shoved block")};
        case Kind::TimingOnly: return {tr("The win depends on timing")};
        case Kind::Unsearched: return {tr("The level could not be searched")};
    }
    return {};
}
