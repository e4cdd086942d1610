#include "platform/audio/AudioStream.h"

#include "platform/audio/WavFile.h"
#include "platform/base/Log.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace engine {
namespace {

bool IsOgg(const std::string& path) {
    return path.size() >= 4 && (path.compare(path.size() - 4, 4, ".ogg") == 0 || path.compare(path.size() - 4, 4, ".OGG") == 0);
}

class WavStream : public AudioStream {
public:
    WavStream(std::FILE* file, int channels, std::int64_t framesLeft) : file_(file), channels_(channels), left_(framesLeft) {}
    ~WavStream() override { std::fclose(file_); }
    std::size_t read(std::int16_t* out, std::size_t frames) override {
        if (left_ <= 0) return 0;
        if (static_cast<std::int64_t>(frames) > left_) frames = static_cast<std::size_t>(left_);
        const std::size_t got = std::fread(out, sizeof(std::int16_t) * channels_, frames, file_);
        left_ -= static_cast<std::int64_t>(got);
        if (got < frames) left_ = 0;  // a file cut short plays what it has
        return got;
    }

private:
    std::FILE* file_;
    int channels_;
    std::int64_t left_;
};

class OggStream : public AudioStream {
public:
    OggStream(stb_vorbis* vorbis, int channels) : vorbis_(vorbis), channels_(channels) {}
    ~OggStream() override { stb_vorbis_close(vorbis_); }
    std::size_t read(std::int16_t* out, std::size_t frames) override {
        std::size_t done = 0;
        while (done < frames) {
            const int n = stb_vorbis_get_samples_short_interleaved(vorbis_, channels_, out + done * channels_,
                                                                   static_cast<int>((frames - done) * channels_));
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        return done;
    }

private:
    stb_vorbis* vorbis_;
    int channels_;
};

}  // namespace

bool AudioStream::CanStream(const std::string& path) {
    if (IsOgg(path)) return true;
    WavFile::Info info;
    return WavFile::ReadInfo(path, info) && info.plain16;
}

std::unique_ptr<AudioStream> AudioStream::Open(const std::string& path, int channels, std::int64_t frame) {
    if (frame < 0) frame = 0;
    if (IsOgg(path)) {
        int failure = 0;
        stb_vorbis* v = stb_vorbis_open_filename(path.c_str(), &failure, nullptr);
        if (v && stb_vorbis_get_info(v).channels == channels) {
            auto stream = std::make_unique<OggStream>(v, channels);
            // Decoded up to the frame rather than sought: stb_vorbis's seek lands a little
            // off, and the clock this carries on from went by every frame. A voice starts
            // past the beginning only when it moves from a quiet clock onto a mix.
            std::vector<std::int16_t> skipped(4096 * static_cast<size_t>(channels));
            for (std::int64_t left = frame; left > 0;) {
                const size_t n = stream->read(skipped.data(), static_cast<size_t>(std::min<std::int64_t>(left, 4096)));
                if (n == 0) break;
                left -= static_cast<std::int64_t>(n);
            }
            return stream;
        }
        if (v) stb_vorbis_close(v);
    } else {
        WavFile::Info info;
        std::FILE* file = nullptr;
        if (WavFile::ReadInfo(path, info) && info.plain16 && info.channels == channels &&
            (file = std::fopen(path.c_str(), "rb")) &&
            std::fseek(file, static_cast<long>(info.dataOffset + frame * 2 * channels), SEEK_SET) == 0)
            return std::make_unique<WavStream>(file, channels, info.frames - frame);
        if (file) std::fclose(file);
    }
    Log::Error("audio clip " + path + ": cannot be read now; the voice stays silent");
    return nullptr;
}

}  // namespace engine
