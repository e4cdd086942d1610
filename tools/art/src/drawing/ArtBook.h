#pragma once
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "Svg.h"

// Writes each picture as an SVG file under <gen>/svg/ and lists it, with the PNG it
// becomes under <gen>/sprites/, in <gen>/svg/manifest.txt for the rasteriser.
namespace art {

class ArtBook {
public:
    using Points = std::vector<std::pair<double, double>>;

    explicit ArtBook(std::filesystem::path genDir);

    // The whole picture as one PNG.
    void add(const std::string& png, const Svg& svg);
    // The part of the picture inside (x, y, w, h); outside an optional clip polygon
    // the PNG is transparent.
    void addCut(const std::string& png, const Svg& svg, double x, double y, double w, double h,
                const Points& clip = {});
    // Writes the manifest; returns the number of pictures listed.
    std::size_t finish();

private:
    std::filesystem::path genDir_;
    std::vector<std::string> manifest_;
};

std::string svgDocument(const Svg& svg, double x, double y, double w, double h,
                        const ArtBook::Points& clip);

}  // namespace art
