#include "platform/ui/Text.h"
#include "platform/base/Translation.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {

void FieldReader<TextAnchor>::read(const nlohmann::json& v, TextAnchor& out, LoadContext& ctx) {
    static const std::pair<const char*, TextAnchor> kNames[] = {
        {"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
        {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
        {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
        {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
        {"LowerRight", TextAnchor::LowerRight},     {"Left", TextAnchor::MiddleLeft},
        {"Center", TextAnchor::MiddleCenter},       {"Right", TextAnchor::MiddleRight},
    };
    // A JSON value that is not a string equals none of the names, so it reaches the error too, and
    // out is left as it was.
    for (auto& [name, value] : kNames)
        if (v == name) {
            out = value;
            return;
        }
    ctx.error("expected an alignment such as \"MiddleCenter\" or \"UpperLeft\", got " + JsonKind(v));
}

void Text::Describe(Fields<Text>& f) {
    DescribeGraphic(f);
    f.field("text", &Text::text_)
     .field("font", &Text::font_)
     .field("fontSize", &Text::fontSize_)
     .field("minFontSize", &Text::minFontSize_)
     .field("alignment", &Text::alignment_)
     .field("outlineColor", &Text::outlineColor_)
     .field("outlineWidth", &Text::outlineWidth_)
     .field("shadowColor", &Text::shadowColor_)
     .field("shadowOffset", &Text::shadowOffset_);
}

const Font* Text::font() const { return font_ ? font_ : Assets::Get<Font>(Font::kDefaultPath); }

const std::string& Text::text() const {
    if (setByCode_) return text_;
    // Looked up once a language (and again when the scene's words changed under it).
    if (shownRevision_ != Translation::revision() || shownFrom_ != text_) {
        shown_ = Translation::Get(text_);
        shownRevision_ = Translation::revision();
        shownFrom_ = text_;
    }
    return shown_;
}

Text::Margins Text::margins(const Font& font, float size) const {
    Margins m;
    const float edge = outlined() ? font.grownReach(outlineWidth_) * size : 0;
    m.left = m.right = m.top = m.bottom = edge;
    if (shadowed()) {
        const Vec2 d = shadowOffset_ * size;
        // the shadow is the outlined shape moved: it reaches past the outline only by its move
        m.right = std::max(m.right, edge + d.x);
        m.left = std::max(m.left, edge - d.x);
        m.top = std::max(m.top, edge + d.y);
        m.bottom = std::max(m.bottom, edge - d.y);
    }
    return m;
}

float Text::fittedFontSize(const Font& font) const {
    RectTransform* rt = rectTransform();
    const std::string& words = text();
    if (!rt || words.empty() || fontSize_ <= 0) return fontSize_;
    const Rect r = rt->rect();
    const float lines = static_cast<float>(std::count(words.begin(), words.end(), '\n') + 1);
    // Width and height both grow in proportion to the size, the outline and shadow too: one
    // measure gives the scale.
    const Margins m = margins(font, fontSize_);
    const float width = font.measure(words, fontSize_) + m.left + m.right;
    const float height = font.ascent(fontSize_) + font.descent(fontSize_) + (lines - 1) * font.lineHeight(fontSize_) + m.top + m.bottom;
    float scale = 1;
    if (width > r.size.x && width > 0) scale = std::min(scale, r.size.x / width);
    if (height > r.size.y && height > 0) scale = std::min(scale, r.size.y / height);
    const float floor = minFontSize_ > 0 ? minFontSize_ : fontSize_ * 0.5f;
    return std::max(std::min(fontSize_, fontSize_ * scale), std::min(floor, fontSize_));
}

Vec2 Text::firstBaseline(const Font& font, TextAlign* align) const {
    Rect r = rectTransform()->rect();
    int column = static_cast<int>(alignment_) % 3, row = static_cast<int>(alignment_) / 3;
    *align = column == 0 ? TextAlign::Left : column == 1 ? TextAlign::Center : TextAlign::Right;
    const std::string& words = text();
    const float size = fittedFontSize(font);
    const Margins m = margins(font, size);
    // The ink, outline and shadow included, is what sits at the rectangle's edge or middle.
    float x = column == 0 ? r.min.x + m.left : column == 1 ? r.center().x + (m.left - m.right) * 0.5f : r.max().x - m.right;
    float lines = static_cast<float>(std::count(words.begin(), words.end(), '\n') + 1);
    float ascent = font.ascent(size), descent = font.descent(size), step = font.lineHeight(size);
    float block = ascent + descent + (lines - 1) * step + m.top + m.bottom;
    float y = row == 0 ? r.max().y - m.top - ascent
            : row == 1 ? r.center().y + block * 0.5f - m.top - ascent
                       : r.min.y + m.bottom + descent + (lines - 1) * step;
    return {x, y};
}

template <class Layer> void Text::forEachLayer(const Font& font, Layer&& layer) const {
    const std::string& words = text();
    TextAlign align;
    const Vec2 origin = firstBaseline(font, &align);
    const float size = fittedFontSize(font);
    const Color c = drawnColor();
    const bool edge = outlined();
    if (shadowed()) {
        // the shape under the words, outline and all, moved
        const Vec2 to = origin + shadowOffset_ * size;
        const Color shade{shadowColor_.r, shadowColor_.g, shadowColor_.b, shadowColor_.a * c.a};
        if (edge) layer(font.layoutGrown(words, to, size, align, outlineWidth_), font.outlineAtlas(outlineWidth_), shade);
        else layer(font.layout(words, to, size, align), font.atlas(), shade);
    }
    if (edge)
        layer(font.layoutGrown(words, origin, size, align, outlineWidth_), font.outlineAtlas(outlineWidth_),
              Color{outlineColor_.r, outlineColor_.g, outlineColor_.b, outlineColor_.a * c.a});
    layer(font.layout(words, origin, size, align), font.atlas(), c);
}

Rect Text::inkBounds() const {
    const Font* f = font();
    if (!rectTransform() || !f || text().empty() || fontSize_ <= 0) return {};
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    forEachLayer(*f, [&](const std::vector<GlyphQuad>& quads, const Texture&, Color) {
        for (const GlyphQuad& g : quads) {
            lo = {std::min(lo.x, g.min.x), std::min(lo.y, g.min.y)};
            hi = {std::max(hi.x, g.max.x), std::max(hi.y, g.max.y)};
        }
    });
    if (hi.x < lo.x) return {};
    return {lo, hi - lo};
}

void Text::Draw(Renderer& renderer) const {
    RectTransform* rt = rectTransform();
    if (!rt || drawnColor().a <= 0 || text().empty() || fontSize_ <= 0) return;
    const Font* f = font();
    if (!f) return;
    // Glyphs are laid out in the rectangle's own space, then carried through its rotation
    // and scale like any corner.
    Mat4 m = rt->transform().localToWorld();
    forEachLayer(*f, [&](const std::vector<GlyphQuad>& quads, const Texture& atlas, Color c) {
        for (const GlyphQuad& g : quads) {
            const Vec3 corners[4] = {m.transformPoint({g.min.x, g.min.y, 0}), m.transformPoint({g.max.x, g.min.y, 0}),
                                     m.transformPoint({g.max.x, g.max.y, 0}), m.transformPoint({g.min.x, g.max.y, 0})};
            renderer.drawQuad(corners, &atlas, c, g.uv);
        }
    });
}

}  // namespace engine
