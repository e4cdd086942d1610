#pragma once
// The editor of a level of the player's own, by touch first: a palette (level block,
// penguin, goal item, eraser) whose tool a tap or a drag across the grid paints; the
// level's block panel (a tap on a kind adds one, its minus takes one away, up to what the
// game's panel shows); the world look 1 to 5; undo and redo; the verdict under the grid,
// searched beside the drawn game with a spinner while it runs; "Try it", which plays the
// level in the game scene and comes back here. Every edit is saved at once to the
// player's levels. The keys reach each cell of the grid through the focus (Return paints it
// with the chosen tool), and the letters B, P, G and E choose the tool.
#include "level/EditHistory.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusSource.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include <optional>
#include <vector>

class LevelEditor_SC : public engine::Behaviour, public engine::FocusSource {
public:
    static void Describe(engine::Fields<LevelEditor_SC>& f);

    engine::Ref<engine::Object> panel;     // the editor's screen
    engine::Ref<engine::Object> myLevels;  // the object with My levels' screen, shown by Back
    // The grid: 48 cells as its children, row by row from the top, each an image (the tile
    // or level block) with a child image (the penguin or the goal item).
    engine::Ref<engine::RectTransform> grid;
    engine::Ref<engine::Image> frame, backdrop;
    std::vector<engine::Ref<engine::Object>> toolMarks;  // block, penguin, goal, eraser
    std::vector<engine::Ref<engine::Image>> toolIcons;   // the same, dressed in the look
    std::vector<engine::Ref<engine::Image>> kindIcons;   // in LevelDraft::Kinds() order
    std::vector<engine::Ref<engine::Text>> kindCounts;
    std::vector<engine::Ref<engine::Object>> lookMarks;  // looks 1 to 5
    engine::Ref<engine::Text> verdict, blocksCount, title;
    engine::Ref<engine::Object> spinner;
    engine::Ref<engine::Button> undoButton, redoButton, tryButton, shareButton;
    std::vector<engine::Sprite*> tiles, blocks, penguins, goals, frames, backdrops;  // a look each

    enum Tool { kBlock, kPenguin, kGoal, kEraser };

    // Opens the editor on the player's level number `mine` (from 0).
    void Edit(int mine);
    void Close();
    void ChooseBlock() { choose(kBlock); }
    void ChoosePenguin() { choose(kPenguin); }
    void ChooseGoal() { choose(kGoal); }
    void ChooseEraser() { choose(kEraser); }
    void AddBlock(int kind);
    void TakeBlock(int kind);
    void SetLook(int world);
    void Undo();
    void Redo();
    void TryIt();
    void Share();

    bool open() const;
    int editing() const { return mine_; }
    const LevelDraft* level() const { return history_ ? &history_->now() : nullptr; }
    int tool() const { return tool_; }

    // The grid's cells for the keys (item i is cell i, row by row from the top).
    std::vector<engine::FocusItem> FocusItems() override;
    const engine::Graphic* FocusSurface() const override;
    void FocusChoose(int cell) override;

protected:
    void Start() override;
    void Update() override;

private:
    void choose(int tool);
    void paintUnderPointer();
    bool paint(int row, int column);
    // The grid's rectangle on the screen, in pixels.
    engine::Rect gridOnScreen() const;
    bool changed(LevelDraft next);
    void keep();
    void show();
    void showVerdict();

    std::optional<EditHistory> history_;
    int mine_ = -1;
    int tool_ = kBlock;
    bool stroke_ = false;  // a finger down on the grid paints wherever it goes
    bool wonLast_ = false;  // the try just ended was won
};
