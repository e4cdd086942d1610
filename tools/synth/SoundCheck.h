#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "SoundCatalog.h"
#include "WavFile.h"

namespace synth {

// Measured levels of a sound, in dB relative to full scale.
struct SoundLevels {
    double peakDb;
    double rmsDb;
    double seamJump;       // loops: largest jump from the last frame to the first
    double seamNeighbour;  // loops: largest step between neighbouring samples near the seam
};

SoundLevels measure(const SoundBuffer& sound);

// What is wrong with a decoded sound against its spec; empty if nothing.
std::vector<std::string> checkSound(const SoundSpec& spec, const WavContents& wav);

// Checks every catalogued file in `dir`, and that each matches a fresh render
// byte for byte. Writes one line per file; returns the number of bad files.
int checkDirectory(const std::filesystem::path& dir, std::ostream& report);

} // namespace synth
