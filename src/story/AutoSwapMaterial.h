#pragma once
// Dresses its own mesh in the selected world's material, once, before the first frame.
#include "platform/render/Material.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include <vector>

class AutoSwapMaterial : public engine::Behaviour {
public:
    static void Describe(engine::Fields<AutoSwapMaterial>& f);

    // Element w - 1 is the material of world w.
    std::vector<engine::Material*> materialWorlds;
    // The selected world's material, or null (no world selected, none listed for it). Also
    // read on a template's prototype, which never starts, to dress copies made by hand.
    engine::Material* SelectedWorldMaterial() const;

protected:
    void Start() override;
};
