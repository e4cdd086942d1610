#include "platform/audio/AudioClip.h"

#include "platform/audio/AudioStream.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/WavFile.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Platform.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace engine {
namespace {

struct Pcm {
    std::vector<std::int16_t> samples;
    int channels = 0;
    int rate = 0;
};

// Only s is lowered, so the suffix must be given in lower case: "A.OGG" matches ".ogg", but
// nothing with a letter there matches ".OGG".
bool endsWith(const std::string& s, const char* suffix) {
    size_t n = std::strlen(suffix);
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != suffix[i]) return false;
    return true;
}

// WAV through SDL, converted to signed 16-bit with at most two channels.
bool readWav(const std::string& path, Pcm& out, std::string& error) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) { error = "cannot open file"; return false; }
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    // The 1 makes SDL close the file itself, on failure too, so no path here closes it.
    if (!SDL_LoadWAV_RW(file, 1, &spec, &data, &bytes)) {
        error = std::string("not a readable WAV file (") + SDL_GetError() + ")";
        return false;
    }
    // More than two channels are mixed down to stereo; the rate is passed unchanged below, so
    // nothing is resampled.
    const Uint8 channels = spec.channels >= 2 ? 2 : 1;
    SDL_AudioCVT cvt;
    int built = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, channels, spec.freq);
    if (built < 0) {
        error = std::string("unsupported WAV format (") + SDL_GetError() + ")";
        SDL_FreeWAV(data);
        return false;
    }
    // SDL converts in place, so the buffer must hold the largest intermediate size: 1000 bytes of
    // 8-bit sound need at least 2000 as 16-bit.
    std::vector<Uint8> work(static_cast<size_t>(bytes) * (cvt.needed ? cvt.len_mult : 1));
    if (bytes) std::memcpy(work.data(), data, bytes);
    SDL_FreeWAV(data);
    size_t outBytes = bytes;
    if (cvt.needed) {
        cvt.buf = work.data();
        cvt.len = static_cast<int>(bytes);
        if (SDL_ConvertAudio(&cvt) < 0) {
            error = std::string("cannot convert WAV samples (") + SDL_GetError() + ")";
            return false;
        }
        outBytes = static_cast<size_t>(cvt.len_cvt);
    }
    const size_t frameBytes = 2u * channels;
    // The division drops a trailing partial frame: 10 bytes of stereo at 4 bytes a frame give 2
    // frames, so 4 samples.
    out.samples.resize(outBytes / frameBytes * channels);
    if (!out.samples.empty()) std::memcpy(out.samples.data(), work.data(), out.samples.size() * 2);
    out.channels = channels;
    out.rate = spec.freq;
    return true;
}

bool readOgg(const std::string& path, Pcm& out, std::string& error) {
    int channels = 0, rate = 0;
    short* data = nullptr;
    int frames = stb_vorbis_decode_filename(path.c_str(), &channels, &rate, &data);
    // A failed decode may leave data null, which free accepts.
    if (frames < 0 || !data) {
        error = Files::Exists(path) ? "not a readable Ogg Vorbis file" : "cannot open file";
        std::free(data);
        return false;
    }
    if (channels < 1 || channels > 2) {
        error = "Ogg Vorbis with " + std::to_string(channels) + " channels (only mono or stereo)";
        std::free(data);
        return false;
    }
    // The decoder counts frames, not single values, so stereo holds twice that many samples.
    out.samples.assign(data, data + static_cast<size_t>(frames) * channels);
    std::free(data);
    out.channels = channels;
    out.rate = rate;
    return true;
}

}  // namespace

namespace {

// The length and format from the file's header where that suffices; else the whole file.
// `stream` tells where the samples are for reading them a piece at a time, when they can be.
bool readInfo(const std::string& path, Pcm& out, std::int64_t& frames, std::optional<AudioStream::Source>& stream,
              std::string& error) {
    if (endsWith(path, ".ogg")) {
        int failure = 0;
        stb_vorbis* v = stb_vorbis_open_filename(path.c_str(), &failure, nullptr);
        if (!v) {
            error = Files::Exists(path) ? "not a readable Ogg Vorbis file" : "cannot open file";
            return false;
        }
        const stb_vorbis_info info = stb_vorbis_get_info(v);
        // This length is per channel, like the WAV frame count below, and becomes the clip's frame
        // count.
        frames = stb_vorbis_stream_length_in_samples(v);
        stb_vorbis_close(v);
        if (info.channels < 1 || info.channels > 2) {
            error = "Ogg Vorbis with " + std::to_string(info.channels) + " channels (only mono or stereo)";
            return false;
        }
        out.channels = info.channels;
        out.rate = static_cast<int>(info.sample_rate);
        stream = AudioStream::Source{path, true, 0, frames, out.channels};
        return true;
    }
    WavFile::Info info;
    if (WavFile::ReadInfo(path, info)) {
        frames = info.frames;
        out.channels = info.channels;
        out.rate = info.sampleRate;
        // Other WAV encodings get no stream, so their sound comes from samples(), which converts
        // the whole file.
        if (info.plain16) stream = AudioStream::Source{path, false, info.dataOffset, frames, out.channels};
        return true;
    }
    // When the header reader declines the file, SDL decodes all of it; the samples stay in out,
    // and Load keeps them.
    if (!readWav(path, out, error)) return false;
    frames = out.channels ? static_cast<std::int64_t>(out.samples.size()) / out.channels : 0;
    return true;
}

bool decode(const std::string& path, Pcm& out, std::string& error) {
    return endsWith(path, ".ogg") ? readOgg(path, out, error) : readWav(path, out, error);
}

}  // namespace

std::unique_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    std::unique_ptr<AudioClip> clip(new AudioClip(path));
    Pcm pcm;
    std::string error;
    std::int64_t frames = 0;
    std::optional<AudioStream::Source> stream;
    if (!readInfo(path, pcm, frames, stream, error)) {
        Log::Error("audio clip " + path + ": " + error);
        // The fields below stay unset; with file_ empty, samples() does not try the bad file
        // again.
        return clip;
    }
    if (frames <= 0) return clip;  // a valid file of no length plays as silence
    clip->file_ = path;
    clip->stream_ = std::move(stream);
    clip->frames_ = frames;
    clip->samples_ = std::move(pcm.samples);  // kept when the whole file had to be read
    clip->channels_ = pcm.channels;
    clip->sampleRate_ = pcm.rate;
    return clip;
}

// Decodes on demand and caches the result, even though the method is const. After a failure the
// cache stays empty, so the next call tries and logs again. The reference is to the cache itself,
// so releaseSamples() empties what a caller still holds.
const std::vector<std::int16_t>& AudioClip::samples() const {
    if (!samples_.empty() || file_.empty() || frames_ == 0) return samples_;
    Pcm pcm;
    std::string error;
    if (!decode(file_, pcm, error)) {
        Log::Error("audio clip " + file_ + ": " + error);
        return samples_;
    }
    // Voices rely on the format read at load; a file replaced since then with another rate would
    // play at the wrong speed.
    if (pcm.channels != channels_ || pcm.rate != sampleRate_) {
        Log::Error("audio clip " + file_ + ": the file changed since it was opened");
        return samples_;
    }
    // Never more frames than the header promised: the voices' clocks go by that length.
    pcm.samples.resize(std::min(pcm.samples.size(), static_cast<size_t>(frames_) * channels_));
    samples_ = std::move(pcm.samples);
    return samples_;
}

bool AudioClip::streams() const { return stream_ && length() > streamSetting().streamAbove; }

std::unique_ptr<AudioStream> AudioClip::openStream(std::int64_t frame) const {
    return stream_ ? AudioStream::Open(*stream_, frame) : nullptr;
}

void AudioClip::releaseSamples() const {
    // A clip made from memory has no file to decode again, so its samples must stay.
    if (file_.empty()) return;
    samples_.clear();
    // clear() alone keeps the capacity; this asks for the memory back.
    samples_.shrink_to_fit();
}

std::unique_ptr<AudioClip> AudioClip::LoadAsset(const std::string& file, const std::string& name) {
    std::unique_ptr<AudioClip> clip = Load(file);
    clip->name_ = name;
    return clip;
}

// In a browser, "hit.WAV" becomes "hit.ogg", as the ending is matched without regard to case;
// elsewhere the path is unchanged.
std::string AudioClip::NormalizePath(const std::string& path) {
    if (!Platform::kBrowser || !endsWith(path, ".wav")) return path;
    return path.substr(0, path.size() - 4) + ".ogg";
}

std::unique_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<std::int16_t> samples,
                                                  int channels, int sampleRate) {
    std::unique_ptr<AudioClip> clip(new AudioClip(std::move(name)));
    // The channel test comes first, so the remainder never divides by zero. Five samples in stereo
    // are refused, since they end in half a frame.
    if ((channels != 1 && channels != 2) || sampleRate < 1 || samples.size() % channels != 0) {
        Log::Error("audio clip " + clip->name_ + ": samples must be mono or stereo frames at a positive rate");
        return clip;
    }
    if (samples.empty()) return clip;
    // Counted before the move below empties the vector.
    clip->frames_ = static_cast<std::int64_t>(samples.size()) / channels;
    clip->samples_ = std::move(samples);
    clip->channels_ = channels;
    clip->sampleRate_ = sampleRate;
    return clip;
}

AudioClip::~AudioClip() {
    // Copy first: each system removes its own entry.
    for (Upload u : std::vector<Upload>(uploads_)) u.system->forgetClip(*this);
}

// In seconds: 88200 frames at 44100 a second give 2.0. A clip with no rate has length 0 instead of
// dividing by zero.
double AudioClip::length() const {
    return sampleRate_ ? static_cast<double>(frameCount()) / sampleRate_ : 0.0;
}

}  // namespace engine
