#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "Score.h"
#include "Voices.h"

namespace synth {

struct Note {
    double beat;
    double length;  // beats the key is held
    double hz;      // 0 for drums
    float velocity;
    float pan;
    Voice voice;
};

// Bars counted from 1, both ends included.
struct BarRange {
    int first = 1;
    int last = 1 << 30;
};

struct ReverbSettings {
    float roomSize = 0.8f;  // 0..1, longer tail
    float damping = 0.4f;   // 0..1, darker tail
    float wet = 0.2f;
};

// A looping piece: a whole number of bars of notes, built part by part from
// written scores and rhythm patterns.
class Tune {
public:
    Tune(double bpm, int beatsPerBar, int bars, std::uint32_t seed);

    // A written part. Chord notes are fanned out by `spread` around `pan`;
    // gateFraction < 1 detaches the notes (0.5 is staccato).
    void addPart(Voice voice, std::string_view score, float velocity, float pan, float spread = 0.0f,
                 double gateFraction = 1.0);
    // A rhythm on an unpitched voice; its bars repeat in turn over `range`.
    void addRhythm(Voice voice, std::string_view pattern, float velocity, float pan, BarRange range = {});
    // Strikes the chord of `chords` that sounds at each hit of `pattern`.
    void addChordRhythm(Voice voice, std::string_view chords, std::string_view pattern, double gateBeats,
                        float velocity, float pan, float spread, BarRange range = {});
    // Broken chords: every `stepBeats` the chord tone picked by the next entry of
    // `order`; an index past the chord's top note goes on an octave higher.
    void addArpeggio(Voice voice, std::string_view chords, const std::vector<int>& order, double stepBeats,
                     int transpose, float velocity, float pan, BarRange range = {});

    // 0.5 is straight; above it, off-beat eighths are played late.
    void setSwing(double swing) { swing_ = swing; }
    void setReverb(const ReverbSettings& reverb) { reverb_ = reverb; }

    double bpm() const { return bpm_; }
    int beatsPerBar() const { return beatsPerBar_; }
    int bars() const { return bars_; }
    double totalBeats() const { return double(bars_) * beatsPerBar_; }
    double swing() const { return swing_; }
    std::uint32_t seed() const { return seed_; }
    const ReverbSettings& reverb() const { return reverb_; }
    const std::vector<Note>& notes() const { return notes_; }

private:
    Score parseFullLength(std::string_view score) const;
    bool inRange(double beat, const BarRange& range) const;
    void addChord(Voice voice, double beat, double length, const std::vector<int>& pitches, float velocity,
                  float pan, float spread);

    double bpm_;
    int beatsPerBar_;
    int bars_;
    std::uint32_t seed_;
    double swing_ = 0.5;
    ReverbSettings reverb_;
    std::vector<Note> notes_;
};

} // namespace synth
