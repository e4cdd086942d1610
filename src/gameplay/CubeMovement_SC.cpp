#include "gameplay/CubeMovement_SC.h"
#include "audio/Sc_SoundManager.h"
#include "core/SingletonEventSystem_SC.h"
#include "gameplay/DropPreview_SC.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/scene/SceneManager.h"

using namespace engine;

namespace {
constexpr float kSmoothTime = 0.1f;
constexpr float kPickRayLength = 100;
// The snap area: 8 columns and 6 rows of unit cells, the first at the origin.
constexpr float kMinX = 0, kMaxX = 7, kMinY = -5, kMaxY = 0;
}  // namespace

void CubeMovement_SC::Describe(Fields<CubeMovement_SC>& f) {
    f.field("isTriangle", &CubeMovement_SC::isTriangle).field("cubeMesh", &CubeMovement_SC::cubeMesh);
}

void CubeMovement_SC::BlockInit(Vec3 passedPos, Object* passedImage) {
    relatedImage = passedImage;
    // The passed z is dropped: home lies at z -1, one unit off the plane of the cells at z 0.
    returnPos = {passedPos.x, passedPos.y, -1};
    handedOut = true;
}

void CubeMovement_SC::PlaySound(const std::string& name) const {
    if (auto* sounds = Sc_SoundManager::Instance()) sounds->PlaySound(name);
}

void CubeMovement_SC::Start() {
    if (auto* hub = SingletonEventSystem_SC::Instance()) hub->OnPlayerMove.subscribe(this, &CubeMovement_SC::DisableBlock);
    else Log::Error("CubeMovement_SC: no event hub in the scene");
    rb = object().GetComponent<RigidBody>();
    meshCollider = object().GetComponent<MeshCollider>();
    if (!rb) Log::Error("CubeMovement_SC: " + object().name() + " has no RigidBody");
    if (!meshCollider) Log::Error("CubeMovement_SC: " + object().name() + " has no MeshCollider");
    if (rb) rb->setFreezeRotation(true);
    baseRotation = transform().rotation();
    // Read before BlockStartMove can put cubeMesh on the collider; later the collider may no
    // longer hold the shape the block rests with.
    originalMesh = meshCollider ? meshCollider->sharedMesh() : nullptr;
    if (!handedOut) {
        // Put in place by code, not by an icon: it stays there as a landed block and, if
        // ever sent back, goes back there.
        Vec3 p = transform().position();
        returnPos = {p.x, p.y, -1};
        moveAllowed = false;
        velocityChecker = false;
        isLanded = true;
        return;
    }
    if (settledAt) {
        transform().setPosition(*settledAt);
        moveAllowed = false;
        velocityChecker = false;
        isLanded = true;
        if (rb) rb->setKinematic(false);  // as after a release and a landing
        return;
    }
    // The position has to be set first, because BlockStartMove takes the drag depth from it.
    transform().setPosition(returnPos);
    BlockStartMove();
}

void CubeMovement_SC::PlaceSettled(Vec3 cell, double order) {
    settledAt = cell;
    placedOrder = order;
}

void CubeMovement_SC::DisableBlock() { canPlayerMoveBlock = false; }

// Before Start has run originalMesh is null, so the mesh comes straight from the collider, which
// nothing has swapped yet.
const Mesh* CubeMovement_SC::RestingMesh() const {
    if (originalMesh) return originalMesh;
    const auto* collider = object().GetComponent<MeshCollider>();
    return collider ? collider->sharedMesh() : nullptr;
}

const Mesh* CubeMovement_SC::FallMesh() const { return isTriangle && cubeMesh ? cubeMesh : RestingMesh(); }

void CubeMovement_SC::BlockStartMove() {
    if (Camera* camera = Camera::main()) mouseZPos = camera->WorldToScreenPoint(transform().position()).z;
    SetBlockMovementOption(true);
    if (rb) rb->setFreezeRotation(true);
    velocityChecker = true;
    PlaySound("Pick");
    if (isTriangle) {
        if (meshCollider) meshCollider->setSharedMesh(cubeMesh);
        StopAllSequences();  // a pending settling never runs
        settleDue.reset();
    }
}

void CubeMovement_SC::SetBlockMovementOption(bool state) {
    moveAllowed = state;
    if (rb) rb->setKinematic(state);
}

// Uses the depth stored at pick-up less one, so the block is held one unit nearer the camera than
// where it was picked up, and that depth stays fixed for the whole drag. Without a main camera the
// block stays where it is.
Vec3 CubeMovement_SC::GetMouseWorlPos() const {
    Camera* camera = Camera::main();
    if (!camera) return transform().position();
    Vec2 pointer = Input::mousePosition();
    return camera->ScreenToWorldPoint({pointer.x, pointer.y, mouseZPos - 1});
}

void CubeMovement_SC::Update() {
    if (Input::touchCount() > 0) {
        Touch touch = Input::GetTouch(0);
        Camera* camera = Camera::main();
        switch (touch.phase) {
        case TouchPhase::Ended:
            if (moveAllowed) {
                PlaySound("Release");
                isLanded = false;
                ReturnBlock();
                SetBlockMovementOption(false);
            }
            break;
        case TouchPhase::Moved:
            if (moveAllowed) transform().setPosition(GetMouseWorlPos());
            break;
        case TouchPhase::Began:
            if (camera) {
                CameraMath::Ray ray = camera->ScreenPointToRay(touch.position);
                if (Physics::Raycast(ray.origin, ray.direction, hit, kPickRayLength) && canPlayerMoveBlock && !moveAllowed) {
                    RigidBody* body = hit.rigidbody.get();
                    if (body && &body->object() == &object()) BlockStartMove();
                }
            }
            break;
        case TouchPhase::Stationary:
        case TouchPhase::Canceled:
            break;
        }
    }
    CheckReturn();
    if (auto* preview = object().GetComponent<DropPreview_SC>()) preview->Refresh();
}

void CubeMovement_SC::ReturnBlock() {
    if (!canBeSnapped()) return;  // the return has begun
    placedOrder = Time::time();
    if (rb) rb->setVelocity({});
    transform().setPosition(snapPos);
}

// Rounds to the nearest whole cell, halves going to the even number, and then checks the range: x
// 7.4 gives column 7 and is accepted, while 7.5 gives 8 and is refused. A tag left in collidingObj
// by a trigger overlap refuses the cell too. The cell is written even when the answer is false, so
// callers must check the result first.
bool CubeMovement_SC::WouldSnap(Vec3& cell) const {
    Vec3 p = transform().position();
    float x = RoundHalfEven(p.x), y = RoundHalfEven(p.y);
    cell = {x, y, 0};
    return x >= kMinX && x <= kMaxX && y >= kMinY && y <= kMaxY && collidingObj.empty();
}

bool CubeMovement_SC::canBeSnapped() {
    if (WouldSnap(snapPos)) return true;
    isReturning = true;
    return false;
}

// Arrival is judged by the rounded height alone, not by x: with home at y 2, a block at y 1.6 has
// arrived. A block refused in the same row as its home is therefore gone within the same Update,
// with no glide.
void CubeMovement_SC::CheckReturn() {
    if (!isReturning || RoundHalfEven(transform().position().y) != RoundHalfEven(returnPos.y)) return;
    isReturning = false;
    if (Object* icon = relatedImage.get()) icon->SetActive(true);
    Destroy(&object());
}

void CubeMovement_SC::ManageBlockReturn() {
    if (!isReturning) return;
    Vec3 p = transform().position();
    // The depth jumps home at once and only x and y glide. snapVel carries the glide's speed from
    // one step to the next.
    p.z = returnPos.z;
    transform().setPosition(p);
    transform().setPosition(SmoothDamp(p, returnPos, snapVel, kSmoothTime, Time::fixedDeltaTime()));
}

void CubeMovement_SC::FixedUpdate() {
    // Nothing is left below a block that has sunk under the level: it goes home instead of
    // falling for ever.
    if (!moveAllowed && !isReturning && transform().position().y < kLostBelow) isReturning = true;
    ManageBlockReturn();
    // Overwriting the velocity at each physics step holds the fall at 5 units a second instead of
    // letting it build up. CheckLanding ends this by clearing velocityChecker.
    if (velocityChecker && rb) rb->setVelocity(constVel);
}

void CubeMovement_SC::OnTriggerStay(Collider& other) {
    collidingObj = other.object().tag();
    // This jumps straight to the home point, without the glide of ManageBlockReturn.
    if (collidingObj == "Returner") transform().setPosition(returnPos);
}

// Leaving one trigger clears the tag even if another still overlaps; the next OnTriggerStay from
// that one records it again.
void CubeMovement_SC::OnTriggerExit(Collider&) { collidingObj.clear(); }

void CubeMovement_SC::OnCollisionEnter(const Collision& collision) {
    Object* other = collision.object.get();
    if (!other) return;
    // With the block at y -2 and the penguin at y -3 the difference is -1, below -0.95, so the
    // block goes home. Beside the penguin at equal height it is 0 and the contact does not send it
    // back.
    bool fromAbovePenguin = other->CompareTag("Player") && other->transform().position().y - transform().position().y < -kAbovePenguin;
    if (fromAbovePenguin || other->CompareTag("ItemPlayer")) {
        isReturning = true;
        ManageBlockReturn();
    }
    if (moveAllowed) return;
    if (other->layer() != object().layer() || isLanded) return;
    if (rb) {
        rb->setVelocity({});
        rb->setKinematic(true);
        rb->setKinematic(false);
        // Rotation is freed so that an uneven support can tip the block during the wait;
        // CheckLanding then judges the tilt.
        rb->setFreezeRotation(false);
    }
    if (isTriangle && meshCollider) meshCollider->setSharedMesh(originalMesh);
    StartSequence(CheckLanding(kSettleSeconds));
}

Sequence CubeMovement_SC::CheckLanding(float v) {
    settleDue = Time::time() + v;
    co_await Wait(v);
    settleDue.reset();
    collidingObj.clear();
    if (Angle(baseRotation, transform().rotation()) > kMaxTiltDegrees) isReturning = true;
    velocityChecker = false;
    transform().setRotation(baseRotation);
    if (rb) rb->setFreezeRotation(true);
    isLanded = true;
}
