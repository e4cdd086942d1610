#pragma once
// Which mesh an object shows: a Mesh asset ("meshes/cube.obj"), drawn by the object's
// MeshRenderer. A missing file has been reported by the asset loader; the object then
// shows nothing.
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace engine {

class MeshFilter : public Component {
public:
    static void Describe(Fields<MeshFilter>& f) { f.field("mesh", &MeshFilter::mesh_); }

    Mesh* mesh() const { return mesh_; }
    // Not owned: an asset, or a mesh its maker keeps alive while this shows it.
    void setMesh(Mesh* mesh) { mesh_ = mesh; }

private:
    Mesh* mesh_ = nullptr;
};

}  // namespace engine
