/*
 * Turns drawing calls into SVG text held in two strings: defs_ for gradients, clips and filters,
 * and body_ for shapes and groups. Shapes land in body_ in call order, so later ones cover earlier
 * ones. A gradient is made first and its returned reference is passed on as a colour inside a
 * Paint, which paintAttributes turns into attributes for the shape helpers. Groups must be closed
 * with end() in the reverse order of opening, and openGroups_ counts those still open.
 */
#include "Svg.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace art {

Paint fill(const std::string& color, double opacity) {
    Paint p;
    p.fill = color;
    p.opacity = opacity;
    return p;
}

Paint outline(const std::string& color, double width, double opacity) {
    Paint p;
    p.stroke = color;
    p.strokeWidth = width;
    p.opacity = opacity;
    return p;
}

Paint fillStroke(const std::string& fillColor, const std::string& strokeColor, double width) {
    Paint p;
    p.fill = fillColor;
    p.stroke = strokeColor;
    p.strokeWidth = width;
    return p;
}

std::string num(double v) {
    // Small negatives would otherwise print as -0.00 and be trimmed to "-0".
    if (std::fabs(v) < 0.005) return "0";
    char buf[32];
    // Two decimals are always printed, so the trimming below stops at the point at the latest:
    // 12.50 becomes 12.5, and 100.00 becomes 100 without losing its own zeros.
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

std::string escapeXml(const std::string& s) {
    std::string out;
    // Works on the input one character at a time, so the ampersand of an entity just written is
    // not escaped again.
    for (char c : s) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

Svg::Svg(double width, double height) : width_(width), height_(height) {}

// One counter serves all prefixes, so ids stay unique across kinds: a first gradient l1 may be
// followed by a clip c2.
std::string Svg::nextId(const char* prefix) { return std::string(prefix) + std::to_string(++ids_); }

static std::string stopsMarkup(const std::vector<Stop>& stops) {
    std::string s;
    for (const Stop& st : stops) {
        // Offsets are rounded to two decimals by num, so stops closer together than 0.01 can fall
        // on the same offset.
        s += "<stop offset=\"" + num(st.offset) + "\" stop-color=\"" + st.color + "\"";
        if (st.opacity < 1.0) s += " stop-opacity=\"" + num(st.opacity) + "\"";
        s += "/>";
    }
    return s;
}

// Returns the id of an existing definition when the opening tag and content match exactly,
// otherwise writes a new one to defs_. The id is not part of the key, since it would make equal
// definitions differ.
std::string Svg::define(const char* prefix, const std::string& open, const std::string& inner,
                        const std::string& close) {
    std::string key = open + inner;
    auto it = defined_.find(key);
    if (it != defined_.end()) return it->second;
    std::string id = nextId(prefix);
    // The id goes in at the first space of the opening tag, so open must contain one; without it
    // the second substr throws.
    defs_ += open.substr(0, open.find(' ')) + " id=\"" + id + "\"" + open.substr(open.find(' ')) +
             inner + close + "\n";
    defined_.emplace(key, id);
    return id;
}

std::string Svg::linear(double x1, double y1, double x2, double y2, const std::vector<Stop>& stops,
                        bool repeat) {
    // The coordinates are in the user space of the shape that is painted, not fractions of its
    // box. Since the key is built from rounded text, gradients that agree to two decimals share
    // one definition.
    std::string open = "<linearGradient gradientUnits=\"userSpaceOnUse\" x1=\"" + num(x1) + "\" y1=\"" +
                       num(y1) + "\" x2=\"" + num(x2) + "\" y2=\"" + num(y2) + "\"" +
                       (repeat ? " spreadMethod=\"repeat\"" : "") + ">";
    return "url(#" + define("l", open, stopsMarkup(stops), "</linearGradient>") + ")";
}

std::string Svg::radial(double cx, double cy, double r, const std::vector<Stop>& stops) {
    std::string open = "<radialGradient gradientUnits=\"userSpaceOnUse\" cx=\"" + num(cx) + "\" cy=\"" +
                       num(cy) + "\" r=\"" + num(r) + "\">";
    return "url(#" + define("r", open, stopsMarkup(stops), "</radialGradient>") + ")";
}

std::string Svg::clipPath(const std::string& shapes) {
    // The space before the bracket is required: define() splits the tag there to insert the id.
    return define("c", "<clipPath >", shapes, "</clipPath>");
}

std::string Svg::blur(double deviation) {
    // The filter area reaches half the box's size beyond it on each side, leaving room for the
    // blur to spread; anything beyond that is cut off.
    std::string open = "<filter x=\"-50%\" y=\"-50%\" width=\"200%\" height=\"200%\">";
    return define("f", open, "<feGaussianBlur stdDeviation=\"" + num(deviation) + "\"/>", "</filter>");
}

std::string Svg::paintAttributes(const Paint& p) {
    // The fill is written even when it is "none", because SVG fills a shape with black when the
    // attribute is absent.
    std::string s = " fill=\"" + p.fill + "\"";
    if (p.stroke != "none") {
        s += " stroke=\"" + p.stroke + "\" stroke-width=\"" + num(p.strokeWidth) +
             "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
    }
    // This fades the whole element, fill and stroke together.
    if (p.opacity < 1.0) s += " opacity=\"" + num(p.opacity) + "\"";
    return s;
}

void Svg::rect(double x, double y, double w, double h, const Paint& p, double radius) {
    body_ += "<rect x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) + "\" height=\"" +
             num(h) + "\"";
    // With only rx given, SVG uses the same value for ry, so the corners are round.
    if (radius > 0) body_ += " rx=\"" + num(radius) + "\"";
    body_ += paintAttributes(p) + "/>\n";
}

void Svg::circle(double cx, double cy, double r, const Paint& p) {
    body_ += "<circle cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" r=\"" + num(r) + "\"" +
             paintAttributes(p) + "/>\n";
}

void Svg::ellipse(double cx, double cy, double rx, double ry, const Paint& p) {
    body_ += "<ellipse cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" rx=\"" + num(rx) + "\" ry=\"" +
             num(ry) + "\"" + paintAttributes(p) + "/>\n";
}

void Svg::path(const std::string& d, const Paint& p) {
    body_ += "<path d=\"" + d + "\"" + paintAttributes(p) + "/>\n";
}

void Svg::polygon(const std::vector<std::pair<double, double>>& points, const Paint& p) {
    std::string pts;
    for (const auto& [x, y] : points) pts += num(x) + "," + num(y) + " ";
    body_ += "<polygon points=\"" + pts + "\"" + paintAttributes(p) + "/>\n";
}

void Svg::line(double x1, double y1, double x2, double y2, const std::string& color, double width,
               double opacity) {
    body_ += "<line x1=\"" + num(x1) + "\" y1=\"" + num(y1) + "\" x2=\"" + num(x2) + "\" y2=\"" +
             num(y2) + "\"" + paintAttributes(outline(color, width, opacity)) + "/>\n";
}

// The y value is the baseline of the text, not its middle. Only the string itself is escaped;
// colours and the other attributes go in as given.
void Svg::text(double x, double y, const std::string& s, double size, const Paint& p, Anchor anchor,
               bool bold) {
    const char* a = anchor == Anchor::Start ? "start" : anchor == Anchor::End ? "end" : "middle";
    body_ += "<text x=\"" + num(x) + "\" y=\"" + num(y) + "\" font-family=\"DejaVu Sans\" font-size=\"" +
             num(size) + "\" font-weight=\"" + (bold ? "bold" : "normal") + "\" text-anchor=\"" + a +
             "\"" + paintAttributes(p) + ">" + escapeXml(s) + "</text>\n";
}

void Svg::begin(const std::string& transform, double opacity) {
    // A group is written even with the default arguments, so that a later end() has something to
    // close.
    body_ += "<g";
    if (!transform.empty()) body_ += " transform=\"" + transform + "\"";
    if (opacity < 1.0) body_ += " opacity=\"" + num(opacity) + "\"";
    body_ += ">\n";
    ++openGroups_;
}

void Svg::beginClip(const std::string& clipId) {
    body_ += "<g clip-path=\"url(#" + clipId + ")\">\n";
    ++openGroups_;
}

void Svg::beginFilter(const std::string& filterId) {
    body_ += "<g filter=\"url(#" + filterId + ")\">\n";
    ++openGroups_;
}

void Svg::end() {
    // Checked before anything is written, so a surplus end() leaves body_ and the count unchanged.
    if (openGroups_ == 0) throw std::logic_error("Svg::end without an open group");
    --openGroups_;
    body_ += "</g>\n";
}

// Group tags inside the markup are not counted in openGroups_, so they must balance on their own.
void Svg::raw(const std::string& markup) { body_ += markup + "\n"; }

}  // namespace art
