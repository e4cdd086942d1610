#pragma once
// Keeps the frames coming at a steady pace where the rasterizer cannot fill every pixel in
// time (software GL at a phone's pixel ratio of 3): when the frames drawn whole fall behind
// (three quarters of a second of them at under 45 a second) the world is drawn at a smaller
// share of the screen's pixels, a step at a time; when they keep ahead (two seconds of them
// at 57 a second or more) it steps back up. A step that does not pay (the next three
// quarters of a second not a tenth quicker: the interface, drawn whole, may cost more than
// the world, and the stretch costs a pass of its own) is taken back, and none is tried
// for ten seconds, twice as long after each such step in a row (up to 80). Only frames drawn whole count: a frame of a few changed pixels says
// nothing of what a whole one costs, and an idle one nothing at all.
#include <deque>

namespace engine {

class SteadyFrames {
public:
    // The shares tried, largest first.
    static constexpr float kScales[] = {1.0f, 0.75f, 0.5f};
    static constexpr double kBehindSeconds = 0.75, kAheadSeconds = 2.0, kHoldOffSeconds = 10;
    static constexpr double kBehindRate = 45, kAheadRate = 57, kPaying = 1.1;

    // A frame drawn whole was followed by the next frame `seconds` later.
    void WholeFrame(double seconds);
    float scale() const { return kScales[step_]; }
    // Steps down taken so far (some perhaps taken back).
    int stepsDown() const { return stepsDown_; }

private:
    // The rate over the latest `stretch` seconds of whole frames; `full` says whether there
    // were that many.
    double rateOver(double stretch, bool& full) const;
    void go(int step);

    int step_ = 0, stepsDown_ = 0;
    std::deque<double> recent_;  // the latest whole frames' lengths, since the last step
    double total_ = 0;           // their sum
    double rateBefore_ = 0;      // before the last step down, until it is judged (0: judged)
    double holdOff_ = 0;         // seconds of whole frames before a step down is tried again
    double nextHoldOff_ = kHoldOffSeconds;
};

}  // namespace engine
