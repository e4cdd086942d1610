#pragma once
// What a release of a held block at a cell comes to, found by playing it out: a copy of the
// physics world (the level, the penguin, the goal item, every block as it lies and moves
// now) is stepped forward with the blocks' own rules of falling, landing, settling and going
// home, until all keeps still. Nothing in the real world moves. Where the copy tips the
// block near the settling's limit, shoves a block already placed, or never comes to rest,
// the outcome turns on details a copy cannot promise, and it says "unsteady".
#include "platform/base/Math.h"

class CubeMovement_SC;

struct DropOutcome {
    enum class Kind { Rests, GoesHome, Unsteady };
    Kind kind = Kind::GoesHome;
    engine::Vec3 rest;  // where it comes to rest (z 0), for Rests
    bool operator==(const DropOutcome&) const = default;
};

class DropRehearsal {
public:
    // `block` is held; a release now would snap it to `cell` (its own rule, WouldSnap).
    static DropOutcome Of(const CubeMovement_SC& block, engine::Vec3 cell);

    // A block tipped by more than this while settling has rocked on an edge or rolled off
    // a slope: whether it stays, and where, is not promised.
    static constexpr float kRockedDegrees = 10;
    // A block that settles tipped within this of the limit (either side) may go either way.
    static constexpr float kTiltDoubt = 6;
    // A placed block moved by more than this has been shoved.
    static constexpr float kShoved = 0.1f;
    // A block let go where it reaches this deep into something is thrust out of it.
    static constexpr float kOverlap = 0.05f;
    // A block thrust sideways while it falls, or out of the level's plane, by more than this.
    static constexpr float kPushed = 0.1f;
    // Everything keeps still when no block moves faster than this for kStillSteps steps.
    static constexpr float kStillSpeed = 0.02f;
    static constexpr int kStillSteps = 10;
    // Game seconds after the release by which everything has come to rest, or it is unsteady.
    static constexpr float kLongest = 5;

private:
    class Play;  // one rehearsal, with the copy it steps
};
