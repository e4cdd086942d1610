#pragma once
// The level played without a pointer: the board's part of the focus (UiFocus). Before the
// run its items are the panel's free icons and the penguin ("go"); Left and Right step
// along them, Return takes the focused block (or starts the run on the penguin), Space
// starts the run from anywhere (and never presses a button in a level). A taken block is
// carried by a finger of the keys' own (Input::kKeyFinger), so it is handed out, held,
// previewed and let go exactly as under a player's finger: while it is held the items are
// the level's columns (and, when scanning, the panel to put it back), Left and Right move
// it over them, Up and Down over the rows, Return drops it, Escape puts it back. During
// the run the board offers nothing and the focus has the buttons.
#include "platform/base/Math.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include "platform/ui/FocusSource.h"
#include <optional>
#include <vector>

class PlayerItemImage_CS;

class BoardFocus_SC : public engine::Behaviour, public engine::FocusSource {
public:
    static void Describe(engine::Fields<BoardFocus_SC>& f);

    // The level's cells: columns 0 .. 7 from the left, rows 0 (the top) down to -5.
    static constexpr int kColumns = 8, kTopRow = 0, kBottomRow = -5;
    static constexpr int kPenguin = -1, kPutBack = -2, kFirstColumn = 100;

    bool holding() const { return holding_; }
    int column() const { return column_; }
    int row() const { return row_; }
    // The free icons in the order the keys go through them.
    std::vector<PlayerItemImage_CS*> FreeIcons() const;

    std::vector<engine::FocusItem> FocusItems() override;
    bool FocusExclusive() const override { return holding_; }
    void FocusReached(int id) override;
    void FocusChoose(int id) override;
    bool FocusKey(engine::Key key, std::optional<int> mine, bool anyFocus) override;

protected:
    void Start() override;
    void Update() override;

private:
    bool runStarted() const;
    engine::Object* penguinObject();
    void take(PlayerItemImage_CS& icon);
    void drop();
    void putBack();
    void run();
    void finger(int kind, engine::Vec3 world);
    engine::Vec3 cell() const { return {float(column_), float(row_), 0}; }
    engine::Rect screenOf(engine::Vec3 centre, engine::Vec2 half) const;

    engine::Ref<engine::Object> penguin;
    bool holding_ = false;
    int column_ = 3, row_ = kTopRow;
    engine::Vec3 iconAt_;  // where the held block's icon stands (its way home)
    // The finger's events still to go, one a frame, so that each is a frame of its own as a
    // real finger's are (a down on the icon, then the move to the cell).
    struct FingerEvent {
        int kind;
        engine::Vec3 world;
    };
    std::vector<FingerEvent> pending_;
};
