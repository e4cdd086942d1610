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
     .field("alignment", &Text::alignment_);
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

float Text::fittedFontSize(const Font& font) const {
    RectTransform* rt = rectTransform();
    const std::string& words = text();
    if (!rt || words.empty() || fontSize_ <= 0) return fontSize_;
    const Rect r = rt->rect();
    const float lines = static_cast<float>(std::count(words.begin(), words.end(), '\n') + 1);
    // Width and height both grow in proportion to the size: one measure gives the scale.
    const float width = font.measure(words, fontSize_);
    const float height = font.ascent(fontSize_) + font.descent(fontSize_) + (lines - 1) * font.lineHeight(fontSize_);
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
    float x = column == 0 ? r.min.x : column == 1 ? r.center().x : r.max().x;
    const std::string& words = text();
    const float size = fittedFontSize(font);
    float lines = static_cast<float>(std::count(words.begin(), words.end(), '\n') + 1);
    float ascent = font.ascent(size), descent = font.descent(size), step = font.lineHeight(size);
    float block = ascent + descent + (lines - 1) * step;
    float y = row == 0 ? r.max().y - ascent
            : row == 1 ? r.center().y + block * 0.5f - ascent
                       : r.min.y + descent + (lines - 1) * step;
    return {x, y};
}

void Text::Draw(Renderer& renderer) const {
    RectTransform* rt = rectTransform();
    Color c = drawnColor();
    const std::string& words = text();
    if (!rt || c.a <= 0 || words.empty() || fontSize_ <= 0) return;
    const Font* f = font();
    if (!f) return;
    TextAlign align;
    Vec2 origin = firstBaseline(*f, &align);
    // Glyphs are laid out in the rectangle's own space, then carried through its rotation
    // and scale like any corner.
    Mat4 m = rt->transform().localToWorld();
    for (const GlyphQuad& g : f->layout(words, origin, fittedFontSize(*f), align)) {
        const Vec3 corners[4] = {m.transformPoint({g.min.x, g.min.y, 0}), m.transformPoint({g.max.x, g.min.y, 0}),
                                 m.transformPoint({g.max.x, g.max.y, 0}), m.transformPoint({g.min.x, g.max.y, 0})};
        renderer.drawQuad(corners, &f->atlas(), c, g.uv);
    }
}

}  // namespace engine
