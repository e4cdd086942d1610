#pragma once
// What changed on screen from one traced frame to the next: the pixels that must be drawn
// again so the picture matches a frame drawn whole. Steps are matched in order (or, when
// some came or went, from both ends); a step that differs damages where it was and where
// it is now, and a changed camera, pass or screen size damages everything.
//
// Changes far apart stay apart: two pictures sliding in at both edges of the screen are
// two rectangles, not the whole width between them. Rectangles are merged where one
// rectangle round them costs few more pixels, and down to at most kMostRects.
#include "platform/render/DrawNote.h"
#include <limits>
#include <vector>

namespace engine {

// The rectangles to draw again (none: nothing changed); they may overlap.
struct Damage {
    std::vector<PixelRect> rects;
    // How far in pixels the steps that changed moved, when all they did was move (a slide,
    // a breath: see DrawNote::movedFrom); infinite when any changed otherwise.
    float movement = std::numeric_limits<float>::infinity();
    // The same for each rectangle, when each can be drawn without the others (a step's
    // change lies wholly in one); empty when all must be drawn together.
    std::vector<float> moved;
    static Damage Whole(int width, int height) { return {{PixelRect::Of(width, height)}, std::numeric_limits<float>::infinity(), {}}; }
    bool empty() const { return rects.empty(); }
    long area() const;  // of the rectangles together (overlaps counted twice)
    bool whole(int width, int height) const { return rects.size() == 1 && rects[0] == PixelRect::Of(width, height); }
};

class FrameDamage {
public:
    static constexpr size_t kMostRects = 4;

    // What to redraw for `next`, after which `next` is the frame compared against. The
    // whole screen the first time and after forget().
    Damage update(std::vector<DrawNote> next, int width, int height);
    // The same without taking `next` as the frame to compare against: a frame left
    // undrawn keeps its change for the next one.
    Damage compare(const std::vector<DrawNote>& next, int width, int height) const;
    // Only `drawn`, some of compare's rectangles (see Damage::moved), was drawn for `next`:
    // the steps whose change lies there are taken as drawn, the others keep theirs.
    void drewPart(std::vector<DrawNote> next, const std::vector<PixelRect>& drawn, int width, int height);
    void forget() { last_.clear(); }

private:
    std::vector<DrawNote> last_;
    int width_ = 0, height_ = 0;
};

}  // namespace engine
