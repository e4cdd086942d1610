// libFuzzer target for the WAV readers: the header reader that lets a long clip stream from
// its file, and SDL's full reader behind it, given the file as the game gives it (chunk
// lengths cut to the file: a 274-byte file once made SDL ask for 2.9 GB). Whatever the bytes, the header reader gives a
// layout that fits the file (samples inside it, one or two channels, a rate) or refuses.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <SDL.h>
#include <unistd.h>

#include "platform/audio/WavFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = "/tmp/wav-fuzz-" + std::to_string(::getpid()) + ".wav";
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    engine::WavFile::Info info;
    if (engine::WavFile::ReadInfo(path, info)) {
        if (info.channels < 1 || info.channels > 2 || info.sampleRate < 1 || info.frames < 0) std::abort();
        if (info.dataOffset < 12 || info.dataOffset > static_cast<std::int64_t>(size)) std::abort();
        if (info.plain16 && info.dataOffset + info.frames * 2 * info.channels > static_cast<std::int64_t>(size)) std::abort();
    }
    // As the game hands a file to SDL's reader: its chunks cut to the file.
    const std::vector<std::uint8_t> fitted = engine::WavFile::WithLengthsThatFit(std::vector<std::uint8_t>(data, data + size));
    if (fitted.size() != size) std::abort();
    SDL_AudioSpec spec;
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (SDL_LoadWAV_RW(SDL_RWFromConstMem(fitted.data(), static_cast<int>(size)), 1, &spec, &samples, &bytes)) SDL_FreeWAV(samples);
    return 0;
}
