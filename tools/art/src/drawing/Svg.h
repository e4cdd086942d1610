#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

// Builds the body of one SVG picture: shapes, groups and the gradients they use.
// Coordinates are pixels of the picture, y down. Text is always set in DejaVu.
namespace art {

struct Stop {
    double offset;
    std::string color;
    double opacity = 1.0;
};

struct Paint {
    std::string fill = "none";
    std::string stroke = "none";
    double strokeWidth = 0.0;
    double opacity = 1.0;
};

Paint fill(const std::string& color, double opacity = 1.0);
Paint outline(const std::string& color, double width, double opacity = 1.0);
Paint fillStroke(const std::string& fillColor, const std::string& strokeColor, double width);

std::string num(double v);

class Svg {
public:
    Svg(double width, double height);

    double width() const { return width_; }
    double height() const { return height_; }

    // Paint servers; each returns "url(#id)" to use as a fill or stroke.
    std::string linear(double x1, double y1, double x2, double y2, const std::vector<Stop>& stops,
                       bool repeat = false);
    std::string radial(double cx, double cy, double r, const std::vector<Stop>& stops);
    // A clip path from raw shape markup; returns its id for beginClip().
    std::string clipPath(const std::string& shapes);
    // A Gaussian blur filter; returns its id for beginFilter().
    std::string blur(double deviation);

    void rect(double x, double y, double w, double h, const Paint& p, double radius = 0.0);
    void circle(double cx, double cy, double r, const Paint& p);
    void ellipse(double cx, double cy, double rx, double ry, const Paint& p);
    void path(const std::string& d, const Paint& p);
    void polygon(const std::vector<std::pair<double, double>>& points, const Paint& p);
    void line(double x1, double y1, double x2, double y2, const std::string& color, double width,
              double opacity = 1.0);
    enum class Anchor { Start, Middle, End };
    void text(double x, double y, const std::string& s, double size, const Paint& p,
              Anchor anchor = Anchor::Middle, bool bold = true);

    void begin(const std::string& transform = "", double opacity = 1.0);
    void beginClip(const std::string& clipId);
    void beginFilter(const std::string& filterId);
    void end();

    // Raw markup, for the rare shape the helpers do not cover.
    void raw(const std::string& markup);

    const std::string& defs() const { return defs_; }
    const std::string& body() const { return body_; }

private:
    std::string nextId(const char* prefix);
    std::string define(const char* prefix, const std::string& open, const std::string& inner,
                       const std::string& close);
    static std::string paintAttributes(const Paint& p);

    double width_;
    double height_;
    int ids_ = 0;
    int openGroups_ = 0;
    std::string defs_;
    std::map<std::string, std::string> defined_;  // markup -> id, so equal paints are written once
    std::string body_;
};

std::string escapeXml(const std::string& s);

}  // namespace art
