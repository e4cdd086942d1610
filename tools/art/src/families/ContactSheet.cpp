/*
 * Lays finished PNG files out as one large SVG, with a row per world and a last row for the
 * endings. A fixed table of cells says which pictures belong together and where each piece lies in
 * a 1280 by 720 picture; the loops scale those places down and add the gaps. The PNG files must
 * exist under genDir/sprites beforehand, because their bytes are read and embedded as base64,
 * which leaves the sheet independent of them afterwards.
 */
#include "ContactSheet.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "StoryFamily.h"
#include "Svg.h"

namespace art {

namespace {
// Three bytes become four characters of six bits each. Empty input gives an empty string.
std::string base64(const std::string& data) {
    static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    for (; i + 2 < data.size(); i += 3) {
        // The casts matter where char is signed: a byte above 127 would become negative and spill
        // ones over its neighbours' bits.
        unsigned v = (unsigned char)data[i] << 16 | (unsigned char)data[i + 1] << 8 | (unsigned char)data[i + 2];
        out += abc[v >> 18 & 63];
        out += abc[v >> 12 & 63];
        out += abc[v >> 6 & 63];
        out += abc[v & 63];
    }
    if (i < data.size()) {
        // One or two bytes are left over; the absent ones count as zero and are marked with '='. A
        // single byte 65 gives QQ==.
        unsigned v = (unsigned char)data[i] << 16 | (i + 1 < data.size() ? (unsigned char)data[i + 1] << 8 : 0);
        out += abc[v >> 18 & 63];
        out += abc[v >> 12 & 63];
        out += i + 1 < data.size() ? abc[v >> 6 & 63] : '=';
        out += '=';
    }
    return out;
}

std::string readFile(const std::filesystem::path& p) {
    // Binary mode keeps the PNG bytes from newline conversion.
    std::ifstream in(p, std::ios::binary);
    if (!in) throw std::runtime_error("missing picture " + p.string() + " (build the art target first)");
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct Piece {
    int index;       // in StoryFamily::worldPictureNames
    double x, y;     // where it lies in its picture, in picture pixels
    double w, h;
};
}  // namespace

void ContactSheet::write(const std::string& genDir, const std::string& outSvg) {
    const double s = 0.18;          // picture pixels to sheet pixels
    const double gap = 6;           // between the pieces of a group
    // Four gaps are the most a cell needs, since a group of five has its last piece moved by 4 * 6
    // = 24. A cell is thus 254.4 by 153.6 sheet pixels.
    const double cellW = 1280 * s + 4 * gap, cellH = 720 * s + 4 * gap;
    const double labelW = 70, pad = 14;
    // the cells of one row: the diagonal pair as two cells, then one cell per group
    struct Cell { std::vector<Piece> pieces; bool explode; };
    // The indices run from 0 to 19, so worldPictureNames must give at least 20 names in this
    // order. The order of the cells must also match headers below. The pair 16 and 17 is not
    // exploded, so its halves stay touching.
    std::vector<Cell> cells = {
        {{{0, 0, 0, 1280, 720}}, false},
        {{{1, 0, 0, 1280, 720}}, false},
        {{{2, 0, 0, 640, 720}, {3, 640, 0, 640, 720}}, true},
        {{{4, 0, 0, 256, 720}, {5, 256, 0, 256, 720}, {6, 512, 0, 256, 720}, {7, 768, 0, 256, 720}, {8, 1024, 0, 256, 720}}, true},
        {{{9, 0, 0, 1280, 360}, {10, 0, 360, 1280, 360}}, true},
        {{{11, 0, 0, 1280, 144}, {12, 0, 144, 1280, 144}, {13, 0, 288, 1280, 144}, {14, 0, 432, 1280, 144}, {15, 0, 576, 1280, 144}}, true},
        {{{16, 0, 0, 640, 720}, {17, 640, 0, 640, 720}}, false},
        {{{18, 0, 0, 1280, 720}}, false},
        {{{19, 0, 0, 1280, 720}}, false},
    };
    const double sheetW = labelW + cells.size() * (cellW + pad) + pad;
    // Five world rows plus one for the overlays, below a 40-pixel strip for the headers: 6 * 167.6
    // + 40 = 1045.6.
    const double sheetH = 6 * (cellH + pad) + 40;
    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"" << num(sheetW)
        << "\" height=\"" << num(sheetH) << "\">\n<defs><pattern id=\"chk\" width=\"16\" height=\"16\" patternUnits=\"userSpaceOnUse\">"
        << "<rect width=\"16\" height=\"16\" fill=\"#d9d9d9\"/><rect width=\"8\" height=\"8\" fill=\"#f2f2f2\"/>"
        << "<rect x=\"8\" y=\"8\" width=\"8\" height=\"8\" fill=\"#f2f2f2\"/></pattern></defs>\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"#2b3446\"/>\n";
    const char* headers[] = {"g1_0", "g1_1", "g2", "g3", "g4", "g5", "curtain", "intro", "ending"};
    for (size_t c = 0; c < cells.size(); ++c) {
        svg << "<text x=\"" << num(labelW + pad + c * (cellW + pad) + cellW / 2) << "\" y=\"26\" font-family=\"DejaVu Sans\" font-size=\"16\" "
            << "font-weight=\"bold\" fill=\"#ffffff\" text-anchor=\"middle\">" << headers[c] << "</text>\n";
    }
    auto image = [&](const std::string& png, double x, double y, double w, double h) {
        // A missing file throws here, before the output file is opened, so an older sheet is left
        // as it was.
        const std::string data = base64(readFile(std::filesystem::path(genDir) / "sprites" / png));
        // The checker goes in first, so it shows through wherever the picture is transparent.
        svg << "<rect x=\"" << num(x) << "\" y=\"" << num(y) << "\" width=\"" << num(w) << "\" height=\"" << num(h) << "\" fill=\"url(#chk)\"/>"
            << "<image x=\"" << num(x) << "\" y=\"" << num(y) << "\" width=\"" << num(w) << "\" height=\"" << num(h)
            << "\" preserveAspectRatio=\"none\" xlink:href=\"data:image/png;base64," << data << "\"/>\n";
    };
    for (int k = 1; k <= 5; ++k) {
        const auto names = StoryFamily::worldPictureNames(k);
        const double rowY = 40 + (k - 1) * (cellH + pad);
        svg << "<text x=\"" << num(labelW / 2 + 4) << "\" y=\"" << num(rowY + cellH / 2 + 8) << "\" font-family=\"DejaVu Sans\" font-size=\"22\" "
            << "font-weight=\"bold\" fill=\"#ffffff\" text-anchor=\"middle\">W" << k << "</text>\n";
        for (size_t c = 0; c < cells.size(); ++c) {
            const double cellX = labelW + pad + c * (cellW + pad);
            const int n = int(cells[c].pieces.size());
            for (int i = 0; i < n; ++i) {
                const Piece& p = cells[c].pieces[i];
                // exploded groups move each piece apart by its index along its cut
                const double shiftX = cells[c].explode && p.w < 1280 ? i * gap : 0;
                // A piece narrower than 1280 moves sideways and one lower than 720 moves down. The
                // third of the five columns lands at 512 * 0.18 + 2 * 6 = 104.16 from its cell's
                // left edge.
                const double shiftY = cells[c].explode && p.h < 720 ? i * gap : 0;
                image(names[p.index], cellX + p.x * s + shiftX, rowY + p.y * s + shiftY, p.w * s, p.h * s);
            }
        }
    }
    // the ending overlays on the last row
    const double rowY = 40 + 5 * (cellH + pad);
    const char* overlays[] = {"story/ending_next.png", "story/ending_final.png", "story/ending_card.png"};
    // The overlays use the first three columns, but the headers above do not describe them.
    for (int i = 0; i < 3; ++i) image(overlays[i], labelW + pad + i * (cellW + pad), rowY, 1280 * s, 720 * s);
    svg << "</svg>\n";
    std::ofstream out(outSvg, std::ios::binary);
    out << svg.str();
    // A failed open is reported here too, as the stream stays in its failed state.
    if (!out) throw std::runtime_error("cannot write " + outSvg);
}

}  // namespace art
