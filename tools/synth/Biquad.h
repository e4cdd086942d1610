#pragma once

namespace synth {

// Second-order filter (the usual audio cookbook forms), direct form I.
class Biquad {
public:
    static Biquad lowpass(double hz, double q);
    static Biquad highpass(double hz, double q);
    // Unity gain at the centre frequency.
    static Biquad bandpass(double hz, double q);

    float process(float x);

private:
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2);

    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0.0, x2_ = 0.0, y1_ = 0.0, y2_ = 0.0;
};

} // namespace synth
