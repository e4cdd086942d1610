#include "platform/audio/WavFile.h"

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
    put16(out, static_cast<std::uint16_t>(v));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}
void putTag(std::vector<std::uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

bool WavFile::Write(const std::string& path, const std::vector<std::int16_t>& samples,
                    int channels, int sampleRate) {
    if (channels < 1 || channels > 8 || sampleRate < 1 || samples.size() % channels != 0) {
        Log::Error(path + ": cannot write WAV: bad sound layout");
        return false;
    }
    const std::uint64_t dataBytes = samples.size() * 2;
    if (dataBytes > std::numeric_limits<std::uint32_t>::max() - 36) {
        Log::Error(path + ": cannot write WAV: sound too long for the format");
        return false;
    }
    const std::uint16_t blockAlign = static_cast<std::uint16_t>(channels * 2);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(44 + dataBytes);
    putTag(bytes, "RIFF");
    put32(bytes, static_cast<std::uint32_t>(36 + dataBytes));
    putTag(bytes, "WAVE");
    putTag(bytes, "fmt ");
    put32(bytes, 16);
    put16(bytes, 1);  // PCM
    put16(bytes, static_cast<std::uint16_t>(channels));
    put32(bytes, static_cast<std::uint32_t>(sampleRate));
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

}  // namespace engine
