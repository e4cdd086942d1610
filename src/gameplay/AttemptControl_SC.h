#pragma once
// The attempt's own buttons in the game scene: restart (before the run every placed block
// goes home; during the run the attempt ends at once as a fail does), fast-forward (game
// time at three times its pace during the run), clear (shown before the run while blocks
// lie placed: sends them home) and undo (shown before the run while any block is out:
// takes back the block let go last, one more each press, kept blocks included). All go
// once the attempt is won or failed, and on the ending, and the pace goes back to normal
// with them. On its first frame it brings back what the last failed attempt at this level
// left placed.
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

class GameManager_SC;
namespace engine {
class Sprite;
}

class AttemptControl_SC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<AttemptControl_SC>& f);

    void Restart();
    void FastForward();
    void ClearBlocks();
    void Undo();

    bool fastForwardOn() const { return fast; }
    static constexpr int kFastSpeed = 3;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    bool RunStarted() const;
    void Show(const engine::Ref<engine::Object>& button, bool on);
    void SetFast(bool on);

    engine::Ref<engine::Object> gameManager;
    engine::Ref<engine::Object> restartButton;
    engine::Ref<engine::Object> fastButton;
    engine::Ref<engine::Object> clearButton;
    engine::Ref<engine::Object> undoButton;
    engine::Sprite* fastOffSprite = nullptr;
    engine::Sprite* fastOnSprite = nullptr;

    bool restoreDone = false;
    bool clearOffered = false;
    bool fast = false;
};
