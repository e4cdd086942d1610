#pragma once
// Turns the pairs of colliders that touch in each step into events, by comparing them
// with the pairs of the step before: a solid pair that starts touching begins a contact,
// a trigger pair reports every step it overlaps and once more when it stops. A collider
// that leaves the world (disabled or destroyed) ends its trigger pairs at once; that exit
// is reported with the next step, before the step's own exits.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/physics/PhysicsTypes.h"

namespace engine {

struct PairEvent {
    ContactKind kind;
    ColliderHandle a, b;  // a has the lower slot
    Vec3 point, normal;   // normal from b towards a
};

class ContactTracker {
public:
    // One touching point of the pair (a, b) in this step; in any order, any number of
    // times per pair (the deepest is kept). normal points from b towards a.
    void touch(ColliderHandle a, ColliderHandle b, bool trigger, Vec3 point, Vec3 normal, float distance);
    // Ends the step: the events in order (begins, stays, exits), each group by pair.
    void finishStep(std::vector<PairEvent>& events);
    void colliderLeft(ColliderHandle collider);

private:
    struct Touch {
        uint64_t key;
        bool trigger;
        float distance;
        ColliderHandle a, b;
        Vec3 point, normal;
    };
    static uint64_t keyOf(ColliderHandle a, ColliderHandle b) { return uint64_t(a.slot) << 32 | b.slot; }
    static bool involves(const Touch& t, ColliderHandle c) { return t.a == c || t.b == c; }

    static constexpr size_t kInsertionSortMost = 8;

    std::vector<Touch> current_;
    std::vector<Touch> lastContacts_, lastTriggers_;  // sorted by key
    std::vector<Touch> nextContacts_, nextTriggers_;  // the lists of the step before last, reused
    std::vector<PairEvent> leftExits_;
};

}  // namespace engine
