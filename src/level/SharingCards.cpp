#include "level/SharingCards.h"
#include "platform/base/Log.h"

namespace {
// Set once, before any engine runs (under the type registry's call_once); read-only after.
SharingCards::Hooks& Installed() {
    static SharingCards::Hooks hooks;
    return hooks;
}
}  // namespace

void SharingCards::Set(const Hooks& hooks) { Installed() = hooks; }

void SharingCards::Share(const LevelDraft& level) {
    if (Installed().share) Installed().share(level);
    else engine::Log::Error("SharingCards: no share card in this build");
}

void SharingCards::AddCode(std::function<void(const LevelDraft&)> added) {
    if (Installed().addCode) Installed().addCode(std::move(added));
    else engine::Log::Error("SharingCards: no code card in this build");
}
