#pragma once
#include "Landscape.h"
#include "Palette.h"
#include "SceneryOptions.h"
#include "Svg.h"

namespace art {

// World 5: snowfields under the northern lights.
class NightScenery {
public:
    static Landscape draw(Svg& svg, const Palette& p, const SceneryOptions& o);
};

}  // namespace art
