#pragma once
#include "ArtBook.h"
#include "Rgb.h"

namespace art {

// The player's block textures, one per world: one cell each, repeated over every cell of a
// block. Each world's own material in a colour far from that world's level blocks, tiles
// and backdrop, so a placed block never reads as part of the level.
class PlayerBlockFamily {
public:
    static constexpr double CellSize = 128;

    static void write(ArtBook& book);
    // One cell of world w's block over (0, 0)-(CellSize, CellSize) of svg; the panel's icons
    // draw it scaled into each of their cells, so an icon shows the block it hands out.
    static void drawCell(Svg& svg, int world, bool withSign = true);
    // The sign some worlds set in the middle of a cell (a rope ring, a flower), centred on
    // (CellSize / 2, CellSize / 2), and its radius (0 where the world has none): where a
    // block's outline cuts a cell, the icons set the sign whole into what is left of it.
    static void drawSign(Svg& svg, int world);
    static double signRadius(int world);
    // The darker colour of world w's grain and seams.
    static Rgb seam(int world);
};

}  // namespace art
