#pragma once
// What changed on screen from one traced frame to the next: the pixels that must be drawn
// again so the picture matches a frame drawn whole. Steps are matched in order (or, when
// some came or went, from both ends); a step that differs damages where it was and where
// it is now, and a changed camera, pass or screen size damages everything.
#include "platform/render/DrawNote.h"
#include <vector>

namespace engine {

class FrameDamage {
public:
    // The rectangle to redraw for `next` (empty: nothing changed), after which `next` is
    // the frame compared against. The whole screen the first time and after forget().
    PixelRect update(std::vector<DrawNote> next, int width, int height);
    // The same rectangle without taking `next` as the frame to compare against: a frame
    // left undrawn keeps its change for the next one.
    PixelRect compare(const std::vector<DrawNote>& next, int width, int height) const;
    void forget() { last_.clear(); }

private:
    std::vector<DrawNote> last_;
    int width_ = 0, height_ = 0;
};

}  // namespace engine
