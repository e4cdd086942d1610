#pragma once
// Draws the mesh of the object's MeshFilter with a material, at the object's world
// placement. Renderers made from the same data share one Material asset; the first call
// of material() gives this renderer its own copy, so that a change through it (the colour
// of one object) shows on this renderer alone.
#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"
#include <memory>

namespace engine {

class Mesh;

class MeshRenderer : public Component {
public:
    static void Describe(Fields<MeshRenderer>& f) { f.field("material", &MeshRenderer::shared_); }

    // This renderer's own material, copied from the shared one on first use.
    Material* material();
    // Draws with `m` from now on (not owned; null: the default white material), dropping
    // this renderer's own copy.
    void setMaterial(Material* m);
    // The material as the data gave it (or setMaterial set it); may be shared with others.
    Material* sharedMaterial() const { return shared_; }
    void setSharedMaterial(Material* m) { setMaterial(m); }
    // What a draw uses now: the own copy, the shared material, or the default.
    const Material& drawnMaterial() const;
    // The MeshFilter's mesh on the same object, or null.
    const Mesh* mesh() const;

private:
    Material* shared_ = nullptr;
    std::unique_ptr<Material> own_;
};

}  // namespace engine
