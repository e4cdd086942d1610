#pragma once
#include "Landscape.h"
#include "Palette.h"
#include "SceneryOptions.h"
#include "Svg.h"

namespace art {

// World 1: the home ice shelf on a bright day, icebergs on the sea.
class IceScenery {
public:
    static Landscape draw(Svg& svg, const Palette& p, const SceneryOptions& o);
};

}  // namespace art
