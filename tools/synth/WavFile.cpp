/*
 * Converts sound buffers to and from 16-bit WAV bytes, and moves whole files between memory and
 * disk. Numbers are built and read byte by byte in little-endian order, so the host's own byte
 * order does not matter. The encoder writes a fixed 44-byte header before the samples, whereas the
 * decoder walks the chunks and skips those it does not know. Failures surface as exceptions.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>

namespace synth {
namespace {

void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(std::uint8_t(v & 0xff));
    out.push_back(std::uint8_t((v >> 8) & 0xff));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

void putTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(tag[i]));
}

// Neither this nor get32 checks bounds; decodeWav makes sure the bytes exist before it calls them.
std::uint32_t get16(const std::vector<std::uint8_t>& in, std::size_t at) {
    return std::uint32_t(in[at]) | std::uint32_t(in[at + 1]) << 8;
}

std::uint32_t get32(const std::vector<std::uint8_t>& in, std::size_t at) {
    return get16(in, at) | get16(in, at + 2) << 16;
}

bool tagIs(const std::vector<std::uint8_t>& in, std::size_t at, const char* tag) {
    return std::memcmp(in.data() + at, tag, 4) == 0;
}

std::int16_t toPcm16(float s) {
    const double scaled = std::round(double(s) * 32767.0);
    // Clamping has to come before the cast, because converting an out-of-range double to an
    // integer is undefined: 1.5 scales to about 49151 and is held at 32767.
    return std::int16_t(std::clamp(scaled, -32768.0, 32767.0));
}

} // namespace

std::vector<std::uint8_t> encodeWav(const SoundBuffer& sound) {
    const std::uint32_t channels = std::uint32_t(sound.channels());
    const std::uint32_t dataBytes = std::uint32_t(sound.samples().size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // Counts what follows this field: the 44 header bytes less the first 8, plus the data.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);
    put16(out, channels);
    put32(out, kSampleRate);
    put32(out, kSampleRate * channels * 2);
    // Bytes per frame, 4 for stereo; the field before it is this times the sample rate.
    put16(out, channels * 2);
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (float s : sound.samples()) put16(out, std::uint16_t(toPcm16(s)));
    return out;
}

WavContents decodeWav(const std::vector<std::uint8_t>& bytes) {
    // The size test comes first so that the tag comparisons stay inside the buffer.
    if (bytes.size() < 12 || !tagIs(bytes, 0, "RIFF") || !tagIs(bytes, 8, "WAVE"))
        throw std::runtime_error("not a RIFF/WAVE file");
    WavContents wav;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = get32(bytes, at + 4);
        const std::size_t body = at + 8;
        // The loop condition keeps body within the buffer, so the subtraction cannot wrap, while
        // adding size to body could where size_t has 32 bits.
        if (size > bytes.size() - body) throw std::runtime_error("chunk runs past the end of the file");
        if (tagIs(bytes, at, "fmt ")) {
            if (size < 16) throw std::runtime_error("format chunk too short");
            wav.formatTag = int(get16(bytes, body));
            wav.channels = int(get16(bytes, body + 2));
            wav.sampleRate = int(get32(bytes, body + 4));
            wav.bitsPerSample = int(get16(bytes, body + 14));
            haveFormat = true;
        } else if (tagIs(bytes, at, "data")) {
            if (!haveFormat) throw std::runtime_error("data chunk before format chunk");
            if (wav.formatTag != 1 || wav.bitsPerSample != 16 || wav.channels < 1)
                throw std::runtime_error("not 16-bit integer PCM");
            // Integer division drops an incomplete last frame: 10 bytes of stereo give 2 frames
            // and leave 2 bytes unread.
            const std::size_t frames = size / (2 * std::size_t(wav.channels));
            wav.sound = SoundBuffer(wav.channels, frames);
            auto& samples = wav.sound.samples();
            // The cast to int16_t restores the sign, turning 0xffff into -1. Dividing by 32767
            // mirrors the encoder's scale.
            for (std::size_t i = 0; i < samples.size(); ++i)
                samples[i] = float(std::int16_t(get16(bytes, body + 2 * i))) / 32767.0f;
            return wav;
        }
        // Chunks are padded to an even length that size does not count, so a 5-byte body advances
        // by 6.
        at = body + size + (size & 1);
    }
    throw std::runtime_error("no data chunk");
}

std::vector<std::uint8_t> readFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path.string());
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFileBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    const std::filesystem::path partial = path.string() + ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        // Closing before the test flushes the buffer, so a late write error counts too. A failed
        // open is also caught here, and in either case the target stays untouched.
        out.close();
        if (!out) throw std::runtime_error("cannot write " + partial.string());
    }
    std::filesystem::rename(partial, path);
}

} // namespace synth
