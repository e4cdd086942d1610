#include "platform/audio/WavFile.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include "platform/base/Files.h"
#include "platform/base/Log.h"

#include <limits>

namespace engine {
namespace {

// WAV is little-endian whatever the machine is.
void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    // Low half first: 0x00010002 becomes the bytes 02 00 01 00.
    put16(out, static_cast<std::uint16_t>(v));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}
void putTag(std::vector<std::uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

bool WavFile::Write(const std::string& path, const std::vector<std::int16_t>& samples,
                    int channels, int sampleRate) {
    // The channel check comes before the modulo and keeps it from dividing by zero. Samples must
    // make whole frames: 5 samples in stereo are refused.
    if (channels < 1 || channels > 8 || sampleRate < 1 || samples.size() % channels != 0) {
        Log::Error(path + ": cannot write WAV: bad sound layout");
        return false;
    }
    const std::uint64_t dataBytes = samples.size() * 2;
    // The RIFF size field holds 36 plus the data bytes in 32 bits, so the limit leaves room for
    // those 36.
    if (dataBytes > std::numeric_limits<std::uint32_t>::max() - 36) {
        Log::Error(path + ": cannot write WAV: sound too long for the format");
        return false;
    }
    const std::uint16_t blockAlign = static_cast<std::uint16_t>(channels * 2);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(44 + dataBytes);
    putTag(bytes, "RIFF");
    // Counts everything after this field: the 44-byte header less its first 8 bytes, plus the
    // data.
    put32(bytes, static_cast<std::uint32_t>(36 + dataBytes));
    putTag(bytes, "WAVE");
    putTag(bytes, "fmt ");
    put32(bytes, 16);
    put16(bytes, 1);  // PCM
    put16(bytes, static_cast<std::uint16_t>(channels));
    put32(bytes, static_cast<std::uint32_t>(sampleRate));
    // Bytes per second: 44100 Hz stereo gives 44100 x 4 = 176400.
    put32(bytes, static_cast<std::uint32_t>(sampleRate) * blockAlign);
    put16(bytes, blockAlign);
    put16(bytes, 16);
    putTag(bytes, "data");
    put32(bytes, static_cast<std::uint32_t>(dataBytes));
    for (std::int16_t s : samples) put16(bytes, static_cast<std::uint16_t>(s));
    if (!Files::WriteBytes(path, bytes)) {
        Log::Error(path + ": cannot write WAV file");
        return false;
    }
    return true;
}

namespace {
// The top byte is widened to unsigned before the shift, as 128 or more would not fit a signed int.
std::uint32_t Le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }
std::uint16_t Le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
}  // namespace

std::vector<std::uint8_t> WavFile::WithLengthsThatFit(std::vector<std::uint8_t> bytes) {
    auto put = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    // SDL's reader also takes the chunks after a bare "WAVE", without the RIFF header.
    std::size_t at = 0;
    if (bytes.size() >= 12 && !std::memcmp(bytes.data(), "RIFF", 4) && !std::memcmp(bytes.data() + 8, "WAVE", 4)) {
        put(4, static_cast<std::uint32_t>(std::min<std::size_t>(Le32(bytes.data() + 4), bytes.size() - 8)));
        at = 12;
    } else if (bytes.size() >= 4 && !std::memcmp(bytes.data(), "WAVE", 4)) {
        at = 4;
    } else {
        return bytes;
    }
    while (at + 8 <= bytes.size()) {
        const std::size_t room = bytes.size() - (at + 8);
        const std::size_t size = std::min<std::size_t>(Le32(bytes.data() + at + 4), room);
        put(at + 4, static_cast<std::uint32_t>(size));
        at += 8 + size + (size & 1);
    }
    return bytes;
}

bool WavFile::ReadInfo(const std::string& path, Info& info) {
    std::ifstream in(path, std::ios::binary);
    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), 12) || std::memcmp(riff, "RIFF", 4) || std::memcmp(riff + 8, "WAVE", 4))
        return false;
    in.seekg(0, std::ios::end);
    // The walk goes by the file's real length; the size stated in the RIFF header is not
    // consulted.
    const std::int64_t fileSize = in.tellg();
    std::int64_t at = 12;
    int format = 0, channels = 0, rate = 0, blockAlign = 0, bits = 0;
    while (at + 8 <= fileSize) {
        unsigned char head[8];
        in.seekg(at);
        if (!in.read(reinterpret_cast<char*>(head), 8)) return false;
        // Held in 64 bits, so a chunk size of 2 GiB or more stays positive and adding it to the
        // offset cannot overflow.
        const std::int64_t size = Le32(head + 4);
        if (!std::memcmp(head, "fmt ", 4)) {
            unsigned char fmt[26] = {};
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), std::min<std::int64_t>(size, 26))) return false;
            format = Le16(fmt);
            if (format == 0xFFFE && size >= 26) format = Le16(fmt + 24);  // the extensible form's sub-format
            channels = Le16(fmt + 2);
            rate = static_cast<int>(Le32(fmt + 4));
            blockAlign = Le16(fmt + 12);
            bits = Le16(fmt + 14);
        } else if (!std::memcmp(head, "data", 4)) {
            // The format is still 0 if no "fmt " chunk came before the data, so that order is
            // required. 1 is integer PCM, 3 is float.
            if ((format != 1 && format != 3) || channels < 1 || rate < 1 || blockAlign < 1) return false;
            const std::int64_t bytes = std::min(size, fileSize - (at + 8));  // a cut file plays what it has
            // A trailing partial frame is dropped: 1001 bytes at 4 per frame give 250 frames.
            info.frames = bytes / blockAlign;
            // At most 2 channels are reported, though the frame count goes by the file's full
            // block size.
            info.channels = std::min(channels, 2);
            info.sampleRate = rate;
            info.dataOffset = at + 8;
            // The block size must match too, so frames with padding don't count as plain.
            info.plain16 = format == 1 && bits == 16 && channels <= 2 && blockAlign == 2 * channels;
            return true;
        }
        // Chunks are padded to an even length: one of 17 bytes at offset 12 puts the next at 12 +
        // 8 + 17 + 1 = 38.
        at += 8 + size + (size & 1);
    }
    return false;
}

}  // namespace engine
