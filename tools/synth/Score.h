#pragma once

#include <string_view>
#include <vector>

namespace synth {

// A note or chord of a written part, in beats from the part's start.
struct ScoreEvent {
    double beat;
    double length;
    std::vector<int> pitches;  // MIDI notes
};

struct Score {
    int bars = 0;
    std::vector<ScoreEvent> events;
};

// A written part: bars split by '|', tokens split by spaces. A token is a note
// ("A4"), a chord ("A3+C4+E4") or a rest ("r"), optionally followed by "/beats";
// without it the previous token's length is reused. Every bar must add up to
// `beatsPerBar`, which catches a slip in the notes. Throws std::invalid_argument.
Score parseScore(std::string_view text, int beatsPerBar);

// A hit of a rhythm pattern, in beats from the start of its bar.
struct PatternHit {
    double beat;
    float accent;
};

// A rhythm: bars split by '|', one character per equal step of the bar:
// '.' silent, '-' ghost, 'x' normal, 'X' accented. Throws std::invalid_argument.
std::vector<std::vector<PatternHit>> parsePattern(std::string_view text, int beatsPerBar);

} // namespace synth
