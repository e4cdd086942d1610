#include "platform/render/Font.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include <stb/stb_truetype.h>
#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct Range { char32_t first, last; };
// Latin text with its punctuation, and the symbols an interface tends to want.
constexpr Range kRanges[] = {
    {0x20, 0x7E},     {0xA0, 0xFF},     {0x100, 0x17F},   {0x400, 0x45F},   {0x2013, 0x2014}, {0x2018, 0x201E},
    {0x2022, 0x2022}, {0x2026, 0x2026}, {0x20AC, 0x20AC}, {0x2190, 0x2193}, {0x2605, 0x2606},
    {0x2665, 0x2665}, {0x266A, 0x266A},
};
constexpr int kPadding = 2;  // keeps neighbours apart in the smaller mipmap levels

// The font's glyphs of kRanges at `pixelSize` packed into a side x side coverage atlas (rows
// top first), with where each went; false where they do not fit.
bool PackGlyphs(const unsigned char* data, float pixelSize, int side, std::vector<unsigned char>& coverage,
                std::vector<std::vector<stbtt_packedchar>>& packed) {
    packed.clear();
    for (const Range& r : kRanges) packed.emplace_back(r.last - r.first + 1);
    std::vector<stbtt_pack_range> ranges;
    for (size_t i = 0; i < std::size(kRanges); ++i) {
        stbtt_pack_range pr{};
        pr.font_size = pixelSize;
        pr.first_unicode_codepoint_in_range = static_cast<int>(kRanges[i].first);
        pr.num_chars = static_cast<int>(packed[i].size());
        pr.chardata_for_range = packed[i].data();
        ranges.push_back(pr);
    }
    coverage.assign(static_cast<size_t>(side) * side, 0);
    stbtt_pack_context pc;
    if (!stbtt_PackBegin(&pc, coverage.data(), side, side, 0, kPadding, nullptr)) return false;
    const bool done = stbtt_PackFontRanges(&pc, data, 0, ranges.data(), static_cast<int>(ranges.size())) != 0;
    stbtt_PackEnd(&pc);
    return done;
}

// UTF-8 to code points; a broken sequence gives U+FFFD for each bad byte.
std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
        // An extra of -1 marks a byte that cannot start a character and is tested first. The
        // sequence's last byte must lie inside the text, so one cut off at the end counts as
        // broken.
        bool ok = extra >= 0 && i + extra < s.size();
        constexpr unsigned char kLeadBits[] = {0x7F, 0x1F, 0x0F, 0x07};
        char32_t cp = ok ? (c & kLeadBits[extra]) : 0;
        for (int k = 1; ok && k <= extra; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            ok = (cc & 0xC0) == 0x80;
            // Each continuation byte adds six bits: E2 82 AC gives 2, then 0x82, then 0x20AC.
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Step over one byte only, so that a good character right after a broken lead byte is
            // still read.
            ++i;
        } else {
            out.push_back(cp);
            i += extra + 1;
        }
    }
    return out;
}

// The ink of a glyph (gw x gh coverage) grown by `radius` pixels on every side, into a
// picture `margin` pixels larger on each side: every pixel within the radius of the ink is
// inked, its edge as soft as the glyph's own, the round-cornered thick stroke of a painted
// outline. Each pixel learns its nearest inked pixel in two sweeps over the picture (an
// 8-neighbour sequential distance transform, carrying the offset to that pixel), so the
// cost is a few steps a pixel whatever the radius.
std::vector<unsigned char> GrowInk(const std::vector<unsigned char>& ink, int gw, int gh, int radius, int margin) {
    const int w = gw + 2 * margin, h = gh + 2 * margin;
    constexpr int kFar = 1 << 12;
    struct Near { int dx, dy; };  // from this pixel to its nearest inked one
    std::vector<Near> near(static_cast<size_t>(w) * h, {kFar, kFar});
    std::vector<unsigned char> out(static_cast<size_t>(w) * h, 0);
    for (int y = 0; y < gh; ++y)
        for (int x = 0; x < gw; ++x)
            if (unsigned char c = ink[size_t(y) * gw + x]) {
                const size_t i = size_t(y + margin) * w + x + margin;
                near[i] = {0, 0};
                out[i] = c;
            }
    auto squared = [](Near n) { return n.dx * n.dx + n.dy * n.dy; };
    auto take = [&](int x, int y, int ox, int oy) {
        const int nx = x + ox, ny = y + oy;
        if (nx < 0 || ny < 0 || nx >= w || ny >= h) return;
        const Near from = near[size_t(ny) * w + nx];
        if (from.dx == kFar) return;
        const Near through{from.dx + ox, from.dy + oy};
        Near& here = near[size_t(y) * w + x];
        if (squared(through) < squared(here)) here = through;
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            take(x, y, -1, 0);
            take(x, y, -1, -1);
            take(x, y, 0, -1);
            take(x, y, 1, -1);
        }
        for (int x = w - 1; x >= 0; --x) take(x, y, 1, 0);
    }
    for (int y = h - 1; y >= 0; --y) {
        for (int x = w - 1; x >= 0; --x) {
            take(x, y, 1, 0);
            take(x, y, 1, 1);
            take(x, y, 0, 1);
            take(x, y, -1, 1);
        }
        for (int x = 0; x < w; ++x) take(x, y, -1, 0);
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * w + x;
            const Near n = near[i];
            if (n.dx == kFar) continue;
            // a partly inked pixel's edge lies nearer its centre than a whole one's
            const float inked = ink[size_t(y + n.dy - margin) * gw + x + n.dx - margin] / 255.0f;
            const float a = std::min(1.0f, radius + inked - std::sqrt(float(squared(n))));
            if (a > 0) out[i] = std::max(out[i], static_cast<unsigned char>(a * 255 + 0.5f));
        }
    return out;
}

}  // namespace

// Defined here because the header only declares stbtt_fontinfo, and unique_ptr needs the complete
// type to delete it.
Font::~Font() = default;

std::unique_ptr<Font> Font::load(const std::string& path, float pixelSize) {
    auto bytes = Files::ReadBytes(path);
    if (!bytes) {
        Log::Error("Font file not found: " + path);
        return nullptr;
    }
    std::unique_ptr<Font> font(new Font());
    font->fileBytes_.assign(bytes->begin(), bytes->end());
    font->info_ = std::make_unique<stbtt_fontinfo>();
    const unsigned char* data = font->fileBytes_.data();
    int offset = stbtt_GetFontOffsetForIndex(data, 0);
    if (pixelSize <= 0 || offset < 0 || !stbtt_InitFont(font->info_.get(), data, offset)) {
        Log::Error("Font file unreadable: " + path);
        return nullptr;
    }
    font->bakedSize_ = pixelSize;
    font->scale_ = stbtt_ScaleForPixelHeight(font->info_.get(), pixelSize);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(font->info_.get(), &ascent, &descent, &gap);
    font->ascent_ = ascent * font->scale_;
    font->descent_ = -descent * font->scale_;
    font->lineHeight_ = (ascent - descent + gap) * font->scale_;

    std::vector<std::vector<stbtt_packedchar>> packed;
    // The smallest square atlas the glyphs fit in.
    size_t glyphCount = 0;
    for (const Range& r : kRanges) glyphCount += r.last - r.first + 1;
    float cell = pixelSize + 2 * kPadding;
    int side = 64;
    while (static_cast<float>(side) * side < glyphCount * cell * cell * 0.6f) side *= 2;
    std::vector<unsigned char> coverage;
    for (;; side *= 2) {
        if (side > 8192) {
            Log::Error("Font " + path + " does not fit an atlas at " + std::to_string(static_cast<int>(pixelSize)) + " px");
            return nullptr;
        }
        if (PackGlyphs(data, pixelSize, side, coverage, packed)) break;
    }

    // Packing is the same each time: a new context gets the atlas baked again.
    font->atlas_ = Texture::fromCoverage(side, side, std::move(coverage), [data, pixelSize, side] {
        std::vector<unsigned char> again;
        std::vector<std::vector<stbtt_packedchar>> unused;
        PackGlyphs(data, pixelSize, side, again, unused);
        return again;
    });
    float inv = 1.0f / side;
    for (size_t i = 0; i < std::size(kRanges); ++i)
        for (size_t k = 0; k < packed[i].size(); ++k) {
            const stbtt_packedchar& pc = packed[i][k];
            char32_t cp = kRanges[i].first + static_cast<char32_t>(k);
            int index = stbtt_FindGlyphIndex(font->info_.get(), static_cast<int>(cp));
            if (index == 0 && cp != 0x20) continue;  // the font has no such letter
            Glyph g;
            g.offsetMin = {pc.xoff, -pc.yoff2};
            g.offsetMax = {pc.xoff2, -pc.yoff};
            // Atlas rows are top first; the texture keeps v = 0 at the bottom.
            g.uv.min = {pc.x0 * inv, 1.0f - pc.y1 * inv};
            g.uv.max = {pc.x1 * inv, 1.0f - pc.y0 * inv};
            g.advance = pc.xadvance;
            g.index = index;
            font->glyphs_[cp] = g;
        }
    return font;
}

const Font::Glyph& Font::glyphFor(char32_t cp) const {
    // A tab is as wide as one space. If even '?' is missing, the empty glyph adds no width and
    // draws nothing.
    if (cp == U'\t') cp = U' ';
    static const Glyph none;
    auto it = glyphs_.find(cp);
    if (it == glyphs_.end()) it = glyphs_.find(U'?');
    return it != glyphs_.end() ? it->second : none;
}

float Font::lineWidth(const std::u32string& line) const {
    float w = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        const Glyph& g = glyphFor(line[i]);
        w += g.advance;
        // Kerning comes in font units and needs scale_, while advances are already baked pixels.
        // The last letter has no neighbour to kern with.
        if (i + 1 < line.size()) w += stbtt_GetGlyphKernAdvance(info_.get(), g.index, glyphFor(line[i + 1]).index) * scale_;
    }
    return w;
}

float Font::measure(std::string_view utf8, float pixelSize) const {
    std::u32string text = decodeUtf8(utf8);
    float widest = 0;
    size_t start = 0;
    // The <= lets empty text, or text ending in a newline, count as having a last empty line; a
    // failed find is clamped to the text's end.
    while (start <= text.size()) {
        size_t end = std::min(text.find(U'\n', start), text.size());
        widest = std::max(widest, lineWidth(text.substr(start, end - start)));
        start = end + 1;
    }
    return widest * pixelSize / bakedSize_;
}

std::vector<GlyphQuad> Font::layout(std::string_view utf8, Vec2 origin, float pixelSize, TextAlign align) const {
    return layoutWith(glyphs_, decodeUtf8(utf8), origin, pixelSize, align);
}

std::vector<GlyphQuad> Font::layoutGrown(std::string_view utf8, Vec2 origin, float pixelSize, TextAlign align, float width) const {
    return layoutWith(grown(width).glyphs, decodeUtf8(utf8), origin, pixelSize, align);
}

const Texture& Font::outlineAtlas(float width) const { return *grown(width).atlas; }

std::vector<GlyphQuad> Font::layoutWith(const std::unordered_map<char32_t, Glyph>& shapes, std::u32string_view text, Vec2 origin,
                                        float pixelSize, TextAlign align) const {
    std::vector<GlyphQuad> quads;
    float s = pixelSize / bakedSize_;
    float baseline = origin.y;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = std::min(text.find(U'\n', start), text.size());
        std::u32string line(text.substr(start, end - start));
        float width = lineWidth(line) * s;
        float pen = origin.x - (align == TextAlign::Center ? width * 0.5f : align == TextAlign::Right ? width : 0.0f);
        for (size_t i = 0; i < line.size(); ++i) {
            const Glyph& g = glyphFor(line[i]);
            // The pen moves by the letter's own advance; the shape drawn may be a grown one.
            auto shape = shapes.find(line[i] == U'\t' ? U' ' : line[i]);
            if (shape == shapes.end()) shape = shapes.find(U'?');
            const Glyph& d = shape != shapes.end() ? shape->second : g;
            if (d.offsetMax.x > d.offsetMin.x && d.offsetMax.y > d.offsetMin.y)
                quads.push_back({{pen + d.offsetMin.x * s, baseline + d.offsetMin.y * s},
                                 {pen + d.offsetMax.x * s, baseline + d.offsetMax.y * s},
                                 d.uv});
            pen += g.advance * s;
            if (i + 1 < line.size())
                pen += stbtt_GetGlyphKernAdvance(info_.get(), g.index, glyphFor(line[i + 1]).index) * scale_ * s;
        }
        baseline -= lineHeight_ * s;
        start = end + 1;
    }
    return quads;
}

int Font::grownRadius(float width) const { return std::max(1, static_cast<int>(std::lround(width * bakedSize_))); }

const Font::Grown& Font::grown(float width) const {
    const int radius = grownRadius(width);
    std::unique_ptr<Grown>& slot = grown_[radius];
    if (slot) return *slot;
    slot = std::make_unique<Grown>();
    int side = 0;
    std::vector<unsigned char> coverage = bakeGrown(radius, side, slot->glyphs);
    // Baked the same each time: a new context gets it baked again.
    slot->atlas = Texture::fromCoverage(side, side, std::move(coverage), [this, radius] {
        int again = 0;
        std::unordered_map<char32_t, Glyph> unused;
        return bakeGrown(radius, again, unused);
    });
    return *slot;
}

std::vector<unsigned char> Font::bakeGrown(int radius, int& side, std::unordered_map<char32_t, Glyph>& glyphs) const {
    // Each glyph is drawn again as the packer drew it, then grown by the radius (GrowInk).
    const int margin = radius + 1;
    struct Piece { char32_t codepoint; int x0, y0, w, h; std::vector<unsigned char> coverage; int atX = 0, atY = 0; };
    std::vector<Piece> pieces;
    size_t area = 0;
    for (const auto& [cp, g] : glyphs_) {
        const int x0 = static_cast<int>(std::lround(g.offsetMin.x)), x1 = static_cast<int>(std::lround(g.offsetMax.x));
        const int y0 = static_cast<int>(std::lround(-g.offsetMax.y)), y1 = static_cast<int>(std::lround(-g.offsetMin.y));
        const int gw = std::max(0, x1 - x0), gh = std::max(0, y1 - y0);
        Piece p{cp, x0, y0, gw + 2 * margin, gh + 2 * margin, {}};
        p.coverage.assign(static_cast<size_t>(p.w) * p.h, 0);
        if (gw > 0 && gh > 0) {
            std::vector<unsigned char> ink(static_cast<size_t>(gw) * gh);
            stbtt_MakeGlyphBitmap(info_.get(), ink.data(), gw, gh, gw, scale_, scale_, g.index);
            p.coverage = GrowInk(ink, gw, gh, radius, margin);
        }
        area += static_cast<size_t>(p.w + kPadding) * (p.h + kPadding);
        pieces.push_back(std::move(p));
    }
    // Shelves of pieces, tallest first, in the smallest square they fit.
    std::sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.h != b.h ? a.h > b.h : a.codepoint < b.codepoint; });
    side = 64;
    while (static_cast<size_t>(side) * side < area) side *= 2;
    for (bool fits = false; !fits; side *= 2) {
        int x = kPadding, y = kPadding, shelf = 0;
        fits = true;
        for (Piece& p : pieces) {
            if (p.w + 2 * kPadding > side) fits = false;  // wider than the atlas: a larger one
            if (x + p.w + kPadding > side) x = kPadding, y += shelf + kPadding, shelf = 0;
            p.atX = x, p.atY = y;
            x += p.w + kPadding;
            shelf = std::max(shelf, p.h);
        }
        if (fits && y + shelf + kPadding <= side) break;
        fits = false;
    }
    std::vector<unsigned char> coverage(static_cast<size_t>(side) * side, 0);
    const float inv = 1.0f / side;
    for (const Piece& p : pieces) {
        for (int y = 0; y < p.h; ++y)
            std::copy_n(&p.coverage[size_t(y) * p.w], p.w, &coverage[size_t(p.atY + y) * side + p.atX]);
        Glyph g = glyphs_.at(p.codepoint);
        g.offsetMin = {float(p.x0 - margin), float(-(p.y0 + p.h - margin))};
        g.offsetMax = {float(p.x0 + p.w - margin), float(-(p.y0 - margin))};
        g.uv.min = {p.atX * inv, 1.0f - (p.atY + p.h) * inv};
        g.uv.max = {(p.atX + p.w) * inv, 1.0f - p.atY * inv};
        glyphs[p.codepoint] = g;
    }
    return coverage;
}

}  // namespace engine
