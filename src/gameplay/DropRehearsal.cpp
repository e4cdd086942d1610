#include "gameplay/DropRehearsal.h"
#include "gameplay/CubeMovement_SC.h"
#include "platform/base/Time.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneManager.h"
#include <cmath>
#include <memory>
#include <vector>

using namespace engine;

namespace {

// One handed-out block in the copy, with the flags its rules read.
struct Rehearsed {
    const CubeMovement_SC* owner = nullptr;
    BodyHandle body;
    ColliderHandle collider;
    bool forced = false;   // velocityChecker
    bool landed = false;   // isLanded
    bool home = false;     // on its way back to its icon: out of the copy
    std::optional<double> settleDue;
    Vec3 start;
    float mostTilt = 0;  // while settling
};

Object* OwnerObject(const ColliderRef& side) {
    auto* collider = static_cast<Collider*>(side.colliderUser);
    return collider ? &collider->object() : nullptr;
}

}  // namespace

class DropRehearsal::Play {
public:
    Play(const CubeMovement_SC& held, Vec3 cell) : world_(PhysicsSystem::current()->world().copy()) {
        for (CubeMovement_SC* b : SceneManager::current().FindObjectsOfType<CubeMovement_SC>()) {
            if (!b->object().alive() || !b->rb || !b->meshCollider || !b->rb->handle() || !b->meshCollider->handle()) continue;
            Rehearsed r;
            r.owner = b;
            r.body = b->rb->handle();
            r.collider = b->meshCollider->handle();
            if (b == &held) {
                dropped_ = blocks_.size();
                // The release: still, at the cell, upright, then free to fall (ReturnBlock and
                // SetBlockMovementOption).
                world_->setLinearVelocity(r.body, {});
                world_->setPose(r.body, {cell, b->baseRotation});
                world_->setKinematic(r.body, false);
                r.forced = true;
            } else if (b->isReturning || b->moveAllowed) {
                // On its way home or in another finger: nothing it meets here.
                world_->setEnabled(r.collider, false);
                r.home = true;
            } else {
                r.forced = b->velocityChecker;
                r.landed = b->isLanded;
                r.settleDue = b->settleDue;
            }
            r.start = world_->pose(r.body).position;
            blocks_.push_back(r);
        }
    }

    DropOutcome Run() {
        if (dropped_ >= blocks_.size()) return {};
        // Let go inside something, the block is thrust out of it, any way.
        {
            const Rehearsed& d = blocks_[dropped_];
            if (world_->overlapDepth(d.collider, world_->pose(d.body)) > DropRehearsal::kOverlap) return {DropOutcome::Kind::Unsteady, {}};
        }
        const float dt = Time::fixedDeltaTime();
        int still = 0;
        for (float t = 0; t < DropRehearsal::kLongest; t += dt) {
            now_ += dt;
            for (Rehearsed& r : blocks_) FixedStep(r);
            world_->step(dt);
            for (const ContactEvent& e : world_->events()) Hear(e);
            for (Rehearsed& r : blocks_) Settle(r);
            const Rehearsed& d = blocks_[dropped_];
            if (unsure_ || d.mostTilt > DropRehearsal::kRockedDegrees) return {DropOutcome::Kind::Unsteady, {}};
            if (d.home) return {DropOutcome::Kind::GoesHome, {}};
            if (Pushed(d)) return {DropOutcome::Kind::Unsteady, {}};
            still = AllStill() ? still + 1 : 0;
            if (still >= DropRehearsal::kStillSteps) return Outcome();
        }
        return {DropOutcome::Kind::Unsteady, {}};
    }

private:
    // CubeMovement_SC::FixedUpdate.
    void FixedStep(Rehearsed& r) {
        if (r.home) return;
        if (world_->pose(r.body).position.y < CubeMovement_SC::kLostBelow) GoHome(r);
        else if (r.forced) world_->setLinearVelocity(r.body, CubeMovement_SC::kForcedFall);
    }

    void GoHome(Rehearsed& r) {
        r.home = true;
        world_->setEnabled(r.collider, false);
    }

    Rehearsed* Find(const ColliderRef& side) {
        for (Rehearsed& r : blocks_)
            if (!r.home && r.collider == side.collider) return &r;
        return nullptr;
    }

    void Hear(const ContactEvent& e) {
        for (int side = 0; side < 2; ++side) {
            Rehearsed* self = Find(side == 0 ? e.a : e.b);
            Object* other = OwnerObject(side == 0 ? e.b : e.a);
            if (!self || !other) continue;
            if (e.kind == ContactKind::TriggerStay && other->CompareTag("Returner")) GoHome(*self);
            if (e.kind == ContactKind::ContactBegin) Contact(*self, *other);
        }
    }

    // CubeMovement_SC::OnCollisionEnter; the block is never held here.
    void Contact(Rehearsed& r, Object& other) {
        const Object& self = r.owner->object();
        const float y = world_->pose(r.body).position.y;
        // The other's height in the copy: a block there may have moved.
        float otherY = other.transform().position().y;
        for (const Rehearsed& o : blocks_)
            if (&o.owner->object() == &other) otherY = world_->pose(o.body).position.y;
        if ((other.CompareTag("Player") && otherY - y < -CubeMovement_SC::kAbovePenguin) || other.CompareTag("ItemPlayer")) {
            GoHome(r);
            return;
        }
        if (other.layer() != self.layer() || r.landed) return;
        world_->setLinearVelocity(r.body, {});
        world_->setKinematic(r.body, true);
        world_->setKinematic(r.body, false);
        world_->setFreezeRotation(r.body, false);
        if (r.owner->isTriangle && r.owner->meshCollider)
            world_->setShape(r.collider, r.owner->meshCollider->shapeWith(r.owner->RestingMesh()));
        r.settleDue = now_ + CubeMovement_SC::kSettleSeconds;
    }

    // CubeMovement_SC::CheckLanding.
    void Settle(Rehearsed& r) {
        if (r.home || !r.settleDue) return;
        const Pose p = world_->pose(r.body);
        const float tilt = Angle(r.owner->baseRotation, p.rotation);
        if (tilt > r.mostTilt) r.mostTilt = tilt;
        if (now_ + 1e-6 < *r.settleDue) return;
        r.settleDue.reset();
        // So near the limit, a hair's difference in the contacts decides home or stay.
        if (r.owner == blocks_[dropped_].owner && std::fabs(tilt - CubeMovement_SC::kMaxTiltDegrees) < DropRehearsal::kTiltDoubt) unsure_ = true;
        if (tilt > CubeMovement_SC::kMaxTiltDegrees) {
            GoHome(r);
            return;
        }
        r.forced = false;
        world_->setPose(r.body, {p.position, r.owner->baseRotation});
        world_->setFreezeRotation(r.body, true);
        r.landed = true;
    }

    // A block let go where it overlaps something is thrust out of it, any way: the fall
    // alone moves it straight down, and nothing moves it out of its plane.
    bool Pushed(const Rehearsed& d) const {
        const Vec3 p = world_->pose(d.body).position;
        const bool falling = !d.landed && !d.settleDue;
        return std::fabs(p.z - d.start.z) > DropRehearsal::kPushed || (falling && std::fabs(p.x - d.start.x) > DropRehearsal::kPushed);
    }

    bool AllStill() const {
        for (const Rehearsed& r : blocks_)
            if (!r.home && (!r.landed || world_->linearVelocity(r.body).length() > DropRehearsal::kStillSpeed)) return false;
        return true;
    }

    DropOutcome Outcome() const {
        const Rehearsed& d = blocks_[dropped_];
        if (d.mostTilt > DropRehearsal::kRockedDegrees) return {DropOutcome::Kind::Unsteady, {}};
        for (size_t i = 0; i < blocks_.size(); ++i) {
            const Rehearsed& r = blocks_[i];
            if (i == dropped_ || !r.owner->isLanded || r.owner->isReturning || r.owner->moveAllowed) continue;
            if (r.home || (world_->pose(r.body).position - r.start).length() > DropRehearsal::kShoved)
                return {DropOutcome::Kind::Unsteady, {}};
        }
        Vec3 p = world_->pose(d.body).position;
        return {DropOutcome::Kind::Rests, {p.x, p.y, 0}};
    }

    std::unique_ptr<PhysicsWorld> world_;
    std::vector<Rehearsed> blocks_;
    size_t dropped_ = ~size_t{0};
    bool unsure_ = false;
    double now_ = Time::time();
};

DropOutcome DropRehearsal::Of(const CubeMovement_SC& block, Vec3 cell) {
    if (!PhysicsSystem::current()) return {};
    Play play(block, cell);
    return play.Run();
}
