#pragma once

#include <cstdint>
#include <vector>

namespace synth {

// The instruments the tunes are written for.
enum class Voice {
    Pad,        // soft detuned saw chords
    BellPiano,  // two-operator FM electric piano
    Harp,       // plucked string (Karplus-Strong)
    Marimba,    // struck bar, three modes
    PluckBass,  // plucked upright bass
    Reed,       // clarinet-like lead
    Kick,
    Shaker,
    Hat,
    Rim,
};

struct NoteRequest {
    double hz;           // ignored by the drums
    double gate;         // seconds the note is held
    float velocity;      // 0..1
    std::uint32_t seed;  // for anything noisy or humanised
};

// One note, mono, starting at sample 0 and fading to silence at its end.
std::vector<float> renderVoice(Voice voice, const NoteRequest& note);

std::vector<float> renderPad(const NoteRequest& note);
std::vector<float> renderBellPiano(const NoteRequest& note);
std::vector<float> renderHarp(const NoteRequest& note);
std::vector<float> renderMarimba(const NoteRequest& note);
std::vector<float> renderPluckBass(const NoteRequest& note);
std::vector<float> renderReed(const NoteRequest& note);
std::vector<float> renderKick(const NoteRequest& note);
std::vector<float> renderShaker(const NoteRequest& note);
std::vector<float> renderHat(const NoteRequest& note);
std::vector<float> renderRim(const NoteRequest& note);

} // namespace synth
