#pragma once
// Where the editor's screens get a level's verdict: a search beside the drawn game that
// only asks and looks, so no frame waits on it. The search lives with the application
// (app/VerdictWorker), which registers how to make one; the screens find the one of their
// engine here, made on first use, and live without a verdict when none is registered.
#include "autoplay/LevelVerdict.h"
#include "level/LevelDraft.h"
#include "platform/base/Context.h"
#include <functional>
#include <memory>
#include <optional>

class VerdictSource {
public:
    virtual ~VerdictSource() = default;
    // Hands over the level to judge; an older one's search stops and its verdict is dropped.
    virtual void Ask(const LevelDraft& level) = 0;
    // The verdict of the level last asked, once found (each is taken once).
    virtual std::optional<LevelVerdict> Take() = 0;
    virtual bool searching() const = 0;

    using Maker = std::function<std::unique_ptr<VerdictSource>()>;
    // How `context`'s engine makes its source.
    static void Register(engine::Context& context, Maker make);
    // The bound context's source, made on first use; null when nothing is registered.
    static VerdictSource* Shared();
};
