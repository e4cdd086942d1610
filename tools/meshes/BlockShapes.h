#pragma once
// The level's cube and tile and the player's blocks: side profiles extruded along z.
#include "MeshBuilder.h"
#include <vector>

// A box centred on the origin, optionally with its edges bevelled by `bevel`.
MeshBuilder Box(Vec3 size, float bevel = 0);
// A convex profile in x/y (corners in either order) extruded over z -depth/2..depth/2,
// its front and back edges chamfered by `bevel` at 45 degrees so that they catch the
// light and the block reads as solid when seen straight on.
MeshBuilder BevelledPrism(std::vector<Vec2> profile, float depth, float bevel);
