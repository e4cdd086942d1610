#pragma once
// A sound held in memory as 16-bit mono or stereo samples, from a WAV or Ogg Vorbis
// file. Loading needs no open audio system; the sound goes into an AL buffer when a
// voice first takes the clip, so clips can be loaded as assets at any time.
#include <cstdint>
#include <memory>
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
    bool empty() const { return samples_.empty(); }
    int channels() const { return channels_; }      // 1 or 2; 0 when empty
    int sampleRate() const { return sampleRate_; }  // 0 when empty
    std::int64_t frameCount() const;
    double length() const;  // seconds
    const std::vector<std::int16_t>& samples() const { return samples_; }

private:
    friend class AudioSystem;
    explicit AudioClip(std::string name) : name_(std::move(name)) {}

    std::string name_;
    std::vector<std::int16_t> samples_;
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
