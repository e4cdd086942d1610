#include "platform/physics/ContactTracker.h"

#include <algorithm>
#include <utility>

namespace engine {

void ContactTracker::touch(ColliderHandle a, ColliderHandle b, bool trigger, Vec3 point, Vec3 normal, float distance) {
    if (b.slot < a.slot) {
        std::swap(a, b);
        normal = -normal;
    }
    current_.push_back({keyOf(a, b), trigger, distance, a, b, point, normal});
}

void ContactTracker::finishStep(std::vector<PairEvent>& events) {
    // Deepest point first within a pair; stable so equal depths keep Bullet's order. A step
    // has a handful of touches: sorted in place by insertion, which is stable and takes no
    // buffer, else by stable_sort (the same order).
    auto before = [](const Touch& x, const Touch& y) {
        if (x.trigger != y.trigger) return x.trigger < y.trigger;
        if (x.key != y.key) return x.key < y.key;
        return x.distance < y.distance;
    };
    if (current_.size() <= kInsertionSortMost) {
        for (size_t i = 1; i < current_.size(); ++i)
            for (size_t j = i; j > 0 && before(current_[j], current_[j - 1]); --j) std::swap(current_[j], current_[j - 1]);
    } else {
        std::stable_sort(current_.begin(), current_.end(), before);
    }
    current_.erase(std::unique(current_.begin(), current_.end(),
                               [](const Touch& x, const Touch& y) { return x.trigger == y.trigger && x.key == y.key; }),
                   current_.end());
    auto firstTrigger = std::find_if(current_.begin(), current_.end(), [](const Touch& t) { return t.trigger; });
    // Into the lists kept from the step before last, so that a step allocates nothing.
    std::vector<Touch>& contacts = nextContacts_;
    std::vector<Touch>& triggers = nextTriggers_;
    contacts.assign(current_.begin(), firstTrigger);
    triggers.assign(firstTrigger, current_.end());
    current_.clear();

    auto byKey = [](const Touch& x, const Touch& y) { return x.key < y.key; };
    for (const Touch& t : contacts)
        if (!std::binary_search(lastContacts_.begin(), lastContacts_.end(), t, byKey))
            events.push_back({ContactKind::ContactBegin, t.a, t.b, t.point, t.normal});
    for (const Touch& t : triggers) events.push_back({ContactKind::TriggerStay, t.a, t.b, t.point, t.normal});
    events.insert(events.end(), leftExits_.begin(), leftExits_.end());
    leftExits_.clear();
    for (const Touch& t : lastTriggers_)
        if (!std::binary_search(triggers.begin(), triggers.end(), t, byKey))
            events.push_back({ContactKind::TriggerExit, t.a, t.b, {}, {}});

    lastContacts_.swap(contacts);
    lastTriggers_.swap(triggers);
}

void ContactTracker::colliderLeft(ColliderHandle collider) {
    for (const Touch& t : lastTriggers_)
        if (involves(t, collider)) leftExits_.push_back({ContactKind::TriggerExit, t.a, t.b, {}, {}});
    std::erase_if(lastTriggers_, [&](const Touch& t) { return involves(t, collider); });
    std::erase_if(lastContacts_, [&](const Touch& t) { return involves(t, collider); });
}

}  // namespace engine
