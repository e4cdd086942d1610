#pragma once
// A spinning loading indicator: turns its rectangle counter-clockwise at rotateSpeed
// degrees per second of game time, so it stands still while the game is paused.
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/ui/RectTransform.h"

class LoadingCircle : public engine::Behaviour {
public:
    static void Describe(engine::Fields<LoadingCircle>&) {}

    engine::RectTransform* rectComponent = nullptr;  // found before the first frame
    float rotateSpeed = 200;

protected:
    void Start() override;
    void Update() override;
};
