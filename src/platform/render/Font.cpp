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

// UTF-8 to code points; a broken sequence gives U+FFFD for each bad byte.
std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
        bool ok = extra >= 0 && i + extra < s.size();
        constexpr unsigned char kLeadBits[] = {0x7F, 0x1F, 0x0F, 0x07};
        char32_t cp = ok ? (c & kLeadBits[extra]) : 0;
        for (int k = 1; ok && k <= extra; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            ok = (cc & 0xC0) == 0x80;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
        } else {
            out.push_back(cp);
            i += extra + 1;
        }
    }
    return out;
}

}  // namespace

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

    std::vector<stbtt_pack_range> ranges;
    std::vector<std::vector<stbtt_packedchar>> packed;
    for (const Range& r : kRanges) packed.emplace_back(r.last - r.first + 1);
    for (size_t i = 0; i < std::size(kRanges); ++i) {
        stbtt_pack_range pr{};
        pr.font_size = pixelSize;
        pr.first_unicode_codepoint_in_range = static_cast<int>(kRanges[i].first);
        pr.num_chars = static_cast<int>(packed[i].size());
        pr.chardata_for_range = packed[i].data();
        ranges.push_back(pr);
    }
    // The smallest square atlas the glyphs fit in.
    size_t glyphCount = 0;
    for (auto& p : packed) glyphCount += p.size();
    float cell = pixelSize + 2 * kPadding;
    int side = 64;
    while (static_cast<float>(side) * side < glyphCount * cell * cell * 0.6f) side *= 2;
    std::vector<unsigned char> coverage;
    for (bool done = false; !done; side *= 2) {
        if (side > 8192) {
            Log::Error("Font " + path + " does not fit an atlas at " + std::to_string(static_cast<int>(pixelSize)) + " px");
            return nullptr;
        }
        coverage.assign(static_cast<size_t>(side) * side, 0);
        stbtt_pack_context pc;
        if (!stbtt_PackBegin(&pc, coverage.data(), side, side, 0, kPadding, nullptr)) continue;
        done = stbtt_PackFontRanges(&pc, data, 0, ranges.data(), static_cast<int>(ranges.size())) != 0;
        stbtt_PackEnd(&pc);
        if (done) break;
    }

    font->atlas_ = Texture::fromCoverage(side, side, std::move(coverage));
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
        if (i + 1 < line.size()) w += stbtt_GetGlyphKernAdvance(info_.get(), g.index, glyphFor(line[i + 1]).index) * scale_;
    }
    return w;
}

float Font::measure(std::string_view utf8, float pixelSize) const {
    std::u32string text = decodeUtf8(utf8);
    float widest = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = std::min(text.find(U'\n', start), text.size());
        widest = std::max(widest, lineWidth(text.substr(start, end - start)));
        start = end + 1;
    }
    return widest * pixelSize / bakedSize_;
}

std::vector<GlyphQuad> Font::layout(std::string_view utf8, Vec2 origin, float pixelSize, TextAlign align) const {
    std::vector<GlyphQuad> quads;
    std::u32string text = decodeUtf8(utf8);
    float s = pixelSize / bakedSize_;
    float baseline = origin.y;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = std::min(text.find(U'\n', start), text.size());
        std::u32string line = text.substr(start, end - start);
        float width = lineWidth(line) * s;
        float pen = origin.x - (align == TextAlign::Center ? width * 0.5f : align == TextAlign::Right ? width : 0.0f);
        for (size_t i = 0; i < line.size(); ++i) {
            const Glyph& g = glyphFor(line[i]);
            if (g.offsetMax.x > g.offsetMin.x && g.offsetMax.y > g.offsetMin.y)
                quads.push_back({{pen + g.offsetMin.x * s, baseline + g.offsetMin.y * s},
                                 {pen + g.offsetMax.x * s, baseline + g.offsetMax.y * s},
                                 g.uv});
            pen += g.advance * s;
            if (i + 1 < line.size())
                pen += stbtt_GetGlyphKernAdvance(info_.get(), g.index, glyphFor(line[i + 1]).index) * scale_ * s;
        }
        baseline -= lineHeight_ * s;
        start = end + 1;
    }
    return quads;
}

}  // namespace engine
