#include "Tunes.h"

namespace synth {

namespace {

// Two-five turns that keep moving without settling: a tune for thinking.
constexpr const char* kChords =
    "F3+A3+C4/4 | F3+B3+D4 | E3+G3+B3 | E3+G3+C4 |"
    "F3+A3+C4 | F3+B3+D4 | G3+B3+D4 | G3+C#4+E4 |"
    "F3+A3+C4 | F3+B3+D4 | E3+G3+B3 | E3+A3+C4 |"
    "F3+A3+D4 | G#3+B3+D4 | G3+C4+E4 | G3+C#4+E4";

// A walking line; the last note of each bar leans into the next root.
constexpr const char* kBass =
    "D2/1 F2 A2 G#2 | G2 B2 D3 B2 | C3 E3 G2 G#2 | A2 C3 E3 C#3 |"
    "D3 A2 F2 F#2 | G2 B2 D3 D#3 | E3 D3 B2 Bb2 | A2 C#3 E3 Eb3 |"
    "D3 C3 A2 Ab2 | G2 B2 D3 B2 | C3 E3 G2 E2 | F2 A2 E3 C3 |"
    "B2 F2 A2 F2 | E2 G#2 B2 G#2 | A2 E2 G2 G#2 | A2 G2 E2 C#2";

constexpr const char* kMelody =
    "A4/.5 F4 A4 C5 D5/1.5 C5/.5 | B4 G4 B4 D5 F5/1 E5/.5 D5 | E5/1.5 C5/.5 G4/1 B4 | C5/.5 B4 A4/1 r E4/.5 G4 |"
    "A4/.5 F4 A4 C5 D5/1.5 E5/.5 | F5 E5 D5 B4 G4/1 A4/.5 B4 | G4/1 B4/.5 D5 E5/1.5 D5/.5 | C#5/1 E5/.5 G5 E5/1 r |"
    "D5/.5 F5 A5/1 G5/.5 F5 E5 D5 | B4/1 r/.5 G4 B4 D5 F5/1 | E5/2 G5/.5 E5 B4/1 | A4/1.5 C5/.5 E5/1 F5/.5 E5 |"
    "D5/1 F5/.5 D5 B4/1 A4 | G#4/1 B4/.5 D5 E5/1 D5 | C5/1.5 B4/.5 A4/1 r | C#5/.5 E5 G5 E5 C#5/1 r";

} // namespace

Tune mainSongTune() {
    Tune tune(112.0, 4, 16, 0x5eed02);
    tune.setSwing(0.62);
    tune.addPart(Voice::PluckBass, kBass, 0.45f, 0.0f, 0.0f, 0.6);
    tune.addChordRhythm(Voice::Marimba, kChords, "X..x..x.|.x..X...", 0.4, 0.42f, -0.2f, 0.4f);
    tune.addPart(Voice::Reed, kMelody, 0.50f, 0.2f, 0.0f, 0.85);
    // The second half answers with a music-box line above.
    tune.addArpeggio(Voice::Harp, kChords, {3, 4, 5, 4}, 1.0, 12, 0.40f, -0.5f, {9, 16});
    tune.addRhythm(Voice::Kick, "X...x...", 0.55f, 0.0f);
    tune.addRhythm(Voice::Rim, "..x...x.", 0.5f, 0.25f);
    tune.addRhythm(Voice::Hat, "x-x-x-x-", 0.32f, -0.3f);
    tune.setReverb({0.45f, 0.5f, 0.2f});
    return tune;
}

} // namespace synth
