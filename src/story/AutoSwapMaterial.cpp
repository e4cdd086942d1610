/*
 * Turns the selected world number into an entry of materialWorlds in two ways: Start puts it on
 * this object's renderer, SelectedWorldMaterial only looks it up for a caller. Both take a missing
 * reader as world 0, which selects nothing.
 */
#include "story/AutoSwapMaterial.h"
#include "level/DataReader_SC.h"
#include "platform/base/Log.h"
#include "platform/render/MeshRenderer.h"

using namespace engine;

void AutoSwapMaterial::Describe(Fields<AutoSwapMaterial>& f) { f.field("materialWorlds", &AutoSwapMaterial::materialWorlds); }

Material* AutoSwapMaterial::SelectedWorldMaterial() const {
    DataReader_SC* reader = DataReader_SC::Instance();
    const int w = reader ? reader->getSelectedWorld() : 0;
    // Both bounds are tested before indexing: with five materials, world 5 gives element 4, while
    // worlds 0 and 6 give null.
    return w >= 1 && static_cast<size_t>(w) <= materialWorlds.size() ? materialWorlds[static_cast<size_t>(w - 1)] : nullptr;
}

void AutoSwapMaterial::Start() {
    DataReader_SC* reader = DataReader_SC::Instance();
    int w = reader ? reader->getSelectedWorld() : 0;
    if (w < 1 || w > 5) return;
    MeshRenderer* renderer = object().GetComponent<MeshRenderer>();
    if (!renderer || static_cast<size_t>(w) > materialWorlds.size()) {
        Log::Error(object().path() + ": AutoSwapMaterial needs a mesh renderer and a material for world " +
                   std::to_string(w));
        return;
    }
    // Only this renderer changes; copies of the same template keep their own.
    renderer->setMaterial(materialWorlds[static_cast<size_t>(w - 1)]);
}
