#pragma once
#include "Landscape.h"
#include "Palette.h"
#include "SceneryOptions.h"
#include "Svg.h"

namespace art {

// World 4: sand dunes and cacti under a hot sun.
class DesertScenery {
public:
    static Landscape draw(Svg& svg, const Palette& p, const SceneryOptions& o);
};

}  // namespace art
