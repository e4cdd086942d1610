#pragma once
// Whether a mesh's triangles make closed surfaces seen from outside: every edge (vertices
// joined where their positions are equal, whatever their normals, uvs or colours) is one
// triangle's edge one way and one other triangle's the other way, and the enclosed volume
// is positive. The back faces of such an opaque mesh are hidden behind its front faces
// from any point outside it, so they can be left out without a pixel changing.
#include "platform/render/Mesh.h"

namespace engine {

bool IsClosedSurface(const Mesh& mesh);

}  // namespace engine
