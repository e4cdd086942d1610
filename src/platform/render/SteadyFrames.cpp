#include "platform/render/SteadyFrames.h"
#include <iterator>

namespace engine {

void SteadyFrames::WholeFrame(double seconds) {
    // A stall of a second or more (a hidden tab, a scene load) is no measure of drawing.
    if (seconds <= 0 || seconds >= 1) return;
    recent_.push_back(seconds);
    total_ += seconds;
    while (recent_.size() > 1 && total_ - recent_.front() >= kAheadSeconds) {
        total_ -= recent_.front();
        recent_.pop_front();
    }
    // The rate over the latest stretch of each length.
    auto rateOver = [this](double stretch, bool& long_enough) {
        double sum = 0;
        int frames = 0;
        for (auto it = recent_.rbegin(); it != recent_.rend() && sum < stretch; ++it, ++frames) sum += *it;
        long_enough = sum >= stretch;
        return frames / sum;
    };
    bool longBehind = false, longAhead = false;
    const double behindRate = rateOver(kBehindSeconds, longBehind), aheadRate = rateOver(kAheadSeconds, longAhead);
    const int last = static_cast<int>(std::size(kScales)) - 1;
    int step = step_;
    if (longBehind && behindRate < kBehindRate && step_ < last) ++step;
    else if (longAhead && aheadRate >= kAheadRate && step_ > 0) --step;
    if (step == step_) return;
    step_ = step;
    recent_.clear();  // the new pace is measured afresh
    total_ = 0;
}

}  // namespace engine
