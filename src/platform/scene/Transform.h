#pragma once
// Position, rotation and scale of a scene object relative to its parent, and the
// parent/children tree with sibling order.
#include "platform/base/Math.h"
#include <vector>

namespace engine {

class Object;

class Transform {
public:
    explicit Transform(Object& owner) : owner_(owner) {}
    Object& object() const { return owner_; }

    Vec3 localPosition() const { return localPos_; }
    Quat localRotation() const { return localRot_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 p) { localPos_ = p; changed(); }
    void setLocalRotation(Quat q) { localRot_ = q; changed(); }
    void setLocalScale(Vec3 s) { localScale_ = s; changed(); }

    Vec3 position() const;  // world
    Quat rotation() const;  // world
    void setPosition(Vec3 world);
    void setRotation(Quat world);
    Mat4 localToWorld() const;
    Vec3 right() const { return rotation() * Vec3{1, 0, 0}; }
    Vec3 up() const { return rotation() * Vec3{0, 1, 0}; }
    Vec3 forward() const { return rotation() * Vec3{0, 0, 1}; }

    Transform* parent() const { return parent_; }
    // Re-parents; with keepWorld the world placement stays, otherwise the local one.
    void setParent(Transform* parent, bool keepWorld = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* child(int index) const;  // nullptr when out of range
    const std::vector<Transform*>& children() const { return children_; }
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void SetAsFirstSibling() { setSiblingIndex(0); }
    // Called when this transform or an ancestor moved; components may listen (see Object).
    void changed();

private:
    void tellOwnListeners();  // this object's listeners only, not the children's
    void addListenersBelow(int n);  // to this one's count and every ancestor's
    friend class SceneManager;
    friend class Object;
    Object& owner_;
    Vec3 localPos_{};
    Quat localRot_{};
    Vec3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    // The listeners of this object and of every object below it: a move tells no subtree
    // that has none (an animated model's parts, moved every frame, mostly have none).
    int listenersBelow_ = 0;
};

}  // namespace engine
