/*
 * Turns written scores and rhythm patterns into one flat list of timed notes. Text is parsed into
 * events or hits, and each of these becomes notes with a beat, a frequency, a velocity and a
 * stereo place. Parts are appended to notes_ in call order, so the list as a whole is not sorted
 * by beat. A score must span exactly the tune's bars, while a pattern's bars repeat.
 */
#include "Tune.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Pitch.h"

namespace synth {
namespace {

const ScoreEvent* eventAt(const Score& score, double beat) {
    for (const ScoreEvent& e : score.events)
        if (beat >= e.beat - 1e-9 && beat < e.beat + e.length - 1e-9) return &e;
    return nullptr;
}

} // namespace

Tune::Tune(double bpm, int beatsPerBar, int bars, std::uint32_t seed)
    : bpm_(bpm), beatsPerBar_(beatsPerBar), bars_(bars), seed_(seed) {}

Score Tune::parseFullLength(std::string_view text) const {
    Score score = parseScore(text, beatsPerBar_);
    if (score.bars != bars_)
        throw std::invalid_argument("a part of " + std::to_string(score.bars) + " bars in a tune of " +
                                    std::to_string(bars_));
    return score;
}

bool Tune::inRange(double beat, const BarRange& range) const {
    // With 4 beats to the bar, beat 7.5 gives int(1.875) + 1, bar 2.
    const int bar = int(beat / beatsPerBar_) + 1;
    return bar >= range.first && bar <= range.last && bar <= bars_;
}

void Tune::addChord(Voice voice, double beat, double length, const std::vector<int>& pitches, float velocity,
                    float pan, float spread) {
    std::vector<int> sorted = pitches;
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        // Runs from -1 for the lowest note to +1 for the highest: three notes with pan 0.1 and
        // spread 0.5 land at -0.4, 0.1 and 0.6. A lone note stays at pan, which also avoids
        // dividing by zero.
        const float place = sorted.size() > 1 ? float(i) / float(sorted.size() - 1) * 2.0f - 1.0f : 0.0f;
        notes_.push_back({beat, length, midiToHz(sorted[i]), velocity, pan + spread * place, voice});
    }
}

void Tune::addPart(Voice voice, std::string_view text, float velocity, float pan, float spread, double gateFraction) {
    for (const ScoreEvent& e : parseFullLength(text).events)
        addChord(voice, e.beat, e.length * gateFraction, e.pitches, velocity, pan, spread);
}

void Tune::addRhythm(Voice voice, std::string_view pattern, float velocity, float pan, BarRange range) {
    const auto bars = parsePattern(pattern, beatsPerBar_);
    // The pattern is counted from the tune's first bar, not from range.first: a two-bar pattern
    // limited to start at bar 2 begins with its second bar.
    for (int bar = 0; bar < bars_; ++bar)
        for (const PatternHit& hit : bars[bar % bars.size()]) {
            const double beat = double(bar) * beatsPerBar_ + hit.beat;
            if (inRange(beat, range)) notes_.push_back({beat, 0.25, 0.0, velocity * hit.accent, pan, voice});
        }
}

void Tune::addChordRhythm(Voice voice, std::string_view chords, std::string_view pattern, double gateBeats,
                          float velocity, float pan, float spread, BarRange range) {
    const Score score = parseFullLength(chords);
    const auto bars = parsePattern(pattern, beatsPerBar_);
    for (int bar = 0; bar < bars_; ++bar)
        for (const PatternHit& hit : bars[bar % bars.size()]) {
            const double beat = double(bar) * beatsPerBar_ + hit.beat;
            const ScoreEvent* chord = eventAt(score, beat);
            // A hit that falls in a rest of the chord part is dropped.
            if (chord && inRange(beat, range))
                addChord(voice, beat, gateBeats, chord->pitches, velocity * hit.accent, pan, spread);
        }
}

void Tune::addArpeggio(Voice voice, std::string_view chords, const std::vector<int>& order, double stepBeats,
                       int transpose, float velocity, float pan, BarRange range) {
    const Score score = parseFullLength(chords);
    std::size_t step = 0;
    // The step count also advances over rests and bars out of range, so the order stays locked to
    // the tune's start. The 1e-9 margin stops rounding from adding a step at the very end.
    for (double beat = 0.0; beat < totalBeats() - 1e-9; beat += stepBeats, ++step) {
        const ScoreEvent* chord = eventAt(score, beat);
        if (!chord || !inRange(beat, range)) continue;
        std::vector<int> tones = chord->pitches;
        std::sort(tones.begin(), tones.end());
        const int index = order[step % order.size()];
        const int n = int(tones.size());
        // With three tones, index 4 takes tones[1] raised by 12 semitones.
        const int pitch = tones[index % n] + 12 * (index / n) + transpose;
        notes_.push_back({beat, stepBeats * 1.5, midiToHz(pitch), velocity, pan, voice});
    }
}

} // namespace synth
