/*
 * Sets up the start menu tune: sixteen four-beat bars of chords, bass and melody written as text,
 * handed to the voices together with repeating rhythms and a reverb setting. Pad and harp are
 * given the same chord text, so editing a chord changes both.
 */
#include "Tunes.h"

namespace synth {
namespace {

// One chord a bar: an eight-bar phrase and its answer.
constexpr const char* kChords =
    "A3+C4+F4/4 | A3+C4+E4+G4 | Bb3+D4+F4 | G3+C4+E4 |"
    "A3+C4+F4 | A3+C4+D4+F4 | Bb3+D4+F4+G4 | G3+Bb3+C4+E4 |"
    "Bb3+D4+F4 | G3+C4+E4 | A3+C4+E4+G4 | A3+C4+D4+F4 |"
    "Bb3+D4+F4 | A3+C4+F4 | Bb3+D4+F4+G4 | G3+Bb3+C4+E4";

// Lengths carry over bar lines. Bar 8 ends on one-beat notes, so bar 9 has to state /2 again to
// fill its four beats.
constexpr const char* kBass =
    "F2/2 C3 | A2 E2 | Bb2 F2 | C3 G2/1.5 E2/.5 |"
    "F2/2 C3 | D2 A2 | G2 D3 | C3/2 G2/1 Bb2 |"
    "Bb2/2 F2 | C3 G2 | A2 E2 | D2 A2/1.5 C3/.5 |"
    "Bb2/2 F2 | A2 F2 | G2 D3 | C3/2 E3/1 C3";

constexpr const char* kMelody =
    "A4/1.5 C5/.5 F5/1 E5 | E5/1.5 D5/.5 C5/2 | D5/1 C5/.5 Bb4 D5/1 F5 | G5/1.5 E5/.5 C5/2 |"
    "F5/1 A5 G5 F5 | E5/1 F5/.5 E5 D5/2 | D5/1.5 C5/.5 Bb4/1 D5 | C5/3 r/.5 G4 |"
    "F5/1.5 D5/.5 Bb4/1 D5 | E5/1.5 G5/.5 E5/1 C5 | C5/1 E5 A5/1.5 G5/.5 | F5/2 E5/1 D5 |"
    "D5/1 F5 Bb5/1.5 A5/.5 | A5/2 F5/1 C5 | D5/1 Bb4/.5 C5 D5/1 F5 | E5/1 D5 C5/1.5 r/.5";

} // namespace

Tune startMenuTune() {
    Tune tune(90.0, 4, 16, 0x5eed01);
    tune.addPart(Voice::Pad, kChords, 0.30f, 0.0f, 0.45f, 0.92);
    tune.addPart(Voice::PluckBass, kBass, 0.42f, 0.0f, 0.0f, 0.9);
    tune.addArpeggio(Voice::Harp, kChords, {0, 2, 4, 2, 1, 3, 5, 3}, 0.5, 0, 0.30f, -0.35f);
    tune.addPart(Voice::BellPiano, kMelody, 0.60f, 0.15f);
    tune.addRhythm(Voice::Shaker, "-x-x-x-x", 0.35f, 0.4f);
    tune.addRhythm(Voice::Kick, "X.......", 0.45f, 0.0f, {1, 8});
    // From bar 9 on, the kick gains a second, softer hit on the third beat.
    tune.addRhythm(Voice::Kick, "X...x...", 0.45f, 0.0f, {9, 16});
    tune.setReverb({0.55f, 0.45f, 0.28f});
    return tune;
}

} // namespace synth
