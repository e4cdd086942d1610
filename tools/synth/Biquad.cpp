/*
 * Derives second-order filter coefficients from a frequency and a q, then filters samples one at a
 * time. The factories share angleFor and pass raw coefficients to the constructor, which divides
 * them by a0. Each object remembers its last two inputs and outputs, so separate signals need
 * separate filters.
 */
#include "Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "SoundBuffer.h"

namespace synth {
namespace {

struct Angle {
    double cosw;
    double alpha;
};

Angle angleFor(double hz, double q) {
    // The clamp keeps w strictly between 0 and pi, so alpha stays positive for a positive q.
    const double w = 2.0 * std::numbers::pi * std::clamp(hz, 10.0, 0.49 * kSampleRate) / kSampleRate;
    return {std::cos(w), std::sin(w) / (2.0 * q)};
}

} // namespace

Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

Biquad Biquad::lowpass(double hz, double q) {
    const Angle a = angleFor(hz, q);
    return Biquad((1 - a.cosw) / 2, 1 - a.cosw, (1 - a.cosw) / 2, 1 + a.alpha, -2 * a.cosw, 1 - a.alpha);
}

Biquad Biquad::highpass(double hz, double q) {
    const Angle a = angleFor(hz, q);
    return Biquad((1 + a.cosw) / 2, -(1 + a.cosw), (1 + a.cosw) / 2, 1 + a.alpha, -2 * a.cosw, 1 - a.alpha);
}

Biquad Biquad::bandpass(double hz, double q) {
    const Angle a = angleFor(hz, q);
    return Biquad(a.alpha, 0.0, -a.alpha, 1 + a.alpha, -2 * a.cosw, 1 - a.alpha);
}

float Biquad::process(float x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return float(y);
}

} // namespace synth
