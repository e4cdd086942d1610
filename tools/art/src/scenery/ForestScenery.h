#pragma once
#include "Landscape.h"
#include "Palette.h"
#include "SceneryOptions.h"
#include "Svg.h"

namespace art {

// World 2: snowy pine woods under a pale sky.
class ForestScenery {
public:
    static Landscape draw(Svg& svg, const Palette& p, const SceneryOptions& o);
};

}  // namespace art
