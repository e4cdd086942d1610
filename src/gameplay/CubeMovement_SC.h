#pragma once
// A player block taken from the panel: it follows the finger while held, snaps to a whole
// cell of the level on release (or goes home to its icon), drops at a fixed speed, settles
// upright, and locks when the run starts.
#include "level/HandedOutBlock.h"
#include "platform/base/Math.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include <optional>
#include <string>

namespace engine {
class Mesh;
class MeshCollider;
class RigidBody;
}  // namespace engine

class CubeMovement_SC : public engine::Behaviour, public HandedOutBlock {
public:
    static void Describe(engine::Fields<CubeMovement_SC>& f);

    void BlockInit(engine::Vec3 passedPos, engine::Object* passedImage) override;

    // A block below this height has passed under the level with nothing left to land on.
    static constexpr float kLostBelow = -6;

    // Held under the finger: a release now would snap or send it home.
    bool IsHeld() const { return moveAllowed; }
    bool IsLanded() const { return isLanded; }
    // The release rule without its effects: true, with the whole cell (z 0) it would snap
    // to, when a release now would not send the block home.
    bool WouldSnap(engine::Vec3& cell) const;
    // The collider the block falls with (a triangle falls as a cube).
    const engine::MeshCollider* FallCollider() const { return meshCollider; }
    // The meshes a block of this kind falls with and rests with (the same but for a
    // triangle); also for a template's prototype, which never starts.
    const engine::Mesh* FallMesh() const;
    const engine::Mesh* RestingMesh() const;
    // A block that comes down on the penguin more than this far above it goes home: the
    // penguin's collider reaches half a unit above its centre, so a block on its head
    // touches it one unit above; the margin keeps that case from hanging on rounding.
    static constexpr float kAbovePenguin = 1 - 0.05f;
    static constexpr float kMaxTiltDegrees = 20;
    // From the landing contact to the settling, in game seconds.
    static constexpr float kSettleSeconds = 0.5f;
    // The forced fall: 5 units a second straight down.
    static constexpr engine::Vec3 kForcedFall{0, -5, 0};

    // After BlockInit, before the first frame: the block starts settled at `cell` instead
    // of under the finger (a retry brings back what the failed attempt had placed).
    // `order` places it among the blocks placed before it (see PlacedOrder).
    void PlaceSettled(engine::Vec3 cell, double order = 0);
    // When it was last let go in the level (game seconds); blocks a retry brought back
    // come before any let go since, in their own order. The undo takes back the latest.
    double PlacedOrder() const { return placedOrder; }
    // Handed out by an icon and come to rest in the level, not on its way home.
    bool IsPlaced() const { return handedOut && isLanded && !moveAllowed && !isReturning; }
    // Handed out and let go in the level (falling, settling or at rest), not on its way home.
    bool IsOut() const { return handedOut && !moveAllowed && !isReturning; }
    // Starts the way back to the icon.
    void SendHome() { isReturning = true; }

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    friend struct CubeMovementProbe;  // tests read the block's state
    friend class DropRehearsal;       // plays the block's own rules in a copy of the world

    void DisableBlock();
    void BlockStartMove();
    void SetBlockMovementOption(bool state);
    engine::Vec3 GetMouseWorlPos() const;
    bool canBeSnapped();
    void ReturnBlock();
    void CheckReturn();
    void ManageBlockReturn();
    engine::Sequence CheckLanding(float v);
    void PlaySound(const std::string& name) const;

    engine::RigidBody* rb = nullptr;
    engine::RaycastHit hit;
    bool moveAllowed = true;
    float mouseZPos = 0;
    engine::Vec3 returnPos;
    engine::Vec3 snapPos;
    engine::Vec3 snapVel;
    bool isReturning = false;
    std::string collidingObj;
    bool isLanded = false;
    engine::Quat baseRotation;
    engine::Ref<engine::Object> relatedImage;
    bool canPlayerMoveBlock = true;
    bool isTriangle = false;
    const engine::Mesh* cubeMesh = nullptr;
    const engine::Mesh* originalMesh = nullptr;
    bool velocityChecker = true;
    const engine::Vec3 constVel = kForcedFall;
    std::optional<double> settleDue;  // the game time the pending CheckLanding runs at

    engine::MeshCollider* meshCollider = nullptr;
    bool handedOut = false;  // BlockInit ran: an icon made this block
    std::optional<engine::Vec3> settledAt;  // PlaceSettled
    double placedOrder = 0;
};
