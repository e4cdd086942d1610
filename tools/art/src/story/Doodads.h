/*
 * Declares the prop painters, static functions that add to the Svg they are given and differ
 * mainly in their anchor: baseY is the level a prop stands on, while a plain y is the point its
 * shape is laid out from.
 */
#pragma once
#include "Palette.h"
#include "Svg.h"

namespace art {

// Small story props that make a moment read: a snowman, a heart, a sweat drop ...
class Doodads {
public:
    static void snowman(Svg& svg, double x, double baseY, double height, const Rgb& scarf);
    static void heart(Svg& svg, double x, double y, double size, const Rgb& color);
    static void sweatDrop(Svg& svg, double x, double y, double size);
    // Prints run from x0 to short of x1, all along the one level y.
    static void footprints(Svg& svg, double x0, double x1, double y, double unit, const Rgb& color);
    static void shootingStar(Svg& svg, double x, double y, double length, double unit);
    static void mirage(Svg& svg, double x, double y, double width, double unit);
    static void ropeCoil(Svg& svg, double x, double baseY, double radius);
    static void signpost(Svg& svg, double x, double baseY, double height, const Rgb& wood, bool pointRight);
    static void barrel(Svg& svg, double x, double baseY, double height);
    static void crate(Svg& svg, double x, double baseY, double size);
};

}  // namespace art
