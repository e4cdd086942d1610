#pragma once
#include "Landscape.h"
#include "Palette.h"
#include "SceneryOptions.h"
#include "Svg.h"

namespace art {

// World 3: a harbour at dusk, boats, a pier and lanterns.
class HarbourScenery {
public:
    static Landscape draw(Svg& svg, const Palette& p, const SceneryOptions& o);
};

}  // namespace art
