#pragma once
// The menu's greeting penguin: on the first visit after launch it stands in front of its
// interface plane, waves, and is pushed off along world +x; on every later visit it hides
// at once.
#include "platform/anim/Animator.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Sequence.h"
#include "platform/ui/RectTransform.h"

class AnimationPlayer : public engine::Behaviour {
public:
    static void Describe(engine::Fields<AnimationPlayer>& f);

    float speed = 0;     // push along +x, every physics step
    float maxSpeed = 0;  // the most the y and z speed may be together
    engine::Animator* animatorPlayer = nullptr;  // found before the first frame
    engine::RigidBody* rigidbody = nullptr;      // found before the first frame
    engine::Ref<engine::RectTransform> plane;

protected:
    void Start() override;
    void FixedUpdate() override { Move(); }

private:
    void Move();
    engine::Sequence SetSaluto();
};
