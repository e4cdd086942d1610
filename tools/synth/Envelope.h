#pragma once

#include <cstddef>

namespace synth {

// Attack-decay-sustain-release. The attack is a raised cosine and the release a
// cosine fade to exactly zero, so notes neither start nor stop with a click.
class Envelope {
public:
    // attack and release in seconds; decay is the time constant of the fall to sustain.
    Envelope(double attack, double decay, double sustain, double release);

    // Level at `t` seconds after the note started, for a key held `gate` seconds.
    double level(double t, double gate) const;
    // Samples needed to hold the note for `gate` seconds and let it ring out.
    std::size_t frames(double gate) const;

private:
    double held(double t) const;

    double attack_;
    double decay_;
    double sustain_;
    double release_;
};

} // namespace synth
