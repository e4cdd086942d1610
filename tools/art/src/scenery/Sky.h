/*
 * Declares static painters that each add one part of a sky to the Svg they are given; stars and
 * snowfall take the caller's own Rng by reference, while aurora takes a seed number instead.
 */
#pragma once
#include "Palette.h"
#include "Rng.h"
#include "Svg.h"

// Skies and what hangs in them.
namespace art {

class Sky {
public:
    static void gradient(Svg& svg, const Palette& p, double w, double bottom);
    static void sun(Svg& svg, const Palette& p, double x, double y, double r, bool rays = false);
    static void moon(Svg& svg, double x, double y, double r);
    static void cloud(Svg& svg, double x, double y, double size, const std::string& color, double opacity);
    static void stars(Svg& svg, Rng& rng, double w, double bottom, int count, double unit);
    static void aurora(Svg& svg, double w, double top, double bottom, int seed, double unit);
    static void snowfall(Svg& svg, Rng& rng, double w, double h, int count, double unit);
};

}  // namespace art
