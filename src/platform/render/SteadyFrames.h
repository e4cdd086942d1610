#pragma once
// Keeps the frames coming at a steady pace where the rasterizer cannot fill every pixel in
// time (software GL at a phone's pixel ratio of 3): when the frames drawn whole fall behind
// (three quarters of a second of them at under 45 a second) the world is drawn at a smaller
// share of the screen's pixels, a step at a time; when they keep ahead (two seconds of them
// at 57 a second or more) it steps back up. Only frames drawn whole count: a frame of a few
// changed pixels says nothing of what a whole one costs, and an idle one nothing at all.
#include <deque>

namespace engine {

class SteadyFrames {
public:
    // The shares tried, largest first.
    static constexpr float kScales[] = {1.0f, 0.75f, 0.5f};
    static constexpr double kBehindSeconds = 0.75, kAheadSeconds = 2.0;
    static constexpr double kBehindRate = 45, kAheadRate = 57;

    // A frame drawn whole was followed by the next frame `seconds` later.
    void WholeFrame(double seconds);
    float scale() const { return kScales[step_]; }

private:
    int step_ = 0;
    std::deque<double> recent_;  // the latest whole frames' lengths, since the last step
    double total_ = 0;           // their sum
};

}  // namespace engine
