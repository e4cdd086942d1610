#pragma once
// A sound as 16-bit mono or stereo samples, from a WAV or Ogg Vorbis file. Loading reads
// only its length and format; the samples are decoded when a voice of a mixing system
// first takes the clip, go into an AL buffer and are let go (the file is read again should
// a new context need them). A long clip (music) is never decoded whole: each voice of a
// mixing system reads it a piece at a time as it plays (VoiceStream). A quiet system never
// decodes anything. Clips made from samples in memory keep them.
#include "platform/base/Context.h"
#include "platform/audio/AudioStream.h"
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class AudioSystem;

class AudioClip {
public:
    // Never null: a missing or unreadable file logs one error line naming it and
    // gives an empty clip, which plays as silence.
    static std::unique_ptr<AudioClip> Load(const std::string& path);
    // For the asset cache: `file` is the resolved path, `name` the asset path.
    static std::unique_ptr<AudioClip> LoadAsset(const std::string& file, const std::string& name);
    // The browser build ships its sounds as Ogg Vorbis, a tenth of the download: there a
    // scene's "x.wav" is read from "x.ogg".
    static std::string NormalizePath(const std::string& path);
    // A clip from samples already in memory (interleaved when stereo).
    static std::unique_ptr<AudioClip> FromSamples(std::string name, std::vector<std::int16_t> samples,
                                                  int channels, int sampleRate);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    // Whether voices read it a piece at a time: a clip from a file that can be read so
    // (16-bit PCM WAV, Ogg Vorbis) and lasts more than StreamAboveSeconds().
    bool streams() const;
    // A reading of its file from `frame` on, for a voice that streams it; nothing for a clip
    // that cannot stream, or a file gone bad (one error line).
    std::unique_ptr<AudioStream> openStream(std::int64_t frame) const;
    static double StreamAboveSeconds() { return streamSetting().streamAbove; }
    static void SetStreamAboveSeconds(double seconds) { streamSetting().streamAbove = seconds; }
    bool empty() const { return frames_ == 0; }
    int channels() const { return channels_; }      // 1 or 2; 0 when empty
    int sampleRate() const { return sampleRate_; }  // 0 when empty
    std::int64_t frameCount() const { return frames_; }
    double length() const;  // seconds
    // The samples (interleaved when stereo), decoded now if they are not held; empty when
    // the file has gone bad since it was opened (one error line).
    const std::vector<std::int16_t>& samples() const;
    // Whether the samples are in memory now (a clip from a file holds them only on its way
    // into an AL buffer).
    bool holdsSamples() const { return !samples_.empty(); }

private:
    friend class AudioSystem;
    explicit AudioClip(std::string name) : name_(std::move(name)) {}

    // Lets a file's samples go once they are in an AL buffer.
    void releaseSamples() const;

    // The bound context's: each simulation has its own.
    struct StreamSetting {
        double streamAbove = 10;
    };
    static StreamSetting& streamSetting() { return engine::Context::current().slot<StreamSetting>(); }

    std::string name_;
    std::string file_;  // where the samples are read again; "" for samples from memory
    std::optional<AudioStream::Source> stream_;  // where a piece-at-a-time reading finds the samples
    std::int64_t frames_ = 0;
    mutable std::vector<std::int16_t> samples_;
    int channels_ = 0;
    int sampleRate_ = 0;
    // Each audio system whose voices took this clip, with its AL buffer there (0 while
    // that system is closed). Kept by AudioSystem; told when the clip goes.
    struct Upload {
        AudioSystem* system;
        unsigned buffer;
    };
    mutable std::vector<Upload> uploads_;
};

}  // namespace engine
