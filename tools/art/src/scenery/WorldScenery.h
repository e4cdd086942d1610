#pragma once
#include "Landscape.h"
#include "Palette.h"
#include "SceneryOptions.h"
#include "Svg.h"

// Paints a world's landscape from its palette; returns the ground line that
// figures stand on.
namespace art {

class WorldScenery {
public:
    static Landscape draw(Svg& svg, const Palette& p, const SceneryOptions& o);

};

}  // namespace art
