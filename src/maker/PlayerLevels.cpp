#include "maker/PlayerLevels.h"
#include "maker/VerdictSource.h"
#include "platform/base/Context.h"
#include <map>
#include <string>

namespace {
struct Slot {
    std::optional<MyLevels> list;
    std::map<std::string, LevelVerdict> verdicts;  // by the level's text
    std::optional<LevelDraft> asked;               // the level whose search is under way
};
Slot& slot() { return engine::Context::current().slot<Slot>(); }
}  // namespace

MyLevels& PlayerLevels::List() {
    Slot& s = slot();
    if (!s.list) s.list = MyLevels::Load();
    return *s.list;
}

bool PlayerLevels::Save() { return List().Save(); }

const LevelVerdict* PlayerLevels::KnownVerdict(const LevelDraft& level) {
    const std::string text = level.Text();
    if (const auto plain = LevelVerdict::WithoutSearch(level)) return &(slot().verdicts[text] = *plain);
    auto it = slot().verdicts.find(text);
    return it == slot().verdicts.end() ? nullptr : &it->second;
}

bool PlayerLevels::Judge(const LevelDraft& level) {
    Slot& s = slot();
    if (KnownVerdict(level) || s.asked == level) return true;
    VerdictSource* source = VerdictSource::Shared();
    if (!source) return false;
    source->Ask(level);
    s.asked = level;
    return true;
}

void PlayerLevels::Poll() {
    Slot& s = slot();
    VerdictSource* source = s.asked ? VerdictSource::Shared() : nullptr;
    if (!source) return;
    std::optional<LevelVerdict> found = source->Take();
    if (!found) return;
    s.verdicts[s.asked->Text()] = std::move(*found);
    s.asked.reset();
}

bool PlayerLevels::Judging(const LevelDraft& level) { return slot().asked == level; }
bool PlayerLevels::Judging() { return slot().asked.has_value(); }
