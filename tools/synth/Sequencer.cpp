/*
 * Renders each note of a tune to its own mono sound on several threads, mixes the sounds into a
 * stereo loop, then adds the reverb to the finished mix. Everything random about a note comes from
 * a generator seeded by the tune's seed and the note's index, so neither thread timing nor batch
 * size affects it.
 */
#include "Sequencer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "NoiseSource.h"
#include "Reverb.h"

namespace synth {

// Whole beats stay put and the two halves of each beat are stretched or squeezed to meet at swing.
// With swing 0.6, beat 2.5 moves to 2.6, 2.25 to 2.3 and 2.75 to 2.8.
double swungBeat(double beat, double swing) {
    const double whole = std::floor(beat);
    const double frac = beat - whole;
    const double moved = frac < 0.5 ? frac / 0.5 * swing : swing + (frac - 0.5) / 0.5 * (1.0 - swing);
    return whole + moved;
}

SoundBuffer renderTune(const Tune& tune) {
    const double framesPerBeat = kSampleRate * 60.0 / tune.bpm();
    const double secondsPerBeat = 60.0 / tune.bpm();
    SoundBuffer loop(2, std::size_t(std::llround(tune.totalBeats() * framesPerBeat)));
    const auto& notes = tune.notes();

    struct Placed {
        std::size_t startFrame;
        PanGains pan;
        std::vector<float> sound;
    };
    const auto place = [&](std::size_t i) {
        const Note& note = notes[i];
        // A player is never exactly on the grid: a few milliseconds late, a little louder or softer.
        NoiseSource human(mixSeed(tune.seed(), std::uint32_t(i)));
        const double start = swungBeat(note.beat, tune.swing());
        // The end is swung as well, so a note still stops where the next one on the grid begins.
        const double end = swungBeat(note.beat + note.length, tune.swing());
        const double lateSeconds = 0.004 * human.uniform();
        const float velocity = note.velocity * float(1.0 + 0.12 * (human.uniform() - 0.5));
        // The lateness, loudness and voice seed are drawn in this order; adding or reordering a
        // draw changes the sound of every note.
        const NoteRequest request{note.hz, (end - start) * secondsPerBeat, velocity, human.next()};
        return Placed{std::size_t(std::llround(start * framesPerBeat + lateSeconds * kSampleRate)),
                      panGains(note.pan), renderVoice(note.voice, request)};
    };

    // Notes are rendered side by side, a batch at a time, and mixed in score order,
    // so the sum is the same bytes whatever the number of threads.
    const std::size_t threads = std::max(1u, std::min(16u, std::thread::hardware_concurrency()));
    // Batching limits how many rendered notes are held in memory at once.
    const std::size_t batch = 8 * threads;
    for (std::size_t first = 0; first < notes.size(); first += batch) {
        const std::size_t count = std::min(batch, notes.size() - first);
        std::vector<Placed> placed(count);
        std::atomic<std::size_t> next{0};
        const auto work = [&] {
            // The atomic counter hands each index to one thread, which writes only that slot, so
            // placed needs no lock.
            for (std::size_t k; (k = next++) < count;) placed[k] = place(first + k);
        };
        std::vector<std::thread> pool;
        // Counting starts at 1 because the calling thread does a share of the work itself.
        for (std::size_t t = 1; t < threads; ++t) pool.emplace_back(work);
        work();
        for (std::thread& t : pool) t.join();
        for (const Placed& p : placed) loop.mixWrapped(p.sound, p.startFrame, p.pan.left, p.pan.right);
    }
    Reverb(tune.reverb()).applyToLoop(loop);
    return loop;
}

} // namespace synth
