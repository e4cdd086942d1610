#include "gameplay/AttemptControl_SC.h"
#include "gameplay/GameManager_SC.h"
#include "gameplay/PlacedBlocks.h"
#include "gameplay/Player_SC.h"
#include "level/DataReader_SC.h"
#include "platform/base/Time.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"

using namespace engine;

void AttemptControl_SC::Describe(Fields<AttemptControl_SC>& f) {
    f.field("gameManager", &AttemptControl_SC::gameManager)
        .field("restartButton", &AttemptControl_SC::restartButton)
        .field("fastButton", &AttemptControl_SC::fastButton)
        .field("clearButton", &AttemptControl_SC::clearButton)
        .field("undoButton", &AttemptControl_SC::undoButton)
        .field("fastOffSprite", &AttemptControl_SC::fastOffSprite)
        .field("fastOnSprite", &AttemptControl_SC::fastOnSprite)
        .operation("Restart", &AttemptControl_SC::Restart)
        .operation("FastForward", &AttemptControl_SC::FastForward)
        .operation("ClearBlocks", &AttemptControl_SC::ClearBlocks)
        .operation("Undo", &AttemptControl_SC::Undo);
}

bool AttemptControl_SC::RunStarted() const {
    auto* manager = gameManager ? gameManager->GetComponent<GameManager_SC>() : nullptr;
    return manager && manager->runStarted();
}

void AttemptControl_SC::Show(const Ref<Object>& button, bool on) {
    if (Object* b = button.get(); b && b->activeSelf() != on) b->SetActive(on);
}

void AttemptControl_SC::Update() {
    // On the first frame, when the panel has its icons and the level its blocks.
    if (!restoreDone) {
        restoreDone = true;
        clearOffered = PlacedBlocks::Restore() > 0;
    }
    bool running = RunStarted();
    if (running) clearOffered = false;
    // Once won or failed, the curtain and then the next level or the ending come, and the
    // ending (the level after the ninth) has no attempt: the attempt's buttons go there,
    // home and mute stay.
    Object* penguin = FindWithTag("Player");
    auto* walker = penguin ? penguin->GetComponent<Player_SC>() : nullptr;
    DataReader_SC* reader = DataReader_SC::Instance();
    const bool open = !(walker && walker->Over()) && !(reader && reader->getSelectedLevel() > 9);
    Show(restartButton, open);
    // Whenever blocks lie placed before the run: kept from a fail or placed just now.
    Show(clearButton, open && !running && (clearOffered || !PlacedBlocks::All().empty()));
    Show(fastButton, open && running);
    Show(undoButton, open && !running && PlacedBlocks::AnyOut());
    // The button goes with the run, so the pace it set goes too: the win or the fail plays
    // at its own pace.
    if (!open && fast) SetFast(false);
}

void AttemptControl_SC::Restart() {
    if (!RunStarted()) {
        PlacedBlocks::SendAllHome();
        clearOffered = false;
        return;
    }
    Object* penguin = FindWithTag("Player");
    if (auto* walker = penguin ? penguin->GetComponent<Player_SC>() : nullptr) walker->EndAttempt();
}

void AttemptControl_SC::FastForward() {
    if (!RunStarted()) return;
    SetFast(!fast);
}

void AttemptControl_SC::SetFast(bool on) {
    fast = on;
    Time::setSpeedUp(fast ? kFastSpeed : 1);
    if (auto* image = fastButton ? fastButton->GetComponent<Image>() : nullptr) image->setSprite(fast ? fastOnSprite : fastOffSprite);
}

void AttemptControl_SC::ClearBlocks() {
    if (RunStarted()) return;
    PlacedBlocks::SendAllHome();
    clearOffered = false;
}

void AttemptControl_SC::Undo() {
    if (!RunStarted()) PlacedBlocks::SendLastHome();
}

// The next attempt, and the menu, start at the normal pace.
void AttemptControl_SC::OnDestroy() {
    if (fast) Time::setSpeedUp(1);
}
