/*
 * Reads a sound file piece by piece as 16-bit frames, straight from the file for WAV and through
 * stb_vorbis for Ogg Vorbis. Open picks the reader, places it at the wanted frame and only then
 * hands it out. Each reader owns its file or decoder and closes it when destroyed.
 */
#include "platform/audio/AudioStream.h"

#include "platform/base/Log.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace engine {
namespace {

class WavStream : public AudioStream {
public:
    WavStream(std::FILE* file, const Source& source) : file_(file), source_(source) {}
    ~WavStream() override { std::fclose(file_); }
    bool seek(std::int64_t frame) {
        left_ = source_.frames - frame;
        // A frame takes two bytes per channel: with stereo samples starting at byte 44, frame 1000
        // lies at 44 + 1000 * 2 * 2 = 4044.
        return std::fseek(file_, static_cast<long>(source_.dataOffset + frame * 2 * source_.channels), SEEK_SET) == 0;
    }
    std::size_t read(std::int16_t* out, std::size_t frames) override {
        if (left_ <= 0) return 0;
        // A WAV file may hold other chunks after its samples; reading on into them would play as
        // noise.
        if (static_cast<std::int64_t>(frames) > left_) frames = static_cast<std::size_t>(left_);
        const std::size_t got = std::fread(out, sizeof(std::int16_t) * source_.channels, frames, file_);
        left_ -= static_cast<std::int64_t>(got);
        if (got < frames) left_ = 0;  // a file cut short plays what it has
        return got;
    }
    bool restart() override { return seek(0); }

private:
    std::FILE* file_;
    Source source_;
    std::int64_t left_ = 0;
};

class OggStream : public AudioStream {
public:
    OggStream(stb_vorbis* vorbis, int channels) : vorbis_(vorbis), channels_(channels) {}
    ~OggStream() override { stb_vorbis_close(vorbis_); }
    std::size_t read(std::int16_t* out, std::size_t frames) override {
        std::size_t done = 0;
        while (done < frames) {
            // stb_vorbis takes the room left as a count of 16-bit values but returns frames, hence
            // the factor of channels_ on the way in only.
            const int n = stb_vorbis_get_samples_short_interleaved(vorbis_, channels_, out + done * channels_,
                                                                   static_cast<int>((frames - done) * channels_));
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        return done;
    }
    bool restart() override { return stb_vorbis_seek_start(vorbis_) != 0; }
    // Decoded up to the frame rather than sought: stb_vorbis's seek lands a little off, and
    // the clock this carries on from went by every frame. A voice starts past the beginning
    // only when it moves from a quiet clock onto a mix.
    void skip(std::int64_t frames) {
        // One buffer of 4096 frames is reused: skipping 5000 frames reads 4096 and then 904. A
        // file that ends sooner stops the loop.
        std::vector<std::int16_t> skipped(4096 * static_cast<size_t>(channels_));
        while (frames > 0) {
            const size_t n = read(skipped.data(), static_cast<size_t>(std::min<std::int64_t>(frames, 4096)));
            if (n == 0) break;
            frames -= static_cast<std::int64_t>(n);
        }
    }

private:
    stb_vorbis* vorbis_;
    int channels_;
};

}  // namespace

std::unique_ptr<AudioStream> AudioStream::Open(const Source& source, std::int64_t frame) {
    // A frame equal to the length is allowed and gives a reader already at its end.
    frame = std::clamp<std::int64_t>(frame, 0, source.frames);
    if (source.vorbis) {
        int failure = 0;
        stb_vorbis* v = stb_vorbis_open_filename(source.path.c_str(), &failure, nullptr);
        // The file may have changed since the clip was loaded, and the sizes of the callers'
        // buffers rest on the channel count.
        if (v && stb_vorbis_get_info(v).channels == source.channels) {
            auto stream = std::make_unique<OggStream>(v, source.channels);
            stream->skip(frame);
            return stream;
        }
        // No stream owns this decoder yet, so it is closed by hand. After a failed WAV seek the
        // stream's destructor closes the file.
        if (v) stb_vorbis_close(v);
    } else if (std::FILE* file = std::fopen(source.path.c_str(), "rb")) {
        auto stream = std::make_unique<WavStream>(file, source);
        if (stream->seek(frame)) return stream;
    }
    Log::Error("audio clip " + source.path + ": cannot be read now; the voice stays silent");
    return nullptr;
}

}  // namespace engine
