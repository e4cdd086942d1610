#pragma once
// The card that takes a shared level in (templates/CodeCard.json): the player types or
// pastes a code into its field, and Add (or Return) reads it. A code that does not read is
// refused at once with its one line; one that reads is searched by this game on a thread
// beside the drawn one (a spinner turns meanwhile, no frame waits), and only a level with
// a win joins the player's levels, saved at once (the browser's page, which has no threads,
// waits for the search a frame after the line says it runs). The typed code stays in the field after
// a refusal, so nothing typed is lost. Escape, or the close button, closes it.
#include "app/VerdictWorker.h"
#include "level/LevelDraft.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextEntry.h"
#include <functional>
#include <memory>
#include <optional>
#include <string>

class CodeCard_SC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<CodeCard_SC>& f) {
        f.field("entry", &CodeCard_SC::entry)
            .field("saidText", &CodeCard_SC::saidText)
            .field("spinner", &CodeCard_SC::spinner)
            .operation("Add", &CodeCard_SC::Add)
            .operation("Close", &CodeCard_SC::Close);
    }

    // The card over the current scene; `added` is told of each level it adds (saved).
    static CodeCard_SC* Open(std::function<void(const LevelDraft&)> added = {});

    void Add();
    void Close();
    bool searching() const { return asked_.has_value(); }
    // The line under the field: a refusal, the search under way, or the level added.
    std::string said() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void say(const std::string& line);

    engine::Ref<engine::TextEntry> entry;
    engine::Ref<engine::Text> saidText;
    engine::Ref<engine::Object> spinner;
    std::function<void(const LevelDraft&)> added_;
    std::unique_ptr<VerdictWorker> worker_;  // made at the first code that reads
    std::optional<LevelDraft> asked_;        // the level searched now
    bool searchNow_ = false;                 // the browser's: the asking frame is drawn
};
