#pragma once
// What a panel icon needs of the block it hands out. The block's behaviour lives in gameplay,
// which builds on the level; the panel knows the block only through this, so the folders
// form no loop.
#include "platform/base/Math.h"

namespace engine {
class Object;
}

class HandedOutBlock {
public:
    // Before the block's first frame: where it goes back to (the icon's x and y, at depth -1)
    // and which icon to show again.
    virtual void BlockInit(engine::Vec3 passedPos, engine::Object* passedImage) = 0;

protected:
    ~HandedOutBlock() = default;
};
