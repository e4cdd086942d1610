#pragma once
// A text label laid out inside its rectangle with a TrueType font (DejaVu Sans Bold
// unless set). fontSize is in the canvas's units; '\n' starts a new line.
#include "platform/render/Font.h"
#include "platform/ui/Graphic.h"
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

    const std::string& text() const { return text_; }
    void setText(std::string t) { text_ = std::move(t); }
    float fontSize() const { return fontSize_; }
    void setFontSize(float s) { fontSize_ = s; }
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor a) { alignment_ = a; }
    // The set font, else the default one (loaded on first use); null if neither loads.
    const Font* font() const;
    void setFont(Font* f) { font_ = f; }

    // Where the first line's baseline starts (local space) and how it aligns there.
    Vec2 firstBaseline(const Font& font, TextAlign* align) const;
    void Draw(Renderer& renderer) const override;

private:
    std::string text_;
    Font* font_ = nullptr;
    float fontSize_ = 32;
    TextAnchor alignment_ = TextAnchor::MiddleCenter;
};

}  // namespace engine
