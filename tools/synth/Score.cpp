/*
 * Parses the two text notations for music into beats: parseScore for notes and chords,
 * parsePattern for rhythms. Both cut the text into bars with split and each bar into tokens with
 * words. Score events count beats from the start of the part, pattern hits from the start of their
 * own bar. Malformed input throws, so a partly parsed result is never returned.
 */
#include "Score.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "Pitch.h"

namespace synth {
namespace {

// Keeps empty pieces: "a||b" gives three and an empty text gives one, so a missing bar or chord
// note reaches the callers' checks. The views point into text, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
        std::size_t end = at;
        while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
        // Trailing spaces leave end equal to at, and this test keeps them from adding an empty
        // word.
        if (end > at) out.push_back(text.substr(at, end - at));
        at = end;
    }
    return out;
}

double parseLength(std::string_view token, std::string_view text) {
    // strtod needs a terminated string, which a view into the middle of a score is not.
    const std::string s(text);
    char* end = nullptr;
    const double beats = std::strtod(s.c_str(), &end);
    // Anything left after the number is an error, and the negated comparison turns away NaN along
    // with zero and negative lengths.
    if (s.empty() || *end != '\0' || !(beats > 0.0))
        throw std::invalid_argument("bad length in '" + std::string(token) + "'");
    return beats;
}

} // namespace

Score parseScore(std::string_view text, int beatsPerBar) {
    Score score;
    // Declared outside the bar loop because a length carries over bar lines and through rests:
    // after "A3+C4+F4/4" the following bars can each name just a chord and still fill four beats.
    double length = 1.0;
    const auto bars = split(text, '|');
    for (std::size_t b = 0; b < bars.size(); ++b) {
        const auto tokens = words(bars[b]);
        if (tokens.empty() && b + 1 == bars.size() && b > 0) break;  // trailing '|'
        const double barStart = double(score.bars) * beatsPerBar;
        double beat = 0.0;
        for (std::string_view token : tokens) {
            const std::size_t slash = token.find('/');
            const std::string_view pitchPart = token.substr(0, slash);
            if (slash != std::string_view::npos) length = parseLength(token, token.substr(slash + 1));
            if (pitchPart != "r") {
                ScoreEvent event{barStart + beat, length, {}};
                for (std::string_view name : split(pitchPart, '+')) event.pitches.push_back(parseNoteName(name));
                score.events.push_back(std::move(event));
            }
            beat += length;
        }
        // The tolerance absorbs rounding when fractional lengths are summed. Once a bar passes,
        // the next one starts from the bar count, so such errors do not build up along the part.
        if (std::fabs(beat - beatsPerBar) > 1e-9)
            throw std::invalid_argument("bar " + std::to_string(score.bars + 1) + " holds " + std::to_string(beat) +
                                        " beats, not " + std::to_string(beatsPerBar));
        ++score.bars;
    }
    return score;
}

std::vector<std::vector<PatternHit>> parsePattern(std::string_view text, int beatsPerBar) {
    std::vector<std::vector<PatternHit>> bars;
    for (std::string_view bar : split(text, '|')) {
        const auto tokens = words(bar);
        if (tokens.size() != 1) throw std::invalid_argument("a pattern bar is one word of steps");
        const std::string_view steps = tokens[0];
        // With 4 beats, the eight steps of "X...x..." are half a beat each, so the hits fall on
        // beats 0 and 2. The word count was checked above, so there is at least one step to divide
        // by.
        const double stepBeats = double(beatsPerBar) / double(steps.size());
        std::vector<PatternHit> hits;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            float accent = 0.0f;
            switch (steps[i]) {
                // This continues the for loop, not the switch, so a silent step adds no hit but
                // still takes up its time.
                case '.': continue;
                case '-': accent = 0.35f; break;
                case 'x': accent = 0.65f; break;
                case 'X': accent = 1.0f; break;
                default: throw std::invalid_argument("bad pattern step '" + std::string(1, steps[i]) + "'");
            }
            hits.push_back({double(i) * stepBeats, accent});
        }
        bars.push_back(std::move(hits));
    }
    return bars;
}

} // namespace synth
