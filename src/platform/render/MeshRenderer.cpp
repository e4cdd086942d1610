/*
 * Settles what a draw uses: the renderer's own material copy first, then the shared one, then a
 * built-in default.
 */
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshFilter.h"
#include "platform/scene/Object.h"

namespace engine {
namespace {
const Material kDefaultMaterial{};
}

Material* MeshRenderer::material() {
    if (!own_) own_ = std::make_unique<Material>(shared_ ? *shared_ : kDefaultMaterial);
    return own_.get();
}

void MeshRenderer::setMaterial(Material* m) {
    // Without this, shared_ would point at the copy that reset() frees. Null has to pass, since it
    // drops the shared material.
    if (m && m == own_.get()) return;  // already drawn with it
    shared_ = m;
    own_.reset();
}

const Material& MeshRenderer::drawnMaterial() const {
    if (own_) return *own_;
    return shared_ ? *shared_ : kDefaultMaterial;
}

const Mesh* MeshRenderer::mesh() const {
    const MeshFilter* filter = object().GetComponent<MeshFilter>();
    return filter ? filter->mesh() : nullptr;
}

}  // namespace engine
