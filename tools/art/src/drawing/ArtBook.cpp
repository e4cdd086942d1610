/*
 * Turns drawings into SVG files and keeps a list that pairs each one with the PNG path it is meant
 * for. Pictures go through add or addCut, which write the SVG at once and extend the list in
 * memory; finish then writes the list out, so it belongs after the last picture. A stream found in
 * a failed state raises a runtime_error.
 */
#include "ArtBook.h"

#include <fstream>
#include <stdexcept>

namespace art {

ArtBook::ArtBook(std::filesystem::path genDir) : genDir_(std::move(genDir)) {}

// The viewBox has the same size as the document, so a cut keeps its scale and only shifts the
// origin. Clip points are therefore in the whole picture's coordinates, not relative to x and y.
std::string svgDocument(const Svg& svg, double x, double y, double w, double h, const ArtBook::Points& clip) {
    std::string doc = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + num(w) + "\" height=\"" + num(h) +
                      "\" viewBox=\"" + num(x) + " " + num(y) + " " + num(w) + " " + num(h) + "\">\n";
    std::string body = svg.body();
    std::string defs = svg.defs();
    if (!clip.empty()) {
        std::string pts;
        for (const auto& [px, py] : clip) pts += num(px) + "," + num(py) + " ";
        defs += "<clipPath id=\"cut\"><polygon points=\"" + pts + "\"/></clipPath>\n";
        body = "<g clip-path=\"url(#cut)\">\n" + body + "</g>\n";
    }
    doc += "<defs>\n" + defs + "</defs>\n" + body + "</svg>\n";
    return doc;
}

void ArtBook::add(const std::string& png, const Svg& svg) { addCut(png, svg, 0, 0, svg.width(), svg.height()); }

void ArtBook::addCut(const std::string& png, const Svg& svg, double x, double y, double w, double h,
                     const Points& clip) {
    namespace fs = std::filesystem;
    fs::path svgPath = genDir_ / "svg" / fs::path(png).replace_extension(".svg");
    fs::path pngPath = genDir_ / "sprites" / png;
    // The name may hold folders, as in "icons/a.png", so the parents are made first.
    fs::create_directories(svgPath.parent_path());
    fs::create_directories(pngPath.parent_path());
    std::ofstream out(svgPath, std::ios::binary);
    out << svgDocument(svg, x, y, w, h, clip);
    if (!out) throw std::runtime_error("cannot write " + svgPath.string());
    // Two lines per picture, PNG first and then SVG; finish relies on this when it halves the
    // count.
    manifest_.push_back(pngPath.string());
    manifest_.push_back(svgPath.string());
}

std::size_t ArtBook::finish() {
    std::filesystem::path path = genDir_ / "svg" / "manifest.txt";
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    for (const std::string& line : manifest_) out << line << '\n';
    if (!out) throw std::runtime_error("cannot write " + path.string());
    return manifest_.size() / 2;
}

}  // namespace art
