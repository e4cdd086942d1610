#pragma once
// What a component offers the focus beside the buttons (a game's pieces on its board):
// items with their place on the screen, in the order Tab and the scan go through them,
// before the buttons. The focus asks for them every frame, so they may change at will.
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include <optional>
#include <vector>

namespace engine {

class Graphic;

struct FocusItem {
    int id = 0;
    Rect screen;  // pixels, origin bottom left
};

class FocusSource {
public:
    virtual std::vector<FocusItem> FocusItems() = 0;
    // Only its items may have the focus now (the buttons are out of reach).
    virtual bool FocusExclusive() const { return false; }
    // The interface picture its items lie on, when they are drawn on the interface (a board
    // of cells): an item is within reach where that picture is the topmost one, as it is
    // for the pointer. Null for items in the world, which any picture over them hides.
    virtual const Graphic* FocusSurface() const { return nullptr; }
    // The focus came to one of its items.
    virtual void FocusReached(int /*id*/) {}
    // Return (or the switch) on one of its items.
    virtual void FocusChoose(int id) = 0;
    // Every key of the frame comes here first; `mine` is the item of this source that has
    // the focus, if one has; `anyFocus` whether anything has. True when it took the key.
    virtual bool FocusKey(Key /*key*/, std::optional<int> /*mine*/, bool /*anyFocus*/) { return false; }

protected:
    ~FocusSource() = default;
};

}  // namespace engine
