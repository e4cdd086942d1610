// Makes the game's sounds:   synth OUTDIR
// Checks them:               synth --check DIR
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "SoundCatalog.h"
#include "SoundCheck.h"
#include "WavFile.h"

namespace {

int writeAll(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    const auto started = std::chrono::steady_clock::now();
    // Sounds are finished one at a time; an exception ends the run but leaves the files already
    // written in place.
    for (const synth::SoundSpec& spec : synth::soundCatalog())
        synth::writeFileBytes(dir / spec.fileName, synth::encodeWav(synth::renderMastered(spec)));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("synth: wrote %zu sounds to %s in %.2f s\n", synth::soundCatalog().size(), dir.string().c_str(),
                seconds);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const std::string first = argc > 1 ? argv[1] : "";
        if (argc == 3 && first == "--check") {
            const int bad = synth::checkDirectory(argv[2], std::cout);
            std::cout << (bad ? std::to_string(bad) + " sound(s) failed the check\n" : "all sounds pass\n");
            // The exit status is 0 when all sounds pass, 1 for failed sounds or an exception, and
            // 2 for wrong usage, so a build script can tell them apart.
            return bad ? 1 : 0;
        }
        // A leading dash is refused as a directory name, so "synth --check" without its directory
        // prints the usage instead of creating a folder called "--check".
        if (argc == 2 && !first.starts_with("-")) return writeAll(first);
        std::cerr << "usage: synth OUTDIR | synth --check DIR\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "synth: " << e.what() << "\n";
        return 1;
    }
}
