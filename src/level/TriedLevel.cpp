#include "level/TriedLevel.h"
#include "platform/base/Context.h"
#include <utility>

namespace {
struct Slot {
    std::optional<TriedLevel::State> state;
};
Slot& slot() { return engine::Context::current().slot<Slot>(); }
}  // namespace

void TriedLevel::Begin(State s) {
    s.text = s.level ? s.level->Text() : "";
    s.won = false;
    if (s.solution) {
        s.solution->level = 1;
        if (!s.solution->par) s.solution->par = static_cast<int>(s.solution->blocks.size());
    }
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
