/*
 * Picks the landscape painter by the palette's own world number, so the palette alone decides the
 * scene; 1 and any number outside 2 to 5 get the ice scenery.
 */
#include "WorldScenery.h"

#include "DesertScenery.h"
#include "ForestScenery.h"
#include "HarbourScenery.h"
#include "IceScenery.h"
#include "NightScenery.h"

namespace art {

Landscape WorldScenery::draw(Svg& svg, const Palette& p, const SceneryOptions& o) {
    switch (p.world) {
        case 2: return ForestScenery::draw(svg, p, o);
        case 3: return HarbourScenery::draw(svg, p, o);
        case 4: return DesertScenery::draw(svg, p, o);
        case 5: return NightScenery::draw(svg, p, o);
        default: return IceScenery::draw(svg, p, o);
    }
}

}  // namespace art
