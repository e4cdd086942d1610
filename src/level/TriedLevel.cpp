#include "level/TriedLevel.h"
#include "platform/base/Context.h"
#include <utility>

namespace {
struct Slot {
    std::optional<TriedLevel::State> state;
};
Slot& slot() { return engine::Context::current().slot<Slot>(); }
}  // namespace

void TriedLevel::Begin(const LevelDraft& level, int mine, std::optional<LevelSolution> solution, int priorWorld, int priorLevel) {
    State s;
    s.priorWorld = priorWorld;
    s.priorLevel = priorLevel;
    s.level = level;
    s.text = level.Text();
    s.mine = mine;
    if (solution) {
        solution->level = 1;
        if (!solution->par) solution->par = static_cast<int>(solution->blocks.size());
    }
    s.solution = std::move(solution);
    slot().state = std::move(s);
}

bool TriedLevel::Active() { return slot().state.has_value(); }

const TriedLevel::State& TriedLevel::Current() {
    static const State none;
    return slot().state ? *slot().state : none;
}

void TriedLevel::Won() {
    if (slot().state) slot().state->won = true;
}

std::optional<TriedLevel::State> TriedLevel::End() { return std::exchange(slot().state, std::nullopt); }
