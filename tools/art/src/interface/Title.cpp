/*
 * Writes the same two-word text four times with different paint: an offset shadow, a thick dark
 * outline, a thin white outline and the gradient fill. Every layer goes through lettering(), so
 * the letters line up whatever their offsets are.
 */
#include "Title.h"

#include "Palette.h"

namespace art {

namespace {
// Each letter bobs and tilts a little, like it is waddling.
const char* kDy = "0 -6 8 -6 6 -8 6 0 -8 8 -6 6";
const char* kRotate = "-6 4 -4 5 -3 6 -5 0 -6 4 -5 6";

// The dy values add up from letter to letter. Over the seven letters of the first word they sum to
// 0, so the second word, which has no dy, starts back on the baseline.
std::string lettering(double cx, double y, double size, const std::string& paint) {
    return "<text x=\"" + num(cx) + "\" y=\"" + num(y) + "\" font-family=\"DejaVu Sans\" font-weight=\"bold\" font-size=\"" + num(size) +
           "\" text-anchor=\"middle\" " + paint + "><tspan dy=\"" + kDy + "\" rotate=\"" + kRotate + "\">Penguin</tspan><tspan dx=\"" +
           num(size * 0.28) + "\" rotate=\"" + std::string(kRotate).substr(0) + "\">Path</tspan></text>";
}
}  // namespace

void Title::draw(Svg& svg, double cx, double y, double size) {
    const std::string ink = colors::uiInk.darker(0.2);
    const std::string ice = svg.linear(0, y - size, 0, y, {{0, "#ffffff"}, {0.5, Rgb::hex(0xd9f1ff)}, {1, Rgb::hex(0x8fd0f7)}});
    const std::string gold = svg.linear(0, y - size, 0, y, {{0, colors::goldLight}, {0.55, colors::gold}, {1, colors::goldDark}});
    // drop shadow, thick outline, then the two-coloured fill
    svg.raw(lettering(cx + 4, y + 10, size, "fill=\"#0b1a2e\" fill-opacity=\"0.3\" stroke=\"#0b1a2e\" stroke-opacity=\"0.3\" stroke-width=\"" + num(size * 0.2) + "\" stroke-linejoin=\"round\""));
    svg.raw(lettering(cx, y, size, "fill=\"" + ink + "\" stroke=\"" + ink + "\" stroke-width=\"" + num(size * 0.2) + "\" stroke-linejoin=\"round\""));
    svg.raw(lettering(cx, y, size, "fill=\"#ffffff\" stroke=\"#ffffff\" stroke-width=\"" + num(size * 0.07) + "\" stroke-linejoin=\"round\""));
    std::string two = lettering(cx, y, size, "fill=\"" + ice + "\"");
    const std::string pathOpen = "<tspan dx=";
    // Six is the length of "<tspan", so the fill lands just before the dx attribute. The search
    // finds the second word only because dx is its first attribute and the first word starts with
    // dy.
    two.insert(two.find(pathOpen) + 6, " fill=\"" + gold + "\"");
    svg.raw(two);
}

}  // namespace art
