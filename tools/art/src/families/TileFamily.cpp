#include "TileFamily.h"

#include <cmath>
#include <vector>

#include "Palette.h"
#include "PathBuilder.h"
#include "Rng.h"
#include "Sparkle.h"

namespace art {

namespace {
constexpr double S = 128;

// A small sign of the world in the middle of each grid tile, very faint.
void motif(Svg& svg, int world, const Rgb& c) {
    const double m = S / 2;
    svg.begin("", 0.35);
    switch (world) {
        case 1:
            for (int k = 0; k < 3; ++k) {
                double a = k * M_PI / 3;
                svg.line(m - 14 * std::cos(a), m - 14 * std::sin(a), m + 14 * std::cos(a), m + 14 * std::sin(a), c, 3);
            }
            break;
        case 2: svg.polygon({{m, m - 16}, {m + 12, m + 10}, {m - 12, m + 10}}, fill(c)); break;
        case 3: svg.path(PathBuilder().move(m - 18, m).quad(m - 9, m - 8, m, m).quad(m + 9, m + 8, m + 18, m), outline(c, 3)); break;
        case 4:
            for (auto [x, y] : {std::pair{m - 8, m - 6}, {m + 7, m - 2}, {m - 2, m + 9}}) svg.circle(x, y, 3, fill(c));
            break;
        default: Sparkle::draw(svg, m, m, 14, c); break;
    }
    svg.end();
}

Svg tile(int k) {
    const Palette& p = paletteFor(k);
    Svg svg(S, S);
    svg.rect(0, 0, S, S, fill(p.tile));
    // half a line on each edge: side by side the tiles draw the grid
    svg.rect(1.5, 1.5, S - 3, S - 3, outline(p.tileLine, 3));
    motif(svg, k, p.tileLine.darker(0.1));
    return svg;
}

// The grid while the penguin walks (its tiles are put away): the world's cells, dimmed
// and without their signs, and the grid lines between them, all inside the frame.
Svg runningGrid(int k) {
    const Palette& p = paletteFor(k);
    // The lines also show through the narrow gaps between the tiles before the run, so they
    // are as dark as those gaps want and a little wider than them.
    const Rgb cell = p.tile.mix(p.tileLine, 0.28).darker(0.04), line = p.tileLine.darker(0.4);
    Svg svg(8 * S, 6 * S);
    svg.rect(0, 0, 8 * S, 6 * S, fill(cell));
    // a soft light from the top, as over the level
    svg.rect(0, 0, 8 * S, 6 * S, fill(svg.linear(0, 0, 0, 6 * S, {{0, "#ffffff", 0.22}, {1, "#ffffff", 0}})));
    for (int c = 1; c < 8; ++c) svg.line(c * S, 0, c * S, 6 * S, line, 6);
    for (int r = 1; r < 6; ++r) svg.line(0, r * S, 8 * S, r * S, line, 6);
    svg.rect(3, 3, 8 * S - 6, 6 * S - 6, outline(line, 6));
    return svg;
}

void bevel(Svg& svg, const Rgb& light, const Rgb& dark) {
    svg.rect(0, 0, S, 6, fill(light, 0.7));
    svg.rect(0, 0, 6, S, fill(light, 0.5));
    svg.rect(0, S - 6, S, 6, fill(dark, 0.6));
    svg.rect(S - 6, 0, 6, S, fill(dark, 0.45));
}

Svg block(int k) {
    const Palette& p = paletteFor(k);
    Svg svg(S, S);
    Rng rng(k * 17);
    switch (k) {
        case 1:  // ice bricks
            svg.rect(0, 0, S, S, fill(svg.linear(0, 0, S, S, {{0, p.blockLight}, {1, p.block}})));
            for (double y : {0.0, 64.0}) {
                svg.line(0, y + 64, S, y + 64, p.blockLine, 4, 0.6);
                for (double x : y == 0 ? std::vector<double>{64} : std::vector<double>{32, 96}) svg.line(x, y, x, y + 64, p.blockLine, 4, 0.6);
            }
            svg.line(0, 0, S, 0, p.blockLine, 4, 0.6);
            for (int i = 0; i < 4; ++i) svg.line(rng.uniform(10, 50), rng.uniform(10, 118), rng.uniform(60, 118), rng.uniform(10, 118), "#ffffff", 2, 0.35);
            Sparkle::draw(svg, 30, 28, 8, "#ffffff");
            break;
        case 2:  // snowy wooden planks
            for (int i = 0; i < 3; ++i) {
                double y = i * S / 3;
                svg.rect(0, y, S, S / 3, fill(svg.linear(0, y, 0, y + S / 3, {{0, p.block.lighter(0.12)}, {1, p.block.darker(0.08)}})));
                svg.line(0, y, S, y, p.blockLine, 3);
                for (int g = 0; g < 2; ++g) {
                    double gy = y + rng.uniform(10, 32);
                    svg.path(PathBuilder().move(rng.uniform(0, 30), gy).quad(64, gy + rng.uniform(-4, 4), rng.uniform(90, 128), gy), outline(p.blockLine, 1.6, 0.5));
                }
                svg.circle(12, y + 21, 3, fill(p.blockLine));
                svg.circle(116, y + 21, 3, fill(p.blockLine));
            }
            svg.path(PathBuilder().move(0, 0).line(S, 0).line(S, 14).quad(110, 24, 92, 14).quad(70, 26, 48, 15).quad(24, 25, 0, 15).close(), fill("#ffffff"));
            break;
        case 3:  // pier planks, laid upright
            for (int i = 0; i < 4; ++i) {
                double x = i * S / 4;
                svg.rect(x, 0, S / 4, S, fill(svg.linear(x, 0, x + S / 4, 0, {{0, p.block.lighter(0.1)}, {1, p.block.darker(0.12)}})));
                svg.line(x, 0, x, S, p.blockLine, 3);
                for (double y : {14.0, 114.0}) svg.circle(x + 16, y, 3, fill(p.blockLine.darker(0.2)));
                svg.path(PathBuilder().move(x + 10, rng.uniform(30, 50)).quad(x + 18, 64, x + 12, rng.uniform(80, 100)), outline(p.blockLine, 1.6, 0.5));
            }
            break;
        case 4:  // sandstone in layers
            for (int i = 0; i < 4; ++i) {
                double y = i * S / 4;
                svg.rect(0, y, S, S / 4, fill(i % 2 ? p.block : p.blockLight));
                svg.path(PathBuilder().move(0, y).quad(S / 2, y + rng.uniform(-4, 4), S, y), outline(p.blockLine, 2.5, 0.5));
            }
            for (int i = 0; i < 26; ++i) svg.circle(rng.uniform(6, 122), rng.uniform(6, 122), rng.uniform(1.2, 2.6), fill(p.blockLine, 0.35));
            break;
        default:  // night ice
            svg.rect(0, 0, S, S, fill(svg.linear(0, 0, S, S, {{0, p.blockLight}, {0.55, p.block}, {1, p.blockLine}})));
            svg.line(20, 108, 96, 22, "#ffffff", 3, 0.35);
            svg.line(44, 118, 112, 44, "#ffffff", 2, 0.25);
            Sparkle::draw(svg, 90, 36, 12, "#ffffff", 0.9);
            Sparkle::draw(svg, 34, 86, 6, "#ffffff", 0.7);
            break;
    }
    bevel(svg, Rgb::hex(0xffffff), p.blockLine.darker(0.2));
    return svg;
}
}  // namespace

void TileFamily::write(ArtBook& book) {
    for (int k = 1; k <= 5; ++k) {
        book.add("tiles/tile_w" + std::to_string(k) + ".png", tile(k));
        book.add("tiles/block_w" + std::to_string(k) + ".png", block(k));
        book.add("tiles/grid_run_w" + std::to_string(k) + ".png", runningGrid(k));
    }
}

}  // namespace art
