#include "gameplay/Player_SC.h"

#include "audio/Sc_SoundManager.h"
#include "gameplay/AttemptRecord.h"
#include "level/DataReader_SC.h"
#include "core/SingletonEventSystem_SC.h"
#include "gameplay/FailColour.h"
#include "gameplay/PlacedBlocks.h"
#include "gameplay/AttemptHandOver.h"
#include "progress/ItemPlayer_SC.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneManager.h"

using namespace engine;

void Player_SC::Describe(Fields<Player_SC>& f) {
    f.field("speed", &Player_SC::speed)
        .field("maxSpeed", &Player_SC::maxSpeed)
        .field("delayAnimationUp", &Player_SC::delayAnimationUp)
        .field("delayAnimationDown", &Player_SC::delayAnimationDown)
        .field("maxDirectionRayCastUp", &Player_SC::maxDirectionRayCastUp)
        .field("maxDirectionRayCastDown", &Player_SC::maxDirectionRayCastDown)
        .field("xForward", &Player_SC::xForward)
        .field("yForward", &Player_SC::yForward)
        .field("zForward", &Player_SC::zForward)
        .field("xforwardCube", &Player_SC::xforwardCube)
        .field("xDown", &Player_SC::xDown)
        .field("yDown", &Player_SC::yDown)
        .field("zDown", &Player_SC::zDown)
        .operation("StartGame", &Player_SC::StartGame);
}

void Player_SC::PlaySound(const std::string& name) {
    if (Sc_SoundManager* sounds = Sc_SoundManager::Instance()) sounds->PlaySound(name);
}

void Player_SC::StopSound(const std::string& name) {
    if (Sc_SoundManager* sounds = Sc_SoundManager::Instance()) sounds->StopSound(name);
}

// LastAnimation names the parameter that is on. It is cleared before the new one is set, so a call
// with the same name still ends with it on.
void Player_SC::SwapAnimation(const std::string& name) {
    if (animatorPlayer) {
        animatorPlayer->SetBool(LastAnimation, false);
        animatorPlayer->SetBool(name, true);
    }
    LastAnimation = name;
}

void Player_SC::ShowOutcome(const std::string& name) {
    if (!animatorPlayer) return;
    animatorPlayer->SetBool(LastAnimation, false);
    animatorPlayer->SetBool(name, true);
}

void Player_SC::Start() {
    rigidbody = object().GetComponent<RigidBody>();
    animatorPlayer = object().GetComponent<Animator>();
    if (animatorPlayer) animatorPlayer->SetBool("Idle1", true);
    LastAnimation = "Idle1";
    StartSequence(AnimationIdle());
}

// Has no end of its own; StartGame stops it.
Sequence Player_SC::AnimationIdle() {
    for (;;) {
        co_await Wait(Random::Range(5, 15));
        SwapAnimation(Random::Range(0, 2) == 1 ? "Idle3" : "Idle2");
        PlaySound("PenguinCry");
        // Read before the machine has advanced: still the state before the switch.
        co_await Wait(animatorPlayer ? animatorPlayer->currentStateLength(0) : 0.0f);
        SwapAnimation("Idle1");
    }
}

void Player_SC::StartGame() {
    if (isPlay) return;
    isPlay = true;
    // The contact before the run may have made the body kinematic, and forces do not move a
    // kinematic body.
    if (rigidbody) rigidbody->setKinematic(false);
    if (SingletonEventSystem_SC* hub = SingletonEventSystem_SC::Instance()) hub->MovePlayer();
    SwapAnimation("Move");
    // Ends the idle loop, which would otherwise switch the walk back to an idle animation.
    StopAllSequences();
    PlaySound("Steps");
}

// Before the run the first contact of any kind pins the penguin where it is.
void Player_SC::OnCollisionEnter(const Collision& collision) {
    if (!isPlay) {
        if (rigidbody) rigidbody->setKinematic(true);
        return;
    }
    if (collision.object && collision.object->CompareTag("ItemPlayer")) {
        StopSound("Steps");
        StartSequence(DelayVictory());
    }
}

// Each step starts from no speed along x, so the pace never builds up; the clamp bounds falls.
void Player_SC::Move() {
    Vec3 v = rigidbody->velocity();
    // The limit applies to what is left after x is dropped: with maxSpeed 5, a velocity of (3, -8,
    // 0) becomes (0, -5, 0).
    rigidbody->setVelocity(ClampMagnitude(Vec3{0, v.y, v.z}, maxSpeed));
    rigidbody->AddForce(Vec3{speed * Time::fixedDeltaTime(), 0, 0});
}

// Asks only isPlay, so it goes on after gameOver. FailStop therefore sets speed to 0 and makes the
// body kinematic; after a win the push lasts until DelayVictory does the latter.
void Player_SC::FixedUpdate() {
    if (isPlay && rigidbody) Move();
}

void Player_SC::Update() {
    if (!isPlay || gameOver) return;
    // Both casts write to hitCube, so the tag of the ground is used up here before the sphere cast
    // can replace it.
    RayCastDownPlayer();
    SphereCastForwardPlayer();
}

void Player_SC::RayCastDownPlayer() {
    rayDownPlayer = {transform().position() + Vec3{xDown, yDown, zDown}, Vec3{0, -1, 0}};
    if (Physics::Raycast(rayDownPlayer.origin, rayDownPlayer.direction, hitCube, maxDirectionRayCastDown, layer)) {
        bHitCube = true;
        // The object that carries the hit collider's rigid body; a static collider's own.
        if (hitCube.object) SwitchAnimationPlayer(hitCube.object->tag());
    } else {
        bHitCube = false;
        // Each frame without ground starts a check of its own, which looks at bHitCube once, 0.15
        // s later. A gap of 0.1 s therefore passes if ground is found again and stays.
        StartSequence(CheckHitCube());
    }
}

void Player_SC::SwitchAnimationPlayer(const std::string& nameCube) {
    // Only a change of tag goes further. Without this, every frame on a P_TriangleLeft would start
    // another DelayGoingUp. currentAnimation is empty at first, so the first block gets through.
    if (currentAnimation && *currentAnimation == nameCube) return;
    if (nameCube == "P_Square" || nameCube == "P_Rectangle") {
        SwapAnimation("Move");
        PlaySound("Steps");
        // xDown shifts the start of the downward ray along x, so the value chosen for this block
        // applies from the next frame's cast on.
        xDown = 0.2f;
    } else if (nameCube == "P_TriangleLeft") {
        SwapAnimation("GoingUp");
        PlaySound("Steps");
        xDown = 0.05f;
        StartSequence(DelayGoingUp());
    } else if (nameCube == "P_SmallTrapUpLeft") {
        SwapAnimation("GoingUp");
        PlaySound("Steps");
        xDown = 0.1f;
        StartSequence(DelayGoingUp());
    } else if (nameCube == "P_BigTrapUpLeft") {
        StopSound("Steps");
        SwapAnimation("GoingUp");
        xDown = 0.05f;
        StartSequence(DelayGoingUp());
    } else if (nameCube == "P_TriangleRight") {
        SwapAnimation("GoingDown");
        StopSound("Steps");
        xDown = 0.05f;
    } else if (nameCube == "P_SmallTrapUpRight") {
        StopSound("Steps");
        // Replaces the value set through the field, and has to be set before the sequence that
        // reads it. GoingDown thus follows after 0.9 s here and after 1.6 s on P_BigTrapUpRight,
        // while P_TriangleRight switches at once.
        delayAnimationDown = 0.9f;
        StartSequence(DelayGoingDown());
        xDown = 0.05f;
    } else if (nameCube == "P_BigTrapUpRight") {
        StopSound("Steps");
        delayAnimationDown = 1.6f;
        xDown = 0.1f;
        StartSequence(DelayGoingDown());
    }
    // A tag not listed above is remembered too: animation and ray stay as they were, and the next
    // listed tag is handled as a change.
    currentAnimation = nameCube;
    Log::Info(nameCube);
}

Sequence Player_SC::DelayGoingUp() {
    co_await Wait(delayAnimationUp);
    SwapAnimation("Move");
}

Sequence Player_SC::DelayGoingDown() {
    co_await Wait(delayAnimationDown);  // the value set just before the start
    StopSound("Steps");
    SwapAnimation("GoingDown");
}

void Player_SC::SphereCastForwardPlayer() {
    Vec3 origin = transform().position() + Vec3{xForward, yForward, zForward};
    rayForwardPlayer = {origin, Vec3{1, 0, 0}};
    // The direction turns with the penguin, while the offset of the origin stays along the world
    // axes.
    Vec3 direction = transform().rotation() * rayForwardPlayer.direction;
    if (Physics::SphereCast(origin, xforwardCube, direction, hitCube, maxDirectionRayCastUp, layer)) FailStop();
}

Sequence Player_SC::CheckHitCube() {
    co_await Wait(0.15);
    if (bHitCube) co_return;
    FailStop();
}

bool Player_SC::EndAttempt() {
    if (!isPlay || gameOver) return false;
    // The player asked for the level again: no picture on the way back.
    if (ItemPlayer_SC* progress = ItemPlayer_SC::Instance()) progress->openOnLevel = true;
    FailStop(0, true);
    return true;
}

void Player_SC::FailStop(float curtainDelay, bool hurried) {
    // Once an attempt: every frame without ground leaves a fall check pending, and a restart
    // can come while they are; none of them may turn a win into a fail or close the curtain
    // again (it would start over from halfway and the level would come back under it).
    if (won || gameOver) return;
    gameOver = true;
    speed = 0;
    StopSound("Steps");
    if (rigidbody) rigidbody->setKinematic(true);
    PaintFailColour(object());
    PlaySound("FailSting");
    PlacedBlocks::KeepForRetry();
    if (DataReader_SC* reader = DataReader_SC::Instance())
        AttemptRecord::Failed(reader->getSelectedWorld(), reader->getSelectedLevel());
    ShowOutcome("Fail");
    StartSequence(HandOverAttempt(curtainDelay, "Player_SC", [] { Scenes::Load(1); }, hurried));
}

Sequence Player_SC::DelayVictory() {
    // Both flags are set before the wait: gameOver stops the casts in Update, and won makes
    // FailStop return for fall checks that end during or after it.
    gameOver = true;
    won = true;
    co_await Wait(0.05);
    if (rigidbody) rigidbody->setKinematic(true);
    ShowOutcome("Victory");
}
