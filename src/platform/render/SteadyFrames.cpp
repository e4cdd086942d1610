#include "platform/render/SteadyFrames.h"
#include <algorithm>
#include <iterator>

namespace engine {

double SteadyFrames::rateOver(double stretch, bool& full) const {
    double sum = 0;
    int frames = 0;
    for (auto it = recent_.rbegin(); it != recent_.rend() && sum < stretch; ++it, ++frames) sum += *it;
    full = sum >= stretch;
    return sum > 0 ? frames / sum : 0;
}

void SteadyFrames::go(int step) {
    step_ = step;
    recent_.clear();  // the new pace is measured afresh
    total_ = 0;
}

void SteadyFrames::WholeFrame(double seconds) {
    // A stall of a second or more (a hidden tab, a scene load) is no measure of drawing.
    if (seconds <= 0 || seconds >= 1) return;
    if (holdOff_ > 0) holdOff_ -= seconds;
    recent_.push_back(seconds);
    total_ += seconds;
    while (recent_.size() > 1 && total_ - recent_.front() >= kAheadSeconds) {
        total_ -= recent_.front();
        recent_.pop_front();
    }
    bool behindFull = false, aheadFull = false;
    const double behind = rateOver(kBehindSeconds, behindFull), ahead = rateOver(kAheadSeconds, aheadFull);
    const int last = static_cast<int>(std::size(kScales)) - 1;
    if (rateBefore_ > 0 && behindFull) {
        const bool paid = behind >= rateBefore_ * kPaying;
        rateBefore_ = 0;
        if (!paid) {
            holdOff_ = nextHoldOff_;
            nextHoldOff_ = std::min(8 * kHoldOffSeconds, 2 * nextHoldOff_);
            go(step_ - 1);
            return;
        }
        nextHoldOff_ = kHoldOffSeconds;
    }
    if (behindFull && behind < kBehindRate && step_ < last && holdOff_ <= 0) {
        rateBefore_ = behind;
        ++stepsDown_;
        go(step_ + 1);
    } else if (aheadFull && ahead >= kAheadRate && step_ > 0) {
        go(step_ - 1);
    }
}

}  // namespace engine
