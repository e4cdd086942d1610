/*
 * Routes a note request to the renderer for its voice. The switch has no default, so a compiler
 * that warns about unhandled enumerators can point out a new voice; a value outside the enum gives
 * an empty buffer.
 */
#include "Voices.h"

namespace synth {

std::vector<float> renderVoice(Voice voice, const NoteRequest& note) {
    switch (voice) {
        case Voice::Pad: return renderPad(note);
        case Voice::BellPiano: return renderBellPiano(note);
        case Voice::Harp: return renderHarp(note);
        case Voice::Marimba: return renderMarimba(note);
        case Voice::PluckBass: return renderPluckBass(note);
        case Voice::Reed: return renderReed(note);
        case Voice::Kick: return renderKick(note);
        case Voice::Shaker: return renderShaker(note);
        case Voice::Hat: return renderHat(note);
        case Voice::Rim: return renderRim(note);
    }
    return {};
}

} // namespace synth
