#pragma once
// Places the rectangles of its object's children in a grid of equal cells, in sibling
// order: left to right, then the next row down. The columns are centred across the panel
// and the first row hangs `padding` below its top edge; each child is centred in its cell
// at its own size. Inactive children keep their cell, so a hidden child leaves a gap
// instead of letting the others slide (whatever was told their places stays right).
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"
#include "platform/scene/TransformListener.h"
#include "platform/ui/RectTransform.h"

namespace engine {

class GridLayout : public Component, public TransformListener {
public:
    static void Describe(Fields<GridLayout>& f);

    Vec2 cellSize() const { return cellSize_; }
    Vec2 spacing() const { return spacing_; }
    int columns() const { return columns_; }
    float padding() const { return padding_; }
    void setCellSize(Vec2 s) { cellSize_ = s; Arrange(); }
    void setSpacing(Vec2 s) { spacing_ = s; Arrange(); }
    void setColumns(int n) { columns_ = n; Arrange(); }
    void setPadding(float p) { padding_ = p; Arrange(); }

    // The centre of cell `index` in the panel's local space.
    Vec2 CellCentre(int index) const;
    // Places every child now. It also runs when the children are reordered and once a
    // frame, which catches children that came or went.
    void Arrange();
    // While held, changes of the children wait; Release places them all once. For code that
    // adds many children at once.
    void Hold() { held_ = true; }
    void Release() {
        held_ = false;
        Arrange();
    }

    void OnFieldsLoaded() override { Arrange(); }
    void Update() override { Arrange(); }
    void OnTransformChanged() override;

private:
    Vec2 cellSize_{1, 1};
    Vec2 spacing_{};
    int columns_ = 1;
    float padding_ = 0;
    bool arranging_ = false;
    bool held_ = false;
    Vec2 cellCentre(int index, const Rect& panel) const;
};

}  // namespace engine
