#pragma once
// A text label laid out inside its rectangle with a TrueType font (DejaVu Sans Bold
// unless set). fontSize is in the canvas's units; '\n' starts a new line.
// Words from the scene data are English and shown in the player's language (looked up
// again when the language changes), so a new scene needs no code to be translated; words
// a behaviour sets are shown as given (it translates them itself). Words wider or taller
// than the rectangle are drawn at the largest size that fits, down to minFontSize.
// Lettering in the pictures' painted style has an outline (the glyphs grown by
// outlineWidth, a share of the size) and a shadow (the outlined shape, or the bare glyphs,
// moved by shadowOffset, a share of the size, y up) under it; both stay inside the
// rectangle, as the glyphs do.
#include "platform/render/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include <cstdint>
#include <string>

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// "UpperLeft" ... "LowerRight"; "Left", "Center", "Right" mean the middle row.
template <> struct FieldReader<TextAnchor> {
    static void read(const nlohmann::json& v, TextAnchor& out, LoadContext& ctx);
};

class Text : public Graphic {
public:
    static void Describe(Fields<Text>& f);

    // The words shown: the scene's English ones in the player's language, or the set ones.
    const std::string& text() const;
    // The English words of the scene data (the catalogue's key).
    const std::string& sourceText() const { return text_; }
    void setText(std::string t) {
        text_ = std::move(t);
        setByCode_ = true;
    }
    float fontSize() const { return fontSize_; }
    void setFontSize(float s) { fontSize_ = s; }
    // The size drawn: fontSize, or less where the words would leave the rectangle.
    float fittedFontSize(const Font& font) const;
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor a) { alignment_ = a; }
    // The set font, else the default one (loaded on first use); null if neither loads.
    const Font* font() const;
    void setFont(Font* f) { font_ = f; }

    Color outlineColor() const { return outlineColor_; }
    float outlineWidth() const { return outlineWidth_; }
    Color shadowColor() const { return shadowColor_; }
    Vec2 shadowOffset() const { return shadowOffset_; }
    void setOutline(Color color, float width) {
        outlineColor_ = color;
        outlineWidth_ = width;
    }
    void setShadow(Color color, Vec2 offset) {
        shadowColor_ = color;
        shadowOffset_ = offset;
    }

    // Where the first line's baseline starts (local space) and how it aligns there.
    Vec2 firstBaseline(const Font& font, TextAlign* align) const;
    // The rectangle (local space) of everything drawn: glyphs, outline and shadow; empty
    // (zero size) when nothing is.
    Rect inkBounds() const;
    void Draw(Renderer& renderer) const override;

private:
    // What the ink reaches beyond the glyphs' own box on each side, at a size.
    struct Margins { float left = 0, right = 0, top = 0, bottom = 0; };
    Margins margins(const Font& font, float size) const;
    bool outlined() const { return outlineWidth_ > 0 && outlineColor_.a > 0; }
    bool shadowed() const { return shadowColor_.a > 0 && (shadowOffset_.x != 0 || shadowOffset_.y != 0); }
    // Calls `layer` for each layer drawn, back to front, with its quads, atlas and colour.
    template <class Layer> void forEachLayer(const Font& font, Layer&& layer) const;

    std::string text_;
    Font* font_ = nullptr;
    float fontSize_ = 32;
    float minFontSize_ = 0;  // 0: half of fontSize
    bool setByCode_ = false;
    mutable std::string shown_;
    mutable std::uint32_t shownRevision_ = 0;
    mutable std::string shownFrom_;  // the English words shown_ was looked up for
    TextAnchor alignment_ = TextAnchor::MiddleCenter;
    Color outlineColor_{0, 0, 0, 0};
    float outlineWidth_ = 0;
    Color shadowColor_{0, 0, 0, 0};
    Vec2 shadowOffset_{0, 0};
};

}  // namespace engine
