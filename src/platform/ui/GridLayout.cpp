/*
 * Computes cell centres from the panel's rectangle and moves the children onto them. Arrange is
 * run by setters, Update and transform notices alike, so it must be cheap when nothing changed and
 * must not re-enter itself.
 */
#include "platform/ui/GridLayout.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include <algorithm>

namespace engine {

void GridLayout::Describe(Fields<GridLayout>& f) {
    f.field("cellSize", &GridLayout::cellSize_)
     .field("spacing", &GridLayout::spacing_)
     .field("columns", &GridLayout::columns_)
     .field("padding", &GridLayout::padding_);
}

void GridLayout::OnTransformChanged() {
    // Our own writes to the children do not come back here; a reorder of them does.
    if (!arranging_) Arrange();
}

Vec2 GridLayout::CellCentre(int index) const {
    auto* panel = object().GetComponent<RectTransform>();
    return cellCentre(index, panel ? panel->rect() : Rect{});
}

// With 3 columns, cells of 100x80, spacing 10x10, padding 20 and a centred 400x300 panel, index 5
// is row 1, column 2: x = (2 - 1) * 110 = 110, y = 130 - 90 - 40 = 0.
Vec2 GridLayout::cellCentre(int index, const Rect& r) const {
    int columns = std::max(columns_, 1);
    int row = index / columns, column = index % columns;
    Vec2 pitch = cellSize_ + spacing_;
    float middle = r.min.x + r.size.x * 0.5f;
    float top = r.max().y - padding_;
    return {middle + (static_cast<float>(column) - (static_cast<float>(columns) - 1) * 0.5f) * pitch.x,
            top - static_cast<float>(row) * pitch.y - cellSize_.y * 0.5f};
}

void GridLayout::Arrange() {
    auto* panel = object().GetComponent<RectTransform>();
    if (!panel || arranging_ || held_) return;
    arranging_ = true;
    // Children hang from the panel's centre point, so their size is their own.
    const Vec2 centre{0.5f, 0.5f};
    const Rect rect = panel->rect();
    Vec2 panelCentre = rect.center();
    int index = 0;
    for (Transform* t : transform().children()) {
        auto* r = t->object().GetComponent<RectTransform>();
        if (!r) continue;
        // Anchors go first: with both on one point the child's size no longer depends on the
        // panel, and size() is read next.
        if (r->anchorMin() != centre || r->anchorMax() != centre) r->setAnchors(centre, centre);
        // Shifts from the cell's centre to the child's pivot: a 40x40 child with pivot (0, 0)
        // moves by (-20, -20). A child without a rectangle was skipped before index++, so it takes
        // no cell.
        Vec2 want = cellCentre(index++, rect) - panelCentre + (r->pivot() - Vec2{0.5f, 0.5f}) * r->size();
        if (r->anchoredPosition() != want) r->setAnchoredPosition(want);
    }
    arranging_ = false;
}

}  // namespace engine
