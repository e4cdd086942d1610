#include "app/CodeCard_SC.h"
#include "app/CodeIntake.h"
#include "app/DraftSearch.h"
#include "platform/base/Platform.h"
#include "core/Tr.h"
#include "level/LevelCode.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/Assets.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "progress/MyLevels.h"

using namespace engine;

CodeCard_SC* CodeCard_SC::Open(std::function<void(const LevelDraft&)> added) {
    Template* tpl = Assets::Get<Template>("CodeCard");
    Object* card = tpl ? Instantiate(tpl) : nullptr;
    CodeCard_SC* codes = card ? card->GetComponent<CodeCard_SC>() : nullptr;
    if (!codes) {
        Log::Error("CodeCard_SC: templates/CodeCard.json gives no card");
        return nullptr;
    }
    codes->added_ = std::move(added);
    return codes;
}

std::string CodeCard_SC::said() const { return saidText ? saidText->text() : ""; }

void CodeCard_SC::say(const std::string& line) {
    if (Text* t = saidText.get()) t->setText(line);
}

void CodeCard_SC::Add() {
    TextEntry* field = entry.get();
    if (!field || searching()) return;
    std::string fault;
    std::optional<LevelDraft> level = LevelCode::Decode(field->value(), fault);
    if (!level) {
        say(fault);
        return;
    }
    // The par is this game's own: the level is searched before it is listed. The browser's
    // page has no threads: there the search runs in the frame after the line shows.
    if constexpr (!Platform::kBrowser) {
        if (!worker_) worker_ = std::make_unique<VerdictWorker>(CommandLine{});
        worker_->Ask(*level);
    }
    asked_ = std::move(level);
    say(tr("Looking for a win in that level..."));
}

void CodeCard_SC::Close() { SceneManager::current().Destroy(&object()); }

void CodeCard_SC::OnEnable() { Input::HoldBack(this); }

// The search of a closed card stops with its worker; nothing of it is kept.
void CodeCard_SC::OnDisable() { Input::Release(this); }

void CodeCard_SC::Update() {
    if (Input::GetHeldBackDown(this)) {
        Close();
        return;
    }
    TextEntry* field = entry.get();
    if (field && field->submitted()) Add();
    // A new code typed after a refusal clears the old line.
    else if (field && field->changed() && !searching()) say("");
    if (Object* s = spinner.get(); s && s->activeSelf() != searching()) s->SetActive(searching());
    if (!searching()) return;
    std::optional<LevelVerdict> verdict;
    if (worker_) verdict = worker_->Take();
    else if (searchNow_) verdict = DraftSearch::Judge(*asked_, CommandLine{});
    searchNow_ = !worker_ && !verdict;  // the line and the spinner are drawn once before the page waits
    if (!verdict) return;
    LevelDraft level = std::move(*asked_);
    asked_.reset();
    if (verdict->kind == LevelVerdict::Kind::Unsearched) {
        say(tr("That level could not be searched; try again"));
        return;
    }
    if (!verdict->winnable()) {
        say(tr("No win was found in that code's level, so it was not added"));
        return;
    }
    if (std::optional<std::string> why = CodeIntake::Keep(level, MyLevels::Path())) {
        say(*why);
        return;
    }
    say(tr("Added to My levels"));
    if (field) field->setValue("");
    if (added_) added_(level);
}
