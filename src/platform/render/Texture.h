#pragma once
// An RGBA picture for sprites, interface images and font atlases. Made without GL (headless
// runs load them too) and sent to the GPU on its first draw, with linear filtering and
// mipmaps. Colours are kept premultiplied by alpha, so filtering never shows dark fringes
// around transparent edges; the renderer blends premultiplied colour. v = 0 is the bottom
// of the picture.
//
// A picture from a file holds no pixels of its own once sent (under a software rasterizer
// the GL texture is process memory too), and is sent no larger than it is drawn: a
// 2340x1080 backdrop covering a 1280x720 window costs what 1563x721 pixels cost. A later
// draw that needs more sends it again from the file, larger, up to the file's own size.
#include "platform/base/Math.h"
#include "platform/render/Revision.h"
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class AlphaMode { Straight, Premultiplied };

// A part of a texture in texture coordinates, (0, 0) bottom left to (1, 1) top right.
struct UvRect {
    Vec2 min{0, 0};
    Vec2 max{1, 1};
};

class Texture {
public:
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // A PNG (or any picture stb_image reads); straight alpha as files have it. A missing or
    // broken file logs one error line naming it and gives no texture.
    static std::unique_ptr<Texture> load(const std::string& path);
    // The same, reading only the file's size now and its pixels on the first draw, so that
    // runs that never draw (headless) never decode pictures. The asset cache uses this.
    static std::unique_ptr<Texture> open(const std::string& path);
    static std::unique_ptr<Texture> LoadAsset(const std::string& file, const std::string&) { return open(file); }
    // width * height RGBA pixels, rows top first as in a picture file. Wrong sizes log one
    // error line and give no texture.
    static std::unique_ptr<Texture> fromPixels(int width, int height, std::vector<std::uint8_t> rgba,
                                               AlphaMode alpha = AlphaMode::Straight);
    // A white picture whose alpha is `coverage` (one byte a pixel, rows top first), as a font
    // atlas is: kept and sent as one channel, a quarter of the bytes of RGBA, and drawn as
    // white of that alpha (see coverage()). Given `again`, which makes the same coverage
    // once more, it lets its pixels go once they are in GL and asks for them again only for
    // a new context: a font's atlases are 4 MB each in process memory besides GL's copy.
    static std::unique_ptr<Texture> fromCoverage(int width, int height, std::vector<std::uint8_t> coverage,
                                                 std::function<std::vector<std::uint8_t>()> again = {});

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& path() const { return path_; }
    // Differs between textures, even one made later at the same address (pixels never
    // change once made); a picture whose file is still to come (Platform::StillArriving)
    // reads as another revision until it is in, so the frame that can show it draws it.
    std::uint64_t revision() const { return arriving() ? revision_ | kArrivingRevision : revision_; }
    // Its file is still on its way to the browser: nothing to draw yet.
    bool arriving() const;

    // The GL texture, sent on first use in the open context, whole; 0 with no device open.
    unsigned handle() const;
    // The same for a draw that spreads the whole picture (texture coordinates 0 to 1) over
    // `drawn` screen pixels across and up: a picture from a file is sent at the smallest
    // size of its own shape that gives every drawn pixel a texel of its own (whole when that
    // is most of it), again larger should a later draw need more.
    unsigned handle(Vec2 drawn) const;
    // Lets the GL texture of a picture from a file go; its next draw reads the file again.
    // Pictures made in memory keep theirs.
    void unload() const;
    // What the screen shows: each traced frame marks the textures it draws, then
    // EndShownFrame() lets go the GL textures of pictures from files that no frame has shown
    // for kUnshownFrames (about two seconds); shown again, they are read again. A menu whose
    // world pages were all looked at holds the page on screen, not all five backdrops.
    static constexpr int kUnshownFrames = 120;
    void markShown() const;
    static void EndShownFrame();
    // The size last sent to GL, 0 x 0 while nothing is sent.
    int sentWidth() const { return handle_ ? sentWidth_ : 0; }
    int sentHeight() const { return handle_ ? sentHeight_ : 0; }
    // Starts reading a file's pixels on a thread of its own, and resampling them for a draw
    // over `drawn` pixels, for a handle(drawn) soon: the pictures a frame is about to show
    // are read side by side while the frame's other work goes on. Nothing where they are
    // read already, or in a browser (no threads).
    void prefetch(Vec2 drawn = {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()}) const;
    // Texture coordinates past 0..1 repeat the picture instead of stretching its edge, for a
    // material that lays one picture over each unit of a larger face. Off by default.
    void setRepeat(bool on) const;
    bool repeats() const { return repeat_; }
    // A software rasterizer (Mesa's llvmpipe) compiles a fragment program of its own for
    // each mix of power-of-two and other sides among the pictures it draws (20-25 ms each
    // on the first frame that shows one): on, pictures from files that do not repeat are
    // sent a texel longer on a side that would be a power of two, so that all share one.
    static void SetSidesOffPowersOfTwo(bool on);
    // Whether it is a coverage picture: one channel, which a shader reads as premultiplied
    // white (all four components that value).
    bool coverage() const { return coverage_; }
    // Whether its pixels are in process memory now (besides GL's copy).
    bool holdsPixels() const { return pixels_.capacity() != 0; }

private:
    Texture() = default;
    // A texture of width x height given `bytes` for them at `bytesAPixel`; an error line
    // naming the `kind` and no texture where they do not match.
    static std::unique_ptr<Texture> ofSize(const char* kind, int width, int height, size_t bytes, int bytesAPixel);
    void release() const;
    // Coverage given rows top first, kept rows bottom first.
    void storeCoverage(std::vector<std::uint8_t> coverage) const;
    unsigned send(float scale) const;
    float scaleFor(Vec2 drawn) const;
    bool sidesOffPowersOfTwo() const;

    int width_ = 0, height_ = 0;
    std::string path_;
    std::uint64_t revision_ = NewRevision();
    // Premultiplied, rows bottom first; or, for a coverage picture, its alpha alone. A
    // texture from a file lets them go once sent and reads the file again when it must be
    // sent again (a new context, a larger draw).
    mutable std::vector<std::uint8_t> pixels_;
    bool coverage_ = false;
    std::function<std::vector<std::uint8_t>()> again_;  // see fromCoverage
    int channels_ = 4;  // of the pixels read from the file: 3 for an opaque one
    mutable unsigned handle_ = 0;
    mutable unsigned context_ = 0;
    mutable int sentWidth_ = 0, sentHeight_ = 0;
    mutable float sentScale_ = 0;  // of the file's size
    mutable std::uint64_t shownAt_ = 0;  // the shown frame that last drew it
    mutable bool broken_ = false;  // its file went bad after the header was read
    mutable bool repeat_ = false;
    mutable bool arriving_ = false;
    static constexpr std::uint64_t kArrivingRevision = std::uint64_t(1) << 63;
    struct Reading;
    mutable std::unique_ptr<Reading> reading_;  // a prefetch under way
};

}  // namespace engine
