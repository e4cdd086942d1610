/*
 * Turns the time since a note began into a loudness: held gives the attack and decay, and level
 * adds the release once the gate has passed.
 */
#include "Envelope.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "SoundBuffer.h"

namespace synth {

Envelope::Envelope(double attack, double decay, double sustain, double release)
    : attack_(std::max(attack, 1e-4)), decay_(std::max(decay, 1e-4)), sustain_(sustain),
      release_(std::max(release, 1e-3)) {}

double Envelope::held(double t) const {
    if (t < attack_) return 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack_);
    return sustain_ + (1.0 - sustain_) * std::exp(-(t - attack_) / decay_);
}

double Envelope::level(double t, double gate) const {
    if (t < 0.0) return 0.0;
    if (t < gate) return held(t);
    const double r = (t - gate) / release_;
    if (r >= 1.0) return 0.0;
    // The fade starts from the level reached at the gate, so a key let go during the attack causes
    // no jump.
    return held(gate) * (0.5 + 0.5 * std::cos(std::numbers::pi * r));
}

std::size_t Envelope::frames(double gate) const {
    return std::size_t(std::ceil((std::max(gate, 0.0) + release_) * kSampleRate)) + 1;
}

} // namespace synth
