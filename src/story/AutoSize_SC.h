#pragma once
// Gives its own rectangle the size field of a reference rectangle, once, before the
// first frame (the story panel takes the screen's size from its canvas this way).
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectTransform.h"

class AutoSize_SC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<AutoSize_SC>& f);

protected:
    void Start() override;

private:
    engine::Ref<engine::RectTransform> TransformCamera;
};
