#pragma once
// A TrueType font baked once, at one pixel size, into a texture atlas (stb_truetype);
// drawn at any size by scaling the baked glyphs. Latin letters, common punctuation and a
// few symbols are baked; any other character shows as '?'. For lettering with an edge, the
// same glyphs grown by a width are baked into an atlas of their own on first use.
#include "platform/base/Math.h"
#include "platform/render/Texture.h"
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct stbtt_fontinfo;

namespace engine {

enum class TextAlign { Left, Center, Right };

// One glyph's rectangle in the units of the layout (y up) and its part of the atlas.
struct GlyphQuad {
    Vec2 min, max;
    UvRect uv;
};

class Font {
public:
    static constexpr const char* kDefaultPath = "fonts/DejaVuSans-Bold.ttf";  // an asset path
    static constexpr float kDefaultBakeSize = 64;

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // A missing or unreadable font file logs one error line naming it and gives no font.
    static std::unique_ptr<Font> load(const std::string& path, float pixelSize = kDefaultBakeSize);
    static std::unique_ptr<Font> LoadAsset(const std::string& file, const std::string&) { return load(file); }

    float bakedSize() const { return bakedSize_; }
    // Metrics at a drawn size: ascent above the baseline, descent below it (positive), and
    // the distance from one baseline to the next.
    float ascent(float pixelSize) const { return ascent_ * pixelSize / bakedSize_; }
    float descent(float pixelSize) const { return descent_ * pixelSize / bakedSize_; }
    float lineHeight(float pixelSize) const { return lineHeight_ * pixelSize / bakedSize_; }
    // The width of the widest line of UTF-8 text.
    float measure(std::string_view utf8, float pixelSize) const;
    // The glyph rectangles of UTF-8 text whose first baseline passes through `origin`:
    // starting there (Left), centred on it (Center) or ending there (Right). A '\n' starts
    // a new line below.
    std::vector<GlyphQuad> layout(std::string_view utf8, Vec2 origin, float pixelSize,
                                  TextAlign align = TextAlign::Left) const;
    // The same layout with each glyph grown by `width` (a share of pixelSize) on every side,
    // its quads on outlineAtlas(width): an outline drawn under the glyphs.
    std::vector<GlyphQuad> layoutGrown(std::string_view utf8, Vec2 origin, float pixelSize, TextAlign align, float width) const;
    // Baked on first use for each width (to a whole baked pixel), kept with the font.
    const Texture& outlineAtlas(float width) const;
    // How far (a share of the size) a grown glyph's quad reaches past the glyph's own on
    // each side: `width` as baked, with the pixel that keeps its soft edge.
    float grownReach(float width) const { return float(grownRadius(width) + 1) / bakedSize_; }
    bool hasGlyph(char32_t codepoint) const { return glyphs_.count(codepoint) != 0; }
    const Texture& atlas() const { return *atlas_; }

private:
    struct Glyph {
        Vec2 offsetMin, offsetMax;  // from the pen on the baseline, y up, baked pixels
        UvRect uv;
        float advance = 0;
        int index = 0;  // in the font file, for kerning
    };
    // The glyphs grown by one radius: their rectangles (offsets as Glyph's) and atlas.
    struct Grown {
        std::unordered_map<char32_t, Glyph> glyphs;
        std::unique_ptr<Texture> atlas;
    };
    Font() = default;
    const Glyph& glyphFor(char32_t codepoint) const;
    const Grown& grown(float width) const;
    // The coverage (side x side, rows top first) of the glyphs grown by `radius` baked
    // pixels, and each grown glyph's rectangles in `glyphs`.
    std::vector<unsigned char> bakeGrown(int radius, int& side, std::unordered_map<char32_t, Glyph>& glyphs) const;
    int grownRadius(float width) const;  // in baked pixels
    // Lays out with the glyphs of `glyphs`, falling back to '?' as glyphFor does.
    std::vector<GlyphQuad> layoutWith(const std::unordered_map<char32_t, Glyph>& glyphs, std::u32string_view text, Vec2 origin,
                                      float pixelSize, TextAlign align) const;
    float lineWidth(const std::u32string& line) const;  // baked pixels

    std::vector<unsigned char> fileBytes_;
    std::unique_ptr<stbtt_fontinfo> info_;
    float bakedSize_ = 0, scale_ = 0;
    float ascent_ = 0, descent_ = 0, lineHeight_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unique_ptr<Texture> atlas_;
    mutable std::unordered_map<int, std::unique_ptr<Grown>> grown_;  // by radius in baked pixels
};

}  // namespace engine
