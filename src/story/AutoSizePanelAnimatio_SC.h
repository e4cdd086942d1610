#pragma once
// Gives its own rectangle the local scale of a reference rectangle, once, before the
// first frame; it serves the panel of the story pictures.
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectTransform.h"

class AutoSizePanelAnimatio_SC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<AutoSizePanelAnimatio_SC>& f);

protected:
    void Start() override;

private:
    engine::Ref<engine::RectTransform> TransformCamera;
};
