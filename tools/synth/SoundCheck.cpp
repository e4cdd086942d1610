/*
 * Checks sound files on disk against the catalogue. checkDirectory reads and decodes each file,
 * passes it to checkSound for its format, length, levels and edges, then renders the sound anew
 * and compares the encoded bytes. measure supplies the levels for both the tests and the report.
 * Problems are collected as text, so one run can show several for the same file.
 */
#include "SoundCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>

namespace synth {
namespace {

constexpr double kPeakLimitDb = -1.0;
constexpr double kSilenceDb = -45.0;
constexpr double kEdgeLimit = 0.003;     // about -50 dBFS: what a one-shot may start or end on
constexpr std::size_t kSeamWindow = 64;  // samples each side of a loop's seam
// One step of a 16-bit sample, on the scale where full level is 1.
constexpr double kLsb = 1.0 / 32767.0;

// Arguments arrive as doubles, so patterns must use floating-point conversions even for whole
// numbers such as a channel count. Text beyond 159 characters is cut off.
std::string format(const char* pattern, double a, double b = 0.0) {
    char text[160];
    std::snprintf(text, sizeof text, pattern, a, b);
    return text;
}

} // namespace

SoundLevels measure(const SoundBuffer& sound) {
    SoundLevels levels{toDecibels(sound.peak()), toDecibels(sound.rms()), 0.0, 0.0};
    const std::size_t n = sound.frames();
    // Below 130 frames the windows at the head and tail would overlap or run out of the sound, so
    // the seam figures stay zero.
    if (n < 2 * kSeamWindow + 2) return levels;
    for (int c = 0; c < sound.channels(); ++c) {
        levels.seamJump = std::max(levels.seamJump, double(std::fabs(sound.at(n - 1, c) - sound.at(0, c))));
        // A window of 64 samples has 63 steps between them, hence the i + 1. The head is walked
        // forwards from frame 0 and the tail backwards from the last frame.
        for (std::size_t i = 0; i + 1 < kSeamWindow; ++i) {
            const double head = std::fabs(sound.at(i + 1, c) - sound.at(i, c));
            const double tail = std::fabs(sound.at(n - 1 - i, c) - sound.at(n - 2 - i, c));
            levels.seamNeighbour = std::max({levels.seamNeighbour, head, tail});
        }
    }
    return levels;
}

std::vector<std::string> checkSound(const SoundSpec& spec, const WavContents& wav) {
    std::vector<std::string> problems;
    if (wav.formatTag != 1 || wav.bitsPerSample != 16) problems.push_back("not 16-bit PCM");
    if (wav.sampleRate != kSampleRate) problems.push_back(format("sample rate %.0f Hz", wav.sampleRate));
    if (wav.channels != spec.channels)
        problems.push_back(format("%.0f channels, expected %.0f", wav.channels, spec.channels));
    const SoundBuffer& sound = wav.sound;
    // Returns early because the edge tests below read the first and last frame.
    if (sound.frames() == 0) {
        problems.push_back("no samples");
        return problems;
    }
    const double seconds = sound.seconds();
    if (seconds < spec.minSeconds || seconds > spec.maxSeconds)
        problems.push_back(format("length %.3f s is outside ", seconds) +
                           format("%.3f..%.3f s", spec.minSeconds, spec.maxSeconds));
    const SoundLevels levels = measure(sound);
    if (levels.peakDb >= kPeakLimitDb) problems.push_back(format("peak %.2f dBFS reaches the -1 dBFS limit", levels.peakDb));
    if (levels.rmsDb < kSilenceDb) problems.push_back(format("nearly silent (RMS %.1f dBFS)", levels.rmsDb));
    // With neighbouring steps of 0.01 a jump of up to about 0.0201 passes. The extra three sample
    // steps keep rounding to 16 bits from failing a loop that is almost flat at its seam.
    if (spec.loops) {
        // A click shows as a jump across the seam much larger than the steps around it.
        if (levels.seamJump > 2.0 * levels.seamNeighbour + 3.0 * kLsb)
            problems.push_back(format("loop seam jumps %.4f against neighbouring steps of %.4f", levels.seamJump,
                                      levels.seamNeighbour));
    } else {
        // A one-shot starts from and returns to silence, so its edges are held to an absolute
        // limit, where a loop is judged against its own movement.
        for (int c = 0; c < sound.channels(); ++c) {
            if (std::fabs(sound.at(0, c)) > kEdgeLimit) problems.push_back("starts with a click");
            if (std::fabs(sound.at(sound.frames() - 1, c)) > kEdgeLimit) problems.push_back("ends with a click");
        }
    }
    return problems;
}

int checkDirectory(const std::filesystem::path& dir, std::ostream& report) {
    int bad = 0;
    for (const SoundSpec& spec : soundCatalog()) {
        const std::filesystem::path path = dir / spec.fileName;
        std::vector<std::string> problems;
        std::string figures;
        // A file that is missing or cannot be decoded becomes a problem of that file alone, and
        // the remaining sounds are still checked. Its figures stay empty in the report.
        try {
            const auto bytes = readFileBytes(path);
            const WavContents wav = decodeWav(bytes);
            problems = checkSound(spec, wav);
            // Compares the whole encoded file, so rendering must be repeatable to the last bit:
            // any randomness in a voice has to come from fixed seeds.
            if (encodeWav(renderMastered(spec)) != bytes)
                problems.push_back("differs from a fresh render (stale, or not deterministic)");
            const SoundLevels levels = measure(wav.sound);
            figures = format("%7.3f s %9.0f bytes", wav.sound.seconds(), double(bytes.size())) +
                      format("  peak %6.2f dBFS  RMS %6.2f dBFS", levels.peakDb, levels.rmsDb);
            if (spec.loops) figures += format("  seam %.4f (neighbours %.4f)", levels.seamJump, levels.seamNeighbour);
        } catch (const std::exception& e) {
            problems.push_back(e.what());
        }
        report << (problems.empty() ? "ok   " : "FAIL ") << spec.fileName << "  " << figures << "\n";
        for (const std::string& p : problems) report << "       " << p << "\n";
        // Counts files, not problems: a file with three faults adds one.
        if (!problems.empty()) ++bad;
    }
    return bad;
}

} // namespace synth
