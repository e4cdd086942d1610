/*
 * Stores only local placement and works out world placement on each request by walking up the
 * parents, so there is no cached value to go stale. World setters convert into the parent's space,
 * and each change then runs down the tree through changed(). That walk skips subtrees whose
 * listener count is zero, so the counts must follow every change of parent.
 */
#include "platform/scene/Transform.h"
#include "platform/scene/Object.h"
#include "platform/scene/TransformListener.h"
#include <algorithm>

namespace engine {

Vec3 Transform::position() const {
    return parent_ ? parent_->localToWorld().transformPoint(localPos_) : localPos_;
}

Quat Transform::rotation() const {
    // Only rotations are combined, without the parents' scale; normalizing keeps rounding errors
    // from building up.
    return parent_ ? (parent_->rotation() * localRot_).normalized() : localRot_;
}

Mat4 Transform::localToWorld() const {
    Mat4 m = Mat4::trs(localPos_, localRot_, localScale_);
    return parent_ ? parent_->localToWorld() * m : m;
}

void Transform::setPosition(Vec3 world) {
    // With an unrotated parent at x = 10 and scale 2, world x = 12 becomes local x = 1.
    localPos_ = parent_ ? parent_->localToWorld().inverse().transformPoint(world) : world;
    changed();
}

void Transform::setRotation(Quat world) {
    localRot_ = parent_ ? (parent_->rotation().inverse() * world).normalized() : world;
    changed();
}

void Transform::setParent(Transform* parent, bool keepWorld) {
    if (parent == parent_) return;
    // Taken before the links change, since both are computed through parent_.
    Vec3 wp = position();
    Quat wr = rotation();
    if (parent_) {
        auto& c = parent_->children_;
        c.erase(std::remove(c.begin(), c.end(), this), c.end());
        // The old ancestors lose this whole subtree's listeners, not just this object's own.
        parent_->addListenersBelow(-listenersBelow_);
    }
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        parent_->addListenersBelow(listenersBelow_);
    }
    // Scale is left local, so the world size can change under a parent of another scale.
    if (keepWorld) {
        localPos_ = parent_ ? parent_->localToWorld().inverse().transformPoint(wp) : wp;
        localRot_ = parent_ ? (parent_->rotation().inverse() * wr).normalized() : wr;
    }
    changed();
}

Transform* Transform::child(int index) const {
    return (index >= 0 && index < childCount()) ? children_[static_cast<size_t>(index)] : nullptr;
}

int Transform::siblingIndex() const {
    if (!parent_) return 0;
    auto& c = parent_->children_;
    return static_cast<int>(std::find(c.begin(), c.end(), this) - c.begin());
}

void Transform::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& c = parent_->children_;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
    // Clamped after the removal: with three children, index 5 becomes 2, the last place.
    index = std::clamp(index, 0, static_cast<int>(c.size()));
    c.insert(c.begin() + index, this);
    // A new order moves none of the children: only the parent's own listeners (a layout) hear it.
    parent_->tellOwnListeners();
}

void Transform::tellOwnListeners() {
    // By index: a listener may add a component, and so a listener, as it is told.
    auto& listeners = owner_.transformListeners_;
    for (size_t i = 0; i < listeners.size(); ++i) listeners[i]->OnTransformChanged();
}

void Transform::addListenersBelow(int n) {
    for (Transform* t = this; t; t = t->parent_) t->listenersBelow_ += n;
}

void Transform::changed() {
    if (listenersBelow_ == 0) return;
    // An object's own listeners hear of a move before those of its children.
    tellOwnListeners();
    for (auto* ch : children_) ch->changed();
}

}  // namespace engine
