/*
 * Runs a timed greeting in two strands: Start places the object in front of the plane and launches
 * SetSaluto, which changes `speed` and the Move flag at set times, while Move turns the current
 * `speed` into a push at every physics step. The `speed` field is the only link between the two.
 */
#include "story/AnimationPlayer.h"

#include "platform/base/Time.h"
#include "progress/ItemPlayer_SC.h"

using namespace engine;

namespace {
// In front of the plane, towards the camera.
const float kDepthBeforePlane = 15;
}

void AnimationPlayer::Describe(Fields<AnimationPlayer>& f) {
    f.field("speed", &AnimationPlayer::speed).field("maxSpeed", &AnimationPlayer::maxSpeed).field("plane", &AnimationPlayer::plane);
}

void AnimationPlayer::Start() {
    ItemPlayer_SC* holder = ItemPlayer_SC::Instance();
    if (holder && holder->initGame) {
        object().SetActive(false);
        return;
    }
    rigidbody = object().GetComponent<RigidBody>();
    animatorPlayer = object().GetComponent<Animator>();
    if (RectTransform* p = plane.get()) {
        Vec3 at = p->transform().position();
        transform().setPosition({transform().position().x, at.y, at.z - kDepthBeforePlane});
    }
    StartSequence(SetSaluto());
}

Sequence AnimationPlayer::SetSaluto() {
    const float firstLength = animatorPlayer ? animatorPlayer->currentStateLength(0) : 0;
    co_await Wait(8 * firstLength);
    if (animatorPlayer) animatorPlayer->SetBool("Move", true);
    speed = 0;
    co_await Wait(2.458);
    if (animatorPlayer) animatorPlayer->SetBool("Move", false);
    speed = 350;
    co_await Wait(13);
    object().SetActive(false);
}

void AnimationPlayer::Move() {
    if (!rigidbody) return;
    Vec3 v = rigidbody->velocity();
    // x is zeroed before the clamp, so the limit covers y and z only and the x speed starts afresh
    // each step instead of building up.
    rigidbody->setVelocity(ClampMagnitude({0, v.y, v.z}, maxSpeed));
    rigidbody->AddForce({speed * Time::fixedDeltaTime(), 0, 0});
}
